#include "common/Prompter.h"
#include "reports/engine/ReportDocument.h"
#include "reports/output/ImageExport.h"
#include "reports/output/LogicalRows.h"
#include "reports/ui/TFrmRaporMonitor.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>

namespace {
QList<QStringList> bandRows(const ReportDocument &doc, BandKind band = BandKind::Detail)
{
    return LogicalRows::texts(doc, band);
}

template<typename T> T *child(QWidget &w, const char *name)
{
    return w.findChild<T *>(QString::fromLatin1(name));
}
} // namespace

// The punch and leave reports prepared through the preparation window: the
// window's dates, times and choices reach the forms.
class LeaveAndPunchReportsWindowTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void entryExitListTakesTheWindowsRangeAndChoices()
    {
        TempHome home;
        Database &db = home.db();
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"KAYITNO\", \"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\") "
                               "VALUES (1, 101, 'Şule', 'Işık', 'S1')"));
        for (const char *at : {"2025-03-01 08:00:00", "2025-03-01 17:30:00", "2025-03-02 07:00:00", "2025-03-02 15:00:00"})
            db.exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"YON\", \"DUZ\") VALUES (1, ?, 1, 0)"),
                    {QString::fromLatin1(at)});
        ScriptedPrompter prompter;
        std::shared_ptr<ReportDocument> received;
        QPointer<TFrmRaporMonitor> window = new TFrmRaporMonitor(
            db, home.settings(), prompter, home.clock(), 14,
            [&](std::shared_ptr<ReportDocument> doc, const QString &, int) { received = std::move(doc); });
        window->show();
        child<QDateEdit>(*window, "EdBaslangic")->setDate(QDate(2025, 3, 1));
        child<QDateEdit>(*window, "EdBitis")->setDate(QDate(2025, 3, 2));
        child<QTimeEdit>(*window, "EdBitSaat")->setTime(QTime(6, 59));
        window->prepare();
        QTRY_VERIFY(received != nullptr);
        QCOMPARE(received->title, QStringLiteral("İMZA LİSTESİ"));
        // The pair of the second day starts after 06:59.
        const QList<QStringList> rows = bandRows(*received);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).value(7), QStringLiteral("09:30"));
        if (qEnvironmentVariableIsSet("VESK_SHOTS"))
            ImageExport::write(*received, qEnvironmentVariable("VESK_SHOTS") + QStringLiteral("/imza.png"), "PNG");

        // Only the exits: the first time column is headed "Çıkış".
        received.reset();
        window = new TFrmRaporMonitor(db, home.settings(), prompter, home.clock(), 14,
                                      [&](std::shared_ptr<ReportDocument> doc, const QString &, int) { received = std::move(doc); });
        window->show();
        child<QDateEdit>(*window, "EdBaslangic")->setDate(QDate(2025, 3, 1));
        child<QDateEdit>(*window, "EdBitis")->setDate(QDate(2025, 3, 2));
        child<QCheckBox>(*window, "CbGirisler")->setChecked(false);
        window->prepare();
        QTRY_VERIFY(received != nullptr);
        QCOMPARE(bandRows(*received, BandKind::ColumnHeader).value(0).value(3), QStringLiteral("Çıkış"));
        QCOMPARE(bandRows(*received).size(), 2);
    }

    void annualLeaveWithoutItsLeaveTypeStopsWithTheMessage()
    {
        TempHome home;
        ScriptedPrompter prompter;
        bool previewed = false;
        TFrmRaporMonitor window(home.db(), home.settings(), prompter, home.clock(), 17,
                                [&](std::shared_ptr<ReportDocument>, const QString &, int) { previewed = true; });
        window.show();
        window.prepare();
        QVERIFY(!window.isPreparing());
        QVERIFY(!previewed);
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records().first().text, QStringLiteral("Yıllık izin tanımı yapılmamış."));
        QVERIFY(window.prepareButton()->isEnabled());
    }
};

QTEST_MAIN(LeaveAndPunchReportsWindowTest)
#include "LeaveAndPunchReportsWindowTest.moc"
