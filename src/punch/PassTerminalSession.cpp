#include "punch/PassTerminalSession.h"

#include "common/TurkishLocale.h"
#include "punch/FaceTerminalCall.h"
#include "punch/HwDevCommCall.h"
#include "punch/TemplateText.h"
#include "punch/face/FaceAnswer.h"
#include "punch/face/FaceCommand.h"
#include "punch/visio/TSBXPC.h"
#include "punch/zk/TCZKEM.h"

PassTerminalSession::PassTerminalSession(QObject *parent)
    : QObject(parent)
    , m_face(std::make_unique<HwDevCommCall>())
{
    m_waitTimer.setSingleShot(true);
    connect(&m_waitTimer, &QTimer::timeout, this, [this] { endWait(false); });
    connect(this, &PassTerminalSession::statusChanged, this, [this](const QString &text) { m_lastStatus = text; });
}

PassTerminalSession::~PassTerminalSession() = default;

void PassTerminalSession::setFaceCall(std::unique_ptr<FaceTerminalCall> call)
{
    m_face = std::move(call);
}

QString PassTerminalSession::displayRow(const QString &text)
{
    return text.left(16).leftJustified(16, QLatin1Char(' '));
}

QStringList PassTerminalSession::idleText()
{
    return {QStringLiteral("----------------"), QStringLiteral("|    TANITMA   |"), QStringLiteral("|    İŞLEMİ    |"),
            QStringLiteral("----------------")};
}

void PassTerminalSession::writeDisplay(const QStringList &rows)
{
    if (!m_zk || !m_connected)
        return;
    for (int row = 0; row < 4; ++row)
        m_zk->writeLcd(row, 0, displayRow(rows.value(row)));
}

void PassTerminalSession::release(bool status)
{
    releaseHeld(status, false);
    Q_EMIT requestEnded();
}

void PassTerminalSession::releaseHeld(bool status, bool switching)
{
    endWait(false);
    if (m_zk) {
        if (status && m_connected)
            Q_EMIT statusChanged(switching ? QString(QStringLiteral("Bağlantı kesiliyor [ ") + m_device.isim + QStringLiteral(" ]"))
                                           : QString(QStringLiteral("Bağlantı kesiliyor [") + m_device.isim + QStringLiteral("]")));
        if (m_zk->isConnected()) {
            m_zk->enableClock(true);
            m_zk->refreshData();
            m_zk->enableDevice(true);
            m_zk->disconnectDevice();
        }
        m_zk.reset();
    }
    if (m_visio) {
        // A Visio terminal held for this window works normally again.
        if (m_visio->isConnected()) {
            m_visio->enableDevice(true);
            m_visio->disconnectDevice();
        }
        m_visio.reset();
    }
    const bool was = m_connected.exchange(false);
    m_kind.store(DeviceKind::Unknown);
    if (was)
        Q_EMIT connectedChanged(false);
}

void PassTerminalSession::open(const DeviceRow &device)
{
    releaseHeld(true, true);
    m_connectCancelled.store(false);
    m_device = device;
    const DeviceKind kind = device.kind() == DeviceKind::Unknown && device.model.isEmpty() ? DeviceKind::Standart
                                                                                          : device.kind();
    m_kind.store(kind);
    if (kind == DeviceKind::Visio) {
        Q_EMIT statusChanged(QStringLiteral("Bağlantı deneniyor [ ") + device.isim + QStringLiteral(" ] ' ") + device.ip
                             + QStringLiteral(" '"));
        m_visio = std::make_unique<TSBXPC>();
        m_visio->setMachineType(QStringLiteral("Realand"));
        m_visio->setStopCheck([this] { return m_connectCancelled.load(); });
        const bool ok = m_visio->connectTcpip(int(device.no), device.ip, device.port, 0);
        m_visio->setStopCheck({});
        if (ok) {
            m_visio->enableDevice(false);
            m_connected.store(true);
            Q_EMIT statusChanged(QStringLiteral("Bağlantı sağlandı [ ") + device.isim + QStringLiteral(" ]"));
            Q_EMIT connectedChanged(true);
        } else if (m_visio->lastError() == TSBXPC::Cancelled) {
            Q_EMIT statusChanged(QStringLiteral("Bağlantı iptal edildi [ ") + device.isim + QStringLiteral(" ]"));
            m_visio.reset();
        } else {
            Q_EMIT statusChanged(QStringLiteral("       Hata (%1)").arg(m_visio->lastError()));
            m_visio.reset();
        }
    } else if (kind == DeviceKind::FaceID) {
        Q_EMIT statusChanged(QStringLiteral("Bağlantı deneniyor [ ") + device.isim + QStringLiteral(" ]"));
        const QString answer =
            m_face->execute(FaceCommand::deviceInfo(device.no, device.ip, device.port), FaceCommand::getDeviceInfo());
        if (FaceAnswer::isSuccess(answer)) {
            m_connected.store(true);
            Q_EMIT statusChanged(QStringLiteral("Bağlantı sağlandı [ ") + device.isim + QStringLiteral(" ]"));
            Q_EMIT connectedChanged(true);
        } else {
            Q_EMIT statusChanged(QStringLiteral("Hata (") + FaceAnswer::errorText(answer) + QLatin1Char(')'));
        }
    } else if (kind == DeviceKind::Standart) {
        connectZk(device);
    }
    Q_EMIT requestEnded();
}

void PassTerminalSession::connectZk(const DeviceRow &device)
{
    if (!device.isEthernet() && !device.isSerial())
        return;
    Q_EMIT statusChanged(QStringLiteral("Bağlantı deneniyor [ ") + device.isim + QStringLiteral(" ]"));
    m_zk = std::make_unique<TCZKEM>();
    m_zk->setMachineNumber(int(device.no));
    connect(m_zk.get(), &TCZKEM::hidNum, this, &PassTerminalSession::onCard);
    connect(m_zk.get(), &TCZKEM::finger, this, &PassTerminalSession::onFinger);
    connect(m_zk.get(), &TCZKEM::enrollFinger, this, &PassTerminalSession::onEnrolled);
    connect(m_zk.get(), &TCZKEM::disconnected, this, &PassTerminalSession::onDisconnected);
    m_zk->setStopCheck([this] { return m_connectCancelled.load(); });
    const bool ok = device.isSerial() ? m_zk->connectCom(device.commPort(), int(device.no), device.baudRate)
                                      : m_zk->connectNet(device.ip, device.port);
    m_zk->setStopCheck({});
    if (!ok && m_zk->lastError() == TCZKEM::Cancelled) {
        Q_EMIT statusChanged(QStringLiteral("Bağlantı iptal edildi [ ") + device.isim + QStringLiteral(" ]"));
        m_zk.reset();
        return;
    }
    if (!ok) {
        Q_EMIT statusChanged(QStringLiteral("Hata (%1)").arg(m_zk->lastError()));
        m_zk.reset();
        return;
    }
    m_connected.store(true);
    Q_EMIT statusChanged(QStringLiteral("Bağlantı sağlandı [ ") + device.isim + QStringLiteral(" ]"));
    m_zk->enableClock(false);
    writeDisplay(idleText());
    Q_EMIT connectedChanged(true);
}

void PassTerminalSession::onDisconnected()
{
    endWait(false);
    if (!m_connected.exchange(false))
        return;
    Q_EMIT statusChanged(QStringLiteral("Bağlantı kesildi [ ") + m_device.isim + QStringLiteral(" ]"));
    Q_EMIT connectedChanged(false);
}

void PassTerminalSession::cancelWait()
{
    QMetaObject::invokeMethod(this, [this] { endWait(false); }, Qt::QueuedConnection);
}

void PassTerminalSession::endWait(bool ended)
{
    const Wait wait = std::exchange(m_wait, Wait::None);
    m_waitTimer.stop();
    if (wait == Wait::Card) {
        writeDisplay(idleText());
        if (!ended) {
            Q_EMIT statusChanged(m_statusBeforeWait);
            Q_EMIT cardCaptured(0);
        }
        Q_EMIT requestEnded();
    } else if (wait == Wait::Enrol) {
        if (!ended && m_zk)
            m_zk->cancelOperation();
        Q_EMIT requestEnded();
    }
}

void PassTerminalSession::captureCard(const QStringList &displayRows)
{
    if (!m_zk || !m_connected) {
        Q_EMIT cardCaptured(0);
        Q_EMIT requestEnded();
        return;
    }
    m_statusBeforeWait = m_lastStatus;
    writeDisplay(displayRows);
    m_wait = Wait::Card;
    m_waitTimer.start(m_waitLimitMs);
}

void PassTerminalSession::onCard(quint64 card)
{
    if (m_wait != Wait::Card || card == 0)
        return;
    endWait(true);
    Q_EMIT cardCaptured(card);
}

void PassTerminalSession::enrolFinger(const QString &name, int finger)
{
    if (!m_zk || !m_connected) {
        Q_EMIT requestEnded();
        return;
    }
    m_zk->cancelOperation();
    QString scratchName;
    QString password;
    int privilege = 0;
    bool enabled = true;
    m_zk->getUserInfo(ScratchUser, scratchName, password, privilege, enabled);
    for (int f = 0; f <= 9; ++f)
        m_zk->delUserTmp(ScratchUser, f);
    m_zk->setCardNumber(0);
    const bool written = m_zk->setUserInfo(ScratchUser, scratchName, password, privilege, true);
    if (!written || !m_zk->startEnroll(ScratchUser, finger - 1)) {
        Q_EMIT statusChanged(QStringLiteral("Tanıtma başlatılamadı. Hata (%1)").arg(m_zk->lastError()));
        Q_EMIT requestEnded();
        return;
    }
    m_enrolName = name;
    m_enrolFinger = finger;
    m_touches = 1;
    Q_EMIT statusChanged(name + QStringLiteral("için Parmakizi Tanıtımı başladı..."));
    m_zk->writeLcd(0, 0, displayRow(TurkishLocale::toUpper(name)));
    Q_EMIT statusChanged(name + QStringLiteral(": Parmağınızı cihaza dokundurunuz.."));
    m_wait = Wait::Enrol;
    m_waitTimer.start(m_waitLimitMs);
}

void PassTerminalSession::onFinger()
{
    if (m_wait != Wait::Enrol || m_touches >= 4)
        return;
    ++m_touches;
    if (m_touches < 4)
        Q_EMIT statusChanged(m_enrolName + QStringLiteral(": %1.kez dokundurunuz..").arg(m_touches));
}

void PassTerminalSession::onEnrolled(int result, qint64, int, int)
{
    if (m_wait != Wait::Enrol)
        return;
    const QString &name = m_enrolName;
    if (result == 0) {
        QByteArray bytes;
        if (m_zk->getUserTmp(ScratchUser, m_enrolFinger - 1, bytes) && !bytes.isEmpty()) {
            // The scratch template has done its job; it must not stay on the terminal.
            m_zk->delUserTmp(ScratchUser, m_enrolFinger - 1);
            Q_EMIT statusChanged(name + QStringLiteral(" için %1. parmakizi başarıyla kaydedildi").arg(m_enrolFinger));
            Q_EMIT fingerEnrolled(m_enrolFinger, TemplateText::bufferToHex(bytes));
        } else {
            Q_EMIT statusChanged(name + QStringLiteral(": Bilinmeyen hata.Tekrar deneyiniz..."));
        }
    } else if (result == 5) {
        Q_EMIT statusChanged(name + QStringLiteral(": Bu Parmakizi daha önce kaydedilmiş.Tekrar deneyiniz..."));
    } else {
        Q_EMIT statusChanged(name
                             + QStringLiteral(": HATA!!! (%1). Parmakizi doğru olarak okunamadı.Tekrar deneyiniz...")
                                   .arg(result));
    }
    endWait(true);
}

bool PassTerminalSession::zkUser(qint64 enrolment, QString &password)
{
    QString name;
    int privilege = 0;
    bool enabled = true;
    return m_zk->getUserInfo(enrolment, name, password, privilege, enabled);
}

void PassTerminalSession::readTemplate(qint64 enrolment, const QString &name, int finger)
{
    if (m_visio) {
        m_visio->enableDevice(false);
        int privilege = 0;
        QList<qint32> values;
        qint64 value = 0;
        if (m_visio->getEnrollData1(enrolment, finger - 1, privilege, values, value)) {
            Q_EMIT statusChanged(name + QStringLiteral(" için %1. parmakizi başarıyla okundu ve kaydedildi").arg(finger));
            Q_EMIT templateRead(finger, TemplateText::valuesToLines(values), QString());
        } else if (m_visio->lastError() == 5) {
            Q_EMIT statusChanged(name + QStringLiteral(": Personel Tanımlı Değil veya Parmakizi yok..."));
        } else {
            Q_EMIT statusChanged(name + QStringLiteral(": Hata(%1)").arg(m_visio->lastError()));
        }
    } else if (m_zk) {
        QString password;
        QByteArray bytes;
        if (!zkUser(enrolment, password)) {
            Q_EMIT statusChanged(name + QStringLiteral(": Personel tanımlı değil..."));
        } else if (m_zk->getUserTmp(enrolment, finger - 1, bytes)) {
            Q_EMIT statusChanged(name + QStringLiteral(" için %1. parmakizi başarıyla okundu ve kaydedildi").arg(finger));
            Q_EMIT templateRead(finger, TemplateText::bufferToHex(bytes), password);
        } else if (m_zk->lastError() == 0) {
            Q_EMIT statusChanged(name + QStringLiteral(": Tanımlı parmakizi yok..."));
        } else {
            Q_EMIT statusChanged(name + QStringLiteral(": Hata(%1)").arg(m_zk->lastError()));
        }
    }
    Q_EMIT requestEnded();
}

void PassTerminalSession::readCard(qint64 enrolment, const QString &name)
{
    if (m_visio) {
        int privilege = 0;
        QList<qint32> values;
        qint64 card = 0;
        if (m_visio->getEnrollData1(enrolment, TSBXPC::CardBackup, privilege, values, card) && card > 0)
            Q_EMIT cardRead(quint64(card), QString(), false);
        else
            Q_EMIT statusChanged(name + QStringLiteral(": Hata(%1)").arg(m_visio->lastError()));
    } else if (m_zk) {
        QString password;
        if (!zkUser(enrolment, password))
            Q_EMIT statusChanged(name + QStringLiteral(": Personel tanımlı değil..."));
        else if (m_zk->cardNumber() == 0)
            Q_EMIT statusChanged(name + QStringLiteral(": Tanımlı kart yok..."));
        else
            Q_EMIT cardRead(m_zk->cardNumber(), password, true);
    }
    Q_EMIT requestEnded();
}

void PassTerminalSession::readPassword(qint64 enrolment, const QString &name)
{
    if (m_visio) {
        int privilege = 0;
        QList<qint32> values;
        qint64 password = 0;
        if (m_visio->getEnrollData1(enrolment, TSBXPC::PasswordBackup, privilege, values, password))
            Q_EMIT passwordRead(QString::number(password));
        else if (m_visio->lastError() == 5)
            Q_EMIT statusChanged(name + QStringLiteral(": Personel Tanımlı Değil veya Şifre yok..."));
        else
            Q_EMIT statusChanged(name + QStringLiteral(": Hata(%1)").arg(m_visio->lastError()));
    } else if (m_zk) {
        QString password;
        if (!zkUser(enrolment, password))
            Q_EMIT statusChanged(name + QStringLiteral(": Personel tanımlı değil..."));
        else if (password.isEmpty())
            Q_EMIT statusChanged(name + QStringLiteral(": Tanımlı şifre yok..."));
        else
            Q_EMIT passwordRead(password);
    }
    Q_EMIT requestEnded();
}

void PassTerminalSession::readAllUsers(const QList<qint64> &skip)
{
    QList<TerminalUserData> users;
    if (m_zk && m_connected) {
        Q_EMIT statusChanged(QStringLiteral("Okuma işlemi başladı..."));
        const std::optional<QList<ZkUserInfo>> all = m_zk->readAllUsers();
        m_zk->readAllTemplate();
        if (!all) {
            Q_EMIT statusChanged(QStringLiteral("Hata (%1)").arg(m_zk->lastError()));
        } else {
            for (const ZkUserInfo &u : *all) {
                // The scratch user and the leave cards are no persons.
                if (u.enrolment == ScratchUser || skip.contains(u.enrolment))
                    continue;
                TerminalUserData d;
                d.enrolment = u.enrolment;
                d.name = u.name;
                d.password = u.password;
                d.card = u.cardNumber;
                for (int f = 0; f < 10; ++f) {
                    QByteArray bytes;
                    if (m_zk->getUserTmp(u.enrolment, f, bytes) && !bytes.isEmpty())
                        d.fingers[f] = TemplateText::bufferToHex(bytes);
                }
                users.append(d);
            }
        }
    }
    Q_EMIT usersRead(users);
    Q_EMIT requestEnded();
}

void PassTerminalSession::readAllFaceUsers(const QList<qint64> &skip)
{
    if (m_face && m_connected && m_kind.load() == DeviceKind::FaceID) {
        Q_EMIT statusChanged(QStringLiteral("Okuma işlemi başladı..."));
        const QString answer = m_face->execute(FaceCommand::deviceInfo(m_device.no, m_device.ip, m_device.port),
                                               FaceCommand::getAllEmployee());
        if (!FaceAnswer::isSuccess(answer)) {
            Q_EMIT statusChanged(QStringLiteral("Hata (") + FaceAnswer::errorText(answer) + QLatin1Char(')'));
        } else {
            QList<TerminalUserData> users = FaceAnswer::employees(answer);
            users.removeIf([&skip](const TerminalUserData &u) {
                return u.enrolment == ScratchUser || skip.contains(u.enrolment);
            });
            Q_EMIT faceUsersRead(users);
        }
    }
    Q_EMIT requestEnded();
}
