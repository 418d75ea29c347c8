#pragma once

#include "common/BackgroundJob.h"

#include <QDialog>

#include <functional>

class Prompter;
class QLabel;
class QLineEdit;
class QPushButton;

// The options dialog: the data folder and the network control folder, the
// company name printed on reports, the payroll transfer file and the server
// the tables live on. It only collects them (and tries the server on a
// worker); the main window carries out the change.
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
    void setServerAddress(const QString &address);
    QString serverAddress() const;
    // What "Bağlantıyı Sına" says of an address; runs off the GUI thread.
    using ServerCheck = std::function<QString(const QString &address)>;
    void setServerCheck(ServerCheck check) { m_check = std::move(check); }

    QLineEdit *dataEdit() const { return m_data; }
    QLineEdit *netEdit() const { return m_net; }
    QLineEdit *companyEdit() const { return m_company; }
    QLineEdit *payrollEdit() const { return m_payroll; }
    QPushButton *okButton() const { return m_ok; }
    QLineEdit *serverEdit() const { return m_server; }
    QPushButton *testButton() const { return m_test; }
    QLabel *testResult() const { return m_testResult; }

private:
    void chooseFolder(QLineEdit *edit);
    void choosePayrollFile();
    void testConnection();

    Prompter &m_prompter;
    QLineEdit *m_data;
    QLineEdit *m_net;
    QLineEdit *m_company;
    QLineEdit *m_payroll;
    QLineEdit *m_server;
    QPushButton *m_test;
    QLabel *m_testResult;
    QPushButton *m_ok;
    ServerCheck m_check;
    QString m_checkText;
    BackgroundJob m_job;
};
