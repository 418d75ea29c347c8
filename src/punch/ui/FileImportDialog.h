#pragma once

#include "common/BackgroundJob.h"
#include "punch/PunchFile.h"

#include <QDialog>

class Clock;
class JobWindowGuard;
class Prompter;
class QLabel;
class QProgressBar;
struct ProgramSettings;

// "Dosyadan Aktar": after the file is chosen, checked and confirmed, this
// progress window imports it on a worker with its own connection and then
// says how it went. The main window stays disabled while it is shown.
class FileImportDialog : public QDialog
{
    Q_OBJECT
public:
    // Asks for the file, loads and checks it and asks to go on; nothing when
    // the user stopped or the file was refused (the message was shown).
    static FileImportDialog *prepare(ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                                     QWidget *parent = nullptr);

    FileImportDialog(PunchFile file, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                     QWidget *parent = nullptr);

    // Starts the import; the window closes itself when it is over.
    void start();
    bool isRunning() const { return m_job.isRunning(); }
    QProgressBar *progressBar() const { return m_bar; }
    QLabel *counter() const { return m_counter; }

    // The file dialog's filter in Qt's form.
    static QString fileFilter();

Q_SIGNALS:
    void importFinished(bool imported);

public Q_SLOTS:
    int exec() override;
    void reject() override;

private:
    void finished(const QString &error);

    PunchFile m_file;
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    const Clock &m_clock;
    QProgressBar *m_bar;
    QLabel *m_counter;
    JobWindowGuard *m_guard = nullptr;
    BackgroundJob m_job;
};
