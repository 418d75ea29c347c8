#pragma once

#include "settings/ProgramFolder.h"
#include "common/Clock.h"
#include "common/Moment.h"
#include "settings/PeriodTableNames.h"

#include <QDate>
#include <QString>
#include <QTime>

// The settings of the running program: the two settings files plus the
// period in use. Only LoadSettings replaces it wholesale; SaveSettings writes it.
struct ProgramSettings
{
    ProgramFolder folder;

    // [Options] of the main file
    QString veriTabani; // data folder, trailing "/"
    QString netFileDir; // network control folder, trailing "/"
    QString kayitDuzelt; // record-correction password (hash, legacy clear text or empty)
    QString girisK;      // log-in user name
    QString girisS;      // log-in password (hash, legacy clear text or empty)
    // Table files keep a write-ahead log; off for a data folder on a file
    // share, where the log's index cannot be shared.
    bool writeAheadLog = true;

    // [Yedek] of the main file
    int yedekAktif = 1;
    int sor = 1;
    int yedekTuru = 1; // bits: 1 daily, 2 weekly, 4 monthly
    int medyaAktif = 1;
    QString medyaPath;
    int haftaGunu = 0; // 0 = Sunday … 6 = Saturday
    int ayGunu = 0;    // day of month − 1
    QTime saat{8, 0};
    Moment sonYedek;

    // [Puantaj] of the period file
    QString dosya;
    QString aktarimDosyaAd;
    bool secilenler = false;
    bool secilenlerRapor = false;
    Moment rapBaslangic;
    Moment rapBitis;
    bool secimiGoster = false;
    int arananSaha = 23;

    // Not stored: the archived month in use (invalid while the current data
    // is in use), the first day of the month being worked on, the day the
    // session started and the period's table names.
    QDate archivePeriod;
    QDate workingPeriodDate;
    QDate sessionDate;
    PeriodTableNames tableNames;

    bool isArchive() const { return archivePeriod.isValid(); }
    QString periodSettingsFile() const;
    // The two table files: the shared data and the workstation's own tables.
    QString dataFile() const;
    QString rootFile() const;

    // The settings of a home folder: its files read with LoadSettings, the
    // current period in use, the session starting today.
    static ProgramSettings forHome(const ProgramFolder &folder, const Clock &clock = Clock::system());
};

// Reads both settings files into `settings`; missing files and keys give the
// defaults. Keeps the folder, the archive period and the session date.
void LoadSettings(ProgramSettings &settings, const Clock &clock = Clock::system());
// Writes both files (the period file chosen by the archive period). Legacy
// clear-text passwords are written as hashes. Throws VeskError when a file
// cannot be written.
void SaveSettings(ProgramSettings &settings);
// Sets the period's table names from the archive period and session date.
void ApplyPeriod(ProgramSettings &settings, const QDate &archivePeriod);
