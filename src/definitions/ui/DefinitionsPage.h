#pragma once

#include "definitions/CodeTableSearch.h"
#include "settings/PeriodTableNames.h"

#include <QWidget>

#include <functional>

class Clock;
class CodeSearchDialog;
class DefinitionRecordSource;
class QPushButton;
class Database;
class FormRecordSource;
class Prompter;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class RecordSource;

// One page of the definitions window. Its tables open when it is first
// shown; the window binds the page's record source and find command to the
// main window while the page is visible.
class DefinitionsPage : public QWidget
{
    Q_OBJECT
public:
    struct Context
    {
        Database &db;
        PeriodTableNames names;
        Prompter &prompter;
        const Clock &clock;
    };

    DefinitionsPage(Context context, QWidget *parent);

    // Opens the tables the first time; later calls do nothing.
    void ensureOpen();
    bool isOpen() const { return m_open; }
    // Every time the page becomes the visible one.
    virtual void entered() {}
    // The table behind the record tool bar; null keeps the tool bar's table.
    virtual RecordSource *recordSource() const = 0;
    // The find command; none when empty.
    virtual std::function<void()> findCommand() { return {}; }
    // The page's search dialog once a find made it.
    CodeSearchDialog *searchDialog() const { return m_search; }

protected:
    virtual void open() = 0;
    Context &context() { return m_context; }
    // A caption and a control in a grid row.
    // Shows the search dialog modally; on "&Tamam" moves the source to the
    // number chosen.
    void find(CodeTableSearch::Kind kind, FormRecordSource *source);
    // A "&Çoğalt" button: inserts a copy of the shown record.
    void connectDuplicate(QPushButton *button, DefinitionRecordSource *const *source);
    // "No :", "Ad :" and the duplicate button in one row.
    QLayout *headRow(QWidget *no, QWidget *name, QPushButton *duplicate);
    // The control may span several grid columns (a long text under short fields).
    static QLabel *addRow(QGridLayout *grid, int row, int column, const QString &caption, QWidget *control,
                          int columnSpan = 1);
    // At least as wide as the edit's longest text of average letters.
    static void fitToLength(QLineEdit *edit);

private:
    Context m_context;
    bool m_open = false;
    CodeSearchDialog *m_search = nullptr;
};
