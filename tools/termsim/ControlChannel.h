#pragma once

#include <QByteArray>
#include <QObject>

class QSocketNotifier;

// Control commands arrive as lines on stdin; end of input ends the program.
class ControlChannel : public QObject
{
    Q_OBJECT

public:
    explicit ControlChannel(QObject *parent = nullptr);

signals:
    void line(const QString &text);
    void closed();

private:
    void read();

    QSocketNotifier *m_notifier;
    QByteArray m_buffer;
};
