#include "support/TermsimProcess.h"

#include <QDeadlineTimer>
#include <QJsonDocument>

QString TermsimProcess::binaryPath()
{
    return QStringLiteral(VESK_BINARY_DIR "/vesk-termsim");
}

TermsimProcess::TermsimProcess(const QStringList &arguments, int startTimeoutMs)
{
    qsizetype expected = 0;
    for (const QString &a : arguments) {
        if (a == QStringLiteral("--zk") || a == QStringLiteral("--face") || a == QStringLiteral("--visio"))
            ++expected;
    }
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start(binaryPath(), arguments);
    if (!m_process.waitForStarted(startTimeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(binaryPath(), m_process.errorString());
        return;
    }
    const QDeadlineTimer deadline(startTimeoutMs);
    while (m_terminals.size() < expected) {
        const auto line = readLine(int(std::max<qint64>(1, deadline.remainingTime())));
        if (!line) {
            m_error = QStringLiteral("vesk-termsim did not get ready: %1")
                          .arg(QString::fromUtf8(m_process.readAllStandardError()).trimmed());
            return;
        }
        // "zk 127.0.0.1:PORT"
        const qsizetype blank = line->indexOf(QLatin1Char(' '));
        const qsizetype colon = line->lastIndexOf(QLatin1Char(':'));
        if (blank < 0 || colon < blank) {
            m_error = QStringLiteral("unexpected line from vesk-termsim: %1").arg(*line);
            return;
        }
        m_terminals.append(Terminal{line->first(blank), line->mid(blank + 1, colon - blank - 1),
                                    quint16(line->mid(colon + 1).toUInt())});
    }
    m_ready = true;
}

TermsimProcess::~TermsimProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.closeWriteChannel(); // the simulator ends when its input closes
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

std::optional<QString> TermsimProcess::readLine(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!m_process.canReadLine()) {
        if (m_process.state() != QProcess::Running || deadline.hasExpired())
            return std::nullopt;
        m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    return QString::fromUtf8(m_process.readLine()).trimmed();
}

QString TermsimProcess::command(const QString &line, int timeoutMs)
{
    if (!m_ready)
        return {};
    m_process.write((line + QLatin1Char('\n')).toUtf8());
    m_process.waitForBytesWritten(timeoutMs);
    return readLine(timeoutMs).value_or(QString());
}

QJsonObject TermsimProcess::state(quint16 port)
{
    return QJsonDocument::fromJson(command(QStringLiteral("state %1").arg(port)).toUtf8()).object();
}
