#include "settings/ProgramSettings.h"

#include "settings/IniFile.h"
#include "settings/PasswordHash.h"
#include "common/TurkishLocale.h"

#include <QDir>

namespace {
const QString kOptions = QStringLiteral("Options");
const QString kYedek = QStringLiteral("Yedek");
const QString kPuantaj = QStringLiteral("Puantaj");

// "dd.mm.yyyy hh:nn:ss", or the date alone at midnight.
QString dateTimeText(Moment m)
{
    if (m.isEmpty())
        return {};
    return m.secondsOfDay() == 0 ? TurkishLocale::formatDate(m) : TurkishLocale::formatDateTime(m);
}

Moment readDateTime(const IniFile &ini, const QString &section, const QString &key, Moment fallback)
{
    if (!ini.contains(section, key))
        return fallback;
    const Moment m = TurkishLocale::parseDateTime(ini.value(section, key));
    return m.isEmpty() ? fallback : m;
}

bool readBool(const IniFile &ini, const QString &section, const QString &key, bool fallback)
{
    return ini.intValue(section, key, fallback ? 1 : 0) != 0;
}

void makeCfgDir(const ProgramSettings &s)
{
    QDir().mkpath(s.folder.cfgDir());
}
} // namespace

QString ProgramSettings::periodSettingsFile() const
{
    if (!isArchive())
        return folder.cfgDir() + QStringLiteral("VelmoraVESK.ini");
    return folder.cfgDir() + QStringLiteral("VelmoraVESK_") + archivePeriod.toString(QStringLiteral("yyMM"))
        + QStringLiteral(".INI");
}

QString ProgramSettings::dataFile() const
{
    return ProgramFolder::withTrailingSlash(veriTabani) + QStringLiteral("VelmoraVESK.db");
}

QString ProgramSettings::rootFile() const
{
    return folder.veriDir() + QStringLiteral("VelmoraVESKKok.db");
}

ProgramSettings ProgramSettings::forHome(const ProgramFolder &folder, const Clock &clock)
{
    ProgramSettings s;
    s.folder = folder;
    s.sessionDate = clock.today().date();
    s.workingPeriodDate = s.sessionDate;
    s.tableNames = PeriodTableNames::current(s.sessionDate);
    LoadSettings(s, clock);
    return s;
}

void ApplyPeriod(ProgramSettings &settings, const QDate &archivePeriod)
{
    settings.archivePeriod = archivePeriod.isValid() ? QDate(archivePeriod.year(), archivePeriod.month(), 1) : QDate();
    settings.tableNames = settings.isArchive()
        ? PeriodTableNames::forArchive(settings.archivePeriod, settings.sessionDate)
        : PeriodTableNames::current(settings.sessionDate);
    settings.workingPeriodDate = settings.isArchive() ? settings.archivePeriod : settings.sessionDate;
}

void LoadSettings(ProgramSettings &s, const Clock &clock)
{
    makeCfgDir(s);
    const ProgramFolder &home = s.folder;
    {
        const IniFile ini = IniFile::load(home.mainSettingsFile());
        s.veriTabani = ProgramFolder::withTrailingSlash(ini.value(kOptions, QStringLiteral("VeriTabani"), home.veriDir()));
        s.netFileDir = ProgramFolder::withTrailingSlash(ini.value(kOptions, QStringLiteral("NetFileDir"), home.netDir()));
        s.kayitDuzelt = ini.value(kOptions, QStringLiteral("KayitDuzelt"));
        s.girisK = ini.value(kOptions, QStringLiteral("GirisK")).left(8);
        s.girisS = ini.value(kOptions, QStringLiteral("GirisS"));
        s.writeAheadLog = readBool(ini, kOptions, QStringLiteral("WalGunlugu"), true);

        s.yedekAktif = ini.intValue(kYedek, QStringLiteral("YedekAktif"), 1);
        s.sor = ini.intValue(kYedek, QStringLiteral("Sor"), 1);
        s.yedekTuru = ini.intValue(kYedek, QStringLiteral("YedekTuru"), 1);
        s.medyaAktif = ini.intValue(kYedek, QStringLiteral("MedyaAktif"), 1);
        s.medyaPath = ini.value(kYedek, QStringLiteral("MedyaPath"), home.yedekDir());
        s.haftaGunu = ini.intValue(kYedek, QStringLiteral("HaftaGunu"), 0);
        s.ayGunu = ini.intValue(kYedek, QStringLiteral("AyGunu"), 0);
        const QTime saat = TurkishLocale::parseTime(ini.value(kYedek, QStringLiteral("Saat"), QStringLiteral("08:00")));
        s.saat = saat.isValid() ? saat : QTime(8, 0);
        s.sonYedek = TurkishLocale::parseDateTime(ini.value(kYedek, QStringLiteral("SonYedek")));
    }
    {
        const IniFile ini = IniFile::load(s.periodSettingsFile());
        const QString dosya = ini.value(kPuantaj, QStringLiteral("Dosya"));
        s.dosya = dosya.isEmpty() ? home.path() + QStringLiteral("VelmoraVESK.txt") : dosya;
        s.aktarimDosyaAd =
            ini.value(kPuantaj, QStringLiteral("AktarimDosyaAd"), home.path() + QStringLiteral("PUANTAJ.LTX"));
        s.secilenler = readBool(ini, kPuantaj, QStringLiteral("Secilenler"), false);
        s.secilenlerRapor = readBool(ini, kPuantaj, QStringLiteral("SecilenlerRapor"), false);
        const Moment now = clock.now();
        s.rapBaslangic = readDateTime(ini, kPuantaj, QStringLiteral("RapBaslangic"), now);
        s.rapBitis = readDateTime(ini, kPuantaj, QStringLiteral("RapBitis"), now);
        s.secimiGoster = readBool(ini, kPuantaj, QStringLiteral("SecimiGoster"), false);
        s.arananSaha = ini.intValue(kPuantaj, QStringLiteral("ArananSaha"), 23);
    }
    if (!s.sessionDate.isValid()) {
        s.sessionDate = clock.today().date();
        ApplyPeriod(s, s.archivePeriod);
    }
}

void SaveSettings(ProgramSettings &s)
{
    makeCfgDir(s);
    s.kayitDuzelt = PasswordHash::forStorage(s.kayitDuzelt);
    s.girisS = PasswordHash::forStorage(s.girisS);

    IniFile main = IniFile::load(s.folder.mainSettingsFile());
    main.setValue(kOptions, QStringLiteral("VeriTabani"), s.veriTabani);
    main.setValue(kOptions, QStringLiteral("NetFileDir"), s.netFileDir);
    main.setValue(kOptions, QStringLiteral("KayitDuzelt"), s.kayitDuzelt);
    main.setValue(kOptions, QStringLiteral("GirisK"), s.girisK);
    main.setValue(kOptions, QStringLiteral("GirisS"), s.girisS);
    main.setInt(kOptions, QStringLiteral("WalGunlugu"), s.writeAheadLog ? 1 : 0);
    main.setInt(kYedek, QStringLiteral("YedekAktif"), s.yedekAktif);
    main.setInt(kYedek, QStringLiteral("Sor"), s.sor);
    main.setInt(kYedek, QStringLiteral("YedekTuru"), s.yedekTuru);
    main.setInt(kYedek, QStringLiteral("HaftaGunu"), s.haftaGunu);
    main.setInt(kYedek, QStringLiteral("AyGunu"), s.ayGunu);
    main.setValue(kYedek, QStringLiteral("Saat"), (s.saat.isValid() ? s.saat : QTime(8, 0)).toString(QStringLiteral("HH:mm:ss")));
    main.setValue(kYedek, QStringLiteral("SonYedek"), dateTimeText(s.sonYedek));
    main.setInt(kYedek, QStringLiteral("MedyaAktif"), s.medyaAktif);
    main.setValue(kYedek, QStringLiteral("MedyaPath"), s.medyaPath);
    main.save(s.folder.mainSettingsFile());

    IniFile period = IniFile::load(s.periodSettingsFile());
    period.setInt(kPuantaj, QStringLiteral("SecilenlerRapor"), s.secilenlerRapor ? 1 : 0);
    period.setInt(kPuantaj, QStringLiteral("Secilenler"), s.secilenler ? 1 : 0);
    period.setValue(kPuantaj, QStringLiteral("RapBaslangic"), dateTimeText(s.rapBaslangic));
    period.setValue(kPuantaj, QStringLiteral("RapBitis"), dateTimeText(s.rapBitis));
    period.setInt(kPuantaj, QStringLiteral("SecimiGoster"), s.secimiGoster ? 1 : 0);
    period.setInt(kPuantaj, QStringLiteral("ArananSaha"), s.arananSaha);
    period.setValue(kPuantaj, QStringLiteral("Dosya"), s.dosya);
    period.setValue(kPuantaj, QStringLiteral("AktarimDosyaAd"), s.aktarimDosyaAd);
    period.save(s.periodSettingsFile());
}
