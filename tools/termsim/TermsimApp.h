#pragma once

#include "TermsimOptions.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class FaceSimServer;
class SimTerminal;
class VisioSimServer;
class ZkSimServer;

// The simulator: the terminals asked for and the control commands.
class TermsimApp : public QObject
{
    Q_OBJECT

public:
    explicit TermsimApp(QObject *parent = nullptr);
    ~TermsimApp() override;

    // Starts every terminal; the ready lines ("zk 127.0.0.1:PORT") on
    // success, the error otherwise.
    QString start(const TermsimOptions &options, QStringList &readyLines);

    // One control command, one line of answer: "ok", "error …" or JSON.
    QString command(const QString &line);

signals:
    void quitRequested();

private:
    struct Terminal;
    Terminal *find(const QString &portText);
    // A command for one terminal, on the thread the terminal runs on.
    QString terminalCommand(Terminal &terminal, const QStringList &words);

    std::vector<std::unique_ptr<Terminal>> m_terminals;
};
