#include "backup/ui/TFrYedekleme.h"

#include "settings/ProgramSettings.h"
#include "backup/BackupJob.h"
#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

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
    connect(&m_progress, &Progress::percentChanged, m_bar, &QProgressBar::setValue);
    connect(&m_progress, &Progress::textChanged, m_upper, &QLabel::setText);
    connect(&m_watcher, &QFutureWatcher<BackupOutcome>::finished, this, &TFrYedekleme::finished);
}

TFrYedekleme::~TFrYedekleme()
{
    // Never leave the worker writing into a window that is gone.
    m_watcher.waitForFinished();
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
    m_watcher.setFuture(QtConcurrent::run([job, this]() mutable { return job.run(m_progress); }));
}

void TFrYedekleme::finished()
{
    m_outcome = m_watcher.result();
    if (m_outcome.result == BackupResult::NothingToBackUp)
        m_prompter.error(TurkishLocale::applicationTitle(), QStringLiteral("Yedeklenecek veri bulunamadı ?"));
    done(int(m_outcome.result) + 1);
}

void TFrYedekleme::reject()
{
    // Escape and the window's close do nothing: the backup ends by itself.
}
