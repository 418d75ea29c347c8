#pragma once

#include "punch/DeviceRow.h"
#include "punch/TerminalUserData.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <atomic>
#include <memory>

class FaceTerminalCall;
class TCZKEM;
class TSBXPC;

// The terminal the pass definitions window works with: one connection held
// while the window is open, on a thread of its own so that no wait blocks
// the window. Requests are queued to that thread (QMetaObject::invokeMethod);
// results and status texts come back as signals. Every request ends with
// requestEnded(). Waits for a card or an enrolment end at cancelWait() or
// after the wait limit.
class PassTerminalSession : public QObject
{
    Q_OBJECT
public:
    // The terminal's scratch user that enrolment writes to.
    static constexpr qint64 ScratchUser = 65534;

    explicit PassTerminalSession(QObject *parent = nullptr);
    ~PassTerminalSession() override;

    void setFaceCall(std::unique_ptr<FaceTerminalCall> call);
    void setWaitLimit(int ms) { m_waitLimitMs = ms; }

    // --- on the session's thread ---
    // Releases a held connection, then connects to the device.
    void open(const DeviceRow &device);
    // Gives the held terminal back to normal work and disconnects;
    // `status` shows "Bağlantı kesiliyor [name]" first.
    void release(bool status = true);
    // Shows the rows on the terminal and waits for a card.
    void captureCard(const QStringList &displayRows);
    // Enrols finger n (1–10) of the person `name` through the scratch user.
    void enrolFinger(const QString &name, int finger);
    void readTemplate(qint64 enrolment, const QString &name, int finger);
    void readCard(qint64 enrolment, const QString &name);
    void readPassword(qint64 enrolment, const QString &name);
    // Every user but the scratch user and those given (leave cards).
    void readAllUsers(const QList<qint64> &skip);
    // The same from a face terminal: cards, names and whether a face is kept.
    void readAllFaceUsers(const QList<qint64> &skip);

    // Any thread: ends a card or enrolment wait (Escape).
    void cancelWait();
    // Any thread: gives up the connect open() is waiting for (Escape).
    void cancelConnect() { m_connectCancelled.store(true); }

    DeviceKind kind() const { return m_kind.load(); }
    bool isConnected() const { return m_connected.load(); }

    // "%-16.16s": left-aligned, padded and cut to 16 characters.
    static QString displayRow(const QString &text);
    static QStringList idleText();

Q_SIGNALS:
    void statusChanged(const QString &text);
    void connectedChanged(bool connected);
    // The wait of captureCard() ended: the card, or 0 after Escape or the limit.
    void cardCaptured(quint64 card);
    void fingerEnrolled(int finger, const QString &hexText);
    void templateRead(int finger, const QString &text, const QString &password);
    void cardRead(quint64 card, const QString &password, bool withPassword);
    void passwordRead(const QString &password);
    void usersRead(const QList<TerminalUserData> &users);
    void faceUsersRead(const QList<TerminalUserData> &users);
    void requestEnded();

private:
    void releaseHeld(bool status, bool switching);
    // The terminal knows the user; its password.
    bool zkUser(qint64 enrolment, QString &password);
    void connectZk(const DeviceRow &device);
    void writeDisplay(const QStringList &rows);
    void endWait(bool ended);
    void onCard(quint64 card);
    void onFinger();
    void onEnrolled(int result, qint64 enrolment, int finger, int length);
    void onDisconnected();
    QString personStatus(const QString &name, const QString &text) const { return name + text; }

    std::unique_ptr<TCZKEM> m_zk;
    std::unique_ptr<TSBXPC> m_visio;
    std::unique_ptr<FaceTerminalCall> m_face;
    DeviceRow m_device;
    std::atomic<DeviceKind> m_kind{DeviceKind::Unknown};
    std::atomic<bool> m_connected{false};
    std::atomic<bool> m_connectCancelled{false};
    int m_waitLimitMs = 120000;
    QTimer m_waitTimer;
    enum class Wait { None, Card, Enrol } m_wait = Wait::None;
    QString m_enrolName;
    int m_enrolFinger = 0;
    int m_touches = 0;
    QString m_statusBeforeWait;
    QString m_lastStatus;
};
