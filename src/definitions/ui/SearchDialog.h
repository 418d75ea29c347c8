#pragma once

#include <QDialog>

class Prompter;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// What every search dialog shares: the search edit whose paging keys move
// the grid, the grid (double click is "&Tamam"), "&Tamam" and "&Vazgeç", and
// the search text remembered while the dialog lives.
class SearchDialog : public QDialog
{
    Q_OBJECT
public:
    QLineEdit *searchEdit() const { return m_edit; }
    QTreeWidget *grid() const { return m_grid; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    void done(int result) override;
    // Runs the search; a failure is shown and leaves the grid empty.
    void refresh();

protected:
    SearchDialog(const QString &editLabel, Prompter &prompter, QWidget *parent);
    Prompter &prompter() const { return m_prompter; }

    // Reruns the search for the edit's text.
    virtual void search() = 0;
    // The dialog closes: keep what the caller reads.
    virtual void storeChoice(int row) = 0;

    void showEvent(QShowEvent *event) override;
    // A row above the edit (the person search's column list).
    QBoxLayout *topLayout() const { return m_top; }
    QBoxLayout *buttonLayout() const { return m_buttons; }

private:
    Prompter &m_prompter;
    QLineEdit *m_edit;
    QTreeWidget *m_grid;
    QPushButton *m_ok;
    QPushButton *m_cancel;
    QBoxLayout *m_top;
    QBoxLayout *m_buttons;
    QString m_lastText;
};
