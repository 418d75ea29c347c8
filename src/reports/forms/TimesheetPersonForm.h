#pragma once

#include "reports/engine/Band.h"
#include "reports/engine/ReportRow.h"
#include "reports/forms/ColouredStyles.h"

#include "common/Moment.h"

#include <QHash>
#include <QString>

#include <functional>

class BandWriter;
class ColumnSet;
class ReportBands;
class ReportDocument;
class ReportLookups;
struct ReportContext;

// What the two detailed timesheet forms (working hours and wages) share:
// the per-day result rows of the report period grouped by person, each
// person on a new page under a head naming him, his shifts and department
// (repeated on a continued page), the person's period totals for the
// footer, the entry-exit and leave texts of a day and the row colour by
// the day's classification.
class TimesheetPersonForm
{
public:
    TimesheetPersonForm(ReportDocument &document, ReportContext &context, const ReportBands &bands);

    // Group level 0 of the writer on the person number. `head` builds the
    // person head with the column headings.
    void install(BandWriter &writer, std::function<Band(const ReportRow &first)> head,
                 std::function<Band(const ReportRow &last)> footer, std::function<void()> afterFooter = {});
    // The date, day-name and entry-exit columns every detailed form starts
    // with; date and day name print only on the first row of a person-day.
    void addDayColumns(ColumnSet &columns, bool correctionMarks, double entryWidth);
    // The detail band: one line of the columns in the row's colour, keyed
    // with the person's day; `printed` sees every detail band (e.g. for a
    // spreadsheet copy).
    void installDetail(BandWriter &writer, const ColumnSet &columns, std::function<void(const Band &)> printed = {});
    // Runs the per-day rows (only the report selection with `filter`)
    // through the writer and finishes it.
    void run(BandWriter &writer, bool filter);

    // True when the row starts a person-day (another person or another
    // BasTarih than the row before); remembers the row.
    bool startsDay(const ReportRow &row);
    // The style `base` in the text colour of the row's GunTip2.
    int rowStyle(int base, const ReportRow &row);
    // The person's period totals (an empty row when he has none).
    const ReportRow &totals(const ReportRow &row) const;

    // Sicil, Personel, optionally Maaş, Departman; then "Mesai 1:" …
    // "Mesai n:" on a second line.
    Band personHead(const ReportRow &row, bool withWage, int shifts) const;

    // The entry-exit text of a day. correctionMarks: "*" before a time the
    // user entered or changed (the detailed report); otherwise the times are
    // joined by an arrow (the wage report).
    static QString entryExit(const ReportRow &row, const ReportLookups &lookups, bool correctionMarks);
    // A leave column: "..   .." or the leave's short name and its minutes.
    static QString leaveColumn(const ReportRow &row, const ReportLookups &lookups, const QString &typeField,
                               const QString &minutesField);
    static Moment moment(const ReportRow &row, const QString &field);

private:
    ReportDocument &m_doc;
    ReportContext &m_context;
    const ReportBands &m_bands;
    QHash<qint64, ReportRow> m_totals;
    ReportRow m_none;
    ColouredStyles m_colourStyles;
    std::function<Band(const ReportRow &)> m_head;
    ReportRow m_person;       // first row of the open person
    bool m_inPerson = false;  // his head has printed; a new page repeats it
    bool m_firstOfDay = true;
    bool m_hasPrevious = false;
    qint64 m_previousSicil = 0;
    QString m_previousDay;
};
