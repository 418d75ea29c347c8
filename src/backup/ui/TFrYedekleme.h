#pragma once

#include "backup/BackupResult.h"
#include "common/Moment.h"
#include "common/BackgroundJob.h"

#include <QDialog>
#include <QTimer>

class Clock;
class JobWindowGuard;
class Prompter;
class QLabel;
class QProgressBar;
struct ProgramSettings;

// The backup window: two status lines and a progress bar. A second after it
// is shown it packs the data on a worker thread and then closes with the
// outcome; it cannot be closed by hand meanwhile.
class TFrYedekleme : public QDialog
{
    Q_OBJECT
public:
    TFrYedekleme(const ProgramSettings &settings, const Clock &clock, Prompter &prompter, QWidget *parent = nullptr);

    void setStartDelay(int ms) { m_startTimer.setInterval(ms); }
    const BackupOutcome &outcome() const { return m_outcome; }
    // The zip the window writes, fixed when it is shown.
    const QString &zipPath() const { return m_zipPath; }

    QLabel *upperLine() const { return m_upper; }
    QLabel *lowerLine() const { return m_lower; }
    QProgressBar *progressBar() const { return m_bar; }

public Q_SLOTS:
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void start();
    void finished(const QString &error);

    const ProgramSettings &m_settings;
    const Clock &m_clock;
    Prompter &m_prompter;
    QLabel *m_upper;
    QLabel *m_lower;
    QProgressBar *m_bar;
    QTimer m_startTimer;
    BackupOutcome m_outcome;
    QString m_zipPath;
    Moment m_shownAt;
    bool m_started = false;
    JobWindowGuard *m_guard = nullptr;
    BackgroundJob m_job; // last: its work writes the members above
};
