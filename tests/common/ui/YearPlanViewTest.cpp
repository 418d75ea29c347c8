#include "common/ui/YearPlanView.h"

#include <QSignalSpy>
#include <QTest>

class YearPlanViewTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clicksMarkDaysAndCtrlAddsOrRemoves()
    {
        YearPlanView view;
        view.setYear(2026);
        view.resize(view.sizeHint());
        view.show();
        const QDate a(2026, 3, 2);
        const QDate b(2026, 3, 9);
        QCOMPARE(view.dayAt(view.dayRect(a).center()), a);
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.dayRect(a).center());
        QCOMPARE(view.selectedDays(), QList<QDate>{a});
        QTest::mouseClick(&view, Qt::LeftButton, Qt::ControlModifier, view.dayRect(b).center());
        QCOMPARE(view.selectedDays(), (QList<QDate>{a, b}));
        QTest::mouseClick(&view, Qt::LeftButton, Qt::ControlModifier, view.dayRect(a).center());
        QCOMPARE(view.selectedDays(), QList<QDate>{b});
        QTest::mouseClick(&view, Qt::LeftButton, {}, view.dayRect(a).center());
        QCOMPARE(view.selectedDays(), QList<QDate>{a});
        // Slots before the first and after the last day of a month are no day.
        QVERIFY(!view.dayAt(view.dayRect(QDate(2026, 3, 1)).center() - QPoint(view.dayRect(a).width(), 0)).isValid());
    }

    void theMenuOpensOnlyWithMarkedDays()
    {
        YearPlanView view;
        view.setYear(2026);
        view.resize(view.sizeHint());
        view.show();
        QSignalSpy menu(&view, &YearPlanView::menuRequested);
        QTest::mouseClick(&view, Qt::RightButton, {}, QPoint(2, 2)); // outside the days
        QCOMPARE(menu.count(), 0);
        QTest::mouseClick(&view, Qt::RightButton, {}, view.dayRect(QDate(2026, 5, 4)).center());
        QCOMPARE(menu.count(), 1);
        QCOMPARE(view.selectedDays(), QList<QDate>{QDate(2026, 5, 4)});
    }

    void daysKeepColourAndHintAndTheMonthStripShowsOneMonth()
    {
        YearPlanView view;
        view.setYear(2026);
        view.setDay(QDate(2026, 7, 1), Qt::yellow, QStringLiteral("01.07.2026"));
        QCOMPARE(view.colourOf(QDate(2026, 7, 1)), QColor(Qt::yellow));
        QCOMPARE(view.hintOf(QDate(2026, 7, 1)), QStringLiteral("01.07.2026"));
        view.clearDays();
        QVERIFY(!view.colourOf(QDate(2026, 7, 1)).isValid());
        const int yearHeight = view.sizeHint().height();
        view.setForm(YearPlanView::Form::Month, 7);
        QVERIFY(view.sizeHint().height() < yearHeight / 4);
        QVERIFY(view.dayRect(QDate(2026, 6, 30)).isNull());
        QVERIFY(!view.dayRect(QDate(2026, 7, 31)).isNull());
        // Disabled, it still paints (greyed) and keeps its days.
        view.setEnabled(false);
        view.resize(view.sizeHint());
        QVERIFY(!view.grab().isNull());
    }
};

QTEST_MAIN(YearPlanViewTest)
#include "YearPlanViewTest.moc"
