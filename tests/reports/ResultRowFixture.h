#pragma once

#include <QString>

class Database;

// Hand-made rows of the per-day result table and its look-ups, for the form
// tests: only the fields the forms read.
struct DayRow
{
    DayRow(int sicil_, QString sicilNo_, QString name_, QString day_, QString giris_ = {}, QString cikis_ = {},
           int gunTip_ = 0, int gunTip2_ = 0, int grup_ = 0, int girDuz_ = 0, int cikDuz_ = 0, int gecKal_ = 0,
           int erGit_ = 0, int fazla1_ = 0)
        : sicil(sicil_), sicilNo(std::move(sicilNo_)), name(std::move(name_)), day(std::move(day_)),
          giris(std::move(giris_)), cikis(std::move(cikis_)), gunTip(gunTip_), gunTip2(gunTip2_), grup(grup_),
          girDuz(girDuz_), cikDuz(cikDuz_), gecKal(gecKal_), erGit(erGit_), fazla1(fazla1_)
    {
    }

    int sicil = 0;
    QString sicilNo;
    QString name;
    QString day;      // "2024-03-04": BasTarih
    QString giris;    // "2024-03-04 08:10:00"; empty: the day at 00:00
    QString cikis;    // empty: the day at 00:00
    int gunTip = 0;
    int gunTip2 = 0;
    int grup = 0;
    int girDuz = 0;
    int cikDuz = 0;
    int gecKal = 0;
    int erGit = 0;
    int fazla1 = 0;
    int fazla3 = 0;
    int girisIzin = 0;
    int girisIzinTip = 0;
};

namespace ResultRowFixture {
void addDayRow(Database &db, const DayRow &row, const QString &table = QStringLiteral("Sonuc"));
void addShift(Database &db, int no, const QString &name, const QString &start);
void addLeaveType(Database &db, int no, const QString &name, const QString &shortName);
void addDepartment(Database &db, int no, const QString &name);
void addPerson(Database &db, int no, const QString &sicilNo, const QString &name, int department = 0);
void addTotals(Database &db, int sicil, const QString &name);
} // namespace ResultRowFixture

#include "reports/ReportContext.h"

class TempHome;

namespace ResultRowFixture {
// The context a form gets from the generator, for calling a form directly.
ReportContext contextFor(TempHome &home);
} // namespace ResultRowFixture

namespace ResultRowFixture {
// What a timesheet run needs: a shift with every rule field, one settings
// record (number 1), persons on a shift and their punches.
void addWorkShift(Database &db, int no, const QString &name, const QString &start, const QString &end);
void addSettingsRecord(Database &db);
void addWorker(Database &db, int no, const QString &name, int shift);
void addPunch(Database &db, int no, const QString &at);
} // namespace ResultRowFixture
