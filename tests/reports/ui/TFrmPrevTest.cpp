#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ReportDocument.h"
#include "reports/output/ExportFormats.h"
#include "reports/output/VrpFile.h"
#include "reports/ui/ReportPreviewView.h"
#include "reports/ui/ReportPrinting.h"
#include "reports/ui/ReportToolBar.h"
#include "reports/ui/TFrmPrev.h"
#include "support/TempHome.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {
std::shared_ptr<ReportDocument> document(int pages)
{
    auto doc = std::make_shared<ReportDocument>();
    doc->title = QStringLiteral("TOPLAM RAPOR");
    doc->exportMask = 4095;
    BandWriter writer(*doc, PageFrame{QSizeF(300, 200), QMarginsF(10, 10, 10, 10)});
    writer.setPageHeader([](int page) {
        Band b;
        b.addLine(20);
        b.text(10, 280, QStringLiteral("Sayfa %1 — Çalışma Özeti ğüşiöç").arg(page), 0);
        return b;
    });
    writer.setDetail([](const ReportRow &) {
        Band b;
        b.addLine(160);
        b.text(10, 200, QStringLiteral("Gülşen Öztürk"), 0);
        return b;
    });
    for (int i = 0; i < pages; ++i)
        writer.addRow(ReportRow());
    writer.finish();
    return doc;
}
} // namespace

class TFrmPrevTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void toolBarFollowsTheActivePreviewAndItsLimits()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        QToolBar *bar = main.toolBar(QStringLiteral("Rapor"));
        ReportToolBar *tools = main.reportTools();
        QVERIFY(bar->isHidden());
        TFrmPrev *preview = tools->showPreview(document(3), QStringLiteral("TOPLAM RAPOR"), 28);
        main.updateCommandStates();
        QVERIFY(!bar->isHidden());
        QCOMPARE(preview->view()->zoom(), 80);
        QVERIFY(tools->canSave());
        QCOMPARE(tools->pageEdit()->text(), QStringLiteral("1"));
        QVERIFY(!tools->action(QStringLiteral("İlk sayfa"))->isEnabled());
        tools->action(QStringLiteral("Son sayfa"))->trigger();
        QCOMPARE(preview->view()->page(), 3);
        QVERIFY(!tools->action(QStringLiteral("Sonraki sayfa"))->isEnabled());
        QTest::keyClick(preview, Qt::Key_PageUp);
        QCOMPARE(tools->pageEdit()->text(), QStringLiteral("2"));
        tools->pageEdit()->setText(QStringLiteral("9"));
        QTest::keyClick(tools->pageEdit(), Qt::Key_Return);
        QCOMPARE(preview->view()->page(), 2); // beyond the last page: ignored

        QAction *in = tools->action(QStringLiteral("Büyüt"));
        int clicks = 0;
        while (in->isEnabled() && clicks++ < 50)
            in->trigger();
        QCOMPARE(preview->view()->zoom(), 250);
        QAction *out = tools->action(QStringLiteral("Küçült"));
        clicks = 0;
        while (out->isEnabled() && clicks++ < 50)
            out->trigger();
        QCOMPARE(preview->view()->zoom(), 20);
        QVERIFY(in->isEnabled());

        if (qEnvironmentVariableIsSet("VESK_SHOTS")) {
            preview->view()->setZoom(100);
            preview->parentWidget()->resize(700, 500);
            QTest::qWait(100);
            main.grab().save(qEnvironmentVariable("VESK_SHOTS") + QStringLiteral("/onizleme.png"));
        }
        main.mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(bar->isHidden());
    }

    void thePreviewOpensLargeWithTheReportIconAndPagesWithItsKeys()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.resize(1280, 800);
        main.show();
        QPixmap red(16, 16);
        red.fill(Qt::red);
        const QIcon icon(red);
        TFrmPrev *preview = main.reportTools()->showPreview(document(3), QStringLiteral("TOPLAM RAPOR"), 28, icon);
        QMdiSubWindow *frame = qobject_cast<QMdiSubWindow *>(preview->parentWidget());
        QVERIFY(frame);
        const QSize area = main.mdiArea()->viewport()->size();
        QVERIFY2(frame->width() >= qMin(area.width() - 20, 1100) && frame->height() >= qMin(area.height() - 20, 900),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(frame->width()).arg(frame->height()).arg(area.width()).arg(area.height())));
        QCOMPARE(frame->windowIcon().pixmap(16).toImage().pixel(8, 8), QColor(Qt::red).rgb());

        // The keys reach the page view first, as a clerk types them.
        preview->view()->setFocus();
        const struct
        {
            Qt::Key key;
            int page;
        } steps[] = {{Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 3},
                     {Qt::Key_PageUp, 2},   {Qt::Key_Home, 1},     {Qt::Key_End, 3}};
        for (const auto &step : steps) {
            QTest::keyClick(preview->view(), step.key);
            QCOMPARE(preview->view()->page(), step.page);
        }
        if (qEnvironmentVariableIsSet("VESK_SHOTS")) {
            QTest::qWait(100);
            main.grab().save(qEnvironmentVariable("VESK_SHOTS") + QStringLiteral("/onizleme-acilis.png"));
        }
        main.mdiArea()->closeAllSubWindows();
    }

    void anOpenedReportPrintsButCannotBeSavedAgain()
    {
        TempHome home;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("rapor.vrp"));
        VrpFile::save(*document(2), file);
        ScriptedPrompter prompter;
        prompter.queueFileName(file);
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        main.reportTools()->openSaved();
        main.updateCommandStates();
        TFrmPrev *preview = main.reportTools()->activePreview();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QStringLiteral("rapor.vrp"));
        QCOMPARE(preview->tag(), 0);
        QCOMPARE(preview->view()->pageCount(), 2);
        QVERIFY(!main.reportTools()->canSave());
        QAction *save = nullptr;
        QAction *print = nullptr;
        for (QAction *a : main.toolBar(QStringLiteral("Islem"))->actions()) {
            if (a->toolTip() == QStringLiteral("Kaydet"))
                save = a;
            if (a->toolTip() == QStringLiteral("Yazdir"))
                print = a;
        }
        QVERIFY(save && print);
        QVERIFY(!save->isEnabled());
        QVERIFY(print->isEnabled());
    }

    void aDamagedSavedReportGivesAMessage()
    {
        TempHome home;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bozuk.vrp"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(VrpFile::serialize(*document(1)).left(40));
        f.close();
        ScriptedPrompter prompter;
        prompter.queueFileName(file);
        TFrmAna main(home.settings(), prompter, home.clock());
        main.reportTools()->openSaved();
        QVERIFY(!main.reportTools()->activePreview());
        QCOMPARE(prompter.records().last().text, QStringLiteral("Rapor dosyası bozuk veya eksik; açılamadı."));
    }

    void savingReplacesTheExtensionAndAsksBeforeOverwritingAnotherName()
    {
        TempHome home;
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a.b"))));
        ScriptedPrompter prompter;
        TFrmPrev preview(document(1), QStringLiteral("TOPLAM RAPOR"), 28, prompter);
        const ExportFormatInfo &pdf = *ExportFormats::byName(QStringLiteral("pdf"));
        bool offered = false;
        preview.setSaveChooser([&](QWidget *, const QString &, const QString &filters) {
            offered = filters.contains(pdf.filterText);
            return TFrmPrev::SaveChoice{dir.filePath(QStringLiteral("a.b/Rapor.2024")), pdf.filterText};
        });
        preview.save();
        QTRY_VERIFY(!preview.isBusy());
        QVERIFY(offered);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.b/Rapor.pdf"))));
        QVERIFY(prompter.records().isEmpty());
        // Again: Rapor.pdf now exists and differs from the confirmed name: asked, No keeps it.
        const qint64 size = QFileInfo(dir.filePath(QStringLiteral("a.b/Rapor.pdf"))).size();
        QFile::resize(dir.filePath(QStringLiteral("a.b/Rapor.pdf")), 3);
        prompter.queueAnswer(Prompter::No);
        preview.save();
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records().first().kind, QStringLiteral("question"));
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("a.b/Rapor.pdf"))).size(), 3);
        prompter.queueAnswer(Prompter::Yes);
        preview.save();
        QTRY_VERIFY(!preview.isBusy());
        QCOMPARE(QFileInfo(dir.filePath(QStringLiteral("a.b/Rapor.pdf"))).size(), size);
    }

    void savingAPdfShowsProgressRefusesToCloseAndEscapeStopsIt()
    {
        QTemporaryDir dir;
        ScriptedPrompter prompter;
        QPointer<TFrmPrev> preview = new TFrmPrev(document(3000), QStringLiteral("TOPLAM RAPOR"), 28, prompter);
        preview->show();
        const QString target = dir.filePath(QStringLiteral("Uzun.pdf"));
        QVERIFY(preview->saveAs(target, *ExportFormats::byName(QStringLiteral("pdf"))));
        QVERIFY(preview->isBusy());
        QVERIFY(!preview->canSave());
        QVERIFY(preview->progressBar()->isVisible());
        QTRY_VERIFY(preview->progressBar()->value() > 0);
        if (qEnvironmentVariableIsSet("VESK_SHOT_DIR"))
            preview->grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QStringLiteral("/onizleme-kaydediliyor.png"));
        // The window stays while it writes: closing asks to stop, No goes on.
        prompter.queueAnswer(Prompter::No);
        QVERIFY(!preview->close());
        QVERIFY(preview->isBusy());
        prompter.queueAnswer(Prompter::Yes);
        QTest::keyClick(preview, Qt::Key_Escape);
        QTRY_VERIFY(!preview->isBusy());
        QVERIFY(preview);
        QVERIFY(!preview->progressBar()->isVisible());
        // A stopped save leaves no file, not even a part of one.
        QVERIFY(!QFile::exists(target));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        const QList<ScriptedPrompter::Record> asked = prompter.records();
        QCOMPARE(asked.size(), 3);
        QCOMPARE(asked.at(0).text, QStringLiteral("İşlem durdurulsun mu?"));
        QCOMPARE(asked.at(1).text, QStringLiteral("İşlem durdurulsun mu?"));
        QCOMPARE(asked.at(2).text, QStringLiteral("İşlem durduruldu; dosya yazılmadı, yazdırma yarıda kesildi."));
        QVERIFY(preview->canSave());
        QVERIFY(preview->close());
    }

    void collationIsPassedAsCollation()
    {
        QCOMPARE(ReportPrinting::pageOrder(1, 3, 2, true), (QList<int>{1, 2, 3, 1, 2, 3}));
        QCOMPARE(ReportPrinting::pageOrder(1, 3, 2, false), (QList<int>{1, 1, 2, 2, 3, 3}));
        QCOMPARE(ReportPrinting::pageOrder(2, 2, 1, true), (QList<int>{2}));
    }
};

QTEST_MAIN(TFrmPrevTest)
#include "TFrmPrevTest.moc"
