#pragma once

#include "reports/GeneratedReport.h"
#include "reports/ReportRequest.h"
#include "support/TempHome.h"

#include <QStringList>
#include <QVariantMap>

#include <initializer_list>
#include <utility>

// Printed cells as the tests write them.
QStringList cells(std::initializer_list<const char16_t *> texts);
// Column values of a hand-made row.
QVariantMap fields(std::initializer_list<std::pair<const char *, QVariant>> values);

// A few hand-made persons and result rows for the summary report tests.
struct SummaryFixture
{
    TempHome home;

    // "Üretim" (1) and "Depo" (2); Çağrı Işık (101, S-101, Üretim), Gülşen
    // Öztürk (102, ŞĞ102, Depo), Ümit Ak (103, U-103, Üretim).
    void addThreePersons();
    void addDepartment(int no, const QString &name);
    void addPerson(int no, const QString &isim, const QString &soyad, const QString &sicil, int department = 0);
    // One per-day row on `date` ("2026-03-03"); unset numbers are 0, the
    // day a worked pair (GunTip 50, GunTip2 256).
    void addDay(int no, const QString &date, const QVariantMap &fields);
    // One period-totals row; unset numbers are 0.
    void addTotals(int no, const QVariantMap &fields);
    void addLeaveType(int no, const QString &name, const QString &shortName = {});
    // A row of the report selection.
    void select(int no, const QString &value, const QString &field = QStringLiteral("Bölüm"));

    GeneratedReport run(ReportRequest request);

private:
    QString nameOf(int no);
    QString sicilOf(int no);
};
