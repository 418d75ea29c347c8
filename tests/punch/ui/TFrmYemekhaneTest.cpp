#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "punch/ui/CafeteriaMealsPage.h"
#include "punch/ui/CafeteriaPersonsPage.h"
#include "punch/ui/TFrmYemekhane.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>

namespace {

// Cafeterias 3 and 4, a gate 5; lunch at cafeteria 3; three persons.
struct Fixture
{
    Fixture()
        : home(TempHome::Tables::Prepared, TurkishLocale::parseDateTime(QStringLiteral("15.03.2024 09:00:00")))
    {
        Database &db = home.db();
        db.exec(QStringLiteral("INSERT INTO kok.\"cihaz\" (\"NO\", \"ISIM\", \"TUR\", \"MODEL\", \"HABERLESME\", \"IP\", "
                               "\"PORT\", \"YONETIM\", \"SECILI\") VALUES "
                               "(3, 'Merkez Yemekhane', 'YEMEKHANE', 'Standart', 'Ethernet', '10.0.0.3', 4370, 'ONLINE', 'EVET'), "
                               "(4, 'Atölye Yemekhane', 'YEMEKHANE', 'Standart', 'Ethernet', '10.0.0.4', 4370, 'ONLINE', 'EVET'), "
                               "(5, 'Ana Kapı', 'VESK', 'Standart', 'Ethernet', '10.0.0.5', 4370, 'MANUEL', 'EVET')"));
        db.exec(QStringLiteral("INSERT INTO \"Yemek\" (\"YEMEKHANE\", \"NO\", \"AD\", \"BASTAR\", \"BITTAR\", \"BAS\", \"BIT\") "
                               "VALUES (3, 1, 'Öğle', '2024-01-01', '2024-12-31', '11:30:00', '13:30:00')"));
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"KalanKredi\", \"YetkiTuru\") VALUES "
                               "(25, 'Ali', 'Kaya', 3, 0), (26, 'Ayşe', 'Demir', 0, 0), (27, 'Can', 'Işık', 10, 1)"));
        window = std::make_unique<TFrmYemekhane>(db, home.settings().tableNames, prompter, home.clock());
    }

    int credit(int no)
    {
        return home.db().scalar(QStringLiteral("SELECT \"KalanKredi\" FROM \"Personel\" WHERE \"NO\" = ?"), {no}).toInt();
    }
    template <typename T>
    T *child(const char *name)
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    void shot(const QString &name)
    {
        const QString dir = qEnvironmentVariable("VESK_SHOT_DIR");
        if (!dir.isEmpty())
            window->grab().save(dir + QLatin1Char('/') + name);
    }

    TempHome home;
    ScriptedPrompter prompter;
    std::unique_ptr<TFrmYemekhane> window;
};

} // namespace

class TFrmYemekhaneTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensOnTheCafeteriasAndTheirMeals()
    {
        Fixture f;
        f.window->show();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Yemekhane Tanımları"));
        QListWidget *cafeterias = f.child<QListWidget>("Yemekhaneler");
        QCOMPARE(cafeterias->count(), 2); // the gate is no cafeteria
        QCOMPARE(cafeterias->item(0)->text(), QStringLiteral("3 ; Merkez Yemekhane"));
        QTableWidget *meals = f.child<QTableWidget>("YemekGrid");
        QCOMPARE(meals->rowCount(), 1);
        QCOMPARE(meals->item(0, 1)->text(), QStringLiteral("Öğle"));
        QCOMPARE(meals->item(0, 4)->text(), QStringLiteral("11:30"));
        QCOMPARE(f.child<QLineEdit>("YemekAdi")->text(), QStringLiteral("Öğle"));
        f.shot(QStringLiteral("yemekhane-yemekler.png"));

        f.window->tabs()->setCurrentIndex(1);
        QTableWidget *persons = f.child<QTableWidget>("YemekPersonelGrid");
        QCOMPARE(persons->rowCount(), 3);
        QCOMPARE(persons->item(2, 2)->text(), QStringLiteral("Limit"));
        QCOMPARE(persons->item(0, 3)->text(), QStringLiteral("3"));
        f.shot(QStringLiteral("yemekhane-krediler.png"));
        QVERIFY(f.prompter.records().isEmpty());
    }

    void aMealWhoseWindowMeetsAnotherIsRefusedAndTheFormKeepsIt()
    {
        Fixture f;
        f.window->show();
        f.child<QPushButton>("YeniYemek")->click();
        QCOMPARE(f.child<QSpinBox>("YemekNo")->value(), 2);
        struct Case
        {
            const char *name;
            QTime start;
            QTime end;
            QString refusal; // empty: saved
        };
        const Case cases[] = {
            {"Ara Öğün", QTime(13, 0), QTime(14, 0),
             QStringLiteral("Yemek saatleri çakışıyor: 2 Ara Öğün (01.01.2024–31.12.2024, 13:00–14:00) ile 1 Öğle "
                            "(01.01.2024–31.12.2024, 11:30–13:30) aynı günlerde aynı saatlere düşüyor. Bir geçiş yalnız "
                            "bir yemeğe sayılabilsin diye saatleri ayırın.")},
            {"Gece", QTime(23, 0), QTime(1, 0),
             QStringLiteral("Yemeğin bitiş saati (01:00) başlangıç saatinden (23:00) sonra olmalı; gece yarısını geçen "
                            "bir yemek iki yemek olarak tanımlanır.")},
            {"Akşam", QTime(17, 0), QTime(19, 0), {}},
        };
        for (const Case &c : cases) {
            f.prompter.clear();
            f.child<QLineEdit>("YemekAdi")->setText(QString::fromUtf8(c.name));
            f.child<QTimeEdit>("Baslangic")->setTime(c.start);
            f.child<QTimeEdit>("Bitis")->setTime(c.end);
            f.child<QPushButton>("KaydetYemek")->click();
            if (c.refusal.isEmpty()) {
                QVERIFY(f.prompter.records().isEmpty());
                continue;
            }
            QCOMPARE(f.prompter.texts(), QStringList{c.refusal});
            // What was typed is still there to be put right.
            QCOMPARE(f.child<QLineEdit>("YemekAdi")->text(), QString::fromUtf8(c.name));
            QCOMPARE(f.child<QTimeEdit>("Bitis")->time(), c.end);
            QCOMPARE(f.home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Yemek\"")).toInt(), 1);
            if (QByteArray(c.name) == "Ara Öğün")
                f.shot(QStringLiteral("yemekhane-cakisma.png"));
        }
        QTableWidget *meals = f.child<QTableWidget>("YemekGrid");
        QCOMPARE(meals->rowCount(), 2);
        QCOMPARE(meals->item(1, 1)->text(), QStringLiteral("Akşam"));
        QCOMPARE(f.home.db().scalar(QStringLiteral("SELECT \"BAS\" FROM \"Yemek\" WHERE \"NO\" = 2")).toString(),
                 QStringLiteral("17:00:00"));
        // The new meal is offered for entitlements at once.
        QCOMPARE(f.child<QComboBox>("YetkiYemek")->count(), 2);
    }

    void creditsAreLoadedIntoTheSelectedPersonsAndEntitlementsGranted()
    {
        Fixture f;
        f.window->show();
        f.window->tabs()->setCurrentIndex(1);
        QTableWidget *persons = f.child<QTableWidget>("YemekPersonelGrid");
        persons->selectRow(0);
        persons->selectionModel()->select(persons->model()->index(1, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
        f.child<QSpinBox>("KrediMiktar")->setValue(5);
        f.prompter.queueAnswer(Prompter::Yes);
        f.child<QPushButton>("KrediYukle")->click();
        QCOMPARE(f.prompter.texts(), (QStringList{QStringLiteral("2 kişinin kalan kredisine 5 eklensin mi?"),
                                                  QStringLiteral("2 kişinin kredisi yüklendi.")}));
        QCOMPARE(f.credit(25), 8);
        QCOMPARE(f.credit(26), 5);
        QCOMPARE(f.credit(27), 10);
        QCOMPARE(persons->item(1, 3)->text(), QStringLiteral("5"));

        f.prompter.clear();
        f.child<QRadioButton>("KrediEsitle")->setChecked(true);
        f.child<QSpinBox>("KrediMiktar")->setValue(1);
        f.prompter.queueAnswer(Prompter::No);
        f.child<QPushButton>("KrediYukle")->click();
        QCOMPARE(f.credit(25), 8); // answered No: nothing changes

        // Ali gets lunch with a limit, and limit mode.
        persons->selectRow(0);
        f.child<QComboBox>("YetkiTuru")->setCurrentIndex(1);
        f.child<QSpinBox>("YetkiLimit")->setValue(2);
        f.child<QPushButton>("YetkiEkle")->click();
        QTableWidget *rights = f.child<QTableWidget>("YetkiGrid");
        QCOMPARE(rights->rowCount(), 1);
        QCOMPARE(rights->item(0, 0)->text(), QStringLiteral("1 Öğle (yemekhane 3)"));
        QCOMPARE(f.home.db().scalar(QStringLiteral("SELECT \"Limit\" FROM \"Kredi\" WHERE \"Tur\" = 1 AND \"Yemek\" = 1")).toInt(), 2);
        QCOMPARE(f.home.db().scalar(QStringLiteral("SELECT \"YetkiTuru\" FROM \"Personel\" WHERE \"NO\" = 25")).toInt(), 1);
        f.shot(QStringLiteral("yemekhane-yetkiler.png"));
    }
};

QTEST_MAIN(TFrmYemekhaneTest)
#include "TFrmYemekhaneTest.moc"
