#include "punch/ui/FileImportDialog.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/JobWindowGuard.h"
#include "punch/PunchFileImport.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

QString FileImportDialog::fileFilter()
{
    // "desc|pattern|desc|pattern" → "desc (pattern);;desc (pattern)"
    const QStringList parts = PunchFileFormats::dialogFilter().split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')'));
    return filters.join(QStringLiteral(";;"));
}

FileImportDialog *FileImportDialog::prepare(ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                                            QWidget *parent)
{
    const QString path = prompter.openFileName(QStringLiteral("Dosyadan Aktar"), QString(), fileFilter());
    if (path.isEmpty())
        return nullptr;
    PunchFileFormat format{};
    if (!PunchFileFormats::formatForFileName(path, &format)) {
        prompter.message(QStringLiteral("Uyarı"), QStringLiteral("Dosya İçeriği Uyumsuz."), Prompter::Icon::Error);
        return nullptr;
    }
    std::optional<PunchFile> file = PunchFileImport::load(path, format, prompter);
    if (!file || !PunchFileImport::confirm(*file, prompter))
        return nullptr;
    return new FileImportDialog(std::move(*file), settings, prompter, clock, parent);
}

FileImportDialog::FileImportDialog(PunchFile file, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                                   QWidget *parent)
    : QDialog(parent)
    , m_file(std::move(file))
    , m_settings(settings)
    , m_prompter(prompter)
    , m_clock(clock)
    , m_bar(new QProgressBar(this))
    , m_counter(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Dosyadan Aktar"));
    setObjectName(QStringLiteral("FileImportDialog"));
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    m_bar->setRange(0, 100);
    m_counter->setObjectName(QStringLiteral("Sayac"));
    m_counter->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    layout->addWidget(m_counter);
    setMinimumWidth(360);
    m_guard = new JobWindowGuard(this, m_prompter, &m_job);
    m_guard->showProgress(m_bar, m_counter);
    connect(&m_job, &BackgroundJob::ended, this, &FileImportDialog::finished);
}

int FileImportDialog::exec()
{
    start();
    return QDialog::exec();
}

void FileImportDialog::start()
{
    if (isRunning())
        return;
    m_counter->setText(QStringLiteral(" 0/ %1").arg(m_file.records.size()));
    m_job.start([dataFile = m_settings.dataFile(), rootFile = m_settings.rootFile(), folder = m_settings.folder,
                 clock = &m_clock, file = m_file](Progress &progress) {
        Database db(dataFile, rootFile);
        PunchFileImport(folder, db, *clock).run(file, &progress);
    });
}

void FileImportDialog::finished(const QString &error)
{
    // A failed import changed nothing; it must not read as a success.
    if (error.isEmpty())
        m_prompter.information(QStringLiteral("Bilgi"), PunchFileImport::finishedText(m_file));
    else
        m_prompter.error(QStringLiteral("Uyarı"),
                         QStringLiteral("Aktarım yapılamadı, tablolar değiştirilmedi.\n") + error);
    Q_EMIT importFinished(error.isEmpty());
    done(error.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
}

void FileImportDialog::reject()
{
    // The import runs to its end: it is one transaction.
    if (m_guard->mayClose())
        QDialog::reject();
}
