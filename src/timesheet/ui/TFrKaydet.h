#pragma once

#include <QDialog>

class Database;
class Prompter;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTreeWidget;
struct ProgramSettings;

// "Puantaj Kaydet": keeps the current results under a year and a month.
class TFrKaydet : public QDialog
{
    Q_OBJECT
public:
    TFrKaydet(Database &db, const ProgramSettings &settings, Prompter &prompter, QWidget *parent = nullptr);

    // Re-reads the range, the person count and the saved months.
    void refresh();

    QTreeWidget *savedList() const { return m_list; }
    QComboBox *monthBox() const { return m_month; }
    QSpinBox *yearBox() const { return m_year; }
    QPushButton *saveButton() const { return m_save; }

private:
    void updateSaveEnabled();
    void save();

    Database &m_db;
    const ProgramSettings &m_settings;
    Prompter &m_prompter;
    QTreeWidget *m_list = nullptr;
    QLabel *m_start = nullptr;
    QLabel *m_end = nullptr;
    QLabel *m_count = nullptr;
    QComboBox *m_month = nullptr;
    QSpinBox *m_year = nullptr;
    QPushButton *m_save = nullptr;
};
