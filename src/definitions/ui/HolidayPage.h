#pragma once

#include "definitions/ui/DefinitionsPage.h"

class DefinitionRecordSource;
class QPushButton;
class QSpinBox;
class QTableView;

// "&Resmi Tatiller": the public holidays, with a read-only list and the
// holidays of a chosen year added at once.
class HolidayPage : public DefinitionsPage
{
    Q_OBJECT
public:
    HolidayPage(Context context, QWidget *parent = nullptr);

    RecordSource *recordSource() const override;
    DefinitionRecordSource *source() const { return m_source; }
    QSpinBox *yearBox() const { return m_year; }
    QPushButton *addYearButton() const { return m_addYear; }
    QTableView *grid() const { return m_grid; }
    // "Yılın tatillerini ekle…" for the year in the box.
    void addYear();

protected:
    void open() override;

private:
    DefinitionRecordSource *m_source = nullptr;
    QWidget *m_date;
    QWidget *m_kind;
    QWidget *m_text;
    QSpinBox *m_year;
    QPushButton *m_addYear;
    QTableView *m_grid;
};
