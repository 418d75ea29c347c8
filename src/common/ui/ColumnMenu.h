#pragma once

#include <QMenu>

class QGridLayout;
class QWidgetAction;

// A pop-up menu whose entries run down in columns: the first column holds
// `firstColumn` entries, every further one `otherColumns`. Headings,
// separators and commands all take one place. The commands stay QActions;
// a click triggers the action and closes the menu.
class ColumnMenu : public QMenu
{
    Q_OBJECT
public:
    explicit ColumnMenu(int firstColumn, int otherColumns, QWidget *parent = nullptr);

    void clearEntries();
    QAction *addEntry(const QIcon &icon, const QString &text);
    // A disabled caption.
    void addHeading(const QString &text);
    void addEntrySeparator();

    // Every entry in order (separators are separator actions).
    const QList<QAction *> &entries() const { return m_entries; }
    // Where an entry sits: {row, column}.
    QPair<int, int> placeOf(int index) const;
    // Builds the columns from the entries (before every show; by hand for a look).
    void layOut();
    // The widget that shows an entry (after the menu was laid out).
    QWidget *entryWidget(int index) const;

private:

    int m_first;
    int m_others;
    QList<QAction *> m_entries;
    QList<QWidget *> m_widgets;
    QWidgetAction *m_panel = nullptr;
    bool m_dirty = true;
};
