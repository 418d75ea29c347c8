#include "punch/face/HwDevComm.h"

#include "punch/face/FaceAnswer.h"
#include "punch/face/FaceCommand.h"
#include "punch/SocketWait.h"

#include <QDeadlineTimer>
#include <QTcpSocket>

void HwDevComm::setTimeouts(int connectMs, int idleMs, int totalMs)
{
    m_connectMs = std::max(1, connectMs);
    m_idleMs = std::max(1, idleMs);
    m_totalMs = std::max(1, totalMs);
}

QString HwDevComm::execute(const QString &description, const QString &command) const
{
    const QString ip = FaceCommand::argument(description, QStringLiteral("ip_address"));
    bool portOk = false;
    const uint port = FaceCommand::argument(description, QStringLiteral("port_number")).toUInt(&portOk);
    if (ip.isEmpty() || !portOk || port == 0 || port > 65535)
        return FaceAnswer::failure(QStringLiteral("Cihaz tanımında IP adresi veya port yok"));
    if (command.contains(QLatin1Char('\n')) || description.contains(QLatin1Char('\n')))
        return FaceAnswer::failure(QStringLiteral("Komut satır sonu içeremez"));

    QTcpSocket socket;
    socket.connectToHost(ip, quint16(port));
    const auto stopped = [this] { return m_stop && m_stop(); };
    if (!SocketWait::connected(socket, m_connectMs, m_stop) && stopped())
        return FaceAnswer::failure(QStringLiteral("Bağlantı iptal edildi"));
    if (socket.state() != QAbstractSocket::ConnectedState)
        return FaceAnswer::failure(QStringLiteral("Cihaza bağlanılamadı (%1:%2): %3")
                                       .arg(ip)
                                       .arg(port)
                                       .arg(socket.errorString()));
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    socket.write((description + QLatin1Char('\n') + command + QLatin1Char('\n')).toUtf8());

    const QDeadlineTimer total(m_totalMs);
    QByteArray answer;
    for (;;) {
        if (socket.bytesAvailable() == 0 && socket.state() == QAbstractSocket::ConnectedState) {
            const int wait = int(std::min<qint64>(m_idleMs, std::max<qint64>(1, total.remainingTime())));
            if (!SocketWait::readable(socket, wait, m_stop) && socket.state() == QAbstractSocket::ConnectedState) {
                socket.abort();
                if (stopped())
                    return FaceAnswer::failure(QStringLiteral("Bağlantı iptal edildi"));
                return FaceAnswer::failure(total.hasExpired() ? QStringLiteral("Cihaz cevabını zamanında bitirmedi")
                                                              : QStringLiteral("Cihaz zamanında cevap vermedi"));
            }
        }
        answer.append(socket.read(MaxAnswerBytes + 1 - answer.size()));
        if (!FaceAnswer::mayBegin(answer)) {
            socket.abort();
            return FaceAnswer::failure(QStringLiteral("Cihazın cevabı bir yüz tanıma cihazı cevabı değil; cihaz "
                                                      "tanımındaki IP adresini, portu ve modeli denetleyin"));
        }
        if (answer.size() > MaxAnswerBytes) {
            socket.abort();
            return FaceAnswer::failure(QStringLiteral("Cihazın cevabı %1 kaydın sığacağından uzun; cihaz durmadan "
                                                      "gönderiyor. Cihazı yeniden başlatıp tekrar deneyin")
                                           .arg(MaxRecords));
        }
        if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0)
            break; // the terminal closed: the answer is complete
        if (total.hasExpired()) {
            socket.abort();
            return FaceAnswer::failure(QStringLiteral("Cihaz cevabını zamanında bitirmedi"));
        }
    }
    if (answer.isEmpty())
        return FaceAnswer::failure(QStringLiteral("Cihaz cevap vermeden bağlantıyı kapattı"));
    return QString::fromUtf8(answer);
}
