#include "backup/RestoreJob.h"

#include "backup/BackupArchive.h"
#include "backup/BackupFileList.h"
#include "backup/BackupJob.h"
#include "backup/BackupStamp.h"
#include "common/Progress.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "store/AuditTrail.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"
#include "store/RestoreSwap.h"
#include "store/RunLock.h"
#include "store/TableFileIntegrity.h"
#include "store/TableFileUse.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>


namespace {

QString cleanFile(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString cleanFolder(const QString &path)
{
    return cleanFile(path) + QLatin1Char('/');
}

// Only the kinds of file a backup packs, and only into the folders it
// packs them from: an entry can never write anywhere else.
bool belongs(const QString &path, const BackupFileList::Folders &folders)
{
    if (path == cleanFile(folders.rootFile))
        return true;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if ((suffix == QLatin1String("db") || suffix == QLatin1String("mb")) && path.startsWith(cleanFolder(folders.dataFolder)))
        return true;
    return suffix == QLatin1String("txt") && path.startsWith(cleanFolder(folders.depoFolder));
}

// The backup names a file inside the program folder relative to it and any
// other by its whole path without the leading "/".
QString targetOf(const QString &entry, const BackupFileList::Folders &folders)
{
    if (entry.isEmpty() || entry.endsWith(QLatin1Char('/')) || entry.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return {};
    for (const QString &candidate : {QDir::cleanPath(folders.programFolder + QLatin1Char('/') + entry),
                                     QDir::cleanPath(QLatin1Char('/') + entry)}) {
        if (belongs(candidate, folders))
            return candidate;
    }
    return {};
}

// Staged copies are removed unless they were moved in.
struct StagedFiles
{
    QStringList paths;
    bool movedIn = false;
    ~StagedFiles()
    {
        if (movedIn)
            return;
        for (const QString &path : paths)
            for (const char *suffix : {"", "-wal", "-shm", "-journal"})
                QFile::remove(path + QLatin1String(suffix));
    }
};

void checkIntact(const QString &file, const QString &entry)
{
    const QString problem = TableFileIntegrity::problem(file);
    if (!problem.isEmpty())
        throw VeskError(QStringLiteral("Yedek dosyası bozuk: %1 sağlam bir tablo dosyası değil (%2).").arg(entry, problem));
}

void requireFree(const QStringList &files)
{
    for (const QString &file : files) {
        if (!TableFileUse::isFree(file))
            throw VeskError(QStringLiteral("Tablolar başka bir pencerede ya da iş istasyonunda açık (%1). Onları "
                                           "kapatıp geri yüklemeyi yeniden deneyin.")
                                .arg(QFileInfo(file).fileName()));
    }
}

QDateTime writtenAt(const BackupArchive &archive, const QStringList &entries)
{
    static const QRegularExpression stamp(QStringLiteral("(\\d{8}_\\d{4})(_\\d+)?\\.zip$"));
    const QRegularExpressionMatch m = stamp.match(QFileInfo(archive.path()).fileName());
    if (m.hasMatch()) {
        const QDateTime fromName = QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd_HHmm"));
        if (fromName.isValid())
            return fromName;
    }
    QDateTime newest;
    for (const QString &entry : entries)
        newest = qMax(newest, archive.modified(entry));
    return newest;
}

} // namespace

QString RestoreContents::describe() const
{
    QStringList lines;
    lines.append(QStringLiteral("Yedek tarihi: %1").arg(written.isValid()
                                                             ? written.toString(QStringLiteral("dd.MM.yyyy HH:mm"))
                                                             : QStringLiteral("bilinmiyor")));
    lines.append(QStringLiteral("Yazan sürüm: %1").arg(version.isNull() ? QStringLiteral("bu sürümden eski")
                                                                         : QStringLiteral("VESK ") + version.toString()));
    lines.append(QStringLiteral("Tablo sayısı: %1, dosya sayısı: %2").arg(tableCount).arg(files.size()));
    for (const auto &[table, count] : rows)
        lines.append(QStringLiteral("  %1: %2 kayıt").arg(table).arg(count));
    return lines.join(QLatin1Char('\n'));
}

RestoreJob::RestoreJob(const ProgramSettings &settings, const QString &zipPath, Moment now)
    : m_settings(settings)
    , m_zipPath(zipPath)
    , m_now(now)
{
}

RestoreOutcome RestoreJob::run(Prompter &prompter, Progress &progress)
{
    const QString dataFile = m_settings.dataFile();
    const QString rootFile = m_settings.rootFile();
    RestoreSwap::recover(dataFile);

    // Checks that need no unpacking come first, so a refusal is quick.
    RunLock restoreLock(dataFile, QStringLiteral("geri-yukleme"));
    if (!restoreLock.tryAcquire(0))
        throw VeskError(QStringLiteral("Başka bir geri yükleme sürüyor; bitmesini bekleyip yeniden deneyin."));
    RunLock runLock(dataFile, m_settings.tableNames.dailyResults());
    if (!runLock.tryAcquire(0))
        throw VeskError(QStringLiteral("Bir puantaj hesabı sürüyor; hesap bitince geri yüklemeyi yeniden deneyin."));
    requireFree({dataFile, rootFile});

    const BackupArchive archive(m_zipPath);
    RestoreOutcome outcome;
    RestoreContents &contents = outcome.contents;
    contents.version = BackupStamp::versionOf(archive.comment());
    if (!contents.version.isNull() && contents.version > BackupStamp::currentVersion())
        throw VeskError(QStringLiteral("Bu yedek programın daha yeni bir sürümüyle (VESK %1) alınmış; bu sürüm (VESK %2) "
                                       "onu geri yükleyemez. Programı güncelleyip yeniden deneyin.")
                            .arg(contents.version.toString(), BackupStamp::currentVersion().toString()));

    const BackupFileList::Folders folders = BackupFileList::foldersOf(m_settings);
    QList<RestoreSwap::Move> moves;
    QStringList entries;
    for (const QString &entry : archive.entryNames()) {
        const QString live = targetOf(entry, folders);
        if (live.isEmpty())
            continue;
        entries.append(entry);
        moves.append({live + RestoreSwap::stagedSuffix(), live});
    }
    const auto stagedOf = [&moves](const QString &live) -> QString {
        for (const RestoreSwap::Move &move : moves)
            if (move.live == live)
                return move.staged;
        return {};
    };
    const QString stagedData = stagedOf(cleanFile(dataFile));
    const QString stagedRoot = stagedOf(cleanFile(rootFile));
    if (stagedData.isEmpty() || stagedRoot.isEmpty())
        throw VeskError(QStringLiteral("%1 bu programın yedeği değil: içinde %2 ve %3 tablo dosyaları yok.")
                            .arg(QFileInfo(m_zipPath).fileName(), QFileInfo(dataFile).fileName(),
                                 QFileInfo(rootFile).fileName()));
    contents.files = entries;
    contents.written = writtenAt(archive, entries);

    progress.setPercent(0);
    progress.setText(QStringLiteral("Yedek açılıyor..."));
    StagedFiles staged;
    for (qsizetype i = 0; i < moves.size(); ++i) {
        const RestoreSwap::Move &move = moves.at(i);
        if (!QDir().mkpath(QFileInfo(move.live).absolutePath()))
            throw VeskError(QStringLiteral("Klasör oluşturulamadı: %1").arg(QFileInfo(move.live).absolutePath()));
        staged.paths.append(move.staged);
        archive.extract(entries.at(i), move.staged);
        if (QFileInfo(move.live).suffix().compare(QLatin1String("db"), Qt::CaseInsensitive) == 0)
            checkIntact(move.staged, entries.at(i));
        progress.setPercent(int((i + 1) * 50 / moves.size()));
    }

    {
        Database db(stagedData, stagedRoot);
        const PeriodTableNames &names = m_settings.tableNames;
        if (!db.tableExists(Location::Data, names.persons()))
            throw VeskError(QStringLiteral("%1 bu programın yedeği değil: personel tablosu yok.")
                                .arg(QFileInfo(m_zipPath).fileName()));
        contents.tableCount = int(db.allTables(Location::Data).size() + db.allTables(Location::Root).size());
        for (const auto &[location, table] :
             {std::pair{Location::Data, names.persons()}, std::pair{Location::Data, names.movements()},
              std::pair{Location::Data, names.leaveRecords()}, std::pair{Location::Data, names.shifts()},
              std::pair{Location::Data, QStringLiteral("Departman")}, std::pair{Location::Root, AuditTrail::tableName()}}) {
            if (db.tableExists(location, table))
                contents.rows.append(std::pair{
                    table, db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::qualified(location, table)))
                               .toLongLong()});
        }
    }

    const QString question = QStringLiteral("%1\n\n%2\n\nŞu anki veriler önce %3 klasörüne yedeklenecek, sonra bu "
                                            "yedekteki verilerle değiştirilecek. Geri yüklensin mi?")
                                 .arg(QFileInfo(m_zipPath).fileName(), contents.describe(), m_settings.medyaPath);
    if (prompter.question(caption(), question, Prompter::Yes | Prompter::No, Prompter::No, Prompter::Icon::Warning)
        != Prompter::Yes)
        return outcome;

    BackupJob safety = BackupJob::forSettings(m_settings, m_now);
    safety.setNamePrefix(safetyPrefix());
    Progress safetyProgress;
    const BackupOutcome saved = safety.run(safetyProgress);
    if (saved.result == BackupResult::Failure)
        throw VeskError(QStringLiteral("Şu anki verilerin güvenlik yedeği alınamadı, geri yükleme yapılmadı: %1")
                            .arg(saved.message));
    outcome.safetyZip = saved.zipPath;
    progress.setPercent(80);
    progress.setText(QStringLiteral("Tablolar geri yükleniyor..."));

    requireFree({dataFile, rootFile});
    RestoreSwap::run(dataFile, moves);
    staged.movedIn = true;
    outcome.restored = true;

    // A backup of an older version gets the tables and fields added since.
    const PrepareReport upgrade = PrepareDatabase(m_settings, prompter);
    outcome.upgraded = upgrade.upgraded + upgrade.created;
    progress.setPercent(100);
    return outcome;
}
