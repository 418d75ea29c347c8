#include "punch/ui/TFrmTermPerSec.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

namespace {
void addPerson(TempHome &home, int no, const QVariant &name, const QVariant &surname, int p1 = 0)
{
    home.db().exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"P1VAR\") VALUES (?, ?, ?, ?)"),
                   {double(no), name, surname, p1});
}

QStringList numbers(TFrmTermPerSec &d)
{
    QStringList out;
    for (int r = 0; r < d.rows()->rowCount(); ++r)
        out.append(d.rows()->item(r, 0)->text());
    return out;
}
} // namespace

class TFrmTermPerSecTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void typedTextIsPlainAndTurkish()
    {
        TempHome home;
        addPerson(home, 30, QStringLiteral("Ali"), QStringLiteral("Yüzde%Yüz"));
        addPerson(home, 10, QStringLiteral("Can"), QStringLiteral("O'Brien"), 1);
        addPerson(home, 20, QVariant(), QVariant());
        addPerson(home, 40, QStringLiteral("irfan"), QStringLiteral("ışık"));
        TFrmTermPerSec d(home.db());
        QCOMPARE(d.windowTitle(), QStringLiteral("Kullanıcı Seçimi"));
        QCOMPARE(numbers(d), (QStringList{QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("20"),
                                          QStringLiteral("40")}));
        QTest::keyClicks(d.searchEdit(), QStringLiteral("%"));
        QCOMPARE(numbers(d), QStringList{QStringLiteral("30")});
        d.searchEdit()->clear();
        QTest::keyClicks(d.searchEdit(), QStringLiteral("'"));
        QCOMPARE(numbers(d), QStringList{QStringLiteral("10")});
        d.searchEdit()->setText(QStringLiteral("_"));
        QVERIFY(numbers(d).isEmpty());
        d.searchEdit()->setText(QStringLiteral("irfan ı"));
        QCOMPARE(numbers(d), QStringList{QStringLiteral("40")});
        QCOMPARE(d.rows()->item(0, 1)->text(), QStringLiteral("İRFAN"));
        d.searchEdit()->setText(QStringLiteral("20 "));
        QCOMPARE(numbers(d), QStringList{QStringLiteral("20")});
    }

    void sortingAndChoosing()
    {
        TempHome home;
        addPerson(home, 30, QStringLiteral("Ali"), QStringLiteral("Kaya"));
        addPerson(home, 10, QStringLiteral("Can"), QStringLiteral("Demir"), 1);
        TFrmTermPerSec d(home.db());
        d.orderBox()->setCurrentIndex(5);
        QCOMPARE(d.orderBox()->currentText(), QStringLiteral("1  .Parmakizi"));
        d.search();
        QCOMPARE(numbers(d), (QStringList{QStringLiteral("30"), QStringLiteral("10")}));
        QCOMPARE(d.rows()->item(1, 5)->text(), QStringLiteral("VAR"));
        d.orderBox()->setCurrentIndex(0);
        d.search();
        QCOMPARE(numbers(d), (QStringList{QStringLiteral("10"), QStringLiteral("30")}));

        d.grid()->selectionModel()->select(d.rows()->index(1, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        d.addSelected();
        d.addSelected();
        QCOMPARE(d.chosenNumbers(), QStringList{QStringLiteral("30")});
        QCOMPARE(d.chosenNames(), QStringList{QStringLiteral("ALİ KAYA")});
        QCOMPARE(d.chosenList()->count(), 1);
        d.chosenList()->setCurrentRow(0);
        d.removeHighlighted();
        QVERIFY(d.chosenNumbers().isEmpty());
    }
};

QTEST_MAIN(TFrmTermPerSecTest)
#include "TFrmTermPerSecTest.moc"
