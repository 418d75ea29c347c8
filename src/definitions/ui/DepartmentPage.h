#pragma once

#include "definitions/ui/DefinitionsPage.h"

class DefinitionRecordSource;
class QLineEdit;
class QTableView;

// "&Departman" and "Alt Departman": number and name; a number already used
// is refused by the table.
class DepartmentPage : public DefinitionsPage
{
    Q_OBJECT
public:
    DepartmentPage(Context context, CodeTableSearch::Kind kind, QWidget *parent = nullptr);

    RecordSource *recordSource() const override;
    std::function<void()> findCommand() override;
    DefinitionRecordSource *source() const { return m_source; }
    QLineEdit *numberEdit() const { return m_no; }

protected:
    void open() override;

private:
    CodeTableSearch::Kind m_kind;
    DefinitionRecordSource *m_source = nullptr;
    QLineEdit *m_no;
    QLineEdit *m_name;
    QTableView *m_grid;
};
