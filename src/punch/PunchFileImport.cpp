#include "punch/PunchFileImport.h"

#include "common/Progress.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "punch/PunchCollector.h"
#include "punch/RawPunchStore.h"
#include "store/Database.h"

#include <QFile>

namespace {
const QString kCaption = QStringLiteral("Uyarı");
}

PunchFileImport::PunchFileImport(const ProgramFolder &folder, Database &db, const Clock &clock)
    : m_folder(folder)
    , m_db(db)
    , m_clock(clock)
{
}

std::optional<PunchFile> PunchFileImport::load(const QString &path, PunchFileFormat format, Prompter &prompter)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter.error(kCaption, QStringLiteral("Dosya okunamadı: %1\n%2").arg(path, file.errorString()));
        return std::nullopt;
    }
    PunchFile content = PunchFile::parse(file.readAll(), format);
    if (!content.headerValid) {
        prompter.error(kCaption, QStringLiteral("Dosya İçeriği Uyumsuz."));
        return std::nullopt;
    }
    if (content.records.isEmpty()) {
        prompter.error(kCaption, QStringLiteral("Dosyada hiç kayıt yok."));
        return std::nullopt;
    }
    return content;
}

bool PunchFileImport::confirm(const PunchFile &file, Prompter &prompter)
{
    const QString text =
        QString::number(file.records.size()) + QStringLiteral(" Kayıt Veritabanına aktarılacak.\nDevam edilsin mi?");
    return prompter.question(kCaption, text, Prompter::Yes | Prompter::No, Prompter::No, Prompter::Icon::Warning)
        == Prompter::Yes;
}

QString PunchFileImport::finishedText(const PunchFile &file)
{
    return QString::number(file.records.size()) + QStringLiteral(" Kayıt Aktarıldı.");
}

int PunchFileImport::run(const PunchFile &file, Progress *progress)
{
    const qsizetype count = file.records.size();
    RawPunchStore store(m_folder, m_clock);
    if (progress) {
        progress->setPercent(0);
        progress->setText(QStringLiteral(" 0/ %1").arg(count));
    }
    Transaction transaction(m_db);
    PunchCollector collector(m_db, store, PunchMatcher::Source::File);
    // A window shows about a thousand steps; more only floods its queue.
    const qsizetype step = qMax<qsizetype>(1, count / 1000);
    for (qsizetype i = 0; i < count; ++i) {
        const FilePunch &punch = file.records.at(i);
        if (punch.readable)
            collector.collect(0, 0, punch.enrolment, punch.time.text, punch.time.moment);
        if (progress && ((i + 1) % step == 0 || i + 1 == count)) {
            progress->setPercent(int((i + 1) * 100 / count));
            progress->setText(QStringLiteral("%1/ %2").arg(i + 1).arg(count));
        }
    }
    collector.commit(transaction);
    store.close();
    return collector.rowsStored();
}

PunchFileImport::Outcome PunchFileImport::importFile(const QString &path, PunchFileFormat format, Prompter &prompter,
                                                     Progress *progress)
{
    const std::optional<PunchFile> file = load(path, format, prompter);
    if (!file)
        return Outcome::Refused;
    if (!confirm(*file, prompter))
        return Outcome::Declined;
    try {
        run(*file, progress);
    } catch (const VeskError &e) {
        prompter.error(kCaption, QStringLiteral("Aktarım yapılamadı, tablolar değiştirilmedi.\n") + e.message());
        return Outcome::Failed;
    }
    prompter.information(QStringLiteral("Bilgi"), finishedText(*file));
    return Outcome::Imported;
}
