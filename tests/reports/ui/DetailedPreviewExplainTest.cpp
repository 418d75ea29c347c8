#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "definitions/ui/DayExplanationDialog.h"
#include "reports/PersonDayKey.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFormat.h"
#include "reports/ui/ReportPreviewView.h"
#include "reports/ui/ReportToolBar.h"
#include "reports/ui/ReportWindows.h"
#include "reports/ui/TFrmPrev.h"
#include "reports/ui/TFrmRaporMonitor.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "support/TempHome.h"
#include "timesheet/TimesheetRun.h"
#include "timesheet/demo/DemoSite.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {
// The first viewport point (down the middle of the page) whose line has a key.
std::optional<QPoint> firstKeyedPoint(const ReportPreviewView &view)
{
    const int x = view.viewport()->width() / 2;
    for (int y = 0; y < view.viewport()->height(); ++y)
        if (!view.lineKeyAt(QPoint(x, y)).isEmpty())
            return QPoint(x, y + 2);
    return std::nullopt;
}

// The date printed at the start of the keyed line at `key` on page 1.
QString printedDate(const ReportDocument &doc, const QString &key)
{
    const ReportPage &page = doc.page(0);
    for (const HitArea &hit : page.hits) {
        if (doc.lineKey(hit.key) != key)
            continue;
        for (const ReportItem &item : page.items)
            if (item.kind == ItemKind::Text && item.column >= 0 && doc.columnKeys().at(item.column) == u"CikisDate"
                && hit.rect.contains(item.rect.center()))
                return doc.string(item.ref);
    }
    return {};
}
} // namespace

// The detailed report's preview: a double-click on a day's printed line
// opens "Neden?" for that person and day.
class DetailedPreviewExplainTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aDoubleClickOnADayOpensItsExplanation()
    {
        TempHome home;
        DemoSite::Options options;
        options.persons = 3;
        options.from = QDate(2026, 3, 1);
        options.to = QDate(2026, 3, 31);
        DemoSite(home.db(), home.settings().tableNames, options).build();
        TimesheetRequest request;
        request.from = options.from;
        request.to = options.to;
        TimesheetRun(home.settings()).run(request);
        TimesheetRun::recordInSettings(home.settings(), request);
        SaveSettings(home.settings());

        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.resize(1380, 880);
        main.show();
        QPointer<QWidget> preparation = ReportWindows::preparation(main.database(), home.settings(), prompter,
                                                                   home.clock(), 0, *main.reportTools());
        preparation->show();
        qobject_cast<TFrmRaporMonitor *>(preparation.data())->prepare();
        TFrmPrev *preview = nullptr;
        QTRY_VERIFY((preview = main.mdiArea()->findChild<TFrmPrev *>()) && !preview->isGenerating());
        preview->parentWidget()->showMaximized();
        ReportPreviewView *view = preview->view();
        view->setZoom(100);

        // The page head is no day: nothing opens.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, QPoint(view->viewport()->width() / 2, 20));
        const std::optional<QPoint> at = firstKeyedPoint(*view);
        QVERIFY(at);
        const QString key = view->lineKeyAt(*at);
        const std::optional<PersonDayKey> day = PersonDayKey::read(key);
        QVERIFY(day);
        QCOMPARE(day->day, QDate(2026, 3, 1));
        QCOMPARE(printedDate(preview->document(), key), ReportFormat::dayMonth(day->day));

        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, *at);
        QTRY_VERIFY(preview->findChild<DayExplanationDialog *>());
        QCOMPARE(preview->findChildren<DayExplanationDialog *>().size(), 1);
        DayExplanationDialog *dialog = preview->findChild<DayExplanationDialog *>();
        QCOMPARE(dialog->day(), day->day);
        const QString sicil = main.database()
                                  .scalar(QStringLiteral("SELECT \"SICILNO\" FROM \"Personel\" WHERE \"KAYITNO\" = ?"),
                                          {double(day->kayitNo)})
                                  .toString();
        QVERIFY2(dialog->header()->text().contains(sicil), qPrintable(dialog->header()->text()));
        QVERIFY(dialog->steps()->rowCount() > 0);
        QVERIFY(dialog->note()->text().isEmpty()); // the stored day agrees
        if (qEnvironmentVariableIsSet("VESK_SHOTS")) {
            dialog->move(main.geometry().center() - dialog->rect().center());
            main.grab().save(qEnvironmentVariable("VESK_SHOTS") + QStringLiteral("/ayrintili-neden.png"));
            dialog->grab().save(qEnvironmentVariable("VESK_SHOTS") + QStringLiteral("/ayrintili-neden-pencere.png"));
        }
        dialog->close();
        main.mdiArea()->closeAllSubWindows();
        delete preparation.data();
    }
};

QTEST_MAIN(DetailedPreviewExplainTest)
#include "DetailedPreviewExplainTest.moc"
