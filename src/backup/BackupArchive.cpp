/*
 * Wraps a libzip handle that is opened read-only with consistency checks, and turns each libzip
 * failure into a VeskError. The object owns the handle and its destructor discards it, so nothing
 * is written back to the archive. extract streams one entry through a 64 KiB buffer into a file
 * and deletes that file on any failure. Archive faults are reported through damaged, and failures
 * of the target file are thrown directly.
 */
#include "backup/BackupArchive.h"

#include "common/VeskError.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

BackupArchive::BackupArchive(const QString &path)
    : m_path(path)
{
    // Checked first, so that a missing path gets its own message rather than libzip's open error.
    if (!QFileInfo(path).isFile())
        throw VeskError(QStringLiteral("Yedek dosyası bulunamadı: %1").arg(path));
    int error = 0;
    m_zip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!m_zip) {
        zip_error_t ze;
        // zip_open gives only an error code, so a zip_error_t is built from it to obtain the
        // message text.
        zip_error_init_with_code(&ze, error);
        const QString message = QString::fromUtf8(zip_error_strerror(&ze));
        zip_error_fini(&ze);
        throw VeskError(QStringLiteral("Yedek dosyası bozuk ya da zip dosyası değil: %1 (%2)").arg(path, message));
    }
}

BackupArchive::~BackupArchive()
{
    if (m_zip)
        zip_discard(m_zip);
}

void BackupArchive::damaged(const QString &detail) const
{
    throw VeskError(QStringLiteral("Yedek dosyası bozuk: %1 (%2)").arg(m_path, detail));
}

QString BackupArchive::comment() const
{
    int length = 0;
    const char *text = zip_get_archive_comment(m_zip, &length, ZIP_FL_ENC_GUESS);
    return text ? QString::fromUtf8(text, length) : QString();
}

QStringList BackupArchive::entryNames() const
{
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(m_zip, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char *name = zip_get_name(m_zip, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (name)
            names.append(QString::fromUtf8(name));
    }
    return names;
}

QDateTime BackupArchive::modified(const QString &entryName) const
{
    zip_stat_t st;
    zip_stat_init(&st);
    // An entry that is missing, or that has no recorded modification time, yields a null
    // QDateTime.
    if (zip_stat(m_zip, entryName.toUtf8().constData(), ZIP_FL_ENC_GUESS, &st) != 0 || !(st.valid & ZIP_STAT_MTIME))
        return {};
    return QDateTime::fromSecsSinceEpoch(st.mtime);
}

void BackupArchive::extract(const QString &entryName, const QString &target) const
{
    zip_file_t *entry = zip_fopen(m_zip, entryName.toUtf8().constData(), ZIP_FL_ENC_GUESS);
    // damaged never returns, so entry is not null below this point.
    if (!entry)
        damaged(QStringLiteral("%1 okunamadı: %2").arg(entryName, QString::fromUtf8(zip_strerror(m_zip))));
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        zip_fclose(entry);
        throw VeskError(QStringLiteral("%1 yazılamadı: %2").arg(target, out.errorString()));
    }
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    QString problem;
    // Separates archive faults, which are reported as damage, from failures writing the target.
    bool zipFault = false;
    for (;;) {
        // The checksum is compared when the last byte has been read; a
        // mismatch comes back as a read error.
        const zip_int64_t got = zip_fread(entry, buffer.data(), zip_uint64_t(buffer.size()));
        if (got < 0) {
            problem = QStringLiteral("%1: %2").arg(entryName, QString::fromUtf8(zip_file_strerror(entry)));
            zipFault = true;
            break;
        }
        if (got == 0)
            break;
        if (out.write(buffer.constData(), got) != got) {
            problem = QStringLiteral("%1 yazılamadı: %2").arg(target, out.errorString());
            break;
        }
    }
    zip_fclose(entry);
    // The flush is tried only after a clean copy, so the first problem's message is kept.
    if (problem.isEmpty() && !out.flush())
        problem = QStringLiteral("%1 yazılamadı: %2").arg(target, out.errorString());
    out.close();
    if (!problem.isEmpty()) {
        // The partial target is deleted before throwing, so a failed extract leaves no file
        // behind.
        QFile::remove(target);
        if (zipFault)
            damaged(problem);
        throw VeskError(problem);
    }
}
