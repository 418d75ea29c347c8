#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "common/ui/CodeComboBox.h"
#include "definitions/MovementPairModel.h"
#include "definitions/ui/LeavePanel.h"
#include "definitions/ui/MovementEditor.h"
#include "definitions/ui/MovementGrid.h"
#include "definitions/ui/PassPage.h"
#include "definitions/ui/TFrmPersonel.h"
#include "store/AuditTrailReader.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "support/TempHome.h"

#include <QAction>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

#include <functional>

namespace {
Moment at(int day, int hour, int minute)
{
    return Moment::fromDateTime(QDate(2024, 3, day), QTime(hour, minute));
}
} // namespace

// The commands of the pass page, keys F4 to F9 as a clerk presses them in
// the main window: each one that changes a record leaves exactly one row
// in the change trail naming it; the two searches change nothing.
class PassCommandTrailTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachPassCommandLeavesOneRowNamingIt()
    {
        TempHome home(TempHome::Tables::None);
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.resize(1100, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        Database &db = main.database();
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\") VALUES (7, 'Ayşe', 'Veli')"));
        db.exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"Tip\") VALUES (1, 'Yıllık İzin', 5)"));
        const qint64 key = db.scalar(QStringLiteral("SELECT max(\"KAYITNO\") FROM \"Personel\"")).toLongLong();
        for (const Moment m : {at(4, 8, 0), at(4, 17, 0), at(5, 8, 0), at(5, 17, 0)})
            db.exec(QStringLiteral(
                        "INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"ONAY\", \"DUZ\") VALUES (?, ?, 0, 0)"),
                    {double(key), SqlValue::dateTime(m)});

        main.runCommand({CommandId::PersonelTanimlari});
        auto *window = qobject_cast<TFrmPersonel *>(main.openWindowOf({CommandId::PersonelTanimlari})->widget());
        QVERIFY(window);
        window->pages()->setCurrentIndex(TFrmPersonel::Passes);
        PassPage *page = window->passPage();
        MovementGrid *grid = page->grid();
        QTRY_COMPARE(grid->pairs()->rowCount(), 2);
        const auto trail = [&db, &home] { return AuditTrailReader::read(db, home.settings().tableNames, {}); };
        // The main window's pass tool bar, in its order F4 F5 F6 F8 F9.
        const auto press = [&](int action) {
            grid->setCurrentIndex(grid->pairs()->index(0, MovementPairModel::Giris));
            main.updateCommandStates();
            QVERIFY(main.passActions().at(action)->isEnabled());
            main.passActions().at(action)->trigger();
        };

        struct Case
        {
            const char *name;
            std::function<void()> command;
            QString table;
            QString action;
            QString before;
            QString after;
            QString commandName;
        };
        const QString onay = QStringLiteral(R"({"ONAY":%1})");
        const Case cases[] = {
            {"F5", [&] { press(1); }, QStringLiteral("Kayitlar"), QStringLiteral("Değiştir"), onay.arg(0), onay.arg(1),
             QStringLiteral("F5 Fazla Mesai Onayla")},
            {"F6", [&] { press(2); }, QStringLiteral("Kayitlar"), QStringLiteral("Değiştir"), onay.arg(1), onay.arg(2),
             QStringLiteral("F6 Fazla Mesai İptal")},
            {"F4", [&] { press(0); }, QStringLiteral("Kayitlar"), QStringLiteral("Değiştir"), onay.arg(2), onay.arg(4),
             QStringLiteral("F4 Denkleştirme Çalışması Yap")},
            {"F7 on a corrected time",
             [&] {
                 grid->setCurrentIndex(grid->pairs()->index(1, MovementPairModel::Giris));
                 page->editMovement();
                 MovementEditor *editor = page->editor();
                 QTRY_VERIFY(editor->hasFocus());
                 editor->setText(QStringLiteral("05.03.2024 07:55"));
                 QTest::keyClick(editor, Qt::Key_F7);
                 QCOMPARE(editor->state(), MovementEditor::State::Browse);
             },
             QStringLiteral("Kayitlar"), QStringLiteral("Değiştir"),
             QStringLiteral(R"({"DUZ":0,"GIRIS":"2024-03-05 08:00:00"})"),
             QStringLiteral(R"({"DUZ":10,"GIRIS":"2024-03-05 07:55:00"})"), QStringLiteral("F7 Kaydet")},
            {"F7 on a typed leave",
             [&] {
                 LeavePanel *leaves = page->leaves();
                 leaves->open();
                 leaves->startLeave(at(6, 8, 0), at(6, 12, 0));
                 leaves->typeBox()->setCode(1);
                 leaves->reasonEdit()->setText(QStringLiteral("Doktor"));
                 leaves->reasonEdit()->setFocus();
                 QTest::keyClick(leaves->reasonEdit(), Qt::Key_F7);
                 QVERIFY(!leaves->isEntering());
             },
             QStringLiteral("Izinler"), QStringLiteral("Ekle"), QString(),
             QStringLiteral(R"({"BAS":"2024-03-06 08:00:00","IZIN":1,"NEDEN":"Doktor","SON":"2024-03-06 12:00:00"})"),
             QStringLiteral("F7 Kaydet")},
        };
        for (const Case &c : cases) {
            const qsizetype before = trail().size();
            c.command();
            const QList<AuditEntry> rows = trail();
            QVERIFY2(rows.size() == before + 1, c.name);
            const AuditEntry &row = rows.last();
            QCOMPARE(row.table, c.table);
            QCOMPARE(row.action, c.action);
            QCOMPARE(row.before, c.before);
            QCOMPARE(row.after, c.after);
            QCOMPARE(row.command, c.commandName);
            QCOMPARE(row.person, key);
        }

        // F8 and F9 only look for a record; once each says it is done, the trail is as it was.
        const qsizetype rows = trail().size();
        for (const auto &[action, done] :
             {std::pair {3, QStringLiteral("\"Hatalı kayıt\" arama işlemi tamamlandı..")},
              std::pair {4, QStringLiteral("\"Çakışan izin\" arama işlemi tamamlandı..")}}) {
            prompter.clear();
            press(action);
            QTRY_VERIFY(prompter.texts().contains(done));
        }
        QCOMPARE(trail().size(), rows);
        QVERIFY(main.closeAllChildWindows());
    }
};

QTEST_MAIN(PassCommandTrailTest)
#include "PassCommandTrailTest.moc"
