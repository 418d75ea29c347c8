#pragma once

#include <QDialog>

class QLineEdit;

// The record-correction prompt of the personnel window: one masked field of
// at most eight characters, checked against the "KayitDuzelt" password.
class TFrSifre : public QDialog
{
    Q_OBJECT
public:
    enum class Answer { Matched, Mismatched, Cancelled };

    explicit TFrSifre(QWidget *parent = nullptr);

    QLineEdit *passwordEdit() const { return m_password; }
    // Whether what is typed matches the stored password.
    bool matches(const QString &storedPassword) const;

    // Shows the prompt when a password is set (otherwise Matched at once).
    // The caller shows the mismatch message.
    static Answer ask(QWidget *parent, const QString &storedPassword);

private:
    QLineEdit *m_password;
};
