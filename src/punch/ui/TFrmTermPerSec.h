#pragma once

#include "punch/TerminalUserSearch.h"

#include <QDialog>
#include <QStringList>

class Database;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTableView;

// "Kullanıcı Seçimi": picks the persons a terminal operation applies to.
// The chosen numbers and their display texts stay between showings; the
// caller reads them after "Tamam" and may put its own back after "Vazgeç".
class TFrmTermPerSec : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmTermPerSec(Database &db, QWidget *parent = nullptr);

    QStringList chosenNumbers() const { return m_numbers; }
    QStringList chosenNames() const { return m_names; }
    void setChosen(const QStringList &numbers, const QStringList &names);

    // Reruns the search with the text and order shown.
    void search();
    // ">": every selected person not chosen yet is added.
    void addSelected();
    // "<": the highlighted entry is removed.
    void removeHighlighted();

    QLineEdit *searchEdit() const { return m_search; }
    QComboBox *orderBox() const { return m_order; }
    QTableView *grid() const { return m_grid; }
    QListWidget *chosenList() const { return m_chosen; }
    QStandardItemModel *rows() const { return m_model; }

private:
    Database &m_db;
    QStringList m_numbers;
    QStringList m_names;

    QLineEdit *m_search;
    QComboBox *m_order;
    QTableView *m_grid;
    QStandardItemModel *m_model;
    QListWidget *m_chosen;
};
