#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "period/ui/PeriodBox.h"
#include "store/Database.h"
#include "store/TableCatalogue.h"
#include "store/TableSchemas.h"
#include "support/TempHome.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// A month closed with its archive tables, settings file and saved results;
// the current data hold results of their own.
void closeMay(TempHome &home)
{
    Database &db = home.db();
    for (const QString &name : {u"201105Per"_s, u"201105Mes"_s, u"201105Iz"_s, u"201105Kay"_s})
        db.createTable(Location::Data, name, *TableCatalogue::schemaForName(name));
    db.createTable(Location::Data, u"201106Per"_s, *TableCatalogue::schemaForName(u"201106Per"_s));
    db.createTable(Location::Data, u"Sc201105"_s, TableSchemas::sonuc().withoutAutoIncrement());
    db.createTable(Location::Data, u"Tm201105"_s, TableSchemas::topSonuc().withoutAutoIncrement());
    db.exec(u"INSERT INTO \"Tm201105\" (\"KayitNo\", \"Sicil\", \"AdSoyad\") VALUES (1, 10, 'Mayıs')"_s);
    db.exec(u"INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\") VALUES (10, 'Güncel')"_s);
    QFile ini(home.path() + u"Cfg/VelmoraVESK_1105.INI"_s);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Puantaj]\nArananSaha=7\n");
}

QString totalsName(TempHome &home)
{
    return home.db().scalar(u"SELECT group_concat(\"AdSoyad\") FROM \"TopSonuc\""_s).toString();
}

void choose(QComboBox *box, int index)
{
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

void shoot(QWidget &w, const QString &name)
{
    const QString dir = QDir::tempPath() + u"/vesk-shots/"_s;
    QDir().mkpath(dir);
    w.grab().save(dir + name + u".png"_s);
}
} // namespace

class PeriodBoxTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void switchingThroughTheMainWindowsListAndBack()
    {
        TempHome home;
        closeMay(home);
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.resize(1000, 300);
        window.show();
        QComboBox *box = window.periodBox();
        QVERIFY(box->isEnabled());
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->itemText(0), u"Önceki Bilgiler..."_s);
        QCOMPARE(box->itemText(1), u"2011  Mayıs"_s);
        QCOMPARE(box->itemText(2), u"2011  Haziran Dosyalar Eksik..."_s);
        const ProgramSettings &settings = window.settings();

        // No to the question: nothing changes.
        prompter.queueAnswer(Prompter::No);
        choose(box, 1);
        QCOMPARE(box->currentIndex(), 0);
        QVERIFY(!settings.isArchive());
        QCOMPARE(prompter.records().last().caption, u"Önceki Bilgiler"_s);
        QCOMPARE(prompter.records().last().text, u"\"2011  Mayıs\" bilgilerine dönmeyi seçtiniz.\n Emin misiniz?"_s);

        // Open child windows are closed after their own question.
        window.mdiArea()->addSubWindow(new QWidget)->show();
        prompter.clear();
        prompter.queueAnswer(Prompter::Yes);
        prompter.queueAnswer(Prompter::Yes);
        choose(box, 1);
        QCOMPARE(prompter.records().at(1).caption, u"Uyarı"_s);
        QVERIFY(window.mdiArea()->subWindowList().isEmpty());
        QCOMPARE(box->currentIndex(), 1);
        QCOMPARE(box->itemText(0), u"Güncel Bilgilere Dön..."_s);
        QCOMPARE(settings.archivePeriod, QDate(2011, 5, 1));
        QCOMPARE(settings.tableNames.movements(), u"201105Kay"_s);
        QCOMPARE(settings.arananSaha, 7);
        QCOMPARE(totalsName(home), u"Mayıs"_s);
        QCOMPARE(prompter.records().last().text, u"İşlem başarıyla tamamlandı."_s);
        shoot(window, u"main-window-closed-month"_s);
        box->showPopup();
        shoot(*box->view()->window(), u"period-list-open"_s);
        box->hidePopup();

        // The same line again does nothing.
        prompter.clear();
        choose(box, 1);
        QVERIFY(prompter.records().isEmpty());

        // Return: No (the default) keeps the month, Yes goes back.
        prompter.queueAnswer(Prompter::No);
        choose(box, 0);
        QCOMPARE(box->currentIndex(), 1);
        QVERIFY(settings.isArchive());
        QCOMPARE(prompter.records().last().text, u"Güncel Bilgilere geri dönmeyi seçtiniz.\nEmin misiniz?"_s);
        prompter.clear();
        prompter.queueAnswer(Prompter::Yes);
        choose(box, 0);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->itemText(0), u"Önceki Bilgiler..."_s);
        QVERIFY(!settings.isArchive());
        QCOMPARE(settings.tableNames.movements(), u"Kayitlar"_s);
        QCOMPARE(totalsName(home), u"Güncel"_s);
        QCOMPARE(prompter.records().last().caption, u"Eski Veriler"_s);
        QCOMPARE(prompter.records().last().text, u"İşlem tamamlandı."_s);
        shoot(window, u"main-window-current"_s);
    }

    void aStartAfterARunThatEndedInAClosedMonthGetsTheCurrentResultsBack()
    {
        TempHome home;
        closeMay(home);
        Database &db = home.db();
        db.exec(u"CREATE TABLE \"GuncelSonuc\" AS SELECT * FROM \"Sonuc\""_s);
        db.exec(u"CREATE TABLE \"GuncelTopSonuc\" AS SELECT * FROM \"TopSonuc\""_s);
        db.exec(u"UPDATE \"TopSonuc\" SET \"AdSoyad\" = 'Mayıs'"_s);
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.show();
        QCOMPARE(totalsName(home), u"Güncel"_s);
        QVERIFY(!db.tableExists(Location::Data, u"GuncelTopSonuc"_s));
        QVERIFY(prompter.records().isEmpty());
    }

    void aFailedSwitchKeepsTheLineAndTheState()
    {
        TempHome home;
        closeMay(home);
        home.db().exec(u"DROP TABLE \"Tm201105\""_s);
        home.db().exec(u"CREATE TABLE \"Tm201105\" (\"KayitNo\" TEXT)"_s);
        home.db().exec(u"INSERT INTO \"Tm201105\" VALUES ('bozuk')"_s);
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.show();
        prompter.queueAnswer(Prompter::Yes);
        choose(window.periodBox(), 1);
        QCOMPARE(window.periodBox()->currentIndex(), 0);
        QCOMPARE(window.periodBox()->itemText(0), u"Önceki Bilgiler..."_s);
        QVERIFY(!window.settings().isArchive());
        QCOMPARE(prompter.records().last().icon, Prompter::Icon::Error);
        QCOMPARE(totalsName(home), u"Güncel"_s);
    }
};

QTEST_MAIN(PeriodBoxTest)
#include "PeriodBoxTest.moc"
