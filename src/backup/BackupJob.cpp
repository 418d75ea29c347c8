#include "backup/BackupJob.h"

#include "settings/ProgramSettings.h"
#include "backup/BackupLeftovers.h"
#include "backup/BackupStamp.h"
#include "store/DatabaseSnapshot.h"
#include "common/Progress.h"
#include "common/VeskError.h"
#include "store/RunLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <zip.h>

#include <cmath>

namespace {

// Backups into one folder take turns; a second one waits this long for the
// first before it gives up with a message.
constexpr int BackupLockWaitMilliseconds = 5000;

// Owns an open archive until it is closed; discards it otherwise.
class Archive
{
public:
    explicit Archive(const QString &path)
    {
        int error = 0;
        m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!m_zip) {
            zip_error_t ze;
            zip_error_init_with_code(&ze, error);
            const QString message = QString::fromUtf8(zip_error_strerror(&ze));
            zip_error_fini(&ze);
            throw VeskError(QStringLiteral("Yedek dosyası oluşturulamadı: %1 (%2)").arg(path, message));
        }
    }
    ~Archive()
    {
        if (m_zip)
            zip_discard(m_zip);
    }
    Archive(const Archive &) = delete;
    Archive &operator=(const Archive &) = delete;

    zip_t *handle() const { return m_zip; }
    QString lastError() const { return QString::fromUtf8(zip_strerror(m_zip)); }

    void close()
    {
        if (zip_close(m_zip) != 0)
            throw VeskError(QStringLiteral("Yedek dosyası yazılamadı: %1").arg(lastError()));
        m_zip = nullptr;
    }

private:
    zip_t *m_zip = nullptr;
};

// Turns libzip's overall fraction into "a file starts": the archive is
// written entry by entry in index order.
struct PackingProgress
{
    const QList<BackupFile> *files = nullptr;
    Progress *progress = nullptr;
    std::function<void(const QString &)> *fileStarted = nullptr;
    qsizetype current = -1;

    void update(double fraction)
    {
        const qsizetype total = files->size();
        const qsizetype index = qMin<qsizetype>(total - 1, qsizetype(std::floor(fraction * double(total) + 1e-9)));
        while (current < index) {
            ++current;
            if (*fileStarted)
                (*fileStarted)(QFileInfo(files->at(current).path).fileName());
            progress->setPercent(int((current + 1) * 100 / total));
        }
    }
};

void onProgress(zip_t *, double fraction, void *state)
{
    static_cast<PackingProgress *>(state)->update(fraction);
}

} // namespace

BackupJob::BackupJob(const BackupFileList::Folders &folders, const QString &targetFolder, Moment now)
    : m_folders(folders)
    , m_targetFolder(targetFolder)
    , m_zipPath(QDir(targetFolder).filePath(fileNameFor(now)))
    , m_now(now)
{
}

void BackupJob::setNamePrefix(const QString &prefix)
{
    m_zipPath = QDir(m_targetFolder).filePath(prefix + fileNameFor(m_now));
}

BackupJob BackupJob::forSettings(const ProgramSettings &settings, Moment now)
{
    // A relative target is the home's, not the working folder's.
    const QString target = settings.medyaPath.isEmpty()
        ? settings.medyaPath
        : QDir(settings.folder.path()).absoluteFilePath(settings.medyaPath);
    return BackupJob(BackupFileList::foldersOf(settings), target, now);
}

QString BackupJob::fileNameFor(Moment now)
{
    return now.toDateTime().toString(QStringLiteral("yyyyMMdd_HHmm")) + QStringLiteral(".zip");
}

void BackupJob::announce(const QString &path)
{
    if (m_fileStarted)
        m_fileStarted(QFileInfo(path).fileName());
}

BackupOutcome BackupJob::run(Progress &progress)
{
    BackupOutcome outcome;
    outcome.result = BackupResult::Failure;
    const QString partPath = m_zipPath + QStringLiteral(".part");
    try {
        if (m_targetFolder.isEmpty() || !QDir().mkpath(m_targetFolder))
            throw VeskError(QStringLiteral("Yedekleme klasörü oluşturulamadı: %1. "
                                           "Yedekleme ayarlarından yazılabilir bir klasör seçin.")
                                .arg(m_targetFolder));
        RunLock lock(BackupLeftovers::lockFile(m_targetFolder));
        if (!lock.tryAcquire(BackupLockWaitMilliseconds))
            throw VeskError(QStringLiteral("%1 klasörüne başka bir yedekleme yapılıyor; o bittikten sonra yeniden deneyin.")
                                .arg(QDir::toNativeSeparators(m_targetFolder)));
        BackupLeftovers::sweep(m_targetFolder);
        // Without its data folder a backup would hold the root tables alone
        // and still look like a good one.
        const QList<BackupFile> files =
            QFileInfo(m_folders.dataFolder).isDir() ? BackupFileList::collect(m_folders) : QList<BackupFile>();
        if (files.isEmpty()) {
            outcome.result = BackupResult::NothingToBackUp;
            return outcome;
        }
        progress.setPercent(0);
        progress.setText(workingText());
        pack(files, partPath, progress);
        // A backup of the same minute (a second carry-over, say) is an
        // earlier state: it is kept, and this one gets the next free name.
        const QString wanted = m_zipPath;
        for (int n = 2; QFileInfo::exists(m_zipPath); ++n)
            m_zipPath = wanted.chopped(4) + QStringLiteral("_%1.zip").arg(n);
        if (!QFile::rename(partPath, m_zipPath))
            throw VeskError(QStringLiteral("Yedek dosyası adlandırılamadı: %1").arg(m_zipPath));
        progress.setPercent(100);
        outcome.result = BackupResult::Success;
        outcome.zipPath = m_zipPath;
    } catch (const VeskError &e) {
        QFile::remove(partPath);
        outcome.message = e.message();
    }
    return outcome;
}

void BackupJob::pack(const QList<BackupFile> &files, const QString &partPath, Progress &progress)
{
    // Snapshots live beside the zip, on the disk that must hold it anyway.
    QTemporaryDir snapshots(QDir(m_targetFolder).filePath(BackupLeftovers::snapshotFolderTemplate()));
    if (!snapshots.isValid())
        throw VeskError(QStringLiteral("Yedekleme klasörüne yazılamıyor: %1").arg(m_targetFolder));

    QList<QString> sources;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Every file is copied first: libzip reads its sources only when the
        // archive is written, and the journal may grow in the meantime.
        const BackupFile &file = files.at(i);
        announce(file.path);
        const QString copy = snapshots.filePath(QString::number(i));
        const bool snapshotted =
            file.isDatabase && DatabaseSnapshot::copy(file.path, copy) == DatabaseSnapshot::Result::Copied;
        if (!snapshotted && !QFile::copy(file.path, copy))
            throw VeskError(QStringLiteral("%1 okunamadı.").arg(file.path));
        sources.append(copy);
    }

    // Every entry carries the moment of the snapshot, the state it holds,
    // not the time its file was last written before.
    const time_t snapshotTime = m_now.toDateTime().toSecsSinceEpoch();
    Archive archive(partPath);
    std::function<void(const QString &)> fileStarted = m_fileStarted;
    PackingProgress packing{&files, &progress, &fileStarted};
    zip_register_progress_callback_with_state(archive.handle(), 0.0001, &onProgress, nullptr, &packing);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const BackupFile &file = files.at(i);
        zip_source_t *source = zip_source_file(archive.handle(), QFile::encodeName(sources.at(i)).constData(), 0, -1);
        if (!source)
            throw VeskError(QStringLiteral("%1 okunamadı: %2").arg(file.path, archive.lastError()));
        const zip_int64_t index = zip_file_add(archive.handle(), file.entryName.toUtf8().constData(), source,
                                               ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (index < 0) {
            zip_source_free(source);
            throw VeskError(QStringLiteral("%1 eklenemedi: %2").arg(file.path, archive.lastError()));
        }
        const zip_int32_t method = BackupFileList::isCompressedType(file.path) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
        if (zip_set_file_compression(archive.handle(), zip_uint64_t(index), method, 0) != 0
            || zip_file_set_mtime(archive.handle(), zip_uint64_t(index), snapshotTime, 0) != 0)
            throw VeskError(QStringLiteral("%1 eklenemedi: %2").arg(file.path, archive.lastError()));
    }
    const QByteArray stamp = BackupStamp::currentComment().toUtf8();
    if (zip_set_archive_comment(archive.handle(), stamp.constData(), zip_uint16_t(stamp.size())) != 0)
        throw VeskError(QStringLiteral("Yedek dosyası yazılamadı: %1").arg(archive.lastError()));
    archive.close();
}
