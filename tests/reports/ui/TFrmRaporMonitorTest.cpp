#include "common/Prompter.h"
#include "reports/ReportKind.h"
#include "reports/engine/ReportDocument.h"
#include "reports/ui/TFrmRaporMonitor.h"
#include "settings/ProgramSettings.h"
#include "store/ApplicationBusy.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

namespace {
void addTotals(TempHome &home, int persons)
{
    Database &db = home.db();
    db.begin();
    for (int i = 0; i < persons; ++i) {
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\") VALUES (?, 'Şule', ?, ?)"),
                {1000 + i, QStringLiteral("Öğretmen %1").arg(i), QStringLiteral("S%1").arg(i)});
        db.exec(QStringLiteral("INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\", \"NorGun\", \"Norsa\") VALUES (?, ?, 20, 9600)"),
                {1000 + i, QStringLiteral("Şule Öğretmen %1").arg(i)});
    }
    db.commit();
}

void addLeaveTypes(TempHome &home)
{
    for (const auto &[no, name] : {std::pair{1, u"Yıllık"}, std::pair{2, u"Rapor"}, std::pair{3, u"Ücretsiz"}})
        home.db().exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\") VALUES (?, ?)"), {no, QString::fromUtf16(name)});
}

template<typename T> T *child(QWidget &w, const char *name)
{
    return w.findChild<T *>(QString::fromLatin1(name));
}

bool shown(QWidget &w, const char *name)
{
    QWidget *c = child<QWidget>(w, name);
    return c && c->isVisibleTo(&w);
}
} // namespace

class TFrmRaporMonitorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void layoutsFollowTheKind()
    {
        TempHome home;
        addLeaveTypes(home);
        ScriptedPrompter prompter;
        TFrmRaporMonitor window(home.db(), home.settings(), prompter, home.clock(), 3, {});
        window.show();
        QCOMPARE(window.kindList()->currentText(), QStringLiteral("Devamsızlar Raporu"));
        QVERIFY(shown(window, "PnBaslangic"));
        QVERIFY(!shown(window, "EdBasSaat"));
        QVERIFY(!shown(window, "PnBitis"));
        window.setKind(1);
        QVERIFY(!shown(window, "PnBaslangic"));
        QVERIFY(shown(window, "CbFiltre"));

        window.setKind(14);
        QVERIFY(shown(window, "PnBaslangic") && shown(window, "PnBitis") && shown(window, "EdBasSaat"));
        QVERIFY(child<QCheckBox>(window, "CbGirisler")->isChecked() && child<QCheckBox>(window, "CbCikislar")->isChecked());
        QCOMPARE(child<QTimeEdit>(window, "EdBitSaat")->time(), QTime(23, 59));
        QCOMPARE(child<QDateEdit>(window, "EdBitis")->date(), child<QDateEdit>(window, "EdBaslangic")->date().addDays(1));

        window.setKind(20);
        QVERIFY(shown(window, "PnBaslangic"));
        QVERIFY(!shown(window, "CbFiltre"));

        window.setKind(12);
        auto *leaves = child<QListWidget>(window, "LbIzin");
        QVERIFY(shown(window, "LbIzin"));
        QCOMPARE(leaves->count(), 3);
        QCOMPARE(leaves->item(0)->checkState(), Qt::Checked);
        QCOMPARE(leaves->item(1)->checkState(), Qt::Unchecked);
        window.setKind(16);
        for (int i = 0; i < leaves->count(); ++i)
            QCOMPARE(leaves->item(i)->checkState(), Qt::Checked);
        QVERIFY(shown(window, "PnBaslangic") && shown(window, "PnBitis"));

        window.setKind(22);
        QVERIFY(shown(window, "GbFazla"));
        QVERIFY(!shown(window, "PnBaslangic"));
        window.setKind(8);
        QVERIFY(shown(window, "CbFazlaSinif"));
        window.setKind(2);
        QVERIFY(shown(window, "CbOzet") && shown(window, "PnBitis") && !shown(window, "EdBasSaat"));

        // The change history asks for its range of days, as the command line does.
        window.setKind(25);
        QCOMPARE(window.kindList()->currentText(), QStringLiteral("Değişiklik Geçmişi"));
        QVERIFY(shown(window, "PnBaslangic") && shown(window, "PnBitis") && !shown(window, "EdBasSaat"));
        child<QDateEdit>(window, "EdBitis")->setDate(child<QDateEdit>(window, "EdBaslangic")->date().addDays(6));
        const ReportRequest range = window.request();
        QCOMPARE(range.from.daysTo(range.to), 6);
    }

    void anEmptySelectionDisablesFilteredReports()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmRaporMonitor window(home.db(), home.settings(), prompter, home.clock(), 1, {});
        window.show();
        window.filterBox()->setChecked(true);
        QVERIFY(!window.prepareButton()->isEnabled());
        QVERIFY(home.settings().secilenlerRapor); // the default follows the box
        home.db().exec(QStringLiteral("INSERT INTO \"kok\".\"PerSecRp\" (\"KAYITNO\", \"NO\") VALUES (1, 1000)"));
        window.filterBox()->setChecked(false);
        window.filterBox()->setChecked(true);
        QVERIFY(window.prepareButton()->isEnabled());
        // Kind 24 is not filtered: an empty selection does not matter.
        home.db().exec(QStringLiteral("DELETE FROM \"kok\".\"PerSecRp\""));
        window.setKind(24);
        QVERIFY(window.prepareButton()->isEnabled());
    }

    void preparesOnAWorkerAndHandsOverToAPreview()
    {
        TempHome home;
        addTotals(home, 30);
        ScriptedPrompter prompter;
        std::shared_ptr<ReportDocument> received;
        int tag = -1;
        QPointer<TFrmRaporMonitor> window = new TFrmRaporMonitor(
            home.db(), home.settings(), prompter, home.clock(), 1,
            [&](std::shared_ptr<ReportDocument> doc, const QString &, int t) {
                received = std::move(doc);
                tag = t;
            });
        window->show();
        window->prepare();
        QVERIFY(ApplicationBusy::isSet());
        QVERIFY(!window->kindList()->isEnabled());
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Hazırlanıyor... (ESC İptal)"));
        QTRY_VERIFY(received != nullptr);
        QCOMPARE(received->title, QStringLiteral("TOPLAM RAPOR"));
        QCOMPARE(tag, 28);
        QVERIFY(!ApplicationBusy::isSet());
        QTRY_VERIFY(window.isNull());
        if (qEnvironmentVariableIsSet("VESK_SHOTS")) {
            TFrmRaporMonitor shot(home.db(), home.settings(), prompter, home.clock(), 14, {});
            shot.show();
            QTest::qWait(100);
            shot.grab().save(qEnvironmentVariable("VESK_SHOTS") + QStringLiteral("/hazirlama.png"));
        }
    }

    void escapeStopsAndEveryControlComesBack()
    {
        TempHome home;
        addTotals(home, 400);
        ScriptedPrompter prompter;
        prompter.queueAnswer(Prompter::Yes);
        bool previewed = false;
        TFrmRaporMonitor window(home.db(), home.settings(), prompter, home.clock(), 1,
                                [&](std::shared_ptr<ReportDocument>, const QString &, int) { previewed = true; });
        window.show();
        QHash<QWidget *, bool> before;
        for (QWidget *w : window.findChildren<QWidget *>())
            before.insert(w, w->isEnabled());
        window.prepare();
        QVERIFY(!window.prepareButton()->isEnabled());
        QTest::keyClick(&window, Qt::Key_Escape);
        QTRY_VERIFY(!window.isPreparing());
        QVERIFY(!previewed);
        QVERIFY(!ApplicationBusy::isSet());
        QCOMPARE(window.statusLabel()->text(), QStringLiteral("Rapor hazırlama iptal edildi."));
        // Every control is as it was before "Hazırla".
        for (QWidget *w : window.findChildren<QWidget *>())
            QVERIFY2(w->isEnabled() == before.value(w), qPrintable(w->objectName()));
        QVERIFY(window.prepareButton()->isEnabled());
    }

    // In the main window the disabled controls drop the focus: Escape typed
    // wherever the keyboard went still asks, and the finished preparation
    // leaves no empty frame behind.
    void insideTheMainWindowEscapeAsksAndTheFrameCloses()
    {
        TempHome home;
        addTotals(home, 400);
        ScriptedPrompter prompter;
        prompter.queueAnswer(Prompter::Yes);
        QMainWindow main;
        auto *area = new QMdiArea(&main);
        main.setCentralWidget(area);
        main.resize(1000, 700);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        std::shared_ptr<ReportDocument> received;
        auto open = [&] {
            auto *window = new TFrmRaporMonitor(home.db(), home.settings(), prompter, home.clock(), 1,
                                                [&](std::shared_ptr<ReportDocument> doc, const QString &, int) {
                                                    received = std::move(doc);
                                                });
            area->addSubWindow(window)->show();
            window->kindList()->setFocus();
            return window;
        };
        TFrmRaporMonitor *window = open();
        window->prepare();
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &main, Qt::Key_Escape);
        QTRY_VERIFY(!window->isPreparing());
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records().first().text, QStringLiteral("Rapor hazırlama durdurulsun mu?"));
        QCOMPARE(window->statusLabel()->text(), QStringLiteral("Rapor hazırlama iptal edildi."));
        // Escape once the work is over is no longer taken.
        QTest::keyClick(&main, Qt::Key_Escape);
        QCOMPARE(prompter.records().size(), 1);

        window->prepare();
        QTRY_VERIFY(received != nullptr);
        QTRY_VERIFY(area->subWindowList().isEmpty());
        // The totals report writes the payroll file and says where.
        QCOMPARE(prompter.records().last().text,
                 QString(QStringLiteral("Bordro aktarım dosyası yazıldı: ") + QDir::toNativeSeparators(home.settings().dosya)));
        QVERIFY(QFile::exists(home.settings().dosya));
    }

    void anEngineErrorLeavesTheWindowUsable()
    {
        TempHome home;
        home.db().exec(QStringLiteral("DROP TABLE \"TopSonuc\""));
        ScriptedPrompter prompter;
        TFrmRaporMonitor window(home.db(), home.settings(), prompter, home.clock(), 1, {});
        window.show();
        window.prepare();
        QTRY_VERIFY(!window.isPreparing());
        QVERIFY(!ApplicationBusy::isSet());
        QVERIFY(window.prepareButton()->isEnabled());
        QVERIFY(window.kindList()->isEnabled());
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records().first().icon, Prompter::Icon::Error);
    }
};

QTEST_MAIN(TFrmRaporMonitorTest)
#include "TFrmRaporMonitorTest.moc"
