#pragma once

#include "common/Moment.h"
#include "punch/DeviceRow.h"
#include "store/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

// Rows for the punch tests, written straight into a prepared home's tables.
namespace PunchTestData {

struct PersonSpec
{
    explicit PersonSpec(qint64 no_, qint64 card_ = 0) : no(no_), card(card_) {}
    PersonSpec &withShifts(const QList<int> &s) { shifts = s; return *this; }
    PersonSpec &withCredit(int credit) { kalanKredi = credit; yetkiTuru = 0; return *this; }
    PersonSpec &withLimitMode() { yetkiTuru = 1; return *this; }
    PersonSpec &named(const QString &shortName) { kisaad = shortName; return *this; }
    PersonSpec &inUnion() { sendika = 1; return *this; }

    qint64 no = 0;
    qint64 card = 0;
    QString isim = QStringLiteral("Ali");
    QString soyad = QStringLiteral("Veli");
    QString kisaad;
    QList<int> shifts; // MESAI1 … MESAI4
    int kalanKredi = 0;
    int yetkiTuru = 0;
    int sendika = 0;
};

// Returns the new person's KAYITNO.
qint64 addPerson(Database &db, const PersonSpec &wanted);
void addLeaveType(Database &db, int no, const QString &name, qint64 cardIdd, qint64 deviceCardNo);
void addShift(Database &db, int no, const QString &start, const QString &end);
void addDevice(Database &db, const DeviceRow &row);
DeviceRow device(qint64 no, const QString &model = QStringLiteral("Standart"), const QString &tur = QStringLiteral("VESK"),
                 const QString &yonetim = QStringLiteral("MANUEL"));
void addMovement(Database &db, qint64 recordKey, Moment time, int leaveType = 0, int aktar = 0);

struct Movement
{
    qint64 recordKey = 0;
    Moment time;
    int yon = 0;
    int tur = 0;
    int aktar = 0;
    bool operator==(const Movement &) const = default;
};
QList<Movement> movements(Database &db);

// "dd.mm.yyyy hh:nn[:ss]"
Moment at(const QString &text);

// The journal lines (without CR LF), and a check that every line ended with it.
QStringList journalLines(const QString &fileName, bool *allCrLf = nullptr);

} // namespace PunchTestData
