#include "definitions/MovementPairModel.h"
#include "definitions/ui/LeaveGrid.h"
#include "definitions/ui/MonthStepButton.h"
#include "definitions/ui/MovementGrid.h"
#include "definitions/ui/StateSymbolDelegate.h"

#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

namespace {
Moment at(int day, int h, int m)
{
    return Moment::fromDateTime(QDate(2024, 3, day), QTime(h, m));
}

// Four pairs: plain, cancelled, balancing (2:30), approved; then a pair
// too long for the 07:00-10:00 limits with no state.
PersonPasses passes()
{
    PersonPasses p;
    p.checksStay = true;
    p.stayMin = 700;
    p.stayMax = 1000;
    const int states[] = {0, 2, 4, 1, 0};
    for (int i = 0; i < 5; ++i) {
        p.movements.append({at(4 + i, 8, 0), states[i], 0, states[i] == 4 ? 230 : 0});
        p.movements.append({at(4 + i, i == 4 ? 20 : 17, 0), states[i], i == 0 ? 10 : 0, states[i] == 4 ? 230 : 0});
    }
    return p;
}
} // namespace

class PassGridsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stateSymbolsFollowTheBits()
    {
        MovementGrid grid;
        grid.pairs()->setPasses(passes());
        auto symbols = [&](int row) {
            return StateSymbolDelegate::symbolsOf(grid.pairs()->index(row, MovementPairModel::Durum));
        };
        QCOMPARE(symbols(0), QStringList());
        QCOMPARE(symbols(1), QStringList{QStringLiteral("iptal")});
        QCOMPARE(symbols(2), QStringList{QStringLiteral("denklestirme")});
        QCOMPARE(symbols(3), QStringList{QStringLiteral("onay")});
        QCOMPARE(symbols(4), QStringList{QStringLiteral("hata")});
        grid.resize(520, 200);
        const QImage picture = grid.grab().toImage();
        QVERIFY(!picture.isNull());
        if (qEnvironmentVariableIsSet("VESK_SHOT"))
            picture.save(qEnvironmentVariable("VESK_SHOT"));
    }

    void theLeaveGridTakesMovementRecordsOnly()
    {
        MovementGrid grid;
        grid.pairs()->setPasses(passes());
        grid.setCurrentIndex(grid.pairs()->index(1, MovementPairModel::Cikis));
        QCOMPARE(grid.currentRecord(), 3);
        std::unique_ptr<QMimeData> data(grid.dragData());
        QVERIFY(data);
        QCOMPARE(LeaveGrid::droppedRecord(data.get()), 3);
        grid.setCurrentIndex(grid.pairs()->index(2, MovementPairModel::GirisGun));
        std::unique_ptr<QMimeData> entry(grid.dragData());
        QCOMPARE(LeaveGrid::droppedRecord(entry.get()), 4);

        LeaveGrid leaves;
        QMimeData text;
        text.setText(QStringLiteral("3"));
        QCOMPARE(LeaveGrid::droppedRecord(&text), -1);
        const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
        for (const QByteArray &payload : {QByteArray("3"), QByteArray(pid + ":x"), QByteArray(pid + ":-1"), QByteArray(QByteArray::number(pid.toLongLong() + 1) + ":3")}) {
            QMimeData other;
            other.setData(MovementGrid::mimeType(), payload);
            QCOMPARE(LeaveGrid::droppedRecord(&other), -1);
        }
        QVERIFY(leaves.acceptDrops());
        // Cells with a record may be dragged; the empty exit of an open pair may not.
        QVERIFY(grid.pairs()->flags(grid.pairs()->index(0, MovementPairModel::Giris)) & Qt::ItemIsDragEnabled);
        PersonPasses open = passes();
        open.movements.removeLast();
        grid.pairs()->setPasses(open);
        QVERIFY(!(grid.pairs()->flags(grid.pairs()->index(4, MovementPairModel::Cikis)) & Qt::ItemIsDragEnabled));
    }

    void holdingAMonthArrowRepeatsFasterAndFaster()
    {
        MonthStepButton arrow(Qt::RightArrow);
        QSignalSpy steps(&arrow, &MonthStepButton::step);
        arrow.resize(20, 20);
        QTest::mousePress(&arrow, Qt::LeftButton);
        QCOMPARE(steps.size(), 1);
        QVERIFY(arrow.isRepeating());
        QList<int> intervals{arrow.interval()};
        for (int i = 0; i < 6; ++i) {
            arrow.repeatOnce();
            intervals.append(arrow.interval());
        }
        QCOMPARE(intervals, (QList<int>{500, 400, 300, 200, 100, 10, 10}));
        QCOMPARE(steps.size(), 7);
        QTest::mouseRelease(&arrow, Qt::LeftButton);
        QVERIFY(!arrow.isRepeating());
        QCOMPARE(steps.size(), 7);
    }
};

QTEST_MAIN(PassGridsTest)
#include "PassGridsTest.moc"
