#include "reports/output/VrpFile.h"

#include "common/VeskError.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/SpreadsheetMirror.h"
#include "reports/output/SafeFileWrite.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstring>

namespace VrpFile {

namespace {
const QByteArray kVrpMagic("VESKVRP\0", 8);
constexpr qsizetype HeaderSize = 8 + 2 + 2 + 4 + 4 + 32;
constexpr quint32 MaxPayload = 1u << 30;
// The program lays out A4 pages only; a side past A3's long one is no page
// it wrote, and drawing it could take gigabytes.
constexpr double MaxPageSide = 1200;
// The detailed report of 10,000 persons for a month is 10,000 pages; twice
// that leaves room and keeps a forged count from running for minutes.
constexpr quint32 MaxPages = 20000;
// zlib cannot expand data by more than about 1032 to 1: a header that claims
// more is forged, and is refused before the memory is taken.
constexpr quint64 MaxExpansion = 1100;

class Writer
{
public:
    QByteArray out;
    template<typename T> void num(T v)
    {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        out.append(b, sizeof(T));
    }
    void real(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        num<quint64>(bits);
    }
    void bytes(const QByteArray &b)
    {
        num<quint32>(quint32(b.size()));
        out.append(b);
    }
    void text(const QString &s) { bytes(s.toUtf8()); }
};

[[noreturn]] void damaged()
{
    throw VeskError(QStringLiteral("Rapor dosyası bozuk veya eksik; açılamadı."));
}

class Reader
{
public:
    explicit Reader(const QByteArray &data) : m_data(data) {}
    template<typename T> T num()
    {
        need(sizeof(T));
        const T v = qFromLittleEndian<T>(m_data.constData() + m_pos);
        m_pos += sizeof(T);
        return v;
    }
    double real()
    {
        const quint64 bits = num<quint64>();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    QByteArray bytes()
    {
        const quint32 n = num<quint32>();
        need(n);
        QByteArray b = m_data.mid(m_pos, n);
        m_pos += n;
        return b;
    }
    QString text() { return QString::fromUtf8(bytes()); }
    // A count of records of at least `minSize` bytes each that must fit.
    quint32 count(qsizetype minSize)
    {
        const quint32 n = num<quint32>();
        if (qsizetype(n) > remaining() / qMax<qsizetype>(1, minSize))
            damaged();
        return n;
    }
    qsizetype remaining() const { return m_data.size() - m_pos; }

private:
    void need(qsizetype n) const
    {
        if (n < 0 || n > remaining())
            damaged();
    }
    const QByteArray &m_data;
    qsizetype m_pos = 0;
};

QByteArray payload(const ReportDocument &doc)
{
    Writer w;
    w.text(doc.title);
    w.num<qint32>(doc.exportMask);
    w.num<qint32>(doc.lineCount());
    w.num<quint32>(quint32(doc.styles().size()));
    for (const ReportStyle &s : doc.styles()) {
        w.text(s.family);
        w.real(s.pointSize);
        w.num<quint8>(quint8((s.bold ? 1 : 0) | (s.italic ? 2 : 0) | (s.underline ? 4 : 0) | (s.clip ? 8 : 0)));
        w.num<quint32>(s.colour);
        w.num<quint32>(s.fill);
        w.num<qint32>(s.alignment);
        w.real(s.penWidth);
    }
    w.num<quint32>(quint32(doc.strings().size()));
    for (const QString &s : doc.strings())
        w.text(s);
    w.num<quint32>(quint32(doc.columnKeys().size()));
    for (const QString &s : doc.columnKeys())
        w.text(s);
    w.num<quint32>(quint32(doc.images().size()));
    for (const QByteArray &b : doc.images())
        w.bytes(b);
    w.num<quint32>(quint32(doc.pageCount()));
    for (const ReportPage &p : doc.pages()) {
        w.real(p.size.width());
        w.real(p.size.height());
        w.num<quint32>(quint32(p.items.size()));
        for (const ReportItem &i : p.items) {
            w.real(i.rect.x());
            w.real(i.rect.y());
            w.real(i.rect.width());
            w.real(i.rect.height());
            w.num<qint32>(i.ref);
            w.num<qint32>(i.style);
            w.num<qint32>(i.line);
            w.num<qint16>(i.column);
            w.num<quint8>(quint8(i.kind));
            w.num<quint8>(quint8(i.band));
        }
    }
    const SpreadsheetMirror *mirror = doc.mirror();
    w.num<quint8>(mirror ? 1 : 0);
    if (mirror) {
        w.num<qint32>(mirror->sheetCount());
        w.num<quint32>(quint32(mirror->cells().size()));
        for (const SpreadsheetMirror::Cell &c : mirror->cells()) {
            w.num<qint32>(c.sheet);
            w.num<qint32>(c.row);
            w.num<qint32>(c.column);
            w.text(c.text);
            w.num<qint32>(c.style);
        }
    }
    return w.out;
}

} // namespace

std::unique_ptr<ReportDocument> parsePayload(const QByteArray &data)
{
    Reader r(data);
    auto doc = std::make_unique<ReportDocument>();
    doc->title = r.text();
    doc->exportMask = r.num<qint32>();
    const qint32 lineCount = r.num<qint32>();
    QList<ReportStyle> styles;
    const quint32 styleCount = r.count(4 + 8 + 1 + 4 + 4 + 4 + 8);
    for (quint32 i = 0; i < styleCount; ++i) {
        ReportStyle s;
        s.family = r.text();
        s.pointSize = r.real();
        const quint8 flags = r.num<quint8>();
        s.bold = flags & 1;
        s.italic = flags & 2;
        s.underline = flags & 4;
        s.clip = flags & 8;
        s.colour = r.num<quint32>();
        s.fill = r.num<quint32>();
        s.alignment = r.num<qint32>();
        s.penWidth = r.real();
        if (!(s.pointSize > 0 && s.pointSize < 1000) || !(s.penWidth >= 0 && s.penWidth < 1000))
            damaged();
        styles.append(s);
    }
    if (styles.isEmpty())
        damaged();
    QStringList strings;
    for (quint32 i = 0, n = r.count(4); i < n; ++i)
        strings.append(r.text());
    QStringList keys;
    for (quint32 i = 0, n = r.count(4); i < n; ++i)
        keys.append(r.text());
    QList<QByteArray> images;
    for (quint32 i = 0, n = r.count(4); i < n; ++i)
        images.append(r.bytes());
    QList<ReportPage> pages;
    const quint32 pageCount = r.count(8 + 8 + 4);
    if (pageCount > MaxPages)
        damaged();
    for (quint32 p = 0; p < pageCount; ++p) {
        ReportPage page;
        const double w = r.real();
        const double h = r.real();
        if (!(w > 0 && w <= MaxPageSide && h > 0 && h <= MaxPageSide))
            damaged();
        page.size = QSizeF(w, h);
        const quint32 itemCount = r.count(4 * 8 + 3 * 4 + 2 + 2);
        page.items.reserve(itemCount);
        for (quint32 k = 0; k < itemCount; ++k) {
            ReportItem item;
            const double x = r.real(), y = r.real(), iw = r.real(), ih = r.real();
            item.rect = QRectF(x, y, iw, ih);
            item.ref = r.num<qint32>();
            item.style = r.num<qint32>();
            item.line = r.num<qint32>();
            item.column = r.num<qint16>();
            const quint8 kind = r.num<quint8>();
            const quint8 band = r.num<quint8>();
            if (kind > quint8(ItemKind::Image) || band > quint8(BandKind::PageFooter))
                damaged();
            item.kind = ItemKind(kind);
            item.band = BandKind(band);
            if (item.style < 0 || item.style >= styles.size() || item.column < -1 || item.column >= keys.size())
                damaged();
            if (item.kind == ItemKind::Text && (item.ref < 0 || item.ref >= strings.size()))
                damaged();
            if (item.kind == ItemKind::Image && (item.ref < 0 || item.ref >= images.size()))
                damaged();
            for (const double v : {x, y, iw, ih})
                if (!(v > -1e6 && v < 1e6)) // also refuses NaN
                    damaged();
            page.items.append(item);
        }
        pages.append(std::move(page));
    }
    const quint8 hasMirror = r.num<quint8>();
    if (hasMirror > 1)
        damaged();
    if (hasMirror) {
        const qint32 sheets = r.num<qint32>();
        if (sheets < 1 || sheets > 100000)
            damaged();
        QList<SpreadsheetMirror::Cell> cells;
        for (quint32 i = 0, n = r.count(5 * 4); i < n; ++i) {
            SpreadsheetMirror::Cell c;
            c.sheet = r.num<qint32>();
            c.row = r.num<qint32>();
            c.column = r.num<qint32>();
            c.text = r.text();
            c.style = r.num<qint32>();
            if (c.sheet < 0 || c.sheet >= sheets || c.style < 0 || c.style >= styles.size())
                damaged();
            cells.append(c);
        }
        doc->startMirror().restore(std::move(cells), sheets);
    }
    if (r.remaining() != 0)
        damaged();
    doc->restore(std::move(styles), std::move(strings), std::move(keys), std::move(images), std::move(pages), lineCount);
    doc->openedFromFile = true;
    return doc;
}

QByteArray serialize(const ReportDocument &document)
{
    const QByteArray plain = payload(document);
    const QByteArray compressed = qCompress(plain, 6);
    QByteArray out = kVrpMagic;
    char b[4];
    qToLittleEndian<quint16>(Version, b);
    out.append(b, 2);
    qToLittleEndian<quint16>(0, b);
    out.append(b, 2);
    qToLittleEndian<quint32>(quint32(plain.size()), b);
    out.append(b, 4);
    qToLittleEndian<quint32>(quint32(compressed.size()), b);
    out.append(b, 4);
    out.append(QCryptographicHash::hash(compressed, QCryptographicHash::Sha256));
    out.append(compressed);
    return out;
}

std::unique_ptr<ReportDocument> parse(const QByteArray &data)
{
    if (data.size() < 8 || data.left(8) != kVrpMagic)
        throw VeskError(QStringLiteral("Bu dosya bir Velmora rapor dosyası değil."));
    if (data.size() < HeaderSize)
        damaged();
    const quint16 version = qFromLittleEndian<quint16>(data.constData() + 8);
    if (version != Version)
        throw VeskError(QStringLiteral("Rapor dosyası bu programın okuyamadığı bir sürümde (%1).").arg(version));
    const quint32 plainSize = qFromLittleEndian<quint32>(data.constData() + 12);
    const quint32 compressedSize = qFromLittleEndian<quint32>(data.constData() + 16);
    if (plainSize > MaxPayload || qsizetype(compressedSize) != data.size() - HeaderSize
        || quint64(plainSize) > quint64(compressedSize) * MaxExpansion)
        damaged();
    const QByteArray compressed = data.mid(HeaderSize);
    if (QCryptographicHash::hash(compressed, QCryptographicHash::Sha256) != data.mid(20, 32))
        damaged();
    // qCompress starts with the big-endian plain size; it must agree.
    if (compressed.size() < 4 || qFromBigEndian<quint32>(compressed.constData()) != plainSize)
        damaged();
    const QByteArray plain = qUncompress(compressed);
    if (plain.size() != qsizetype(plainSize))
        damaged();
    return parsePayload(plain);
}

void save(const ReportDocument &document, const QString &fileName)
{
    SafeFileWrite::writeBytes(fileName, serialize(document));
}

std::unique_ptr<ReportDocument> load(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw VeskError(QStringLiteral("Rapor dosyası açılamadı: %1 (%2)").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return parse(file.readAll());
}

} // namespace VrpFile
