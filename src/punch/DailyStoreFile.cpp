#include "punch/DailyStoreFile.h"

#include "settings/ProgramFolder.h"
#include "common/Clock.h"
#include "common/VeskError.h"

#include <QDir>

#include <utility>

#include <sys/file.h>
#include <unistd.h>

DailyStoreFile::DailyStoreFile(const QString &fileName)
    : m_file(fileName)
{
}

DailyStoreFile::~DailyStoreFile()
{
    close();
}

namespace {
// Bounds the memory of a batch; writing part of it early is harmless.
constexpr qsizetype StagedLimit = 1 << 20;
} // namespace

void DailyStoreFile::writeOut(const char *data, qsizetype size)
{
    if (m_file.write(data, size) != size || !m_file.flush())
        throw JournalWriteError(QStringLiteral("%1 dosyasına yazılamadı: %2").arg(m_file.fileName(), m_file.errorString()));
}

void DailyStoreFile::append(const QByteArray &text)
{
    flush();
    writeOut(text.constData(), text.size());
}

void DailyStoreFile::stage(const QByteArray &text)
{
    m_staged += text;
    if (m_staged.size() >= StagedLimit)
        flush();
}

void DailyStoreFile::flush()
{
    if (m_staged.isEmpty())
        return;
    // Cleared first: a failed write must not be tried again by close().
    const QByteArray batch = std::exchange(m_staged, QByteArray());
    writeOut(batch.constData(), batch.size());
}

void DailyStoreFile::close()
{
    if (!m_file.isOpen())
        return;
    if (!m_staged.isEmpty()) {
        // A batch nobody flushed still belongs in the journal; the
        // destructor must not throw.
        m_file.write(m_staged);
        m_staged.clear();
    }
    m_file.flush();
    ::fsync(m_file.handle());
    if (m_locked)
        ::flock(m_file.handle(), LOCK_UN);
    m_locked = false;
    m_file.close();
}

std::unique_ptr<DailyStoreFile> OpenDailyStoreFile(const ProgramFolder &folder, const QString &prefix,
                                                   const Clock &clock)
{
    // A folder that cannot be made shows up as the open failure below.
    QDir().mkpath(folder.depoDir());
    const QString name =
        folder.depoDir() + prefix + clock.today().date().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
    std::unique_ptr<DailyStoreFile> store(new DailyStoreFile(name));
    if (!store->m_file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw VeskError(QStringLiteral("%1 dosyası açılamadı: %2").arg(name, store->m_file.errorString()));
    // One writer at a time, also across processes and workstations.
    if (::flock(store->m_file.handle(), LOCK_EX | LOCK_NB) != 0) {
        store->m_file.close();
        throw VeskError(QStringLiteral("%1 dosyası başka bir işlem tarafından kullanılıyor. O işlem bitince yeniden "
                                       "deneyin.")
                            .arg(name));
    }
    store->m_locked = true;
    return store;
}
