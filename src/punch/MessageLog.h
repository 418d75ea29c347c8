#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>

// The status list of a terminal operation ("Durum :"). Workers add lines
// from their own thread; windows follow the signals, the command line
// prints the lines.
class MessageLog : public QObject
{
    Q_OBJECT
public:
    explicit MessageLog(QObject *parent = nullptr) : QObject(parent) {}

    void add(const QString &line);
    // The moving line of per-person work: replaces the last line.
    void replaceLast(const QString &line);
    QStringList lines() const;
    void clear();

Q_SIGNALS:
    void lineAdded(const QString &line);
    void lastLineReplaced(const QString &line);

private:
    mutable QMutex m_mutex;
    QStringList m_lines;
};
