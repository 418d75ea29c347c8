#pragma once

// vesk-termsim for the punch benchmarks: started with the given terminals,
// its listening ports read from the ready lines, control commands sent in
// batches.
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

class BenchTermsim
{
public:
    BenchTermsim(const QString &binary, const QStringList &arguments, int terminals)
    {
        m_process.start(binary, arguments);
        if (!m_process.waitForStarted(10000))
            fail("vesk-termsim başlatılamadı");
        while (m_ports.size() < terminals) {
            const QByteArray line = readLine(30000);
            const qsizetype colon = line.lastIndexOf(':');
            if (colon < 0)
                fail("vesk-termsim hazır olmadı");
            m_ports.append(quint16(line.mid(colon + 1).trimmed().toUInt()));
        }
    }
    ~BenchTermsim()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }

    const QList<quint16> &ports() const { return m_ports; }

    // Sends the commands in one write and waits for their answers.
    void commands(const QStringList &lines)
    {
        m_process.write(lines.join(QLatin1Char('\n')).toUtf8() + '\n');
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (!readLine(10000).startsWith("ok"))
                fail("vesk-termsim komutu reddetti");
    }

private:
    QByteArray readLine(int timeoutMs)
    {
        while (!m_process.canReadLine())
            if (!m_process.waitForReadyRead(timeoutMs))
                fail("vesk-termsim cevap vermedi");
        return m_process.readLine();
    }
    [[noreturn]] static void fail(const char *what)
    {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }

    QProcess m_process;
    QList<quint16> m_ports;
};
