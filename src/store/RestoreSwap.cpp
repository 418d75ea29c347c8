/*
 * Swaps restored table files in over live ones through a marker file that lets an interrupted swap
 * be finished. run syncs each staged copy, writes the marker (a header, then one staged-tab-live
 * line per move) and syncs its folder, then calls finish. finish renames every staged copy over
 * its live file and then removes the marker. recover rereads a leftover marker and repeats finish;
 * moves already made are skipped, so finishing twice does no harm.
 */
#include "store/RestoreSwap.h"

#include "common/VeskError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace {

// readMarker refuses a file whose first line differs, so no other file at that path is taken for a
// move list.
const QByteArray MarkerHeader = QByteArrayLiteral("VESK geri yukleme 1");

// A rename or a new file is durable only once its folder is synced.
void syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

void syncFolderOf(const QString &path)
{
    syncPath(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

QList<RestoreSwap::Move> readMarker(const QString &marker)
{
    QFile file(marker);
    if (!file.open(QIODevice::ReadOnly))
        throw VeskError(QStringLiteral("Yarım kalan geri yükleme kaydı okunamadı: %1").arg(marker));
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.isEmpty() || lines.first() != MarkerHeader)
        throw VeskError(QStringLiteral("Yarım kalan geri yükleme kaydı tanınmadı: %1. Dosyayı inceleyip silin.").arg(marker));
    QList<RestoreSwap::Move> moves;
    // A line without exactly two tab-separated parts, such as an empty one, is skipped rather than
    // refused.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> parts = lines.at(i).split('\t');
        if (parts.size() == 2)
            moves.append({QString::fromUtf8(parts.at(0)), QString::fromUtf8(parts.at(1))});
    }
    return moves;
}

// A stale log or journal of the old file would be replayed into the new one.
void moveInto(const RestoreSwap::Move &move)
{
    if (!QFileInfo::exists(move.staged))
        return; // moved before the interruption
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(move.live + QLatin1String(suffix));
    // On POSIX the rename replaces the live file in one step, so the live path names either the
    // old file or the restored one, never neither.
    if (std::rename(QFile::encodeName(move.staged).constData(), QFile::encodeName(move.live).constData()) != 0)
        throw VeskError(QStringLiteral("Geri yüklenen dosya yerine konamadı: %1. Klasörün yazılabilir olduğunu "
                                       "denetleyip programı yeniden başlatın; geri yükleme tamamlanacak.")
                            .arg(move.live));
    syncFolderOf(move.live);
}

void finish(const QString &marker, const QList<RestoreSwap::Move> &moves)
{
    for (const RestoreSwap::Move &move : moves)
        moveInto(move);
    // The marker is removed only after every move succeeded; if one throws, it stays and recover
    // resumes from it.
    QFile::remove(marker);
    syncFolderOf(marker);
}

} // namespace

namespace RestoreSwap {

QString stagedSuffix()
{
    return QStringLiteral(".geri-yukleme");
}

QString markerPath(const QString &dataFile)
{
    const QFileInfo data(dataFile);
    return data.absolutePath() + QLatin1Char('/') + data.completeBaseName() + QStringLiteral("-geri-yukleme.liste");
}

void run(const QString &dataFile, const QList<Move> &moves)
{
    for (const Move &move : moves)
        syncPath(move.staged, O_RDONLY);
    const QString marker = markerPath(dataFile);
    QByteArray text = MarkerHeader;
    for (const Move &move : moves)
        text += '\n' + move.staged.toUtf8() + '\t' + move.live.toUtf8();
    QSaveFile file(marker);
    // QSaveFile commits by rename, so the marker appears whole or not at all; a throw here leaves
    // nothing moved.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        throw VeskError(QStringLiteral("Geri yükleme kaydı yazılamadı: %1. Veri klasörünün yazılabilir olduğunu denetleyin.")
                            .arg(marker));
    // The marker is synced before the first rename, so a crash cannot keep renames yet lose the
    // marker that finishes them.
    syncFolderOf(marker);
    finish(marker, moves);
}

bool recover(const QString &dataFile)
{
    const QString marker = markerPath(dataFile);
    if (!QFileInfo::exists(marker))
        return false;
    finish(marker, readMarker(marker));
    return true;
}

} // namespace RestoreSwap
