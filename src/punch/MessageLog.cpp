#include "punch/MessageLog.h"

void MessageLog::add(const QString &line)
{
    {
        QMutexLocker lock(&m_mutex);
        m_lines.append(line);
    }
    Q_EMIT lineAdded(line);
}

void MessageLog::replaceLast(const QString &line)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_lines.isEmpty())
            m_lines.append(line);
        else
            m_lines.last() = line;
    }
    Q_EMIT lastLineReplaced(line);
}

QStringList MessageLog::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

void MessageLog::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}
