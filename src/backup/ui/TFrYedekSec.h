#pragma once

#include <QDialog>

class Prompter;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
struct ProgramSettings;

// The backup settings dialog ("Veri Yedekleme"): when to back up
// automatically and where to. "Tamam" stores the choices in the settings;
// they reach the file at the next save.
class TFrYedekSec : public QDialog
{
    Q_OBJECT
public:
    TFrYedekSec(ProgramSettings &settings, Prompter &prompter, QWidget *parent = nullptr);

    QCheckBox *activeBox() const { return m_active; }
    QRadioButton *dailyChoice() const { return m_daily; }
    QRadioButton *weeklyChoice() const { return m_weekly; }
    QRadioButton *monthlyChoice() const { return m_monthly; }
    QTimeEdit *timeEdit() const { return m_time; }
    QComboBox *weekdayBox() const { return m_weekday; }
    QComboBox *monthDayBox() const { return m_monthDay; }
    QCheckBox *askBox() const { return m_ask; }
    QLabel *lastBackupLabel() const { return m_lastBackup; }
    QLineEdit *targetEdit() const { return m_target; }
    QPushButton *okButton() const { return m_ok; }

private:
    void fill();
    void updateEnabled();
    void store();
    void chooseTarget();

    ProgramSettings &m_settings;
    Prompter &m_prompter;
    QCheckBox *m_active;
    QRadioButton *m_daily;
    QRadioButton *m_weekly;
    QRadioButton *m_monthly;
    QLabel *m_timeLabel;
    QTimeEdit *m_time;
    QLabel *m_weekdayLabel;
    QComboBox *m_weekday;
    QLabel *m_monthDayLabel;
    QComboBox *m_monthDay;
    QCheckBox *m_ask;
    QLabel *m_lastBackup;
    QLineEdit *m_target;
    QPushButton *m_ok;
};
