#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <optional>

// vesk-termsim started for a test: launches it with the given arguments,
// waits until every terminal has printed its address, and talks to its
// control channel. Ends the simulator when destroyed.
//
//     TermsimProcess sim({"--zk", "0", "--users", usersFile});
//     ASSERT_TRUE(sim.isReady()) << sim.errorText();
//     zk.connectNet(sim.host(), sim.port());
//     sim.command(QStringLiteral("punch %1 25").arg(sim.port()));
class TermsimProcess
{
public:
    struct Terminal
    {
        QString family; // "zk", "face", "visio"
        QString host;
        quint16 port = 0;
    };

    explicit TermsimProcess(const QStringList &arguments, int startTimeoutMs = 10000);
    ~TermsimProcess();
    TermsimProcess(const TermsimProcess &) = delete;
    TermsimProcess &operator=(const TermsimProcess &) = delete;

    bool isReady() const { return m_ready; }
    QString errorText() const { return m_error; }

    const QList<Terminal> &terminals() const { return m_terminals; }
    QString host(int index = 0) const { return m_terminals.value(index).host; }
    quint16 port(int index = 0) const { return m_terminals.value(index).port; }

    // Sends one control command and returns its one-line answer ("ok",
    // "error …" or JSON); empty when the simulator did not answer.
    QString command(const QString &line, int timeoutMs = 5000);
    // The terminal's state (users, log count, display, sounds, clock sets…).
    QJsonObject state(quint16 port);

    static QString binaryPath();

private:
    std::optional<QString> readLine(int timeoutMs);

    QProcess m_process;
    QList<Terminal> m_terminals;
    bool m_ready = false;
    QString m_error;
};
