#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "reports/ReportGenerator.h"
#include "reports/ReportKind.h"
#include "reports/engine/ReportDocument.h"
#include "reports/ui/ReportPreviewView.h"
#include "reports/ui/ReportToolBar.h"
#include "reports/ui/TFrmPrev.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "support/TempHome.h"
#include "timesheet/TimesheetRun.h"
#include "timesheet/demo/DemoSite.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QTest>

// The forms a site prints most, generated from a computed demo month and
// shown in the main window's preview: each opens at its first page at 80 %
// under its own title. With VESK_SHOTS set, each window is saved as a picture
// to be looked at (alignment, clipping, Turkish letters).
class ReportPreviewShotsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        DemoSite::Options options;
        options.persons = 12;
        options.from = QDate(2026, 3, 1);
        options.to = QDate(2026, 3, 31);
        DemoSite(m_home.db(), m_home.settings().tableNames, options).build();
        TimesheetRequest request;
        request.from = options.from;
        request.to = options.to;
        TimesheetRun(m_home.settings()).run(request);
        TimesheetRun::recordInSettings(m_home.settings(), request);
        // The main window reads the settings files again.
        SaveSettings(m_home.settings());
    }

    void monthlyFormsOpenInThePreview_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("ayrintili") << 0;
        QTest::newRow("ozet") << 4;
        QTest::newRow("gecikenler") << 5;
    }

    void monthlyFormsOpenInThePreview()
    {
        QFETCH(int, kind);
        ReportRequest request;
        request.kind = kind;
        GeneratedReport report = ReportGenerator(m_home.settings(), m_home.clock()).generate(request);
        QVERIFY(report.warnings.isEmpty());
        std::shared_ptr<ReportDocument> document(std::move(report.document));
        QVERIFY(document->pageCount() > 0);
        const QString title = ReportKind::find(kind)->title;
        QCOMPARE(document->title, title);

        ScriptedPrompter prompter;
        TFrmAna main(m_home.settings(), prompter, m_home.clock());
        main.resize(1380, 880);
        main.show();
        TFrmPrev *preview = main.reportTools()->showPreview(document, title, 28);
        QCOMPARE(preview->view()->page(), 1);
        QCOMPARE(preview->view()->zoom(), 80);
        QCOMPARE(main.reportTools()->pageEdit()->text(), QStringLiteral("1"));

        if (qEnvironmentVariableIsSet("VESK_SHOTS")) {
            preview->parentWidget()->showMaximized();
            preview->view()->setZoom(85);
            QTest::qWait(200);
            main.grab().save(qEnvironmentVariable("VESK_SHOTS") + QStringLiteral("/rapor%1.png").arg(kind));
        }
        main.mdiArea()->closeAllSubWindows();
    }

private:
    TempHome m_home;
};

QTEST_MAIN(ReportPreviewShotsTest)
#include "ReportPreviewShotsTest.moc"
