#pragma once

#include "reports/GeneratedReport.h"
#include "reports/ReportRequest.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class TempHome;

// Small helpers for the hand-made rows of the report form tests.
namespace FormFixture {

// A stored date-time "YYYY-MM-DD HH:MM:SS".
QVariant at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
QVariant day(int year, int month, int day);

struct Person
{
    int kayitNo = 0;
    int no = 0;
    const char16_t *name = u"";
    const char16_t *surname = u"";
    const char16_t *sicil = u"";
    int department = 0;
};
void addPerson(Database &db, const Person &p);
void addNamed(Database &db, const QString &table, int no, const QString &name);

GeneratedReport generate(TempHome &home, const ReportRequest &request);

// Every text printed on one page, in print order (heads and feet included).
QStringList pageTexts(const ReportDocument &doc, int page);
// The colour of the first text equal to `text`, 0 when none.
quint32 colourOf(const ReportDocument &doc, const QString &text, BandKind band);

} // namespace FormFixture
