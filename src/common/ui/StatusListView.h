#pragma once

#include <QGroupBox>

class QListWidget;

// The status box "Durum : " of the terminal windows: one line per step, the
// newest line selected so it is in view, "Kopyala" (Ctrl+C) copies every
// line, "Temizle" (Ctrl+Del) empties the list. Lines come from workers
// through queued signals connected to the two slots.
class StatusListView : public QGroupBox
{
    Q_OBJECT
public:
    explicit StatusListView(QWidget *parent = nullptr);

    QStringList lines() const;
    QListWidget *list() const { return m_list; }

public Q_SLOTS:
    void addLine(const QString &line);
    // The moving line of per-person work replaces the last line.
    void replaceLastLine(const QString &line);
    void copyAll();
    void clearLines();

private:
    void selectNewest();

    QListWidget *m_list;
};
