#include "reports/output/XlsxExport.h"

#include "common/VeskError.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/SpreadsheetMirror.h"
#include "reports/output/LogicalRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>

namespace XlsxExport {

namespace {
class Formats
{
public:
    Formats(lxw_workbook *book, const ReportDocument &doc) : m_book(book), m_doc(doc) {}
    lxw_format *get(int style)
    {
        if (style < 0 || style >= m_doc.styles().size())
            return nullptr;
        auto it = m_formats.find(style);
        if (it != m_formats.end())
            return it.value();
        const ReportStyle &s = m_doc.style(style);
        lxw_format *f = workbook_add_format(m_book);
        format_set_font_name(f, s.family.toUtf8().constData());
        format_set_font_size(f, s.pointSize + 2);
        if (s.bold)
            format_set_bold(f);
        if (s.italic)
            format_set_italic(f);
        format_set_font_color(f, s.colour & 0xffffff);
        if (s.alignment & 0x0002)
            format_set_align(f, LXW_ALIGN_RIGHT);
        m_formats.insert(style, f);
        return f;
    }

private:
    lxw_workbook *m_book;
    const ReportDocument &m_doc;
    QHash<int, lxw_format *> m_formats;
};

void check(lxw_error error, const QString &fileName)
{
    if (error != LXW_NO_ERROR)
        throw VeskError(QStringLiteral("Excel dosyası yazılamadı: %1\n%2")
                            .arg(QDir::toNativeSeparators(fileName), QString::fromUtf8(lxw_strerror(error))));
}

void fillFromRows(lxw_workbook *book, const ReportDocument &doc, const QString &fileName)
{
    lxw_worksheet *sheet = workbook_add_worksheet(book, "Rapor");
    Formats formats(book, doc);
    lxw_row_t r = 0;
    for (const LogicalRows::Row &row : LogicalRows::collect(doc)) {
        lxw_col_t c = 0;
        for (const LogicalRows::Cell &cell : row.cells) {
            const QByteArray text = cell.text.trimmed().toUtf8();
            if (!text.isEmpty())
                check(worksheet_write_string(sheet, r, c, text.constData(), formats.get(cell.style)), fileName);
            ++c;
        }
        ++r;
    }
}

void fillFromMirror(lxw_workbook *book, const ReportDocument &doc, const QString &fileName)
{
    QList<SpreadsheetMirror::Cell> cells = doc.mirror()->cells();
    std::stable_sort(cells.begin(), cells.end(), [](const auto &a, const auto &b) {
        return std::tie(a.sheet, a.row, a.column) < std::tie(b.sheet, b.row, b.column);
    });
    Formats formats(book, doc);
    QList<lxw_worksheet *> sheets;
    for (int i = 0; i < doc.mirror()->sheetCount(); ++i)
        sheets.append(workbook_add_worksheet(book, QStringLiteral("Sayfa%1").arg(i + 1).toUtf8().constData()));
    for (const SpreadsheetMirror::Cell &cell : cells) {
        if (cell.sheet < 0 || cell.sheet >= sheets.size() || cell.row < 1 || cell.column < 1)
            continue;
        const QByteArray text = cell.text.toUtf8();
        check(worksheet_write_string(sheets.at(cell.sheet), lxw_row_t(cell.row - 1), lxw_col_t(cell.column - 1),
                                     text.constData(), formats.get(cell.style)),
              fileName);
    }
}
} // namespace

void write(const ReportDocument &document, const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath()))
        throw VeskError(QStringLiteral("Klasör oluşturulamadı: %1").arg(QDir::toNativeSeparators(info.absolutePath())));
    QTemporaryDir work(info.absolutePath() + QStringLiteral("/.xlsx-XXXXXX"));
    if (!work.isValid())
        throw VeskError(QStringLiteral("Excel dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(fileName)));
    const QString temporary = work.filePath(QStringLiteral("rapor.xlsx"));
    const QByteArray tmpdir = QFile::encodeName(work.path());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char *>(tmpdir.constData());
    lxw_workbook *book = workbook_new_opt(QFile::encodeName(temporary).constData(), &options);
    if (!book)
        throw VeskError(QStringLiteral("Excel dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(fileName)));
    try {
        if (document.mirror())
            fillFromMirror(book, document, fileName);
        else
            fillFromRows(book, document, fileName);
    } catch (...) {
        workbook_close(book);
        throw;
    }
    check(workbook_close(book), fileName);
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(fileName).constData()) != 0)
        throw VeskError(QStringLiteral("Excel dosyası yazılamadı: %1").arg(QDir::toNativeSeparators(fileName)));
}

} // namespace XlsxExport
