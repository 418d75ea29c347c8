#pragma once

#include "definitions/ui/SearchDialog.h"
#include "store/PersonQuery.h"

#include <QSqlRecord>
#include <QTimer>

class Database;
class QComboBox;
struct ProgramSettings;

// "Personel Arama": finds one person by any labelled column. The caller
// reads the chosen person's `NO` (-1 after "&Vazgeç") and `KAYITNO`.
class TFrBul : public SearchDialog
{
    Q_OBJECT
public:
    TFrBul(Database &db, ProgramSettings &settings, Prompter &prompter, QWidget *parent = nullptr);

    double chosenNo() const { return result() == QDialog::Accepted ? m_no : -1; }
    qint64 chosenKayitNo() const { return m_kayitNo; }
    QComboBox *columnBox() const { return m_column; }
    QPushButton *printButton() const { return m_print; }
    QTimer *typingTimer() { return &m_typing; }
    // The field searched and sorted by.
    QString searchedField() const;
    // The search of the persons the grid lists.
    PersonQuery listedPersons() const;

Q_SIGNALS:
    // "&Yazdır": the person list report of the persons listed now.
    void printRequested(const PersonQuery &persons);

protected:
    void showEvent(QShowEvent *event) override;
    void search() override;
    void storeChoice(int row) override;

private:
    void columnChosen();

    Database &m_db;
    ProgramSettings &m_settings;
    QComboBox *m_column;
    QPushButton *m_print;
    QTimer m_typing;
    QList<QSqlRecord> m_rows;
    QString m_listedText;
    bool m_columnsFilled = false;
    double m_no = -1;
    qint64 m_kayitNo = 0;
};
