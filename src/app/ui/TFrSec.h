#pragma once

#include <QDialog>

class Prompter;
class QLineEdit;
class QPushButton;

// The options dialog: the data folder and the network control folder, the
// company name printed on reports and the payroll transfer file. It only
// collects them; the main window carries out the change.
class TFrSec : public QDialog
{
    Q_OBJECT
public:
    explicit TFrSec(Prompter &prompter, QWidget *parent = nullptr);

    void setFolders(const QString &dataFolder, const QString &netFolder);
    QString dataFolder() const;
    QString netFolder() const;
    void setReportSettings(const QString &companyName, const QString &payrollFile);
    QString companyName() const;
    QString payrollFile() const;

    QLineEdit *dataEdit() const { return m_data; }
    QLineEdit *netEdit() const { return m_net; }
    QLineEdit *companyEdit() const { return m_company; }
    QLineEdit *payrollEdit() const { return m_payroll; }
    QPushButton *okButton() const { return m_ok; }

private:
    void chooseFolder(QLineEdit *edit);
    void choosePayrollFile();

    Prompter &m_prompter;
    QLineEdit *m_data;
    QLineEdit *m_net;
    QLineEdit *m_company;
    QLineEdit *m_payroll;
    QPushButton *m_ok;
};
