#pragma once

#include <QList>
#include <QString>

// Moves restored table files over the live ones so that an interruption at
// any moment leaves either every old file or every restored one. The
// restored files are written beside the live ones first; a marker file
// listing the moves is the point of no return: once it exists, the moves are
// finished by whoever opens the tables next, so the state is never a mix.
namespace RestoreSwap {

struct Move
{
    QString staged; // the restored copy, beside `live`
    QString live;
};

// The suffix of a restored copy waiting beside its live file.
QString stagedSuffix();
// The marker beside the data file.
QString markerPath(const QString &dataFile);

// Writes the marker, makes every move and removes the marker. Throws
// VeskError when the marker cannot be written (nothing moved then); a
// failure after it is finished by `recover`.
void run(const QString &dataFile, const QList<Move> &moves);

// Finishes the moves of a swap cut off after its marker was written. True
// when there was one. Throws VeskError when a move still fails.
bool recover(const QString &dataFile);

} // namespace RestoreSwap
