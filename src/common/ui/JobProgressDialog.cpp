#include "common/ui/JobProgressDialog.h"

#include "common/ui/JobWindowGuard.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

JobProgressDialog::JobProgressDialog(const QString &caption, Prompter &prompter, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_asking(prompter, this)
    , m_text(new QLabel(this))
    , m_bar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("JobProgressDialog"));
    setWindowTitle(caption);
    setModal(true);
    setMinimumWidth(420);
    m_text->setObjectName(QStringLiteral("Durum"));
    m_bar->setObjectName(QStringLiteral("ProgressBar"));
    // Moving to and fro until the work tells how far it is.
    m_bar->setRange(0, 0);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_bar);
    m_guard = new JobWindowGuard(this, prompter, &m_job);
    m_guard->showProgress(m_bar, m_text);
    connect(&m_job.progress(), &Progress::percentChanged, this, [this] { m_bar->setMaximum(100); });
    connect(&m_job, &BackgroundJob::ended, this, [this](const QString &error) {
        m_error = error;
        done(error.isEmpty() ? QDialog::Accepted : QDialog::Rejected);
    });
}

QString JobProgressDialog::run(const QString &firstText, Work work)
{
    m_text->setText(firstText);
    m_job.start([this, work = std::move(work)](Progress &progress) { work(m_asking, progress); });
    exec();
    return m_error;
}

void JobProgressDialog::reject()
{
    // The work is not stopped half-way: it ends whole or not at all.
    if (m_guard->mayClose())
        QDialog::reject();
}
