#pragma once

#include "definitions/ui/DefinitionsPage.h"

class DefinitionRecordSource;
class QLineEdit;
class QTableView;

// "&İzin": the leave types with their kind, flags and terminal card.
class LeavePage : public DefinitionsPage
{
    Q_OBJECT
public:
    LeavePage(Context context, QWidget *parent = nullptr);

    RecordSource *recordSource() const override;
    std::function<void()> findCommand() override;
    DefinitionRecordSource *source() const { return m_source; }

protected:
    void open() override;

private:
    void map(QWidget *control, const char *field);
    void showList();

    DefinitionRecordSource *m_source = nullptr;
    QLineEdit *m_no;
    QTableView *m_grid = nullptr;
    QList<std::pair<QWidget *, QString>> m_mappings;
};
