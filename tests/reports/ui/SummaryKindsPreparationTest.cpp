#include "common/Prompter.h"
#include "reports/engine/ReportDocument.h"
#include "reports/output/LogicalRows.h"
#include "reports/ui/TFrmRaporMonitor.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// The summary kinds prepared through the preparation window: the leave and
// overtime choices reach the form.
class SummaryKindsPreparationTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theTickedLeaveTypesMakeTheLeaveReport()
    {
        TempHome home;
        Database &db = home.db();
        db.exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\") VALUES (1, 'Yıllık'), (3, 'Mazeret')"));
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\") VALUES (7, 'Şule', 'Öz', 'S7')"));
        db.exec(QStringLiteral("INSERT INTO \"Sonuc\" (\"Sicil\", \"AdSoyad\", \"SICILNO\", \"BasTarih\", \"GunTip\", "
                               "\"GirisIzinTip\", \"GirisIzin\", \"CikisIzinTip\", \"CikisIzin\") "
                               "VALUES (7, 'Şule Öz', 'S7', '2026-03-05 00:00:00', 7, 3, 90, 0, 0)"));
        ScriptedPrompter prompter;
        std::shared_ptr<ReportDocument> received;
        int tag = -1;
        auto *window = new TFrmRaporMonitor(db, home.settings(), prompter, home.clock(), 12,
                                            [&](std::shared_ptr<ReportDocument> doc, const QString &, int t) {
                                                received = std::move(doc);
                                                tag = t;
                                            });
        window->show();
        auto *leaves = window->findChild<QListWidget *>(QStringLiteral("LbIzin"));
        QVERIFY(leaves);
        QCOMPARE(leaves->count(), 2);
        leaves->item(1)->setCheckState(Qt::Checked);
        QVERIFY(window->prepareButton()->isEnabled());
        window->prepare();
        QTRY_VERIFY(received != nullptr);
        QCOMPARE(received->title, QStringLiteral("İzin Raporu"));
        QCOMPARE(tag, 12 + 27);
        QStringList texts;
        for (const LogicalRows::Row &row : LogicalRows::collect(*received))
            for (const LogicalRows::Cell &cell : row.cells)
                texts << cell.text;
        QVERIFY2(texts.contains(QStringLiteral("İzinler: Yıllık, Mazeret")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY(texts.contains(QStringLiteral("Şule Öz")));
        QVERIFY(texts.contains(QStringLiteral("01:30")));
    }

    void theOvertimeDetailNeedsAClass()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmRaporMonitor window(home.db(), home.settings(), prompter, home.clock(), 7, {});
        window.show();
        QVERIFY(window.prepareButton()->isEnabled()); // "Hafta içi" is ticked
        window.findChild<QCheckBox *>(QStringLiteral("CbFazla1"))->click();
        QVERIFY(!window.prepareButton()->isEnabled());
        window.findChild<QCheckBox *>(QStringLiteral("CbFazla5"))->click();
        QVERIFY(window.prepareButton()->isEnabled());
        QCOMPARE(window.request().overtime, (std::array<bool, 5>{false, false, false, false, true}));
    }
};

QTEST_MAIN(SummaryKindsPreparationTest)
#include "SummaryKindsPreparationTest.moc"
