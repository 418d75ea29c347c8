#pragma once

#include "reports/engine/ExportFormat.h"

#include <QList>
#include <QString>

struct GeneratedReport;
struct ReportContext;
struct ReportRequest;

// The report kinds, one row each: list text, title, the parameters the
// preparation window shows, the form that generates it and its export formats.
struct ReportKind
{
    enum class Selection { None, Report, General }; // PerSecRp, PerSec
    enum class Dates { None, Day, DayWithTime, Range, RangeWithTimes };
    // Parameters besides the dates; the person filter shows unless NoPersons.
    enum Parameter {
        NoParameters = 0,
        NoPersons = 1,
        Summary = 2,        // "Özet Rapor"
        EntriesExits = 4,   // "Girişler", "Çıkışlar"
        OvertimeKinds = 8,  // at least one of the five checked
        OvertimeKind = 16,  // one of the five
        LeaveTypes = 32,    // at least one checked; the first checked at start
        AllLeaveTypes = 64, // with LeaveTypes: every one checked at start
    };
    using Generator = GeneratedReport (*)(ReportContext &, const ReportRequest &);

    // The kinds the program names in its own rules.
    static constexpr int Totals = 1; // writes the payroll transfer file
    static constexpr int AnnualLeaves = 17;
    static constexpr int PersonList = 24;
    // A preview's tag is its kind after the tags of the other windows.
    static constexpr int PreviewTagBase = 27;

    int number = 0;
    QString listText; // as the preparation list shows it
    QString title;
    Selection selection = Selection::None;
    Dates dates = Dates::None;
    int parameters = NoParameters;
    Generator generate = nullptr;
    int exportMask = ExportFormat::NoText;

    static const QList<ReportKind> &all();
    static const ReportKind *find(int number);
    // The selection table a kind's "Filtre" uses ("PerSecRp" or "PerSec").
    QString selectionTable() const;
    bool has(Parameter p) const { return (parameters & p) != 0; }
    bool hasEndDate() const { return dates == Dates::Range || dates == Dates::RangeWithTimes; }
    bool hasTimes() const { return dates == Dates::DayWithTime || dates == Dates::RangeWithTimes; }
    int previewTag() const { return number + PreviewTagBase; }
};
