#pragma once

#include "settings/PeriodTableNames.h"

#include <QWidget>

class Database;
class MoneyLineEdit;
class PersonRecordSource;
class Prompter;
class QComboBox;
class PhotoLabel;
class QLabel;
class QLineEdit;
class QPushButton;
class CodeComboBox;

// "&Genel": the person's register fields with their pick lists, the photo,
// the daily and hourly wage worked out from the monthly wage, and the
// person counter.
class PersonPage : public QWidget
{
    Q_OBJECT
public:
    PersonPage(Database &db, const PeriodTableNames &names, Prompter &prompter, PersonRecordSource *source,
               QWidget *parent = nullptr);

    // Fills the pick lists and maps the controls; the source is opened after.
    void open();
    QLabel *dailyWage() const { return m_daily; }
    QLabel *hourlyWage() const { return m_hourly; }
    QLabel *counter() const { return m_counter; }
    PhotoLabel *photo() const { return m_photo; }
    QPushButton *addPhotoButton() const { return m_addPhoto; }
    QPushButton *removePhotoButton() const { return m_removePhoto; }
    // The card number the terminals match ("ID"), beside its text "ID2".
    QLineEdit *terminalCard() const { return m_terminalCard; }
    // Why the typed controls cannot be posted, empty when they can.
    QString controlProblem() const;

    void addPhoto();
    void removePhoto();
    void showRecord();
    void updateCounter();
    void updateWage();

private:
    QWidget *control(const QString &field) const;

    Database &m_db;
    PeriodTableNames m_names;
    Prompter &m_prompter;
    PersonRecordSource *m_source;
    QList<QPair<QWidget *, QString>> m_mapped;
    QList<QPair<CodeComboBox *, int>> m_codeLists;
    MoneyLineEdit *m_monthly = nullptr;
    CodeComboBox *m_settings = nullptr;
    QLabel *m_daily;
    QLabel *m_hourly;
    QLabel *m_counter;
    QLineEdit *m_terminalCard;
    PhotoLabel *m_photo;
    QPushButton *m_addPhoto;
    QPushButton *m_removePhoto;
};
