#include "PunchTestData.h"

#include "common/Prompter.h"
#include "punch/AslFileParser.h"
#include "punch/PunchFileImport.h"
#include "punch/RawPunchStore.h"
#include "punch/TimeFileParser.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace PunchTestData;

namespace {

// "success" at positions 16–22, the count from position 58 to the last character.
QString faceHeader(const QString &count, const QString &result = QStringLiteral("success"))
{
    return QString(QStringLiteral("Return(result=\"") + result + QStringLiteral("\" dev_id=\"1\" total=")).leftJustified(56)
        + QLatin1Char('"') + count + QLatin1Char('"');
}

QString faceRecord(const QString &dateTime, const QString &id)
{
    return QStringLiteral("time=\"") + dateTime + QStringLiteral("\" id=\"") + id
        + QStringLiteral("\" name=\"\" workcode=\"0\" status=\"0\" card_src=\"from_check\"");
}

// Enrolment number first, the date from position 31 and the time from 43.
QString aslRecord(const QString &enrolment, const QString &dateTime)
{
    return enrolment.leftJustified(30) + dateTime;
}

QByteArray crlfText(const QStringList &lines)
{
    return lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

} // namespace

TEST(TimeFileParser, TheHeaderNeedsSuccessAtItsPlaceAndANumberBeforeTheLastCharacter)
{
    EXPECT_EQ(TimeFileParser::headerCount(faceHeader(QStringLiteral("3"))), 3);
    EXPECT_EQ(TimeFileParser::headerCount(faceHeader(QStringLiteral("120"))), 120);
    EXPECT_EQ(TimeFileParser::headerCount(faceHeader(QStringLiteral("0"))), 0);
    EXPECT_FALSE(TimeFileParser::headerCount(faceHeader(QStringLiteral("3"), QStringLiteral("Success"))));
    EXPECT_FALSE(TimeFileParser::headerCount(faceHeader(QStringLiteral("x3"))));
    EXPECT_FALSE(TimeFileParser::headerCount(faceHeader(QString())));
    EXPECT_FALSE(TimeFileParser::headerCount(QStringLiteral("Return(result=\"success\")")));
}

TEST(TimeFileParser, RecordLinesAreReadByTheirMarkersAndUnreadableOnesAreSkipped)
{
    struct Case
    {
        QString line;
        bool readable;
        const char *time;
        qint64 enrolment;
    };
    const Case cases[] = {
        {faceRecord(QStringLiteral("2011-12-05 08:30:59"), QStringLiteral("25")), true, "05.12.2011 08:30:00", 25},
        {faceRecord(QStringLiteral("20x1-01-31 23:05:00"), QStringLiteral("7")), true, "31.01.2000 23:05:00", 7},
        {faceRecord(QStringLiteral("2011-02-30 08:30:00"), QStringLiteral("25")), false, "", 0},
        {QStringLiteral("time=\"2011-12-05 08:30:00\" no=\"25\""), false, "", 0},
        {QStringLiteral("time=\"2011/12/05 08:30:00\" id=\"25\""), false, "", 0},
        {faceRecord(QStringLiteral("2011-12-05 8h:30:00"), QStringLiteral("25")), false, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const PunchFile file = TimeFileParser::parse(crlfText({faceHeader(QStringLiteral("1")), c.line}));
        ASSERT_EQ(file.records.size(), 1);
        const FilePunch &p = file.records.first();
        EXPECT_EQ(p.readable, c.readable);
        if (c.readable) {
            EXPECT_EQ(p.time.text, QString::fromLatin1(c.time));
            EXPECT_EQ(p.enrolment, c.enrolment);
        }
    }
}

TEST(TimeFileParser, AHeaderCountLargerThanTheFileStopsAtTheLastLine)
{
    const QByteArray data = crlfText({faceHeader(QStringLiteral("10")),
                                      faceRecord(QStringLiteral("2011-12-05 08:30:00"), QStringLiteral("25")),
                                      faceRecord(QStringLiteral("2011-12-05 17:30:00"), QStringLiteral("25"))});
    const PunchFile file = TimeFileParser::parse(data);
    EXPECT_TRUE(file.headerValid);
    EXPECT_EQ(file.headerCount, 10);
    ASSERT_EQ(file.records.size(), 2);
    EXPECT_EQ(file.records[1].time.text, QStringLiteral("05.12.2011 17:30:00"));

    // A smaller count leaves the lines after it unread.
    const PunchFile one = TimeFileParser::parse(crlfText({faceHeader(QStringLiteral("1")),
                                                          faceRecord(QStringLiteral("2011-12-05 08:30:00"), QStringLiteral("25")),
                                                          faceRecord(QStringLiteral("2011-12-05 17:30:00"), QStringLiteral("25"))}));
    EXPECT_EQ(one.records.size(), 1);
}

TEST(AslFileParser, ReadsByPositionAndKeepsTheSeconds)
{
    const QByteArray data = crlfText({AslFileParser::header(), aslRecord(QStringLiteral("25"), QStringLiteral("2011-12-05  08:30:15")),
                                      aslRecord(QStringLiteral("x"), QStringLiteral("2011-12-05  08:31:00")),
                                      aslRecord(QStringLiteral("26"), QStringLiteral("2011-13-05  08:31:00")),
                                      QStringLiteral("26")});
    const PunchFile file = AslFileParser::parse(data);
    ASSERT_TRUE(file.headerValid);
    EXPECT_EQ(file.headerCount, 4);
    ASSERT_EQ(file.records.size(), 4);
    EXPECT_TRUE(file.records[0].readable);
    EXPECT_EQ(file.records[0].enrolment, 25);
    EXPECT_EQ(file.records[0].time.text, QStringLiteral("05.12.2011 08:30:15"));
    EXPECT_EQ(file.records[0].time.moment, at(QStringLiteral("05.12.2011 08:30:15")));
    EXPECT_FALSE(file.records[1].readable); // no enrolment number
    EXPECT_FALSE(file.records[2].readable); // month 13
    EXPECT_FALSE(file.records[3].readable); // too short

    EXPECT_FALSE(AslFileParser::parse(crlfText({QStringLiteral("No\tTMNo\tSEnNo\tSMNo\tGEnNo\tGMNo\tMani\tFpNo\tDateTime "),
                                                aslRecord(QStringLiteral("25"), QStringLiteral("2011-12-05  08:30:15"))}))
                     .headerValid);
}

class FileImportTest : public ::testing::Test
{
protected:
    FileImportTest()
        : home(TempHome::Tables::Prepared, at(QStringLiteral("06.12.2011 10:00:00")))
    {
    }

    QString writeFile(const QString &name, const QByteArray &data)
    {
        const QString path = home.path() + name;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return path;
    }

    PunchFileImport::Outcome import(const QString &path, PunchFileFormat format)
    {
        PunchFileImport importer(home.settings().folder, home.db(), home.clock());
        return importer.importFile(path, format, prompter);
    }

    QStringList journal() { return journalLines(home.settings().folder.depoDir() + QStringLiteral("Vlm20111206.txt")); }

    TempHome home;
    ScriptedPrompter prompter;
};

TEST_F(FileImportTest, AFaceFileBecomesMovementsOfDeviceZeroAndJournalLinesOfDevice111)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25, 5000));
    addLeaveType(home.db(), 4, QStringLiteral("Görev"), 9004, 904);
    const QString path = writeFile(
        QStringLiteral("TIME_20111205.txt"),
        crlfText({faceHeader(QStringLiteral("6")), faceRecord(QStringLiteral("2011-12-05 08:30:41"), QStringLiteral("25")),
                  faceRecord(QStringLiteral("2011-12-05 12:00:00"), QStringLiteral("904")),
                  faceRecord(QStringLiteral("2011-12-05 12:01:00"), QStringLiteral("25")),
                  faceRecord(QStringLiteral("2011-12-05 13:00:00"), QStringLiteral("99")),
                  QStringLiteral("time=\"garbage\""),
                  faceRecord(QStringLiteral("20xx-12-05 13:00:00"), QStringLiteral("25"))}));
    prompter.queueAnswer(Prompter::Yes);
    EXPECT_EQ(import(path, PunchFileFormat::FaceId), PunchFileImport::Outcome::Imported);

    ASSERT_EQ(prompter.records().size(), 2);
    EXPECT_EQ(prompter.records()[0].text, QStringLiteral("6 Kayıt Veritabanına aktarılacak.\nDevam edilsin mi?"));
    EXPECT_EQ(prompter.records()[0].caption, QStringLiteral("Uyarı"));
    EXPECT_EQ(prompter.records()[1].text, QStringLiteral("6 Kayıt Aktarıldı."));
    EXPECT_EQ(prompter.records()[1].caption, QStringLiteral("Bilgi"));

    EXPECT_EQ(movements(home.db()), (QList<Movement>{{key, at(QStringLiteral("05.12.2000 13:00")), 0, 0, 0},
                                                     {key, at(QStringLiteral("05.12.2011 08:30")), 0, 0, 0},
                                                     {key, at(QStringLiteral("05.12.2011 12:01")), 0, 4, 0}}));
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("111 0000000000 0000000025 05.12.2011 08:30:00 0000000025 00000"),
                                      QStringLiteral("111 0000000000 0000000025 05.12.2011 12:01:00 0000000025 00004"),
                                      QStringLiteral("111 0000000000 0000000000 05.12.2011 13:00:00 0000000099 00000"),
                                      QStringLiteral("111 0000000000 0000000025 05.12.2000 13:00:00 0000000025 00000")}));
}

TEST_F(FileImportTest, AnAslFileKeepsSecondsAndImportingItTwiceAddsNoDuplicates)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25));
    const QString path = writeFile(QStringLiteral("ASL_1.txt"),
                                   crlfText({AslFileParser::header(),
                                             aslRecord(QStringLiteral("25"), QStringLiteral("2011-12-05  08:30:15")),
                                             aslRecord(QStringLiteral("25"), QStringLiteral("2011-12-05  17:02:59"))}));
    for (int run = 0; run < 2; ++run) {
        prompter.queueAnswer(Prompter::Yes);
        EXPECT_EQ(import(path, PunchFileFormat::Vchc07), PunchFileImport::Outcome::Imported);
    }
    EXPECT_EQ(movements(home.db()), (QList<Movement>{{key, at(QStringLiteral("05.12.2011 08:30:15")), 0, 0, 0},
                                                     {key, at(QStringLiteral("05.12.2011 17:02:59")), 0, 0, 0}}));
    const QStringList lines = journal();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("111 0000000000 0000000025 05.12.2011 08:30:15 0000000025 00000"));
    EXPECT_EQ(lines[2], lines[0]);
}

TEST_F(FileImportTest, RefusedFilesAndADeclinedQuestionWriteNothing)
{
    addPerson(home.db(), PersonSpec(25));
    const QByteArray record = faceRecord(QStringLiteral("2011-12-05 08:30:00"), QStringLiteral("25")).toLatin1();
    struct Case
    {
        QByteArray data;
        PunchFileImport::Outcome outcome;
        QString message;
    };
    const Case cases[] = {
        {faceHeader(QStringLiteral("1"), QStringLiteral("Success")).toLatin1() + "\r\n" + record,
         PunchFileImport::Outcome::Refused, QStringLiteral("Dosya İçeriği Uyumsuz.")},
        {faceHeader(QStringLiteral("0")).toLatin1() + "\r\n" + record, PunchFileImport::Outcome::Refused,
         QStringLiteral("Dosyada hiç kayıt yok.")},
        {faceHeader(QStringLiteral("1")).toLatin1() + "\r\n", PunchFileImport::Outcome::Refused,
         QStringLiteral("Dosyada hiç kayıt yok.")},
        {QByteArray(), PunchFileImport::Outcome::Refused, QStringLiteral("Dosya İçeriği Uyumsuz.")},
        {faceHeader(QStringLiteral("1")).toLatin1() + "\r\n" + record, PunchFileImport::Outcome::Declined,
         QStringLiteral("1 Kayıt Veritabanına aktarılacak.\nDevam edilsin mi?")},
    };
    for (const Case &c : cases) {
        prompter.clear();
        EXPECT_EQ(import(writeFile(QStringLiteral("TIME.txt"), c.data), PunchFileFormat::FaceId), c.outcome);
        ASSERT_EQ(prompter.records().size(), 1);
        EXPECT_EQ(prompter.records()[0].text, c.message);
    }
    EXPECT_TRUE(movements(home.db()).isEmpty());
    EXPECT_FALSE(QFile::exists(home.settings().folder.depoDir() + QStringLiteral("Vlm20111206.txt")));
}

TEST_F(FileImportTest, AnImportThatFailsHalfWayLeavesTheTablesAsTheyWere)
{
    addPerson(home.db(), PersonSpec(25));
    const qint64 second = addPerson(home.db(), PersonSpec(26));
    // The second person's row makes the store fail (not a refused duplicate).
    home.db().exec(QStringLiteral("CREATE TRIGGER boom AFTER INSERT ON \"Kayitlar\" WHEN NEW.\"KAYITNO\" = %1 "
                                  "BEGIN SELECT json('{bad'); END")
                       .arg(second));
    const QString path = writeFile(QStringLiteral("ASL_2.txt"),
                                   crlfText({AslFileParser::header(),
                                             aslRecord(QStringLiteral("25"), QStringLiteral("2011-12-05  08:30:00")),
                                             aslRecord(QStringLiteral("26"), QStringLiteral("2011-12-05  08:31:00"))}));
    prompter.queueAnswer(Prompter::Yes);
    EXPECT_EQ(import(path, PunchFileFormat::Vchc07), PunchFileImport::Outcome::Failed);
    EXPECT_TRUE(movements(home.db()).isEmpty());
    EXPECT_TRUE(prompter.records().last().text.startsWith(QStringLiteral("Aktarım yapılamadı, tablolar değiştirilmedi.")));

    // The journal of a run that already holds today's file is not touched either.
    RawPunchStore holder(home.settings().folder, home.clock());
    prompter.queueAnswer(Prompter::Yes);
    home.db().exec(QStringLiteral("DROP TRIGGER boom"));
    EXPECT_EQ(import(path, PunchFileFormat::Vchc07), PunchFileImport::Outcome::Failed);
    EXPECT_TRUE(movements(home.db()).isEmpty());
}

TEST(PunchFileFormats, TheFileNameDecidesTheFormat)
{
    PunchFileFormat f{};
    EXPECT_TRUE(PunchFileFormats::formatForFileName(QStringLiteral("/x/TIME0001.txt"), &f));
    EXPECT_EQ(f, PunchFileFormat::FaceId);
    EXPECT_TRUE(PunchFileFormats::formatForFileName(QStringLiteral("asl_5.TXT"), &f));
    EXPECT_EQ(f, PunchFileFormat::Vchc07);
    EXPECT_FALSE(PunchFileFormats::formatForFileName(QStringLiteral("/x/TIME/punches.txt"), &f));
    EXPECT_FALSE(PunchFileFormats::formatForFileName(QStringLiteral("ASL_5.csv"), &f));
}

TEST(ImportCommand, ImportsByTheFileNameAndAsksForConfirmation)
{
    TempHome home;
    const qint64 key = addPerson(home.db(), PersonSpec(25));
    const QString path = home.path() + QStringLiteral("ASL_cli.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(crlfText({AslFileParser::header(), aslRecord(QStringLiteral("25"), QStringLiteral("2024-03-14  08:30:15"))}));
    f.close();

    const CliResult declined = runCli({QStringLiteral("import"), QStringLiteral("--home"), home.path(), path});
    EXPECT_EQ(declined.exitCode, 3) << declined.err.toStdString();
    EXPECT_TRUE(movements(home.db()).isEmpty());

    const CliResult done =
        runCli({QStringLiteral("import"), QStringLiteral("--home"), home.path(), QStringLiteral("--yes"), path});
    EXPECT_EQ(done.exitCode, 0) << done.err.toStdString();
    EXPECT_TRUE(done.out.startsWith(QStringLiteral("1 Kayıt Aktarıldı.\n"))) << done.out.toStdString();
    EXPECT_EQ(movements(home.db()), (QList<Movement>{{key, at(QStringLiteral("14.03.2024 08:30:15")), 0, 0, 0}}));

    const CliResult badName = runCli({QStringLiteral("import"), QStringLiteral("--home"), home.path(), QStringLiteral("--yes"),
                                      home.path() + QStringLiteral("punches.txt")});
    EXPECT_EQ(badName.exitCode, 2);
    EXPECT_TRUE(badName.err.contains(QStringLiteral("TIME*.txt veya ASL_*.txt"))) << badName.err.toStdString();

    const QString bad = home.path() + QStringLiteral("TIME_bad.txt");
    QFile b(bad);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    b.write("nothing useful\r\n");
    b.close();
    const CliResult refused = runCli({QStringLiteral("import"), QStringLiteral("--home"), home.path(), QStringLiteral("--yes"), bad});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Dosya İçeriği Uyumsuz."))) << refused.err.toStdString();
}
