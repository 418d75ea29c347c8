/*
 * Checks LogDownload against terminals held in memory. Each test fills FakeTerminalState entries
 * keyed by device number and runs one LogOperation over a list of DeviceRows through the fixture's
 * run(). It then compares the MessageLog lines, each state's flags and call records, the stored
 * movements and the 05.12.2011 journal lines. Every terminal the factory creates holds a reference
 * into the fixture's terminals map, so what LogDownload did to it stays readable after the
 * terminal object is gone.
 */
#include "PunchTestData.h"

#include "common/VeskError.h"
#include "punch/LogDownload.h"
#include "punch/MessageLog.h"
#include "punch/RawPunchStore.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

using namespace PunchTestData;

namespace {

// Sets only the enrolment and the date down to the minute; every other field keeps the value of a
// default-constructed TerminalLogRecord.
TerminalLogRecord rec(qint64 enrolment, int year, int month, int day, int hour, int minute)
{
    TerminalLogRecord r;
    r.enrolment = enrolment;
    r.year = year;
    r.month = month;
    r.day = day;
    r.hour = hour;
    r.minute = minute;
    return r;
}

// A terminal held in memory: its log, its users' cards, and what it was asked.
struct FakeTerminalState
{
    QList<TerminalLogRecord> log;
    QHash<qint64, quint64> cards;
    int reportedCount = -1;  // what the terminal says it holds; the log size when -1
    int connectError = 0;    // connection fails with this code when not 0
    int readError = 0;       // reading fails with this code when the log is empty or this is set
    // Set by clearLog, which also empties the log.
    bool cleared = false;
    // Counts connectDevice calls, failed ones included, so a test can prove a device was never
    // contacted.
    int connects = 0;
    // Each enableDevice argument in call order, e.g. {false, true} for the Visio download.
    QList<bool> enableCalls;
};

// Implements LogTerminal over state it does not own, so that state outlives the terminal object
// LogDownload gets from its factory.
class FakeLogTerminal : public LogTerminal
{
public:
    explicit FakeLogTerminal(FakeTerminalState &s) : m_s(s) {}
    // The attempt is counted whatever the outcome, and the configured code becomes lastError, e.g.
    // -6 in the unreadable-log test.
    bool connectDevice(const DeviceRow &) override
    {
        ++m_s.connects;
        m_error = m_s.connectError;
        return m_s.connectError == 0;
    }
    void disconnectDevice() override {}
    int lastError() const override { return m_error; }
    bool enableDevice(bool enabled) override
    {
        m_s.enableCalls.append(enabled);
        return true;
    }
    // Rewinds the cursor for nextRecord. An empty log also fails, with lastError 0 unless
    // readError is set; terminal 3 of the unreadable-log test takes this branch.
    bool readLog() override
    {
        m_next = 0;
        if (m_s.readError != 0 || m_s.log.isEmpty()) {
            m_error = m_s.readError;
            return false;
        }
        return true;
    }
    bool nextRecord(TerminalLogRecord &r) override
    {
        if (m_next >= m_s.log.size())
            return false;
        r = m_s.log.at(m_next++);
        return true;
    }
    // Never fails; reportedCount lets a terminal claim a count other than the records nextRecord
    // yields, while -1 keeps the two equal.
    bool logRecordCount(int &count) override
    {
        count = m_s.reportedCount >= 0 ? m_s.reportedCount : int(m_s.log.size());
        return true;
    }
    // Without an entry for the enrolment it returns false and leaves card untouched, so an empty
    // cards map means no card for anybody.
    bool cardNumberOf(qint64 enrolment, quint64 &card) override
    {
        if (!m_s.cards.contains(enrolment))
            return false;
        card = m_s.cards.value(enrolment);
        return true;
    }
    bool clearLog() override
    {
        m_s.cleared = true;
        m_s.log.clear();
        return true;
    }

private:
    FakeTerminalState &m_s;
    int m_error = 0;
    qsizetype m_next = 0;
};

class DownloadTest : public ::testing::Test
{
protected:
    // Prepared tables and a clock fixed at 05.12.2011 18:00; journal() reads the day file of that
    // date.
    DownloadTest()
        : home(TempHome::Tables::Prepared, at(QStringLiteral("05.12.2011 18:00:00")))
    {
    }

    // One fake per device number; the factory hands them out in device order.
    LogOperationSummary run(LogOperation op, const QList<DeviceRow> &devices)
    {
        // Counts factory calls: the n-th terminal created serves devices[n], and operator[] gives
        // a default state to a device a test left unset.
        qsizetype next = 0;
        LogDownload download(home.settings().folder, home.db(), home.clock(),
                             [&](DeviceKind) -> std::unique_ptr<LogTerminal> {
                                 return std::make_unique<FakeLogTerminal>(terminals[devices.at(next++).no]);
                             },
                             log);
        return download.run(op, devices);
    }

    QStringList journal() { return journalLines(home.settings().folder.depoDir() + QStringLiteral("Vlm20111205.txt")); }

    TempHome home;
    MessageLog log;
    std::map<qint64, FakeTerminalState> terminals;
};

} // namespace

// The year-2000 record counts in the total of 3 but is neither stored nor journalled, and the log
// is still erased. A journal line holds the device in three digits, the card (0, no cards set),
// the matched person number, date, time, the raw enrolment and a five-digit leave code.
TEST_F(DownloadTest, AYear2000RecordIsSkippedButTheLogIsStillErasedWhenTheCounterReachesTheCount)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25));
    terminals[1].log = {rec(25, 2011, 12, 5, 8, 30), rec(25, 2000, 1, 1, 0, 0), rec(25, 2011, 12, 5, 17, 45)};
    const LogOperationSummary s = run(LogOperation::DownloadAndErase, {device(1)});

    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Bağlantı deneniyor [ Kapı 1 ] ' 127.0.0.1 '"),
                                        QStringLiteral("Bağlantı sağlandı [ Kapı 1 ]"),
                                        QStringLiteral("     Kayıtlar aktarılıyor..."),
                                        QStringLiteral("     Aktarım tamamlandı... 3 Kayıt aktarıldı"),
                                        QStringLiteral("     Kayıtlar Silindi"),
                                        QStringLiteral("TOPLAM: 3 Kayıt aktarıldı")}));
    EXPECT_TRUE(terminals[1].cleared);
    EXPECT_EQ(s.runTotal, 3);
    EXPECT_EQ(movements(home.db()),
              (QList<Movement>{{key, at(QStringLiteral("05.12.2011 08:30")), 1, 0, 0},
                               {key, at(QStringLiteral("05.12.2011 17:45")), 1, 0, 0}}));
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("001 0000000000 0000000025 05.12.2011 08:30:00 0000000025 00000"),
                                      QStringLiteral("001 0000000000 0000000025 05.12.2011 17:45:00 0000000025 00000")}));
}

// Two year-2000 records out of five: the three good ones are stored, but the terminal keeps its
// log and the total reports all 5 as an incomplete transfer.
TEST_F(DownloadTest, TooManyYear2000RecordsKeepTheStandartLogAndSayTheTransferIsIncomplete)
{
    addPerson(home.db(), PersonSpec(25));
    terminals[1].log = {rec(25, 2011, 12, 5, 8, 0), rec(25, 2000, 1, 1, 0, 0), rec(25, 2011, 12, 5, 9, 0),
                        rec(25, 2000, 1, 2, 0, 0), rec(25, 2011, 12, 5, 10, 0)};
    run(LogOperation::DownloadAndErase, {device(1)});
    EXPECT_FALSE(terminals[1].cleared);
    EXPECT_EQ(movements(home.db()).size(), 3);
    EXPECT_EQ(log.lines().last(), QStringLiteral("TOPLAM: 5 Kayıt. Aktarım tamamlanamadı!!!"));
    EXPECT_FALSE(log.lines().contains(QStringLiteral("     Kayıtlar Silindi")));
}

// Both year-2000 records are skipped and the Visio log is cleared anyway; no connection-confirmed
// line is logged, and enrolment 99, matching no person, is journalled with matched number 0 and
// counted in the total of 2.
TEST_F(DownloadTest, AVisioLogIsErasedAfterTheDownloadWhateverItHeld)
{
    addPerson(home.db(), PersonSpec(25));
    terminals[5].log = {rec(25, 2011, 12, 5, 8, 0), rec(25, 2000, 1, 1, 0, 0), rec(25, 2000, 1, 2, 0, 0),
                        rec(99, 2011, 12, 5, 9, 0)};
    terminals[5].cards.insert(25, 777); // Visio terminals report no cards: not asked
    const LogOperationSummary s = run(LogOperation::DownloadAndErase, {device(5, QStringLiteral("Visio"))});
    EXPECT_TRUE(terminals[5].cleared);
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Bağlantı deneniyor [ Kapı 5 ] ' 127.0.0.1 '"),
                                        QStringLiteral("     Kayıtlar aktarılıyor..."),
                                        QStringLiteral("     Aktarım tamamlandı... 2 Kayıt aktarıldı"),
                                        QStringLiteral("     Kayıtlar Silindi"),
                                        QStringLiteral("TOPLAM: 2 Kayıt aktarıldı")}));
    EXPECT_EQ(terminals[5].enableCalls, (QList<bool>{false, true}));
    EXPECT_EQ(s.runTotal, 2);
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("005 0000000000 0000000025 05.12.2011 08:00:00 0000000025 00000"),
                                      QStringLiteral("005 0000000000 0000000000 05.12.2011 09:00:00 0000000099 00000")}));
}

// Person 26 has card 0, so card 6000 matches nobody and enrolment 26 is not tried instead: one
// movement is stored, while both records are journalled, the second with matched number 0.
TEST_F(DownloadTest, ACardHeldByNobodyIsNotMatchedByTheEnrolmentNumberEither)
{
    addPerson(home.db(), PersonSpec(25, 5000));
    terminals[1].log = {rec(25, 2011, 12, 5, 8, 0), rec(26, 2011, 12, 5, 8, 1)};
    terminals[1].cards = {{25, 5000}, {26, 6000}};
    addPerson(home.db(), PersonSpec(26, 0));
    run(LogOperation::Download, {device(1)});
    EXPECT_EQ(movements(home.db()).size(), 1);
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("001 0000005000 0000000025 05.12.2011 08:00:00 0000000025 00000"),
                                      QStringLiteral("001 0000006000 0000000000 05.12.2011 08:01:00 0000000026 00000")}));
}

TEST_F(DownloadTest, ALeaveCardMarksTheNextPunchWhenTheMinutesPartOfTheGapIsAtMostOne)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25, 5000));
    addLeaveType(home.db(), 4, QStringLiteral("Görev"), 9004, 904);
    // The leave card is a user of the terminal (taught under 904) with card 9004.
    terminals[1].cards = {{25, 5000}, {904, 9004}, {77, 7700}};
    terminals[1].log = {
        rec(904, 2011, 12, 5, 8, 0),  rec(25, 2011, 12, 5, 9, 30), // +1:30: the minutes part is 30
        rec(904, 2011, 12, 5, 12, 0), rec(25, 2011, 12, 5, 13, 1), // +1:01: the minutes part is 1
        rec(25, 2011, 12, 5, 13, 2),                                // the code was used up
        rec(904, 2011, 12, 5, 16, 0), rec(77, 2011, 12, 5, 16, 0), // an unknown card while the code waits
        rec(25, 2011, 12, 5, 16, 1),
    };
    run(LogOperation::Download, {device(1)});
    // Leave-card punches are neither stored nor journalled. 08:00 to 09:30 has minutes part 30, so
    // no code; 12:00 to 13:01 has 1, so code 4, and 13:02 finds it used. Card 77 at 16:00 matches
    // nobody and leaves the code armed for 16:01.
    EXPECT_EQ(movements(home.db()), (QList<Movement>{{key, at(QStringLiteral("05.12.2011 09:30")), 1, 0, 0},
                                                     {key, at(QStringLiteral("05.12.2011 13:01")), 1, 4, 0},
                                                     {key, at(QStringLiteral("05.12.2011 13:02")), 1, 0, 0},
                                                     {key, at(QStringLiteral("05.12.2011 16:01")), 1, 4, 0}}));
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("001 0000005000 0000000025 05.12.2011 09:30:00 0000000025 00000"),
                                      QStringLiteral("001 0000005000 0000000025 05.12.2011 13:01:00 0000000025 00004"),
                                      QStringLiteral("001 0000005000 0000000025 05.12.2011 13:02:00 0000000025 00000"),
                                      QStringLiteral("001 0000005000 0000000025 05.12.2011 16:01:00 0000000025 00004")}));
}

TEST_F(DownloadTest, TheLeaveCodeCarriesOverToTheNextDevice)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25));
    addLeaveType(home.db(), 2, QStringLiteral("Hastane"), 9002, 902);
    terminals[1].cards = {{902, 9002}};
    terminals[1].log = {rec(902, 2011, 12, 5, 8, 0)};
    terminals[2].log = {rec(25, 2011, 12, 5, 8, 1)};
    run(LogOperation::Download, {device(1), device(2)});
    // The leave card punched on device 1 marks the first punch of device 2, so the code is kept
    // from one device to the next within a run.
    EXPECT_EQ(movements(home.db()), (QList<Movement>{{key, at(QStringLiteral("05.12.2011 08:01")), 2, 2, 0}}));
}

TEST_F(DownloadTest, AnEraseOnlyRunAlwaysErasesAndWritesNoTotal)
{
    terminals[1].log = {rec(25, 2011, 12, 5, 8, 0), rec(25, 2000, 1, 1, 0, 0)};
    // The year-2000 record does not stop the erase; no transfer or total lines are logged and
    // nothing is stored.
    run(LogOperation::EraseOnly, {device(1)});
    EXPECT_TRUE(terminals[1].cleared);
    EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("Bağlantı deneniyor [ Kapı 1 ] ' 127.0.0.1 '"),
                                        QStringLiteral("Bağlantı sağlandı [ Kapı 1 ]"),
                                        QStringLiteral("     Kayıtlar Silindi")}));
    EXPECT_TRUE(movements(home.db()).isEmpty());
}

TEST_F(DownloadTest, AnUnreadableLogIsNeverErasedAndTheNextDeviceFollows)
{
    addPerson(home.db(), PersonSpec(25));
    terminals[1].log = {rec(25, 2011, 12, 5, 8, 0)};
    terminals[1].readError = -7;
    terminals[2].connectError = -6;
    terminals[3].log = {};
    terminals[4].log = {rec(25, 2011, 12, 5, 9, 0)};
    terminals[4].readError = -7;
    // Device 1 cannot be read, 2 cannot be connected, 3 has an empty log, 4 is a Visio terminal
    // that cannot be read. Only the empty log is cleared, and three devices count as failed.
    const LogOperationSummary s =
        run(LogOperation::DownloadAndErase, {device(1), device(2), device(3), device(4, QStringLiteral("Visio"))});
    EXPECT_FALSE(terminals[1].cleared);
    EXPECT_FALSE(terminals[4].cleared);
    EXPECT_TRUE(terminals[3].cleared); // an empty log may be cleared
    EXPECT_EQ(s.devicesFailed, 3);
    const QStringList lines = log.lines();
    EXPECT_TRUE(lines.contains(QStringLiteral("      Hata(-7)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("       Hata (-6) Cihaza bağlanılamadı (127.0.0.1:4370): cihaza ulaşılamıyor "
                                              "(kapalı, ağda değil veya port yanlış)")));
    EXPECT_TRUE(lines.contains(QStringLiteral("      Kayıt Yok...")));
    EXPECT_TRUE(lines.contains(QStringLiteral("TOPLAM: 0 Kayıt. Aktarım tamamlanamadı!!!")));
}

TEST_F(DownloadTest, ASerialStandartDeviceIsNamedByItsLineAndOtherLinesArePassedOverSilently)
{
    DeviceRow serial = device(1);
    serial.haberlesme = QStringLiteral("RS232");
    serial.com = QStringLiteral("COM 3");
    serial.baudRate = 9600;
    DeviceRow modem = device(2);
    modem.haberlesme = QStringLiteral("Modem");
    // The RS232 device is named by its COM line and baud rate; the Modem device is never connected
    // or named in the log.
    run(LogOperation::Download, {serial, modem});
    EXPECT_EQ(log.lines().first(), QStringLiteral("Bağlantı deneniyor [ Kapı 1 ] ' COM 3,9600 '"));
    EXPECT_EQ(terminals[2].connects, 0);
    EXPECT_FALSE(log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("Kapı 2")));
}

TEST_F(DownloadTest, AJournalHeldByAnotherRunStopsBeforeAnyTerminalIsContacted)
{
    addPerson(home.db(), PersonSpec(25));
    terminals[1].log = {rec(25, 2011, 12, 5, 8, 0)};
    // holder keeps the same folder's journal open through run(), so the download throws before
    // contacting any terminal or storing anything.
    RawPunchStore holder(home.settings().folder, home.clock());
    EXPECT_THROW(run(LogOperation::DownloadAndErase, {device(1)}), VeskError);
    EXPECT_EQ(terminals[1].connects, 0);
    EXPECT_FALSE(terminals[1].cleared);
    EXPECT_TRUE(movements(home.db()).isEmpty());
}

TEST_F(DownloadTest, ARowTheKeyRefusesIsDroppedAndJournalledWithoutLeaveCode)
{
    const qint64 key = addPerson(home.db(), PersonSpec(25));
    addMovement(home.db(), key, at(QStringLiteral("05.12.2011 08:00")));
    addLeaveType(home.db(), 3, QStringLiteral("Sendika"), 9003, 903);
    terminals[1].cards = {{903, 9003}};
    terminals[1].log = {rec(903, 2011, 12, 5, 7, 59), rec(25, 2011, 12, 5, 8, 0), rec(25, 2011, 12, 5, 8, 1)};
    // Person 25 already has an 08:00 movement, so that row is dropped and only 08:01 is stored;
    // the dropped row is still journalled, both lines with leave code 0.
    const LogOperationSummary s = run(LogOperation::Download, {device(1)});
    EXPECT_EQ(s.rowsStored, 1);
    EXPECT_EQ(journal(), (QStringList{QStringLiteral("001 0000000000 0000000025 05.12.2011 08:00:00 0000000025 00000"),
                                      QStringLiteral("001 0000000000 0000000025 05.12.2011 08:01:00 0000000025 00000")}));
}
