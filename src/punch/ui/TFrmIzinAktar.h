#pragma once

#include "common/BackgroundJob.h"
#include "punch/LeaveCardTransfer.h"

#include <QDialog>

class JobWindowGuard;
class Prompter;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
struct ProgramSettings;

// "İzin Kartı ile Yapılan Geçişleri Aktarma": turns the passes made with a
// leave card into leave records, on a worker with its own connection.
// Escape asks before stopping.
class TFrmIzinAktar : public QDialog
{
    Q_OBJECT
public:
    TFrmIzinAktar(ProgramSettings &settings, Prompter &prompter, QWidget *parent = nullptr);

    void start();
    bool isRunning() const { return m_job.isRunning(); }

    QPushButton *startButton() const { return m_start; }
    QCheckBox *restartBox() const { return m_restart; }
    QLabel *escLabel() const { return m_esc; }
    QLabel *personLabel() const { return m_person; }
    QLabel *counterLabel() const { return m_counter; }
    QProgressBar *progressBar() const { return m_bar; }

Q_SIGNALS:
    void transferFinished();

public Q_SLOTS:
    void reject() override;

private:
    void finished(const QString &error);

    ProgramSettings &m_settings;
    Prompter &m_prompter;
    QString m_caption;
    LeaveCardTransfer::Result m_result;

    QProgressBar *m_bar;
    QLabel *m_person;
    QLabel *m_counter;
    QLabel *m_esc;
    QCheckBox *m_restart;
    QPushButton *m_start;
    JobWindowGuard *m_guard = nullptr;
    BackgroundJob m_job; // last: its work writes the members above
};
