#pragma once

#include <QString>

class PeriodTableNames;

// The selection columns of a summary data set. With the filter: SECILEN,
// SECILENSAHA and OTOSIRA of the selection table (root file), inner-joined on
// the person number, ordered by OTOSIRA. Without it: the person's department
// name as SECILEN and 'Departman' as SECILENSAHA, through the period's person
// table. Compose: "SELECT <columns>, ... FROM <table> s <joins> WHERE ...
// ORDER BY <orderPrefix> ...".
struct SelectionJoin
{
    QString columns;     // "sel.SECILEN AS SECILEN, sel.SECILENSAHA AS ..., sel.OTOSIRA AS OTOSIRA"
    QString joins;       // joins aliased sel (selection), sp (person), sd (department)
    QString orderPrefix; // "sel.OTOSIRA, " with the filter, empty without

    // personColumn: the data set's person number, e.g. s."Sicil".
    // selectionTable: "PerSecRp" (report selection) or "PerSec" (general).
    static SelectionJoin build(const PeriodTableNames &names, bool filter, const QString &personColumn,
                               const QString &selectionTable = QStringLiteral("PerSecRp"));
};
