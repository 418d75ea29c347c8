#pragma once

#include <QDialog>

class Prompter;
class QLineEdit;
class QPushButton;

// The options dialog: the data folder and the network control folder. It
// only collects the two folders; the main window carries out the change.
class TFrSec : public QDialog
{
    Q_OBJECT
public:
    explicit TFrSec(Prompter &prompter, QWidget *parent = nullptr);

    void setFolders(const QString &dataFolder, const QString &netFolder);
    QString dataFolder() const;
    QString netFolder() const;

    QLineEdit *dataEdit() const { return m_data; }
    QLineEdit *netEdit() const { return m_net; }
    QPushButton *okButton() const { return m_ok; }

private:
    void chooseFolder(QLineEdit *edit);

    Prompter &m_prompter;
    QLineEdit *m_data;
    QLineEdit *m_net;
    QPushButton *m_ok;
};
