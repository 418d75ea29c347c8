#pragma once

#include "timesheet/PersonSelectionList.h"

#include <QDialog>

class Database;
class Prompter;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Personel Seçimi": chooses the persons of the selection list. Changes are
// kept in the dialog and stored by applyChanges() after "Tamam"; "Vazgeç"
// leaves the list as it was.
class PersonSelectionDialog : public QDialog
{
    Q_OBJECT
public:
    PersonSelectionDialog(Database &db, const PeriodTableNames &names, Prompter &prompter, QWidget *parent = nullptr);

    // Stores the additions and removals in the selection list.
    void applyChanges();

    QLineEdit *searchEdit() const { return m_search; }
    QTreeWidget *personList() const { return m_persons; }
    QTreeWidget *selectedList() const { return m_selected; }
    QPushButton *addButton() const { return m_add; }
    QPushButton *removeButton() const { return m_remove; }
    QPushButton *addAllButton() const { return m_addAll; }
    QPushButton *okButton() const { return m_ok; }

private:
    void search();
    void addMarked();
    void addAll();
    void add(const QList<PersonSelectionList::Person> &persons);
    void removeCurrent();
    void showSelected();

    Database &m_db;
    PeriodTableNames m_names;
    Prompter &m_prompter;
    QList<PersonSelectionList::Person> m_candidates;
    QList<PersonSelectionList::Person> m_chosen; // stored rows first, then new ones
    QList<std::int64_t> m_removed;
    QLineEdit *m_search = nullptr;
    QTreeWidget *m_persons = nullptr;
    QTreeWidget *m_selected = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_addAll = nullptr;
    QPushButton *m_ok = nullptr;
};
