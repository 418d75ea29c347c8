#include "backup/ui/TFrYedekleme.h"

#include "settings/ProgramSettings.h"
#include "backup/BackupJob.h"
#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/ui/JobWindowGuard.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TFrYedekleme::TFrYedekleme(const ProgramSettings &settings, const Clock &clock, Prompter &prompter, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_settings(settings)
    , m_clock(clock)
    , m_prompter(prompter)
    , m_upper(new QLabel(this))
    , m_lower(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Yedekleme"));
    setModal(true);
    setFixedSize(420, 130);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_upper);
    layout->addWidget(m_lower);
    layout->addWidget(m_bar);

    m_startTimer.setSingleShot(true);
    m_startTimer.setInterval(1000);
    connect(&m_startTimer, &QTimer::timeout, this, &TFrYedekleme::start);
    m_guard = new JobWindowGuard(this, m_prompter, &m_job);
    m_guard->showProgress(m_bar, m_upper);
    connect(&m_job, &BackgroundJob::ended, this, &TFrYedekleme::finished);
}

void TFrYedekleme::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_started)
        return;
    m_started = true;
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    m_shownAt = m_clock.now();
    m_zipPath = BackupJob::forSettings(m_settings, m_shownAt).zipPath();
    m_startTimer.start();
}

void TFrYedekleme::start()
{
    BackupJob job = BackupJob::forSettings(m_settings, m_shownAt);
    job.setFileStarted([this](const QString &name) {
        QMetaObject::invokeMethod(m_lower, [label = m_lower, name] { label->setText(name); }, Qt::QueuedConnection);
    });
    m_job.start([job, this](Progress &progress) mutable { m_outcome = job.run(progress); });
}

void TFrYedekleme::finished(const QString &error)
{
    if (!error.isEmpty())
        m_outcome = {BackupResult::Failure, QString(), error};
    if (m_outcome.result == BackupResult::NothingToBackUp)
        m_prompter.error(TurkishLocale::applicationTitle(), QStringLiteral("Yedeklenecek veri bulunamadı ?"));
    done(int(m_outcome.result) + 1);
}

void TFrYedekleme::reject()
{
    // The backup ends by itself; the window closes with its outcome.
    m_guard->mayClose();
}
