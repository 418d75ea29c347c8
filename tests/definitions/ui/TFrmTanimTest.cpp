/*
 * Drives the definitions window through its pages with Qt Test, checking each page's record
 * source, its validation messages and what reaches the database. Each test builds a fresh
 * TempHome, seeds rows with SQL and then opens a Window. Window wraps TFrmTanim with a
 * ScriptedPrompter that records every message and answers questions from a queue. The window
 * reports the visible page's record source and find action through binder callbacks, which the
 * tests then call as a navigator would. Results are read back either from widgets found by object
 * name or straight from the tables through small query helpers.
 */
#include "common/Prompter.h"
#include "common/ui/ColumnMenu.h"
#include "common/ui/FormRecordSource.h"
#include "common/ui/TimeLineEdit.h"
#include "definitions/ui/CodeSearchDialog.h"
#include "definitions/ui/DepartmentPage.h"
#include "definitions/ui/DefinitionRecordSource.h"
#include "common/ui/NumberEdit.h"
#include "common/ui/YearPlanView.h"
#include "definitions/ui/HolidayPage.h"
#include "definitions/ui/LeavePage.h"
#include "definitions/ui/PlanPage.h"
#include "definitions/ui/SettingsPage.h"
#include "definitions/ui/SecurityPage.h"
#include "definitions/ui/ShiftPage.h"
#include "definitions/ui/TFrmTanim.h"
#include "common/VeskError.h"
#include "settings/PasswordHash.h"
#include "store/Database.h"
#include "support/TempHome.h"
#include "timesheet/TimesheetRun.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QDir>

namespace {
// Test harness that owns the prompter and the window and captures what the window binds. The
// prompter is declared before the window, so it is constructed first and is already alive when the
// window receives it.
struct Window
{
    // The window is built over the home's database, settings and clock, so every test sees only
    // the rows it seeded itself.
    explicit Window(TempHome &home)
        : window(home.db(), home.settings(), prompter, home.clock())
    {
        // The first callback stores the record source the window binds; the second stores the find
        // action, which is empty on pages without one. Tests compare bound against page sources
        // and call find directly.
        window.setBinder({[this](RecordSource *s) { bound = s; }, [this](std::function<void()> f) { find = f; }});
        // Showing the window lets page-change handlers run and gives widgets real geometry, which
        // the menu-layout test measures.
        window.show();
    }
    // Returns an empty string when the prompter has recorded nothing yet, so comparisons fail
    // cleanly instead of reading past an empty list.
    QString lastText() const { return prompter.records().isEmpty() ? QString() : prompter.records().last().text; }
    // The shift page is looked up on each call rather than cached, so it stays valid after page
    // switches.
    ShiftPage *shifts() { return window.pageAs<ShiftPage>(TFrmTanim::Shifts); }
    DefinitionRecordSource *shiftSource() { return shifts()->source(); }
    // A control of the shift page.
    template <typename T> T *control(const char *name)
    {
        // Looks up a child by its object name, which here matches the field it edits, for example
        // EdtNo or EdtGirTol+. Returns null when no such child exists.
        return shifts()->findChild<T *>(QString::fromLatin1(name));
    }

    // Records caption, text and icon of every message. Answers for questions must be queued before
    // the call that asks.
    ScriptedPrompter prompter;
    TFrmTanim window;
    // Stays null until the window first binds a source.
    RecordSource *bound = nullptr;
    // Assigned from the binder; tests check it with bool() to see whether the current page offers
    // a find.
    std::function<void()> find;
};

// Reads one column of the settings row with the given number. The column name is spliced in quoted
// and only the number is a bound parameter.
QVariant settingsValue(TempHome &home, int no, const char *field)
{
    return home.db().scalar(
        QStringLiteral("SELECT \"%1\" FROM \"Ayarlar\" WHERE \"No\" = ?").arg(QLatin1String(field)), {no});
}

// Reads a shift column as text, so times come back as "HH:MM:SS" strings and option masks must be
// converted with toInt.
QString shiftText(TempHome &home, int no, const char *field)
{
    return home.db()
        .scalar(QStringLiteral("SELECT \"%1\" FROM \"Mesai\" WHERE \"No\" = ?").arg(QLatin1String(field)), {no})
        .toString();
}

// Inserts a shift with fixed times, 08:00–17:00 with a 12:00–13:00 break, so tests only choose
// number, name and option mask. options is a bit mask where bit i ticks option box i.
void addShift(TempHome &home, int no, const QString &name, int options = 0)
{
    home.db().exec(QStringLiteral("INSERT INTO \"Mesai\" (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\", \"BasYemek\", "
                                  "\"BitYemek\", \"Tatil1\", \"HHT\", \"NormalFazla\", \"Secenekler\") "
                                  "VALUES (?, ?, '08:00:00', '17:00:00', '12:00:00', '13:00:00', 6, 7, 1, ?)"),
                   {no, name, options});
}
} // namespace

// Each private slot is one test case and builds its own TempHome, so no test depends on rows left
// over from another.
class TFrmTanimTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The binder must follow the visible page: the shift page is bound on opening, the holiday
    // page after switching to it, and a page without a source leaves the previous binding in
    // place.
    void theVisiblePageIsBound()
    {
        TempHome home;
        Window w(home);
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Tanımlar"));
        // On opening, the shift page is the bound page and it offers a find.
        QCOMPARE(w.bound, static_cast<RecordSource *>(w.shiftSource()));
        QVERIFY(bool(w.find));
        w.window.pages()->setCurrentIndex(TFrmTanim::Holidays);
        QCOMPARE(w.bound, w.window.page(TFrmTanim::Holidays)->recordSource());
        QVERIFY(!w.find); // no find on the holiday page
        w.window.pages()->setCurrentIndex(TFrmTanim::Security);
        // The security page binds nothing, so bound still points at the holiday source.
        QCOMPARE(w.bound, w.window.page(TFrmTanim::Holidays)->recordSource()); // kept
        QVERIFY(!w.find);
    }

    // New shifts take one past the highest shift number and a name built from it. Calendar rows
    // must not influence that numbering.
    void aNewShiftGetsTheNextNumberAndName()
    {
        TempHome home;
        Window w(home);
        w.shiftSource()->insert();
        // On an empty table the next number is 1, and the name "Mesai 1" is derived from it.
        QCOMPARE(w.control<QLineEdit>("EdtNo")->text(), QStringLiteral("1"));
        QCOMPARE(w.control<QLineEdit>("EdtAd")->text(), QStringLiteral("Mesai 1"));
        w.shiftSource()->post();
        QVERIFY(!w.shiftSource()->isEditing());
        QCOMPARE(shiftText(home, 1, "Ad"), QStringLiteral("Mesai 1"));
        // Times left blank on a new shift are stored as midnight.
        QCOMPARE(shiftText(home, 1, "BasMesai"), QStringLiteral("00:00:00"));
        // Calendars numbered higher do not change the shift numbering.
        home.db().exec(QStringLiteral("INSERT INTO \"Takvim\" (\"No\", \"Ad\") VALUES (1, 'a'), (2, 'b'), (3, 'c')"));
        // Leaving and re-entering the shift page makes the next insert happen after the calendar
        // rows exist; with calendars 1–3 present the shift name is still "Mesai 2".
        w.window.pages()->setCurrentIndex(TFrmTanim::Holidays);
        w.window.pages()->setCurrentIndex(TFrmTanim::Shifts);
        w.shiftSource()->insert();
        QCOMPARE(w.control<QLineEdit>("EdtAd")->text(), QStringLiteral("Mesai 2"));
        // Cancel drops the pending insert so nothing is written.
        w.shiftSource()->cancel();
    }

    // Duplicate inserts a new record preset from the shown one but with a fresh number and a fresh
    // name.
    void duplicatingCopiesTheShownShift()
    {
        TempHome home;
        Window w(home);
        // On an empty table it is a plain insert.
        QTest::mouseClick(w.shifts()->duplicateButton(), Qt::LeftButton);
        QVERIFY(w.shiftSource()->isInserting());
        QCOMPARE(w.control<QLineEdit>("EdtAd")->text(), QStringLiteral("Mesai 1"));
        QCOMPARE(w.control<TimeLineEdit>("EdtBasMesai")->text(), QStringLiteral("00:00"));
        w.shiftSource()->cancel();

        // Mask 128 + 1 sets bits 7 and 0, so after loading, boxes 7 and 0 are ticked.
        addShift(home, 4, QStringLiteral("Gündüz"), 128 + 1);
        w.shiftSource()->refresh();
        w.shiftSource()->first();
        QVERIFY(w.shifts()->optionBox(7)->isChecked());
        QTest::mouseClick(w.shifts()->duplicateButton(), Qt::LeftButton);
        // Number 5 is one past the highest existing shift, 4, and the name follows that new number
        // rather than the copied name.
        QCOMPARE(w.control<QLineEdit>("EdtNo")->text(), QStringLiteral("5"));
        QCOMPARE(w.control<QLineEdit>("EdtAd")->text(), QStringLiteral("Mesai 5"));
        QCOMPARE(w.control<TimeLineEdit>("EdtBasMesai")->text(), QStringLiteral("08:00"));
        QVERIFY(w.shifts()->optionBox(0)->isChecked());
        w.shiftSource()->post();
        // Post wrote the copied break end and the full mask 129, so every field of the shown
        // record was carried over.
        QCOMPARE(shiftText(home, 5, "BitYemek"), QStringLiteral("13:00:00"));
        QCOMPARE(shiftText(home, 5, "Secenekler").toInt(), 129);
    }

    // Loading a record ticks the boxes programmatically, and that must not start an edit; only a
    // user click may.
    void optionBoxesStartEditingOnlyWhenNotLoading()
    {
        TempHome home;
        addShift(home, 1, QStringLiteral("A"), 2);
        // Mask 4 + 64 sets bits 2 and 6.
        addShift(home, 2, QStringLiteral("B"), 4 + 64);
        Window w(home);
        DefinitionRecordSource *s = w.shiftSource();
        // The source starts on A, so next moves to B.
        s->next(); // loading B ticks boxes 4 and 64 without editing
        QVERIFY(!s->isEditing());
        QVERIFY(w.shifts()->optionBox(2)->isChecked());
        QVERIFY(w.shifts()->optionBox(6)->isChecked());
        QVERIFY(!w.shifts()->optionBox(1)->isChecked());
        // A real click on box 0 is the first change, so it puts the source into edit mode.
        QTest::mouseClick(w.shifts()->optionBox(0), Qt::LeftButton);
        QVERIFY(s->isEditing());
        s->post();
        // Bit 0 was added to B's stored mask: 1 + 4 + 64 = 69.
        QCOMPARE(shiftText(home, 2, "Secenekler").toInt(), 1 + 4 + 64);
        // Going back loads A's mask 2, again without editing.
        s->prior();
        QVERIFY(!s->isEditing());
        QVERIFY(w.shifts()->optionBox(1)->isChecked());
    }

    // A refused post keeps the record in insert mode with the typed values, so the user can
    // correct the number and post again.
    void refusedNumbersStayInEdit()
    {
        TempHome home;
        addShift(home, 1, QStringLiteral("A"));
        Window w(home);
        DefinitionRecordSource *s = w.shiftSource();
        s->insert();
        QLineEdit *no = w.control<QLineEdit>("EdtNo");
        no->setText(QStringLiteral("1"));
        // Number 1 already belongs to shift A, so the post is refused with an error prompt.
        s->post();
        QVERIFY(s->isInserting());
        QCOMPARE(w.prompter.records().last().caption, QStringLiteral("Hata"));
        QCOMPARE(w.lastText(), QStringLiteral("Bu numara kullanılıyor..."));
        no->setText(QStringLiteral("0"));
        // Zero is refused separately with its own message.
        s->post();
        QVERIFY(s->isInserting());
        QCOMPARE(w.lastText(), QStringLiteral("'Mesai No' sıfır olamaz"));
        no->setText(QStringLiteral("9"));
        // A time that is no time of day is stored as 00:00.
        w.control<TimeLineEdit>("EdtBitMesai")->setText(QStringLiteral("25:99"));
        // Number 9 is free, so this post succeeds even though the end time is invalid.
        s->post();
        QVERIFY(!s->isEditing());
        QCOMPARE(shiftText(home, 9, "BitMesai"), QStringLiteral("00:00:00"));
        // Number edits refuse what the field cannot hold.
        QLineEdit *tolerance = w.control<QLineEdit>("EdtGirTol+");
        tolerance->clear();
        // After "4000" was accepted, neither the letter nor the trailing digit got into the edit.
        QTest::keyClicks(tolerance, QStringLiteral("4000x0"));
        QCOMPARE(tolerance->text(), QStringLiteral("4000"));
    }

    // A department numbered 0 would read as the pick lists' "Yok"; a shift
    // without a name cannot be told apart in them.
    void emptyRequiredValuesAreRefused_data()
    {
        // Each row names a page, the edit to leave empty, the table to count and the expected
        // message.
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("message");
        QTest::newRow("departman no") << int(TFrmTanim::Departments) << QStringLiteral("EdtNo") << QStringLiteral("Departman")
                                      << QStringLiteral("'No' sahası boş veya sıfır olamaz.");
        QTest::newRow("alt departman no") << int(TFrmTanim::SubDepartments) << QStringLiteral("EdtNo")
                                          << QStringLiteral("AltDepartman") << QStringLiteral("'No' sahası boş veya sıfır olamaz.");
        QTest::newRow("mesai adı") << int(TFrmTanim::Shifts) << QStringLiteral("EdtAd") << QStringLiteral("Mesai")
                                   << QStringLiteral("'Ad' sahası boş olamaz.");
    }

    // For each row: post with the required edit empty and expect refusal with no row written; then
    // fill it and expect one row; then insert an exact copy and expect a duplicate-number refusal
    // in Turkish.
    void emptyRequiredValuesAreRefused()
    {
        QFETCH(int, page);
        QFETCH(QString, field);
        QFETCH(QString, table);
        QFETCH(QString, message);
        TempHome home;
        Window w(home);
        // Switching pages rebinds, so bound is now the chosen page's source.
        w.window.pages()->setCurrentIndex(page);
        QWidget *shown = w.window.pages()->widget(page);
        // Every page listed in the data rows must bind a FormRecordSource; otherwise the test
        // stops here.
        auto *source = qobject_cast<FormRecordSource *>(w.bound);
        QVERIFY(source);
        source->insert();
        // findChildren is used because a page can hold more than one edit with this name; the
        // first is the one tested.
        const auto edits = shown->findChildren<QLineEdit *>(field);
        QVERIFY(!edits.isEmpty());
        QLineEdit *edit = edits.first();
        edit->clear();
        // Only the field under test is left empty; the other required field gets a valid value, so
        // the refusal comes from the empty field alone.
        if (field != QStringLiteral("EdtNo"))
            shown->findChild<QLineEdit *>(QStringLiteral("EdtNo"))->setText(QStringLiteral("3"));
        else
            shown->findChild<QLineEdit *>(QStringLiteral("EdtAd"))->setText(QStringLiteral("Üretim"));
        source->post();
        QVERIFY(source->isInserting());
        QCOMPARE(w.lastText(), message);
        // The refused post wrote nothing.
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt(), 0);
        // For the EdtNo rows the stored record becomes No 4 / Üretim; for the EdtAd row it becomes
        // No 3 / Gece.
        const QString good = field == QStringLiteral("EdtNo") ? QStringLiteral("4") : QStringLiteral("Gece");
        edit->setText(good);
        source->post();
        QVERIFY(!source->isEditing());
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt(), 1);
        // A used number is told in Turkish, never as the database's English.
        source->insert();
        // Fills the tested edit with its good value and the other edit with the value from the
        // first attempt. The new record then carries the same number as the stored one, e.g. No 4
        // on a department page.
        for (const char *name : {"EdtNo", "EdtAd"})
            shown->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(
                shown->findChild<QLineEdit *>(QString::fromLatin1(name)) == edit ? good
                : QLatin1String(name) == QLatin1String("EdtNo")                  ? QStringLiteral("3")
                                                                                 : QStringLiteral("Üretim"));
        // The navigator shows what the post throws; the shift page asks itself.
        QString thrown;
        try {
            source->post();
        } catch (const VeskError &e) {
            thrown = e.message();
        }
        QVERIFY(source->isInserting());
        // Either path must produce the Turkish duplicate message, and the record stays in insert
        // mode.
        QCOMPARE(thrown.isEmpty() ? w.lastText() : thrown, QStringLiteral("Bu numara kullanılıyor..."));
    }

    // Delete asks first; No leaves the row and Yes removes it. Each answer is queued before the
    // remove that consumes it.
    void deletingAShiftAsks()
    {
        TempHome home;
        addShift(home, 1, QStringLiteral("A"));
        Window w(home);
        w.prompter.queueAnswer(Prompter::No);
        // The No answer keeps shift A in the table.
        w.shiftSource()->remove();
        QCOMPARE(w.lastText(), QStringLiteral("Kayıt silinecek !!!\n Emin misiniz?"));
        QCOMPARE(w.prompter.records().last().caption, QStringLiteral("Silme"));
        QCOMPARE(shiftText(home, 1, "Ad"), QStringLiteral("A"));
        w.prompter.queueAnswer(Prompter::Yes);
        w.shiftSource()->remove();
        // After Yes the only shift is gone, so the source is empty.
        QVERIFY(w.shiftSource()->isEmpty());
    }

    // A tolerance typed into the shift page must reach the timesheet computation, not just the
    // shift table.
    void aToleranceEditedInTheWindowChangesTheNextComputation()
    {
        TempHome home;
        addShift(home, 1, QStringLiteral("Gündüz"));
        Database &db = home.db();
        // Assigns the new person to shift 1 through MESAI1.
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"MESAI1\") VALUES (7, 'A', 'B', 1)"));
        // The new person's record number is read back as the highest one.
        const qlonglong kayitNo = db.scalar(QStringLiteral("SELECT max(\"KAYITNO\") FROM \"Personel\"")).toLongLong();
        // Two punches on one day: arrival 08:20 against the 08:00 shift start, and departure at
        // the shift end.
        for (const char *at : {"2024-03-05 08:20:00", "2024-03-05 17:00:00"})
            db.exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"MESAI\", \"ONAY\", \"YON\", "
                                   "\"DUZ\", \"TUR\") VALUES (?, ?, 0, 0, 1, 0, 0)"),
                    {double(kayitNo), QString::fromLatin1(at)});
        // Runs the timesheet for that single day, then sums the late minutes across all result
        // rows.
        const auto lateMinutes = [&] {
            TimesheetRequest r;
            r.from = QDate(2024, 3, 5);
            r.to = QDate(2024, 3, 5);
            TimesheetRun(home.settings()).run(r);
            return db.scalar(QStringLiteral("SELECT sum(\"GecKal\") FROM \"Sonuc\"")).toInt();
        };
        const int before = lateMinutes();
        // Without a shift tolerance, the 08:20 arrival against the 08:00 start counts 20 late
        // minutes.
        QCOMPARE(before, 20);

        Window w(home);
        QLineEdit *lateTolerance = w.control<QLineEdit>("EdtGirTol+");
        // Selecting all first makes the typed "30" replace the old value instead of being appended
        // to it.
        lateTolerance->selectAll();
        QTest::keyClicks(lateTolerance, QStringLiteral("30"));
        // Typing into the edit is enough to start an edit, without calling edit().
        QVERIFY(w.shiftSource()->isEditing());
        w.shiftSource()->post();
        QCOMPARE(shiftText(home, 1, "GirTol+").toInt(), 30);
        // The stored 30 minutes of late tolerance covers the 20-minute delay, so the rerun counts
        // fewer late minutes.
        QVERIFY(lateMinutes() < before);
    }

    // A fresh settings record must carry the page's defaults into every packed column when posted.
    void aNewSettingsRecordStoresTheDefaults()
    {
        TempHome home;
        Window w(home);
        w.window.pages()->setCurrentIndex(TFrmTanim::Settings);
        auto *page = w.window.pageAs<SettingsPage>(TFrmTanim::Settings);
        DefinitionRecordSource *s = page->source();
        // The settings page is empty here, so this is record 1 and its name follows that number.
        s->insert();
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("EdtAd"))->text(), QStringLiteral("Tanım 1"));
        QVERIFY(page->restDayRule(SettingsPacking::NormalHours)->isChecked());
        QCOMPARE(page->leaveEdit(false, 0, true)->text(), QStringLiteral("14"));
        s->post();
        QVERIFY(!s->isEditing());
        // GirCikTol packs two rounding steps: the low two digits give the entry step and the high
        // two the exit step, so 1515 means 15 and 15.
        QCOMPARE(settingsValue(home, 1, "GirCikTol").toInt(), 1515);
        QCOMPARE(settingsValue(home, 1, "HHT").toInt(), 145);
        QCOMPARE(settingsValue(home, 1, "SSKGun").toInt(), 230);
        QCOMPARE(settingsValue(home, 1, "ViziteRaporTumu").toInt(), 210);
        QCOMPARE(settingsValue(home, 1, "Giris15").toInt(), 20);
        QCOMPARE(settingsValue(home, 1, "Cikis60").toInt(), 55);
        QCOMPARE(settingsValue(home, 1, "BirGunSaat").toString(), QStringLiteral("07:30:00"));
        // The time is stored as a date-time on the 1899-12-30 base day.
        QCOMPARE(settingsValue(home, 1, "IcerdeMax").toString(), QStringLiteral("1899-12-30 14:00:00"));
        QCOMPARE(settingsValue(home, 1, "NormYilHak").toLongLong(), 11405211028LL * 10000);
        // Option bits 0, 1, 4, 5 and 6 are set, giving 115.
        QCOMPARE(settingsValue(home, 1, "Secenekler").toInt(), 1 + 2 + 16 + 32 + 64);
    }

    // A record stored with a zero in its leave-entitlement column shows the defaults and writes
    // them back on the next post. Its other packed columns must survive unchanged.
    void aStoredZeroLeaveTableShowsAndStoresTheDefaults()
    {
        TempHome home;
        home.db().exec(QStringLiteral("INSERT INTO \"Ayarlar\" (\"No\", \"Ad\", \"GirCikTol\", \"HHT\", \"SSKGun\", "
                                      "\"ViziteRaporTumu\", \"NormYilHak\") VALUES (3, 'Eski', 3045, 840, 130, 31020, 0)"));
        Window w(home);
        w.window.pages()->setCurrentIndex(TFrmTanim::Settings);
        auto *page = w.window.pageAs<SettingsPage>(TFrmTanim::Settings);
        QVERIFY(!page->source()->isEditing()); // showing a record never starts editing
        // The stored NormYilHak is 0, so this edit shows a default value rather than an unpacked
        // zero.
        QCOMPARE(page->leaveEdit(false, 2, false)->text(), QStringLiteral("10"));
        QCOMPARE(page->restDayHours(SettingsPacking::NormalHoursAndNoAbsence)->text(), QStringLiteral("40"));
        QVERIFY(page->restDayRule(SettingsPacking::NormalHoursAndNoAbsence)->isChecked());
        // GirCikTol 3045 unpacks as entry step 45 from the low digits and exit step 30 from the
        // high digits.
        QCOMPARE(page->lastEntryStep()->value(), 45);
        QCOMPARE(page->lastExitStep()->value(), 30);
        // The last-rounding spin never leaves 15..60.
        page->lastEntryStep()->stepUp();
        page->lastEntryStep()->stepUp();
        QCOMPARE(page->lastEntryStep()->value(), 60);
        // Five steps down from 30 end at 15, the lower limit.
        for (int i = 0; i < 5; ++i)
            page->lastExitStep()->stepDown();
        QCOMPARE(page->lastExitStep()->value(), 15);
        // Changing a spin starts editing, unlike loading the record.
        QVERIFY(page->source()->isEditing());
        page->source()->post();
        // Repacked as exit step 15 and entry step 60, which gives 1560.
        QCOMPARE(settingsValue(home, 3, "GirCikTol").toInt(), 1560);
        QCOMPARE(settingsValue(home, 3, "HHT").toInt(), 840);
        QCOMPARE(settingsValue(home, 3, "SSKGun").toInt(), 130);
        QCOMPARE(settingsValue(home, 3, "ViziteRaporTumu").toInt(), 31020);
        // The zero was replaced by the default on post.
        QCOMPARE(settingsValue(home, 3, "NormYilHak").toLongLong(), 11405211028LL * 10000);
    }

    // Settings numbers below 1 and empty names are refused with error-icon prompts, and the record
    // stays in insert mode.
    void settingsNumberAndNameAreChecked()
    {
        TempHome home;
        Window w(home);
        w.window.pages()->setCurrentIndex(TFrmTanim::Settings);
        auto *page = w.window.pageAs<SettingsPage>(TFrmTanim::Settings);
        page->source()->insert();
        page->findChild<QLineEdit *>(QStringLiteral("EdtNo"))->setText(QStringLiteral("0"));
        page->source()->post();
        QCOMPARE(w.lastText(), QStringLiteral("'No' sahası 1'den küçük olamaz."));
        QCOMPARE(w.prompter.records().last().icon, Prompter::Icon::Error);
        page->findChild<QLineEdit *>(QStringLiteral("EdtNo"))->setText(QStringLiteral("2"));
        page->findChild<QLineEdit *>(QStringLiteral("EdtAd"))->clear();
        page->source()->post();
        QCOMPARE(w.lastText(), QStringLiteral("'Ad' sahası boş olamaz."));
        QVERIFY(page->source()->isInserting());
        // Two-digit parts cannot take a third digit.
        page->sskDays()->clear();
        QTest::keyClicks(page->sskDays(), QStringLiteral("123"));
        QCOMPARE(page->sskDays()->text(), QStringLiteral("12"));
    }

    // With 45 shifts the plan menu has too many entries for one column, so it is laid out in
    // columns; this test checks where each column breaks and that the last column still works.
    void aLongShiftMenuRunsInColumnsOfTwentyThenNineteen()
    {
        TempHome home;
        for (int no = 1; no <= 45; ++no)
            addShift(home, no, QStringLiteral("Vardiya %1").arg(no));
        Window w(home);
        w.window.pages()->setCurrentIndex(TFrmTanim::Plan);
        auto *page = w.window.pageAs<PlanPage>(TFrmTanim::Plan);
        // Creating a calendar enables the planner, which needs a calendar before it can take
        // selections.
        page->source()->insert();
        page->source()->post();
        page->yearBox()->setValue(2026);
        const QDate day(2026, 5, 4);
        // A selected day gives the menu something to apply the chosen entry to.
        page->planner()->setSelected(day, true);
        ColumnMenu *menu = page->planMenu();
        // Seven fixed entries (three day types, a separator, clear, a separator and the "Mesailer"
        // heading) followed by one entry per shift.
        QCOMPARE(menu->entries().size(), 7 + 45);
        // The menu is shown so its entry widgets get real geometry.
        menu->popup(page->mapToGlobal(QPoint(20, 20)));
        QTRY_VERIFY(menu->isVisible());
        // Returns the top-left position of menu entry i inside the menu.
        const auto at = [menu](int i) { return menu->entryWidget(i)->geometry().topLeft(); };
        // Column heads: entries 0, 20 and 39 sit on the top row.
        for (int head : {20, 39})
            QCOMPARE(at(head).y(), at(0).y());
        // Entries 0–19 form the first column: 20 entries.
        for (int i : {1, 7, 19})
            QCOMPARE(at(i).x(), at(0).x());
        // Entries 20–38 form the second column: 19 entries.
        for (int i : {21, 38})
            QCOMPARE(at(i).x(), at(20).x());
        // Entry 51 is the last one, so the third column runs 39–51.
        QCOMPARE(at(51).x(), at(39).x());
        QVERIFY(at(0).x() < at(20).x() && at(20).x() < at(39).x());
        // Entry 19 still sits below entry 18, so it is the last entry of the first column rather
        // than the head of a new one.
        QVERIFY(at(19).y() > at(18).y());
        // Entry 51 is 7 fixed entries plus 44, so it is the 45th shift.
        QCOMPARE(menu->entries().at(51)->text(), QStringLiteral("Vardiya 45"));
        // Saving a picture of the menu happens only when the screenshot directory is set, and
        // never changes the test result.
        if (const QString dir = qEnvironmentVariable("VESK_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(menu->grab().save(dir + QStringLiteral("/plan-menu.png")));
        }

        // A click in the last column applies that shift and closes the menu.
        QTest::mouseClick(menu->entryWidget(51), Qt::LeftButton);
        QTRY_VERIFY(!menu->isVisible());
        // The selected day got the group number of shift 45.
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT \"Grup\" FROM \"Takgun\"")).toInt(), 45);
        // Colours cycle through 20 palette slots by shift number minus one, so shift 45 uses slot
        // 44 % 20 = 4.
        QCOMPARE(page->planner()->colourOf(day), PlanPage::paletteColour(44 % 20));
    }

    // The leave grid shows fixed headers in visual order and renders flag columns as Var or Yok
    // through its delegates. It must also pick up changes posted from the form.
    void theLeaveListShowsTheFlagsAsVarAndYok()
    {
        TempHome home;
        // The two rows hold opposite flag values, so each flag column can be checked for both Var
        // and Yok.
        home.db().exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"Tip\", \"SSK\", \"H.H.T\", "
                                      "\"H.R.T\", \"Tatil1\", \"[HHT]\", \"ID\") VALUES "
                                      "(1, 'Yıllık', 5, 1, 0, 1, 0, 1, 0), (2, 'Rapor', 3, 0, 1, 0, 1, 0, 2)"));
        Window w(home);
        w.window.pages()->setCurrentIndex(TFrmTanim::Leave);
        auto *page = w.window.pageAs<LeavePage>(TFrmTanim::Leave);
        QTableView *grid = page->findChild<QTableView *>(QStringLiteral("GrdIzin"));
        QVERIFY(grid);
        const QStringList headers = {QStringLiteral("No"),          QStringLiteral("Adı"),
                                     QStringLiteral("Tip"),         QStringLiteral("Sigorta Primi"),
                                     QStringLiteral("Hafta Tatili"), QStringLiteral("Akdi Tatil"),
                                     QStringLiteral("İzin içi Hafta Tatili"), QStringLiteral("İzin içi Resmi Tatil"),
                                     QStringLiteral("ID")};
        QStringList shown;
        QList<int> columns;
        // Walks the columns in visual order, skipping hidden ones, and keeps the logical index of
        // each, so text() addresses columns by their visible position.
        for (int visual = 0; visual < grid->model()->columnCount(); ++visual) {
            const int logical = grid->horizontalHeader()->logicalIndex(visual);
            if (grid->isColumnHidden(logical))
                continue;
            shown.append(grid->model()->headerData(logical, Qt::Horizontal).toString());
            columns.append(logical);
        }
        QCOMPARE(shown, headers);
        // Renders a cell the way the grid shows it, through its delegate. If the cell has no
        // styled delegate it returns an empty string, which makes the comparison fail.
        const auto text = [grid, &columns](int row, int column) {
            const QModelIndex index = grid->model()->index(row, columns.at(column));
            auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForIndex(index));
            return delegate ? delegate->displayText(index.data(), QLocale()) : QString();
        };
        QCOMPARE(text(0, 1), QStringLiteral("Yıllık"));
        // The type column shows a name rather than the stored number: 5 shows "Yıllık" and 3 shows
        // "Rapor".
        QCOMPARE(text(0, 2), QStringLiteral("Yıllık"));
        QCOMPARE(text(1, 2), QStringLiteral("Rapor"));
        const QStringList yearly = {text(0, 3), text(0, 4), text(0, 5), text(0, 6), text(0, 7), text(0, 8)};
        // A nonzero value reads as Var and zero as Yok; even the ID column reads that way, with 0
        // giving Yok and 2 giving Var.
        QCOMPARE(yearly, (QStringList{QStringLiteral("Var"), QStringLiteral("Yok"), QStringLiteral("Yok"),
                                      QStringLiteral("Var"), QStringLiteral("Var"), QStringLiteral("Yok")}));
        const QStringList report = {text(1, 3), text(1, 4), text(1, 5), text(1, 6), text(1, 7), text(1, 8)};
        QCOMPARE(report, (QStringList{QStringLiteral("Yok"), QStringLiteral("Var"), QStringLiteral("Var"),
                                      QStringLiteral("Yok"), QStringLiteral("Yok"), QStringLiteral("Var")}));

        // The list follows the form: a ticked box shows after the post.
        page->source()->last();
        // Moving the source to the last record also moves the grid's current row, to row 1.
        QCOMPARE(grid->currentIndex().row(), 1);
        // Row 1 has SSK 0, so this click sets it and starts an edit.
        page->findChild<QCheckBox *>(QStringLiteral("EdtSSK"))->click();
        QVERIFY(page->source()->isEditing());
        page->source()->post();
        // After the post, the grid shows the new value without a manual refresh.
        QCOMPARE(text(1, 3), QStringLiteral("Var"));
    }

    // The plan page needs a calendar before planning; its menu lists the fixed day types and then
    // the shifts. Deleting a calendar asks first and also removes its day rows.
    void theCalendarPlanFollowsTheMenuAndDeletingAsks()
    {
        TempHome home;
        addShift(home, 1, QStringLiteral("Gündüz"));
        addShift(home, 2, QStringLiteral("Gece"));
        Window w(home);
        w.window.pages()->setCurrentIndex(TFrmTanim::Plan);
        auto *page = w.window.pageAs<PlanPage>(TFrmTanim::Plan);
        // With no calendar the planner is disabled.
        QVERIFY(!page->planner()->isEnabled()); // no calendar yet
        page->source()->insert();
        // The new calendar's name follows its number, 1.
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("EdtAd"))->text(), QStringLiteral("Takvim 1"));
        page->source()->post();
        QVERIFY(page->planner()->isEnabled());
        const QStringList menu = [&] {
            QStringList texts;
            for (QAction *a : page->planMenu()->entries())
                texts.append(a->text());
            return texts;
        }();
        // Empty strings stand for the two separators.
        QCOMPARE(menu, (QStringList{QStringLiteral("Mesai Günü"), QStringLiteral("Akdi Tatil"),
                                    QStringLiteral("Hafta Tatili"), QString(), QStringLiteral("Temizle"), QString(),
                                    QStringLiteral("Mesailer"), QStringLiteral("Gündüz"), QStringLiteral("Gece")}));
        page->yearBox()->setValue(2026);
        const QDate day(2026, 3, 2);
        page->planner()->setSelected(day, true);
        // Applying a shift clears the selection, so the next action needs a fresh selection.
        page->planMenu()->entries().at(8)->trigger(); // "Gece"
        QVERIFY(page->planner()->selectedDays().isEmpty());
        // Shift 2 maps to palette slot 1.
        QCOMPARE(page->planner()->colourOf(day), PlanPage::paletteColour(1));
        QVERIFY(page->planner()->hintOf(day).endsWith(QStringLiteral("\r\n Çalışma Grubu: Gece")));
        page->planner()->setSelected(day, true);
        page->planMenu()->entries().at(2)->trigger(); // "Hafta Tatili" keeps the shift
        // The weekly rest day shows in its own colour slot, 21, and the day keeps its shift.
        QCOMPARE(page->planner()->colourOf(day), PlanPage::paletteColour(21));
        QVERIFY(page->planner()->hintOf(day).contains(QStringLiteral("Çalışma Günü: Hafta Tatili")));

        // Cancel leaves the calendar and its one planned day in place.
        w.prompter.queueAnswer(Prompter::Cancel);
        page->source()->remove();
        QCOMPARE(w.lastText(), QStringLiteral("Takvime ait bütün tanımlar da silinecek?"));
        QCOMPARE(w.prompter.records().last().caption, QStringLiteral("Takvim"));
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Takgun\"")).toInt(), 1);
        // This question is answered with Ok, not Yes.
        w.prompter.queueAnswer(Prompter::Ok);
        page->source()->remove();
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Takgun\"")).toInt(), 0);
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Takvim\"")).toInt(), 0);
        // With its only calendar gone, the planner is disabled again.
        QVERIFY(!page->planner()->isEnabled());
    }

    // Find opens a modal code-search dialog; accepting it moves the source to the matching record,
    // and closing it leaves the source where it was.
    void findMovesToTheChosenNumber()
    {
        TempHome home;
        addShift(home, 1, QStringLiteral("Gündüz"));
        addShift(home, 2, QStringLiteral("Gece"));
        Window w(home);
        // The dialog is modal and blocks inside find(), so its handling is scheduled first and
        // runs within the dialog's own event loop.
        QTimer::singleShot(0, this, [] {
            auto *dialog = qobject_cast<CodeSearchDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Mesai Arama"));
            // Lowercase "gece" is enough to find the shift named "Gece".
            dialog->searchEdit()->setText(QStringLiteral("gece"));
            dialog->accept();
        });
        w.find();
        QCOMPARE(w.shiftSource()->value(QStringLiteral("No")).toInt(), 2);
        QCOMPARE(w.control<QLineEdit>("EdtAd")->text(), QStringLiteral("Gece"));
        // "&Vazgeç" leaves the record where it is.
        QTimer::singleShot(0, this, [] { QApplication::activeModalWidget()->close(); });
        // The source is moved to record 1 first, so staying there proves the closed dialog moved
        // nothing.
        w.shiftSource()->first();
        w.find();
        QCOMPARE(w.shiftSource()->value(QStringLiteral("No")).toInt(), 1);
    }

    // Leave columns whose names hold dots and brackets must load, save and validate like any other
    // column; their check boxes are named "Edt" plus the column name.
    void leaveTypesKeepTheirOddlyNamedFlags()
    {
        TempHome home;
        home.db().exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"Tip\", \"H.H.T\", \"[HHT]\") "
                                      "VALUES (4, 'Yıllık İzin', 5, 1, 1)"));
        Window w(home);
        w.window.pages()->setCurrentIndex(TFrmTanim::Leave);
        auto *page = w.window.pageAs<LeavePage>(TFrmTanim::Leave);
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("EdtAd"))->text(), QStringLiteral("Yıllık İzin"));
        // The bracketed column loads into its box, and the unset dotted column stays clear.
        QVERIFY(page->findChild<QCheckBox *>(QStringLiteral("Edt[HHT]"))->isChecked());
        QVERIFY(!page->findChild<QCheckBox *>(QStringLiteral("EdtH.R.T"))->isChecked());
        page->source()->insert();
        // The new leave takes number 5, one past 4, and its name follows that number.
        QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("EdtAd"))->text(), QStringLiteral("İzin 5"));
        QTest::mouseClick(page->findChild<QCheckBox *>(QStringLiteral("EdtH.R.T")), Qt::LeftButton);
        page->source()->post();
        QVERIFY(!page->source()->isEditing());
        const auto flag = [&](const char *field, int no) {
            return home.db()
                .scalar(QStringLiteral("SELECT \"%1\" FROM \"Izin\" WHERE \"No\" = ?").arg(QLatin1String(field)), {no})
                .toInt();
        };
        // A new leave type is stored with type 1.
        QCOMPARE(flag("Tip", 5), 1);
        QCOMPARE(flag("H.R.T", 5), 1);
        // The new record keeps its own zero and does not inherit the flag that record 4 has.
        QCOMPARE(flag("[HHT]", 5), 0);
        QCOMPARE(flag("[HHT]", 4), 1);
        // Putting 0 in the number edit and then posting an edit of record 5 must be refused with
        // the leave page's own message.
        page->findChild<QLineEdit *>(QStringLiteral("EdtNo"))->setText(QStringLiteral("0"));
        page->source()->edit();
        page->source()->post();
        QCOMPARE(w.lastText(), QStringLiteral("'İzin No' sıfır olamaz"));
    }

    // Adding a year's holidays inserts only the days not already present, so a second click adds
    // none.
    void holidaysOfAYearAreAddedOnce()
    {
        TempHome home;
        Window w(home);
        w.window.pages()->setCurrentIndex(TFrmTanim::Holidays);
        auto *page = w.window.pageAs<HolidayPage>(TFrmTanim::Holidays);
        page->yearBox()->setValue(2026);
        QTest::mouseClick(page->addYearButton(), Qt::LeftButton);
        // The first click for 2026 adds 17 days, and the grid shows all of them.
        QCOMPARE(w.lastText(), QStringLiteral("2026 yılı için 17 gün eklendi."));
        QCOMPARE(page->grid()->model()->rowCount(), 17);
        QTest::mouseClick(page->addYearButton(), Qt::LeftButton);
        QCOMPARE(w.lastText(), QStringLiteral("2026 yılı için 0 gün eklendi."));
        // A new holiday is dated today, a full public holiday.
        page->source()->insert();
        QCOMPARE(page->source()->value(QStringLiteral("Tip")).toInt(), 0);
        // The expected date comes from the same clock the window uses, so the check does not
        // depend on the real date.
        QCOMPARE(page->source()->value(QStringLiteral("ResTatil")).toString(),
                 home.clock().now().date().toString(Qt::ISODate));
        page->source()->cancel();
    }

    // A password change checks the current password against the stored hash, requires the repeat
    // to match, and stores the new password hashed. The change must survive a reload of the
    // settings.
    void passwordsChangeAsHashes()
    {
        TempHome home;
        // The stored password starts as the hash of "eski".
        home.settings().kayitDuzelt = PasswordHash::hash(QStringLiteral("eski"));
        Window w(home);
        w.window.pages()->setCurrentIndex(TFrmTanim::Security);
        auto *page = w.window.pageAs<SecurityPage>(TFrmTanim::Security);
        const auto edits = page->edits(CredentialChange::Kind::RecordCorrection);
        // A wrong current password is refused before the new ones are checked.
        edits[0]->setText(QStringLiteral("yanlis"));
        QTest::mouseClick(page->changeButton(CredentialChange::Kind::RecordCorrection), Qt::LeftButton);
        QCOMPARE(w.lastText(), QStringLiteral("Mevcut Kayıt Düzeltme Şifrenizi hatalı girdiniz."));
        edits[0]->setText(QStringLiteral("eski"));
        edits[1]->setText(QStringLiteral("yeni"));
        // The repeat differs from the new password by one character, so the change is refused.
        edits[2]->setText(QStringLiteral("yeniX"));
        QTest::mouseClick(page->changeButton(CredentialChange::Kind::RecordCorrection), Qt::LeftButton);
        QCOMPARE(w.lastText(), QStringLiteral("Yeni Şifreniz ile tekrarı aynı değil."));
        edits[2]->setText(QStringLiteral("yeni"));
        QTest::mouseClick(page->changeButton(CredentialChange::Kind::RecordCorrection), Qt::LeftButton);
        QCOMPARE(w.lastText(), QStringLiteral("Kayıt Düzeltme Şifreniz başarıyla değiştirildi."));
        // Settings hold a hash, never the plain password.
        QVERIFY(PasswordHash::isHashed(home.settings().kayitDuzelt));
        QVERIFY(PasswordHash::matches(home.settings().kayitDuzelt, QStringLiteral("yeni")));
        // The copy is reloaded from storage, which shows the change was saved and not just kept in
        // memory.
        ProgramSettings reread = home.settings();
        LoadSettings(reread, home.clock());
        QVERIFY(PasswordHash::matches(reread.kayitDuzelt, QStringLiteral("yeni")));
        // Entering the page empties the record-correction edits.
        edits[0]->setText(QStringLiteral("x"));
        // Leaving and re-entering the page is what triggers the clearing.
        w.window.pages()->setCurrentIndex(TFrmTanim::Shifts);
        w.window.pages()->setCurrentIndex(TFrmTanim::Security);
        QVERIFY(edits[0]->text().isEmpty());
    }

    // With VESK_SCREENSHOT_DIR set (under xvfb-run), saves every page.
    void screenshots()
    {
        // Only runs when pictures are wanted, since it seeds every page and saves images rather
        // than checking behaviour.
        const QString dir = qEnvironmentVariable("VESK_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("VESK_SCREENSHOT_DIR not set");
        TempHome home;
        // The seed rows give every page something to show: two shifts, one leave type,
        // departments, settings, a calendar and a year of holidays.
        addShift(home, 1, QStringLiteral("Gündüz"), 128 + 1);
        addShift(home, 2, QStringLiteral("Gece Vardiyası"));
        home.db().exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"Kisa\", \"Tip\", \"SSK\") VALUES (1, 'Yıllık İzin', 'Yİ', 5, 1)"));
        home.db().exec(QStringLiteral("INSERT INTO \"Departman\" (\"No\", \"Ad\") VALUES (1, 'Üretim'), (2, 'İdari İşler')"));
        home.db().exec(QStringLiteral("INSERT INTO \"AltDepartman\" (\"No\", \"Ad\") VALUES (1, 'A Hattı')"));
        home.db().exec(QStringLiteral("INSERT INTO \"Ayarlar\" (\"No\", \"Ad\", \"GirCikTol\", \"HHT\", \"SSKGun\", "
                                      "\"ViziteRaporTumu\", \"Secenekler\") VALUES (1, 'Tanım 1', 1515, 145, 230, 210, 115)"));
        home.db().exec(QStringLiteral("INSERT INTO \"Takvim\" (\"No\", \"Ad\") VALUES (1, 'Takvim 1')"));
        Window w(home);
        w.window.resize(900, 600);
        auto *plan = w.window.pageAs<PlanPage>(TFrmTanim::Plan);
        w.window.pages()->setCurrentIndex(TFrmTanim::Plan);
        plan->yearBox()->setValue(2026);
        for (int d = 2; d <= 6; ++d)
            plan->planner()->setSelected(QDate(2026, 3, d), true);
        // Entry 7 is the first shift, "Gündüz", applied to 2–6 March.
        plan->planMenu()->entries().at(7)->trigger();
        plan->planner()->setSelected(QDate(2026, 3, 7), true);
        plan->planner()->setSelected(QDate(2026, 3, 8), true);
        // Entry 2 marks 7 and 8 March as weekly rest days.
        plan->planMenu()->entries().at(2)->trigger();
        w.window.pages()->setCurrentIndex(TFrmTanim::Holidays);
        w.window.pageAs<HolidayPage>(TFrmTanim::Holidays)->yearBox()->setValue(2026);
        w.window.pageAs<HolidayPage>(TFrmTanim::Holidays)->addYear();
        QDir().mkpath(dir);
        // Visits every page and saves one image per page index.
        for (int i = 0; i < w.window.pages()->count(); ++i) {
            w.window.pages()->setCurrentIndex(i);
            // The short wait lets the newly shown page lay out and paint before it is grabbed.
            QTest::qWait(50);
            QVERIFY(w.window.grab().save(dir + QStringLiteral("/tanim-%1.png").arg(i)));
        }
        auto *settings = w.window.pageAs<SettingsPage>(TFrmTanim::Settings);
        w.window.pages()->setCurrentIndex(TFrmTanim::Settings);
        // The settings page has its own tabs, and each one is saved separately.
        for (int i = 0; i < settings->tabs()->count(); ++i) {
            settings->tabs()->setCurrentIndex(i);
            QTest::qWait(50);
            QVERIFY(w.window.grab().save(dir + QStringLiteral("/ayarlar-%1.png").arg(i)));
        }
    }
};

// Creates the QApplication the widgets need and runs every private slot as a test.
QTEST_MAIN(TFrmTanimTest)
#include "TFrmTanimTest.moc"
