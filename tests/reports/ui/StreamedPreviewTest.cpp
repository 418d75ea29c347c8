#include "common/Progress.h"
#include "common/Prompter.h"
#include "reports/engine/ReportDocument.h"
#include "reports/ui/ReportJob.h"
#include "reports/ui/ReportPreviewView.h"
#include "reports/ui/TFrmPrev.h"
#include "reports/ui/TFrmRaporMonitor.h"
#include "store/ApplicationBusy.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QPointer>
#include <QSemaphore>
#include <QTest>

#include <atomic>

namespace {
void addTotals(TempHome &home, int persons)
{
    Database &db = home.db();
    db.begin();
    for (int i = 0; i < persons; ++i) {
        db.exec(QStringLiteral(
                    "INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\") VALUES (?, 'Şule', ?, ?)"),
                {1000 + i, QStringLiteral("Öğretmen %1").arg(i), QStringLiteral("S%1").arg(i)});
        db.exec(QStringLiteral(
                    "INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\", \"NorGun\", \"Norsa\") VALUES (?, ?, 20, 9600)"),
                {1000 + i, QStringLiteral("Şule Öğretmen %1").arg(i)});
    }
    db.commit();
}

// Holds the generation when it starts laying out the given page, until the
// test lets it go: the test then sees the preview mid-generation for sure.
class GenerationGate
{
public:
    GenerationGate(TFrmRaporMonitor &window, const QString &pageText)
    {
        auto *job = window.findChild<ReportJob *>();
        QVERIFY(job);
        job->setPublishInterval(0);
        // Direct: runs on the worker thread, which it holds.
        QObject::connect(
            &job->progress(), &Progress::textChanged, job,
            [this, pageText](const QString &text) {
                if (text == pageText && !m_passed.exchange(true))
                    m_open.acquire();
            },
            Qt::DirectConnection);
    }
    ~GenerationGate() { release(); }
    void release()
    {
        if (!m_released.exchange(true))
            m_open.release();
    }

private:
    QSemaphore m_open;
    std::atomic<bool> m_passed {false};
    std::atomic<bool> m_released {false};
};
} // namespace

class StreamedPreviewTest : public QObject
{
    Q_OBJECT
private:
    TFrmRaporMonitor *monitor(TempHome &home, ScriptedPrompter &prompter, int &finishedHandOvers)
    {
        auto *window = new TFrmRaporMonitor(
            home.db(), home.settings(), prompter, home.clock(), 1,
            [&finishedHandOvers](std::shared_ptr<ReportDocument>, const QString &, int) { ++finishedHandOvers; });
        window->setStreamingPreview(
            [&prompter](std::shared_ptr<ReportDocument> pages, const QString &caption, int tag) {
                auto *preview = new TFrmPrev(std::move(pages), caption, tag, prompter);
                preview->show();
                return preview;
            });
        window->show();
        return window;
    }

private Q_SLOTS:
    void theFirstPagesShowWhileTheRestIsGenerated()
    {
        TempHome home;
        addTotals(home, 600);
        ScriptedPrompter prompter;
        int handOvers = 0;
        QPointer<TFrmRaporMonitor> window = monitor(home, prompter, handOvers);
        GenerationGate gate(*window, QStringLiteral("Sayfa 5"));
        window->prepare();

        // Held on page 5: pages 1–4 are finished and shown, the rest is not.
        QTRY_VERIFY(window->streamingPreview() && window->streamingPreview()->view()->pageCount() == 4);
        QPointer<TFrmPrev> preview = window->streamingPreview();
        QVERIFY(window->isPreparing());
        QVERIFY(preview->isGenerating());
        QCOMPARE(preview->windowTitle(), QStringLiteral("TOPLAM RAPOR - hazırlanıyor (4 sayfa)"));
        QCOMPARE(preview->view()->page(), 1);
        preview->view()->setPage(4);
        QCOMPARE(preview->view()->page(), 4);
        preview->view()->setPage(5); // not there yet
        QCOMPARE(preview->view()->page(), 4);
        if (qEnvironmentVariableIsSet("VESK_SHOTS"))
            preview->grab().save(qEnvironmentVariable("VESK_SHOTS") + QStringLiteral("/akan-onizleme.png"));

        // Saving and printing wait for the whole report.
        QVERIFY(!preview->canSave());
        preview->save();
        preview->print();
        QCOMPARE(prompter.records().size(), 2);
        for (const auto &record : prompter.records()) {
            QCOMPARE(record.icon, Prompter::Icon::Information);
            QVERIFY(record.text.contains(QStringLiteral("henüz hazırlanıyor")));
        }

        gate.release();
        QTRY_VERIFY(!preview->isGenerating());
        QVERIFY(window.isNull() || !window->isPreparing());
        QVERIFY(preview->view()->pageCount() > 4);
        QCOMPARE(preview->view()->page(), 4); // the page read stays
        QCOMPARE(preview->windowTitle(), QStringLiteral("TOPLAM RAPOR"));
        QVERIFY(preview->canSave());
        preview->view()->setPage(preview->view()->pageCount());
        QCOMPARE(preview->view()->page(), preview->view()->pageCount());
        QCOMPARE(handOvers, 0); // the same preview took the whole report
        QTRY_VERIFY(window.isNull());
        QVERIFY(!ApplicationBusy::isSet());
        delete preview.data();
    }

    void closingThePreviewMidGenerationStopsIt()
    {
        TempHome home;
        addTotals(home, 600);
        ScriptedPrompter prompter;
        int handOvers = 0;
        QPointer<TFrmRaporMonitor> window = monitor(home, prompter, handOvers);
        GenerationGate gate(*window, QStringLiteral("Sayfa 3"));
        window->prepare();
        QTRY_VERIFY(window->streamingPreview() && window->streamingPreview()->view()->pageCount() == 2);
        QPointer<TFrmPrev> preview = window->streamingPreview();
        QVERIFY(preview->close());
        QTRY_VERIFY(preview.isNull());
        auto *job = window->findChild<ReportJob *>();
        QVERIFY(job->progress().isCancelled());

        gate.release();
        // The generation stops at its next band; the monitor closes quietly.
        QTRY_VERIFY(window.isNull());
        QVERIFY(!ApplicationBusy::isSet());
        QCOMPARE(handOvers, 0);
        QVERIFY(prompter.records().isEmpty());
    }
};

QTEST_MAIN(StreamedPreviewTest)
#include "StreamedPreviewTest.moc"
