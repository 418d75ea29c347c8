#include "reports/PayrollTransferFile.h"

#include "common/VeskError.h"
#include "reports/CodePage1254.h"
#include "reports/PayrollLayout.h"
#include "reports/output/SafeFileWrite.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
QString who(const PayrollRecord &r)
{
    const QString number = r.sicilNo.trimmed().isEmpty() ? QString::number(r.personNo) : r.sicilNo.trimmed();
    return QStringLiteral("%1 (sicil %2)").arg(r.name.trimmed(), number);
}

[[noreturn]] void refuse(const PayrollRecord &r, int field, const QString &why)
{
    throw VeskError(QStringLiteral("Aktarım dosyası yazılmadı: %1 kişisinin \"%2\" değeri %3. Önceki dosya korundu.")
                        .arg(who(r), QString::fromUtf16(PayrollLayout::field(field).caption), why));
}
} // namespace

QByteArray PayrollTransferFile::line(const PayrollRecord &record)
{
    const QString sicil = record.sicilNo.left(PayrollLayout::SicilWidth);
    bool ok = false;
    QByteArray out = CodePage1254::encode(sicil, &ok);
    if (!ok)
        refuse(record, 0, QStringLiteral("Türkçe kod sayfasında olmayan bir harf içeriyor (\"%1\")")
                              .arg(CodePage1254::firstUnencodable(sicil)));
    out = out.leftJustified(PayrollLayout::SicilWidth, ' ');
    for (int i = 0; i < 10; ++i) {
        const QString text = PayrollLayout::days(record.days.at(size_t(i)));
        if (text.isEmpty())
            refuse(record, 1 + i, QStringLiteral("(%1) 3 haneye sığmıyor").arg(record.days.at(size_t(i))));
        out += text.toLatin1();
    }
    for (int i = 0; i < 14; ++i) {
        const qint64 m = record.minutes.at(size_t(i));
        const QString text = PayrollLayout::hours(m);
        if (text.isEmpty())
            refuse(record, 11 + i, m < 0 ? QStringLiteral("eksi (%1 dakika)").arg(m)
                                         : QStringLiteral("1000 saat veya daha fazla (%1 dakika); alana sığmıyor").arg(m));
        out += text.toLatin1();
    }
    out += "\r\n";
    return out;
}

void PayrollTransferFile::append(const PayrollRecord &record)
{
    m_bytes += line(record);
    ++m_lines;
}

namespace {
QString createdFolder(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        throw VeskError(QStringLiteral("Aktarım dosyasının klasörü oluşturulamadı: %1").arg(QDir::toNativeSeparators(folder)));
    return folder;
}
} // namespace

void PayrollTransferFile::writeWageDescription(const QString &path)
{
    SafeFileWrite::writeBytes(createdFolder(path) + QLatin1Char('/') + wageDescriptionFileName(),
                              PayrollLayout::wageDescriptionFile());
}

namespace {
QByteArray fingerprint(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}
} // namespace

void PayrollTransferFile::write(const QString &path, const QString &period) const
{
    const QString folder = createdFolder(path);
    SafeFileWrite::writeBytes(folder + QLatin1Char('/') + descriptionFileName(), PayrollLayout::descriptionFile());
    SafeFileWrite::writeBytes(path, m_bytes);
    // The note names the data file it was written with, so a note left by
    // a stop between the two writes (or a file replaced by hand) is never
    // believed.
    SafeFileWrite::writeBytes(periodNoteFile(path), period.toUtf8() + '\n' + fingerprint(m_bytes) + '\n');
}

QString PayrollTransferFile::keptFileNote(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile data(path);
    if (!data.exists())
        return QStringLiteral("Aktarım yolunda (%1) önceki bir dosya yok.").arg(shown);
    QByteArray bytes;
    if (data.open(QIODevice::ReadOnly))
        bytes = data.readAll();
    QFile note(periodNoteFile(path));
    if (data.error() == QFileDevice::NoError && note.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = note.readAll().split('\n');
        if (lines.size() >= 2 && !lines.at(0).isEmpty() && lines.at(1) == fingerprint(bytes))
            return QStringLiteral("Aktarım yolunda kalan dosya (%1) önceki bir yazımdan, %2 dönemine ait.")
                .arg(shown, QString::fromUtf8(lines.at(0)));
    }
    const QDateTime written = QFileInfo(path).lastModified();
    return QStringLiteral("Aktarım yolunda kalan dosyanın (%1, %2 tarihinde yazılmış) hangi döneme ait olduğu "
                          "bilinmiyor.")
        .arg(shown, written.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
}
