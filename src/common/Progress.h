#pragma once

#include <QObject>
#include <QString>

#include <atomic>

// Progress of a long operation that runs off the GUI thread. The worker sets
// percent and text and polls isCancelled(); the window connects to the signals
// and calls requestCancel() after the user confirmed Escape.
class Progress : public QObject
{
    Q_OBJECT
public:
    explicit Progress(QObject *parent = nullptr) : QObject(parent) {}

    void setPercent(int percent);
    void setText(const QString &text);
    int percent() const { return m_percent.load(); }

    void requestCancel() { m_cancelled.store(true); }
    bool isCancelled() const { return m_cancelled.load(); }
    void reset();

Q_SIGNALS:
    void percentChanged(int percent);
    void textChanged(const QString &text);

private:
    std::atomic<int> m_percent{0};
    std::atomic<bool> m_cancelled{false};
};
