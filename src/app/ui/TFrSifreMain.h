#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
struct ProgramSettings;

// The log-in prompt of the start: user name and password, both at most eight
// characters. "Tamam" accepts only an exact match (letter case included) and
// otherwise shows the red notice and stays; "Vazgeç" ends the program.
class TFrSifreMain : public QDialog
{
    Q_OBJECT
public:
    explicit TFrSifreMain(const ProgramSettings &settings, QWidget *parent = nullptr);

    QLineEdit *userEdit() const { return m_user; }
    QLineEdit *passwordEdit() const { return m_password; }
    QLabel *refusedLabel() const { return m_refused; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // Asks until the log-in matches; false when the user gave up.
    static bool logIn(const ProgramSettings &settings);

private:
    void check();

    const ProgramSettings &m_settings;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QLabel *m_refused;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
