#include "settings/IniFile.h"
#include "settings/PasswordHash.h"
#include "settings/ProgramSettings.h"
#include "support/TempHome.h"

#include "common/VeskError.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
void writeFile(const QString &path, const QByteArray &content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(Settings, MissingFilesGiveDefaults)
{
    TempHome home(TempHome::Tables::None);
    const ProgramSettings &s = home.settings();
    EXPECT_EQ(s.veriTabani, home.path() + QStringLiteral("Veri/"));
    EXPECT_EQ(s.netFileDir, home.path() + QStringLiteral("NetDir/"));
    EXPECT_EQ(s.medyaPath, home.path() + QStringLiteral("Yedek/"));
    EXPECT_EQ(s.dosya, home.path() + QStringLiteral("VelmoraVESK.txt"));
    EXPECT_EQ(s.aktarimDosyaAd, home.path() + QStringLiteral("PUANTAJ.LTX"));
    EXPECT_EQ(s.saat, QTime(8, 0));
    EXPECT_EQ(s.yedekAktif, 1);
    EXPECT_EQ(s.yedekTuru, 1);
    EXPECT_EQ(s.arananSaha, 23);
    EXPECT_TRUE(s.sonYedek.isEmpty());
    EXPECT_EQ(s.rapBaslangic, TempHome::defaultNow());
    EXPECT_FALSE(s.secilenler);
    EXPECT_TRUE(s.girisS.isEmpty());
    EXPECT_EQ(s.tableNames.onlineLog(), QStringLiteral("ONL202403"));
    EXPECT_EQ(s.tableNames.cafeteriaPasses(), QStringLiteral("YMK2024"));
}

TEST(Settings, BackupTimeIsNormalisedOrFallsBack)
{
    const struct { const char *stored; QTime expected; } cases[] = {
        {"8:5", QTime(8, 5)}, {"abc", QTime(8, 0)}, {"23:59:59", QTime(23, 59, 59)}, {"25:00", QTime(8, 0)},
    };
    for (const auto &c : cases) {
        TempHome home(TempHome::Tables::None);
        writeFile(home.path() + QStringLiteral("VelmoraVESK.ini"),
                  QByteArray("[Yedek]\r\nSaat=") + c.stored + "\r\nSonYedek=garbage\r\n");
        LoadSettings(home.settings(), home.clock());
        EXPECT_EQ(home.settings().saat, c.expected) << c.stored;
        EXPECT_TRUE(home.settings().sonYedek.isEmpty());
        SaveSettings(home.settings());
        EXPECT_TRUE(readFile(home.path() + QStringLiteral("VelmoraVESK.ini"))
                        .contains(QByteArray(QByteArray("Saat=") + c.expected.toString(QStringLiteral("HH:mm:ss")).toLatin1())))
            << c.stored;
    }
}

TEST(Settings, SaveThenLoadRoundTripsEveryKey)
{
    TempHome home(TempHome::Tables::None);
    ProgramSettings &s = home.settings();
    s.girisK = QStringLiteral("admin");
    s.yedekTuru = 6;
    s.haftaGunu = 3;
    s.ayGunu = 14;
    s.saat = QTime(18, 30);
    s.sonYedek = Moment::fromDateTime(QDate(2024, 3, 1), QTime(18, 30, 5));
    s.secilenler = true;
    s.rapBaslangic = Moment::fromDate(QDate(2024, 2, 1));
    s.rapBitis = Moment::fromDate(QDate(2024, 2, 29));
    s.arananSaha = 5;
    SaveSettings(s);

    ProgramSettings loaded = ProgramSettings::forHome(s.folder, home.clock());
    EXPECT_EQ(loaded.girisK, QStringLiteral("admin"));
    EXPECT_EQ(loaded.yedekTuru, 6);
    EXPECT_EQ(loaded.haftaGunu, 3);
    EXPECT_EQ(loaded.ayGunu, 14);
    EXPECT_EQ(loaded.saat, QTime(18, 30));
    EXPECT_EQ(loaded.sonYedek, s.sonYedek);
    EXPECT_TRUE(loaded.secilenler);
    EXPECT_EQ(loaded.rapBaslangic, s.rapBaslangic);
    EXPECT_EQ(loaded.rapBitis, s.rapBitis);
    EXPECT_EQ(loaded.arananSaha, 5);
    // A date at midnight is written without its time.
    EXPECT_TRUE(readFile(s.periodSettingsFile()).contains("RapBaslangic=01.02.2024\r\n"));
}

TEST(Settings, ClearTextPasswordLogsInAndIsSavedAsHash)
{
    TempHome home(TempHome::Tables::None);
    writeFile(home.path() + QStringLiteral("VelmoraVESK.ini"),
              "[Options]\r\nGirisK=Ali\r\nGirisS=gizli1\r\nKayitDuzelt=duz\r\n");
    LoadSettings(home.settings(), home.clock());
    EXPECT_TRUE(PasswordHash::matches(home.settings().girisS, QStringLiteral("gizli1")));
    EXPECT_FALSE(PasswordHash::matches(home.settings().girisS, QStringLiteral("GIZLI1")));

    SaveSettings(home.settings());
    const QByteArray file = readFile(home.path() + QStringLiteral("VelmoraVESK.ini"));
    EXPECT_FALSE(file.contains("gizli1"));
    EXPECT_FALSE(file.contains("KayitDuzelt=duz\r"));
    EXPECT_TRUE(file.contains("GirisS=pbkdf2-sha256$"));

    LoadSettings(home.settings(), home.clock());
    EXPECT_TRUE(PasswordHash::isHashed(home.settings().girisS));
    EXPECT_TRUE(PasswordHash::matches(home.settings().girisS, QStringLiteral("gizli1")));
    EXPECT_FALSE(PasswordHash::matches(home.settings().girisS, QStringLiteral("gizli")));
    EXPECT_TRUE(PasswordHash::matches(home.settings().kayitDuzelt, QStringLiteral("duz")));
}

TEST(Settings, EmptyPasswordStaysEmpty)
{
    EXPECT_EQ(PasswordHash::forStorage(QString()), QString());
    EXPECT_TRUE(PasswordHash::matches(QString(), QString()));
    EXPECT_FALSE(PasswordHash::matches(QString(), QStringLiteral("x")));
    const QString h1 = PasswordHash::hash(QStringLiteral("abc"));
    EXPECT_NE(h1, PasswordHash::hash(QStringLiteral("abc"))); // salted
    EXPECT_EQ(PasswordHash::forStorage(h1), h1);
}

TEST(Settings, ArchivePeriodUsesItsOwnPeriodFile)
{
    TempHome home(TempHome::Tables::None);
    ProgramSettings &s = home.settings();
    s.arananSaha = 7;
    SaveSettings(s);
    const QString currentFile = s.periodSettingsFile();
    const QByteArray currentBefore = readFile(currentFile);

    ApplyPeriod(s, QDate(2005, 1, 1));
    EXPECT_EQ(s.periodSettingsFile(), home.path() + QStringLiteral("Cfg/VelmoraVESK_0501.INI"));
    EXPECT_EQ(s.tableNames.persons(), QStringLiteral("200501Per"));
    EXPECT_EQ(s.tableNames.dailyResults(), QStringLiteral("Sonuc"));
    EXPECT_EQ(s.workingPeriodDate, QDate(2005, 1, 1));
    LoadSettings(s, home.clock());
    EXPECT_EQ(s.arananSaha, 23); // the archive file does not exist yet
    s.arananSaha = 11;
    SaveSettings(s);

    EXPECT_EQ(readFile(currentFile), currentBefore);
    EXPECT_TRUE(readFile(s.periodSettingsFile()).contains("ArananSaha=11"));

    ApplyPeriod(s, QDate());
    LoadSettings(s, home.clock());
    EXPECT_EQ(s.arananSaha, 7);
}

TEST(IniFile, KeepsOrderCommentsAndUnknownKeys)
{
    TempHome home(TempHome::Tables::None);
    const QString path = home.path() + QStringLiteral("x.ini");
    writeFile(path, "; comment\r\n[B]\r\nz=1\r\nOther=keep\r\n[A]\r\nk=v\r\n");
    IniFile ini = IniFile::load(path);
    EXPECT_EQ(ini.value(QStringLiteral("b"), QStringLiteral("Z")), QStringLiteral("1"));
    ini.setValue(QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("2"));
    ini.setValue(QStringLiteral("B"), QStringLiteral("new"), QStringLiteral("n"));
    ini.setValue(QStringLiteral("C"), QStringLiteral("c"), QStringLiteral("3"));
    ini.save(path);
    EXPECT_EQ(readFile(path), QByteArray("; comment\r\n[B]\r\nz=2\r\nOther=keep\r\nnew=n\r\n[A]\r\nk=v\r\n\r\n[C]\r\nc=3\r\n"));
}

TEST(IniFile, ReadsByteOrderMarksAndTheOldCodePage)
{
    const QString folder = QStringLiteral("D:/Veri/Şirket Ğİ/");
    const QString text = QStringLiteral("[Options]\r\nVeriTabani=") + folder + QStringLiteral("\r\nGirisK=Ayşe\r\n");
    QByteArray utf16le("\xFF\xFE");
    QByteArray utf16be("\xFE\xFF");
    for (const QChar c : text) {
        const char lo = char(c.unicode() & 0xFF);
        const char hi = char(c.unicode() >> 8);
        utf16le.append(lo).append(hi);
        utf16be.append(hi).append(lo);
    }
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-8", text.toUtf8()},
        {"UTF-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8()},
        {"UTF-16 LE with mark", utf16le},
        {"UTF-16 BE with mark", utf16be},
        // Ş = DE, Ğ = D0, İ = DD, ş = FE in the Turkish Windows code page.
        {"Windows-1254", QByteArray("[Options]\r\nVeriTabani=D:/Veri/\xDEirket \xD0\xDD/\r\nGirisK=Ay\xFE" "e\r\n")},
    };
    for (const auto &c : cases) {
        TempHome home(TempHome::Tables::None);
        writeFile(home.path() + QStringLiteral("VelmoraVESK.ini"), c.bytes);
        LoadSettings(home.settings(), home.clock());
        EXPECT_EQ(home.settings().veriTabani, folder) << c.name;
        EXPECT_EQ(home.settings().girisK, QStringLiteral("Ayşe")) << c.name;
        // Saved back as UTF-8 with every key kept.
        SaveSettings(home.settings());
        const QByteArray saved = readFile(home.path() + QStringLiteral("VelmoraVESK.ini"));
        EXPECT_TRUE(saved.startsWith("[Options]\r\n")) << c.name;
        EXPECT_TRUE(saved.contains((QStringLiteral("VeriTabani=") + folder).toUtf8())) << c.name;
    }
}

TEST(IniFile, AFileThatIsNoTextIsAnErrorNamingIt)
{
    const struct
    {
        const char *name;
        QByteArray bytes;
    } cases[] = {
        {"UTF-16 without mark", QByteArray("[\0O\0p\0t\0i\0o\0n\0s\0]\0", 18)},
        {"binary", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {"UTF-16 LE with a broken pair", QByteArray("\xFF\xFE[\0\x00\xD8]\0", 8)},
    };
    for (const auto &c : cases) {
        TempHome home(TempHome::Tables::None);
        const QString path = home.path() + QStringLiteral("VelmoraVESK.ini");
        writeFile(path, c.bytes);
        try {
            LoadSettings(home.settings(), home.clock());
            ADD_FAILURE() << c.name << " was read";
        } catch (const VeskError &e) {
            EXPECT_TRUE(e.message().contains(path)) << c.name << ": " << e.message().toStdString();
        }
        // Nor is it overwritten by a save that could not read it first.
        EXPECT_THROW(SaveSettings(home.settings()), VeskError) << c.name;
        EXPECT_EQ(readFile(path), c.bytes) << c.name;
    }

    // A folder where the file should be cannot be read either.
    TempHome home(TempHome::Tables::None);
    const QString path = home.path() + QStringLiteral("Cfg/VelmoraVESK.INI");
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_THROW(IniFile::load(path), VeskError);
}
