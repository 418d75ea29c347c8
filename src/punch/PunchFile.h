#pragma once

#include "punch/PunchTimeText.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The two terminal export formats the file import reads.
enum class PunchFileFormat {
    FaceId, // face terminal, "TIME*.txt"
    Vchc07, // VCHC07 terminal, "ASL_*.txt"
};

// One record of an export file; `readable` is false for a line that could
// not be read in full (it is skipped but still counted).
struct FilePunch
{
    bool readable = false;
    qint64 enrolment = 0;
    PunchTimeText time;
};

// What a parser made of a whole file.
struct PunchFile
{
    bool headerValid = false;
    int headerCount = 0;     // the count the header states (FaceID), or the lines after it
    QList<FilePunch> records; // the record lines present, at most headerCount

    // Parses an export file held in memory; never throws, whatever the bytes.
    static PunchFile parse(QByteArrayView data, PunchFileFormat format);
};

namespace PunchFileFormats {

// By the file name: "TIME*.txt" or "ASL_*.txt" (letter case ignored);
// false when the name is neither.
bool formatForFileName(const QString &path, PunchFileFormat *format);
// The filter of the file-open dialog of "Dosyadan Aktar".
QString dialogFilter();

} // namespace PunchFileFormats
