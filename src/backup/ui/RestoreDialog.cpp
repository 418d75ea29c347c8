#include "backup/ui/RestoreDialog.h"

#include "common/ui/JobWindowGuard.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

RestoreDialog::RestoreDialog(const ProgramSettings &settings, const QString &zipPath, Moment now, Prompter &prompter,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_restore(settings, zipPath, now)
    , m_prompter(prompter)
    , m_asking(prompter, this)
    , m_text(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("RestoreDialog"));
    setWindowTitle(RestoreJob::caption());
    setModal(true);
    setMinimumWidth(420);
    m_text->setObjectName(QStringLiteral("Durum"));
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    m_guard = new JobWindowGuard(this, m_prompter, m_job);
    m_guard->showProgress(m_bar, m_text);
    connect(&m_job, &BackgroundJob::ended, this, &RestoreDialog::finished);
}

int RestoreDialog::exec()
{
    start();
    return QDialog::exec();
}

void RestoreDialog::start()
{
    m_text->setText(QStringLiteral("Yedek denetleniyor..."));
    m_outcome = {};
    m_job.start([this](Progress &progress) { m_outcome = m_restore.run(m_asking, progress); });
}

void RestoreDialog::finished(const QString &error)
{
    if (!error.isEmpty())
        m_prompter.error(RestoreJob::caption(), QStringLiteral("Geri yükleme yapılmadı: %1").arg(error));
    else if (m_outcome.restored)
        m_prompter.information(RestoreJob::caption(), QStringLiteral("Geri yükleme tamamlandı. Önceki verilerin yedeği: %1")
                                                          .arg(m_outcome.safetyZip));
    Q_EMIT restoreFinished(m_outcome.restored);
    done(m_outcome.restored ? QDialog::Accepted : QDialog::Rejected);
}

void RestoreDialog::reject()
{
    // A restore is not stopped half-way: it ends whole or not at all.
    if (m_guard->mayClose())
        QDialog::reject();
}
