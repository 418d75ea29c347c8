#include "timesheet/ResultTableWriter.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "store/TableSchemas.h"
#include "support/TempHome.h"
#include "timesheet/SonucColumns.h"
#include "timesheet/StoredSonucReader.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

// The writer stores a daily row by the named column list the explanation
// reads it back by: every column of the table is written, each under its
// own name, so the two can never disagree about where a figure went.
TEST(ResultTableWriter, EveryColumnOfADailyRowIsStoredUnderItsOwnName)
{
    TempHome home;
    Database &db = home.db();
    const QString daily = QStringLiteral("SonucYaz");
    const QString totals = QStringLiteral("TopSonucYaz");
    ResultTableWriter::recreate(db, daily, totals);

    // Each column a value of its own: moments a day apart, numbers and amounts counted up.
    SonucRow row;
    row.Sicil = 42;
    row.AdSoyad = QStringLiteral("Çağla Işıkgöz Ürünlüoğlu Şahinbaşı Öz"); // 37 letters: cut at 35
    row.SICILNO = QStringLiteral("S-0042-ABCDEFG");                        // cut at 12
    const auto &columns = SonucColumns::all();
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const SonucColumns::Column &c = columns[i];
        const qint64 value = c.kind == SonucColumns::Kind::Moment
            ? Moment::fromDateTime(QDate(2024, 3, 1).addDays(qint64(i)), QTime(8, int(i))).seconds()
            : qint64(i + 1) * (c.kind == SonucColumns::Kind::Money ? 10001 : 1);
        c.set(row, value);
    }
    {
        ResultTableWriter writer(db, Database::qualified(Location::Data, daily),
                                 Database::qualified(Location::Data, totals));
        writer.appendSonuc(row);
        EXPECT_EQ(writer.dailyRows(), 1);
    }

    QSqlQuery q = db.exec(QStringLiteral("SELECT * FROM %1").arg(Database::qualified(Location::Data, daily)));
    ASSERT_TRUE(q.next());
    const QSqlRecord stored = q.record();
    EXPECT_EQ(stored.count(), TableSchemas::sonuc().allFields().size());
    EXPECT_EQ(stored.value(QStringLiteral("Sicil")).toDouble(), 42);
    EXPECT_EQ(stored.value(QStringLiteral("AdSoyad")).toString(), row.AdSoyad.left(35));
    EXPECT_EQ(stored.value(QStringLiteral("SICILNO")).toString(), QStringLiteral("S-0042-ABCDE"));
    for (const SonucColumns::Column &c : columns) {
        const QString name = QString::fromLatin1(c.name);
        const QVariant value = stored.value(name);
        if (c.kind == SonucColumns::Kind::Moment)
            EXPECT_EQ(value.toString(), SqlValue::dateTime(Moment::fromSeconds(c.get(row))).toString()) << c.name;
        else
            EXPECT_EQ(value.toLongLong(), c.get(row)) << c.name;
    }

    // And the explanation's reader gives back the row as written.
    const std::map<std::int64_t, std::vector<SonucRow>> back =
        StoredSonucReader(db, Database::qualified(Location::Data, daily))
            .read(42, row.BasTarih.dayNumber(), row.BasTarih.dayNumber());
    ASSERT_EQ(back.size(), 1u);
    ASSERT_EQ(back.begin()->second.size(), 1u);
    EXPECT_TRUE(SonucColumns::differences({row}, back.begin()->second).isEmpty())
        << SonucColumns::differences({row}, back.begin()->second).join(u"; ").toStdString();
}
