#pragma once

#include "definitions/PersonSearch.h"
#include "definitions/SelectionTable.h"

#include <QDialog>
#include <QHash>
#include <QTimer>

class Prompter;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
struct ProgramSettings;

// "Personel Seçimi": chooses persons into a selection table. Additions and
// removals are kept in the dialog until the caller applies them after
// "Tamam"; "Vazgeç" leaves the table as it was. "&Temizle" empties the table
// at once. TFrmPerSec and TFrmPerSecRp differ in table, listed persons and
// search timing.
class PersonSelectionWindow : public QDialog
{
    Q_OBJECT
public:
    // Stores the kept changes in the selection table.
    void applyChanges();
    // Forgets them and shows the table again.
    void discardChanges();

    QLineEdit *searchEdit() const { return m_search; }
    QComboBox *orderBox() const { return m_order; }
    QTreeWidget *personList() const { return m_persons; }
    QTreeWidget *selectedList() const { return m_selected; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *addAllButton() const { return m_addAll; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *clearButton() const { return m_clear; }
    QCheckBox *criteriaBox() const { return m_criteria; }
    // The person grid's pop-up menu as it would open now (none on an empty grid).
    QMenu *personMenu();
    QAction *takeSameAction() const { return m_takeSame; }
    QTimer *searchTimer() { return &m_timer; }
    // Reruns the search now (the timer's work).
    void search();

protected:
    enum class Timing { Timer, Immediate };
    PersonSelectionWindow(Database &db, ProgramSettings &settings, Prompter &prompter, const QString &table,
                          PersonSearch::Scope scope, Timing timing, QWidget *parent);

    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void textChanged();
    void addMarked();
    void addAll();
    void addSameValue();
    void addRows(const QList<int> &rows);
    void removeCurrent();
    void clearAll();
    void showSelected();
    QString orderField() const;
    void reload();

    Database &m_db;
    ProgramSettings &m_settings;
    Prompter &m_prompter;
    // The search text each selection table's dialog had when it last closed.
    static QHash<QString, QString> &lastSearchTexts();

    SelectionTable m_table;
    QString m_tableName;
    PersonSearch::Scope m_scope;
    Timing m_timing;
    QTimer m_timer;
    bool m_searchedOnce = false;
    QList<QSqlRecord> m_rows;
    QList<SelectionTable::Row> m_chosen; // stored rows first, then new ones
    QList<std::int64_t> m_removed;

    QLineEdit *m_search;
    QComboBox *m_order;
    QTreeWidget *m_persons;
    QTreeWidget *m_selected;
    QPushButton *m_add;
    QPushButton *m_remove;
    QPushButton *m_addAll;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QPushButton *m_clear;
    QCheckBox *m_criteria;
    QMenu *m_menu;
    QAction *m_takeSame;
    QAction *m_takeAll;
};
