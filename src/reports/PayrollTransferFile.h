#pragma once

#include "reports/PayrollRecord.h"

#include <QByteArray>
#include <QString>

// The payroll transfer file, built in memory one line per person and written
// only when complete (through a temporary file, renamed at the end), so a
// stopped or failed report keeps the previous file. A value that does not fit
// its fixed width, or a registry number with a letter outside code page
// 1254, refuses the whole file with a message naming the person and field;
// a refusal also says which period the file left at the path belongs to, so
// nobody hands over last month's file for this one.
class PayrollTransferFile
{
public:
    // Throws VeskError when the record cannot be written in the layout.
    void append(const PayrollRecord &record);
    const QByteArray &bytes() const { return m_bytes; }
    int lineCount() const { return m_lines; }

    // Writes the description file "Aciklama20.txt", then the data file to
    // `path` (folder created), then beside it the note of the period the
    // file belongs to (`period`, e.g. "01.02.2026 - 28.02.2026"). Throws
    // VeskError.
    void write(const QString &path, const QString &period) const;

    // The note file beside the data file at `path`.
    static QString periodNoteFile(const QString &path) { return path + QStringLiteral(".donem"); }
    // One sentence for a refusal: which period the file still at `path`
    // belongs to (from its note, when the note was written with exactly
    // that file), or that no file is there, or that its period is unknown.
    static QString keptFileNote(const QString &path);

    static QByteArray line(const PayrollRecord &record);
    static QString descriptionFileName() { return QStringLiteral("Aciklama20.txt"); }
    static QString wageDescriptionFileName() { return QStringLiteral("UcrAciklama20.txt"); }
    // Writes only "UcrAciklama20.txt" into the folder of `path` (the wage
    // total report has no data file). Throws VeskError.
    static void writeWageDescription(const QString &path);

private:
    QByteArray m_bytes;
    int m_lines = 0;
};
