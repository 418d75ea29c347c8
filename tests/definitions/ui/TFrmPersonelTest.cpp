/*
 * Qt Test cases for the TFrmPersonel person window, run over a temporary home seeded through
 * helpers that write to the Data tables named in the settings. Fixture stores two persons: person
 * 1 has a pair at 08:00 and 17:00 on 04.03.2024, and person 2 has no movements. open() builds the
 * window with a binder whose callbacks record the bound RecordSource and the find callback and
 * answer password questions, plus a person chooser that returns choice. The cases switch between
 * the General, Passes and Earnings tabs and drive the person and earnings sources, the pass
 * commands, the movement editor and the leave panel. They check the database with the count
 * helpers and the messages through the ScriptedPrompter's records. The window is held in a
 * QPointer so a case can see when the window deletes itself; otherwise each case deletes it at the
 * end.
 */
#include "common/Prompter.h"
#include "common/ui/RecordSource.h"
#include "definitions/MovementPairModel.h"
#include "definitions/ui/CalendarStrip.h"
#include "definitions/ui/DateLineEdit.h"
#include "definitions/ui/EarningsPage.h"
#include "definitions/ui/EarningsRecordSource.h"
#include "definitions/ui/LeaveGrid.h"
#include "definitions/ui/LeavePanel.h"
#include "definitions/ui/MovementEditor.h"
#include "definitions/ui/MovementGrid.h"
#include "definitions/ui/PassPage.h"
#include "definitions/ui/PersonPage.h"
#include "definitions/ui/PersonRecordSource.h"
#include "definitions/ui/TFrmPersonel.h"
#include "common/ui/CodeComboBox.h"
#include "common/ui/YearPlanView.h"
#include "store/SqlValue.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QPointer>
#include <QSqlTableModel>
#include <QTabWidget>
#include <QTableView>
#include <QSqlQuery>
#include <QTest>

using Answer = TFrmPersonel::PasswordAnswer;
using Command = TFrmPersonel::PassCommand;

namespace {
Moment at(int day, int h, int m)
{
    // All fixtures use March 2024, so callers give only the day and the time.
    return Moment::fromDateTime(QDate(2024, 3, day), QTime(h, m));
}

QString table(TempHome &, const QString &name)
{
    // The home argument is not used; the name is qualified for the Data location only.
    return Database::qualified(Location::Data, name);
}

qint64 addPerson(TempHome &home, double no, const QString &name)
{
    const QString persons = table(home, home.settings().tableNames.persons());
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"NO\", \"ISIM\", \"SOYAD\") VALUES (?, ?, 'Veli')").arg(persons),
                   {no, name});
    return home.db().scalar(QStringLiteral("SELECT max(\"KAYITNO\") FROM %1").arg(persons)).toLongLong();
}

void addShift(TempHome &home)
{
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\") "
                                  "VALUES (1, 'Gündüz', '08:00:00', '17:00:00')")
                       .arg(table(home, home.settings().tableNames.shifts())));
}

void addMovement(TempHome &home, qint64 key, Moment time, int state = 0)
{
    // state is written to ONAY and DUZ is always 0; callers that leave state out store 0.
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"GIRIS\", \"ONAY\", \"DUZ\") VALUES (?, ?, ?, 0)")
                       .arg(table(home, home.settings().tableNames.movements())),
                   {double(key), SqlValue::dateTime(time), state});
}

void addLeave(TempHome &home, qint64 key, Moment start, Moment end)
{
    // Every leave is written with IZIN 1.
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"BAS\", \"SON\", \"IZIN\") VALUES (?, ?, ?, 1)")
                       .arg(table(home, home.settings().tableNames.leaveRecords())),
                   {double(key), SqlValue::dateTime(start), SqlValue::dateTime(end)});
}

int movementCount(TempHome &home, qint64 key)
{
    return home.db()
        .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ?")
                    .arg(table(home, home.settings().tableNames.movements())),
                {double(key)})
        .toInt();
}

int leaveCount(TempHome &home, qint64 key)
{
    return home.db()
        .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ?")
                    .arg(table(home, home.settings().tableNames.leaveRecords())),
                {double(key)})
        .toInt();
}

QList<int> states(TempHome &home, qint64 key)
{
    // Sorted by GIRIS, so the list follows the person's movements in time.
    QSqlQuery q = home.db().exec(QStringLiteral("SELECT \"ONAY\" FROM %1 WHERE \"KAYITNO\" = ? ORDER BY \"GIRIS\"")
                                     .arg(table(home, home.settings().tableNames.movements())),
                                 {double(key)});
    QList<int> all;
    while (q.next())
        all.append(q.value(0).toInt());
    return all;
}

// A window over a prepared home with two persons: 1 with a pair on 04.03
// and 2 without movements.
struct Fixture
{
    // Keys come back from addPerson in insert order, so first is NO 1 (Ayşe) and second is NO 2
    // (Şükrü).
    Fixture()
    {
        first = addPerson(home, 1, QStringLiteral("Ayşe"));
        second = addPerson(home, 2, QStringLiteral("Şükrü"));
        addMovement(home, first, at(4, 8, 0));
        addMovement(home, first, at(4, 17, 0));
    }
    TFrmPersonel *open()
    {
        window = new TFrmPersonel(home.db(), home.settings(), prompter, home.clock());
        // The binder takes three callbacks: the first records the bound source, the second keeps
        // the find action for find(), and the third counts password questions and returns answer.
        window->setBinder({[this](RecordSource *s) { bound = s; }, [this](std::function<void()> f) { find = f; },
                           [this](const QString &) {
                               ++asked;
                               return answer;
                           }});
        // An empty choice acts as a cancelled person search.
        window->setPersonChooser([this] { return choice; });
        window->show();
        return window;
    }
    void toPasses()
    {
        window->pages()->setCurrentIndex(TFrmPersonel::Passes);
        MovementGrid *grid = window->passPage()->grid();
        // Puts the cursor on the entry cell of the first pair, so pass commands have a current
        // movement to act on.
        grid->setCurrentIndex(grid->pairs()->index(0, MovementPairModel::Giris));
    }
    // Returns an empty string when no message has been shown.
    QString lastText() const { return prompter.records().isEmpty() ? QString() : prompter.records().last().text; }

    TempHome home;
    ScriptedPrompter prompter;
    QPointer<TFrmPersonel> window;
    RecordSource *bound = nullptr;
    std::function<void()> find;
    Answer answer = Answer::Matched;
    int asked = 0;
    std::optional<ChosenPerson> choice;
    qint64 first = 0;
    qint64 second = 0;
};
} // namespace

class TFrmPersonelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void thePassTabAsksForTheCorrectionPassword_data()
    {
        // stored is the correction password in the settings, answer is what the binder returns,
        // stays says whether the Passes tab stays open, and message is the expected error text.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<QString>("message");
        QTest::newRow("no password, no prompt") << QString() << int(Answer::Cancelled) << true << QString();
        QTest::newRow("right password") << QStringLiteral("x") << int(Answer::Matched) << true << QString();
        QTest::newRow("wrong password") << QStringLiteral("x") << int(Answer::Mismatched) << false
                                        << QStringLiteral("Şifrenizi hatalı girdiniz.");
        QTest::newRow("cancelled") << QStringLiteral("x") << int(Answer::Cancelled) << false << QString();
    }
    void thePassTabAsksForTheCorrectionPassword()
    {
        QFETCH(QString, stored);
        QFETCH(int, answer);
        QFETCH(bool, stays);
        QFETCH(QString, message);
        Fixture f;
        f.home.settings().kayitDuzelt = stored;
        f.answer = Answer(answer);
        f.open();
        f.window->pages()->setCurrentIndex(TFrmPersonel::Passes);
        // The password is asked for only when one is stored.
        QCOMPARE(f.asked, stored.isEmpty() ? 0 : 1);
        // Never closed from inside the tab change.
        QVERIFY(f.window);
        if (stays) {
            QCOMPARE(f.window->pages()->currentIndex(), int(TFrmPersonel::Passes));
            QCOMPARE(f.window->passPage()->grid()->pairs()->rowCount(), 1);
            QVERIFY(f.prompter.records().isEmpty());
            // Lets queued events run, to show that nothing closes the window later either.
            QTest::qWait(0);
            QVERIFY(f.window);
            delete f.window;
            return;
        }
        // On a mismatch or a cancel the window falls back to General, and it deletes itself later
        // rather than during the tab change.
        QCOMPARE(f.window->pages()->currentIndex(), int(TFrmPersonel::General));
        QCOMPARE(f.lastText(), message);
        if (!message.isEmpty()) {
            QCOMPARE(f.prompter.records().last().caption, QStringLiteral("Kayıt Düzeltme"));
            QCOMPARE(f.prompter.records().last().icon, Prompter::Icon::Error);
        }
        QTRY_VERIFY(!f.window);
    }

    void theToolBarCommandsFollowTheTabThePersonAndAnInsert()
    {
        Fixture f;
        f.open();
        // Pass commands are off on the General tab, where the person source is bound and offers
        // Delete.
        QVERIFY(!f.window->passCommandsEnabled());
        QCOMPARE(f.bound, static_cast<RecordSource *>(f.window->persons()));
        QVERIFY(f.bound->visibleActions() & RecordSource::Delete);
        f.toPasses();
        QVERIFY(f.window->passCommandsEnabled());
        // On Passes with a cell selected, pass commands come on and Delete is hidden.
        QVERIFY(!(f.bound->visibleActions() & RecordSource::Delete));
        // While a movement is being inserted, pass commands are off until the editor is cancelled.
        f.window->passPage()->insertMovement();
        QVERIFY(!f.window->passCommandsEnabled());
        f.window->passPage()->editor()->cancel();
        QVERIFY(f.window->passCommandsEnabled());
        // Moving to another person turns pass commands off, because no cell of that person is
        // selected yet.
        f.window->persons()->next();
        QCOMPARE(f.window->persons()->currentKey(), f.second);
        QVERIFY(!f.window->passCommandsEnabled());
        f.window->pages()->setCurrentIndex(TFrmPersonel::Earnings);
        QVERIFY(!f.window->passCommandsEnabled());
        QCOMPARE(f.bound, static_cast<RecordSource *>(f.window->earningsPage()->source()));
        delete f.window;
    }

    void approvingTwiceClearsBothRecordsAndReplacesACancel()
    {
        Fixture f;
        f.open();
        f.toPasses();
        f.window->runPassCommand(Command::ApproveOvertime);
        // Approving sets ONAY to 1 on both records of the pair, and the model's state column shows
        // the same value.
        QCOMPARE(states(f.home, f.first), (QList<int>{1, 1}));
        QCOMPARE(f.window->passPage()->grid()->pairs()->index(0, MovementPairModel::Durum).data(MovementPairModel::StateRole)
                     .toInt(),
                 1);
        // Approving an approved pair clears both records back to 0.
        f.window->runPassCommand(Command::ApproveOvertime);
        QCOMPARE(states(f.home, f.first), (QList<int>{0, 0}));
        // From the exit cell the pair's entry is the other record.
        MovementGrid *grid = f.window->passPage()->grid();
        grid->setCurrentIndex(grid->pairs()->index(0, MovementPairModel::Cikis));
        f.window->runPassCommand(Command::CancelOvertime);
        // Cancel sets both records to 2, and a later approve replaces it with 1.
        QCOMPARE(states(f.home, f.first), (QList<int>{2, 2}));
        f.window->runPassCommand(Command::ApproveOvertime);
        QCOMPARE(states(f.home, f.first), (QList<int>{1, 1}));
        f.window->runPassCommand(Command::Balance);
        // Balance sets both records to 4.
        QCOMPARE(states(f.home, f.first), (QList<int>{4, 4}));
        delete f.window;
    }

    void deletingAPersonTakesMovementsAndLeaveWithIt()
    {
        Fixture f;
        addLeave(f.home, f.first, at(5, 8, 0), at(5, 12, 0));
        f.open();
        QCOMPARE(f.window->personPage()->counter()->text(), QStringLiteral("1 / 2"));
        // Answering No keeps the person with both movements.
        f.prompter.queueAnswer(Prompter::No);
        f.window->persons()->remove();
        QCOMPARE(f.prompter.records().last().caption, QStringLiteral("Silme"));
        QVERIFY(f.lastText().startsWith(QStringLiteral("Bu personele ait tüm bilgiler silmeyi seçtiniz!!!\n")));
        QCOMPARE(movementCount(f.home, f.first), 2);
        QCOMPARE(f.window->persons()->count(), 2);

        f.prompter.queueAnswer(Prompter::Yes);
        f.window->persons()->remove();
        // Yes removes the person together with their movements and leave, and the cursor moves to
        // person 2.
        QCOMPARE(movementCount(f.home, f.first), 0);
        QCOMPARE(leaveCount(f.home, f.first), 0);
        QCOMPARE(f.window->persons()->count(), 1);
        QCOMPARE(f.window->persons()->currentKey(), f.second);
        QCOMPARE(f.window->personPage()->counter()->text(), QStringLiteral("1 / 1"));
        delete f.window;
    }

    void theNumberTheTerminalsMatchShowsBesideTheCardText()
    {
        Fixture f;
        const QString persons = table(f.home, f.home.settings().tableNames.persons());
        // ID is the numeric card number and ID2 its text form; person 1 has both, equal.
        f.home.db().exec(QStringLiteral("UPDATE %1 SET \"ID\" = 7000001, \"ID2\" = '7000001' WHERE \"KAYITNO\" = ?").arg(persons),
                         {double(f.first)});
        // A card read on a terminal that is too long for the text has the number only.
        f.home.db().exec(QStringLiteral("UPDATE %1 SET \"ID\" = 4000000000, \"ID2\" = NULL WHERE \"KAYITNO\" = ?").arg(persons),
                         {double(f.second)});
        f.open();
        QLineEdit *terminal = f.window->personPage()->terminalCard();
        auto *text = f.window->personPage()->findChild<QLineEdit *>(QStringLiteral("EdtID2"));
        QVERIFY(terminal->isReadOnly());
        QCOMPARE(text->text(), QStringLiteral("7000001"));
        QCOMPARE(terminal->text(), QStringLiteral("7000001"));
        f.window->persons()->next();
        QCOMPARE(text->text(), QString());
        QCOMPARE(terminal->text(), QStringLiteral("4000000000"));

        // Posting a new card text also writes the numeric ID, and the read-only terminal field
        // follows it.
        f.window->persons()->edit();
        text->setText(QStringLiteral("7000000"));
        f.window->persons()->post();
        QVERIFY(!f.window->persons()->isEditing());
        QCOMPARE(terminal->text(), QStringLiteral("7000000"));
        QCOMPARE(f.home.db()
                     .scalar(QStringLiteral("SELECT \"ID\" FROM %1 WHERE \"KAYITNO\" = ?").arg(persons), {double(f.second)})
                     .toDouble(),
                 7000000.0);
        delete f.window;
    }

    void aNewPersonNeedsANumberAndAValidDate()
    {
        Fixture f;
        f.open();
        PersonRecordSource *persons = f.window->persons();
        persons->insert();
        // A new record starts with UYRUK T.C., AKTIF 1 and the clock's today as its start date.
        QCOMPARE(persons->value(QStringLiteral("UYRUK")).toString(), QStringLiteral("T.C."));
        QCOMPARE(persons->value(QStringLiteral("AKTIF")).toInt(), 1);
        auto *start = f.window->personPage()->findChild<DateLineEdit *>(QStringLiteral("EdtBASLANGIC"));
        QCOMPARE(start->text(), QStringLiteral("15.03.2024"));
        // A failing post keeps the record inserting and shows the reason through the prompter.
        persons->post();
        QVERIFY(persons->isInserting());
        QVERIFY(f.lastText().contains(QStringLiteral("numarası girilmedi")));

        auto *no = f.window->personPage()->findChild<QLineEdit *>(QStringLiteral("EdtNO"));
        // NO 2 already belongs to person 2.
        no->setText(QStringLiteral("2"));
        persons->post();
        QVERIFY(persons->isInserting());
        QVERIFY(f.lastText().contains(QStringLiteral("başka bir personelde")));

        no->setText(QStringLiteral("3"));
        // The number is now free, but 30.02.2024 is not a real date.
        start->setText(QStringLiteral("30.02.2024"));
        persons->post();
        QVERIFY(persons->isInserting());
        QVERIFY(f.lastText().contains(QStringLiteral("diye bir tarih yok")));

        start->setText(QStringLiteral("01.02.2024"));
        persons->post();
        QVERIFY(!persons->isEditing());
        // A free number and a real date save the record, which becomes the third of three.
        QCOMPARE(persons->count(), 3);
        QCOMPARE(f.window->personPage()->counter()->text(), QStringLiteral("3 / 3"));
        delete f.window;
    }

    void aTypedTimeThatCannotBeReadKeepsTheRecordInEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        // Each row makes the post fail differently: an impossible date, a missing time, or 17:00,
        // the time of the pair's other record.
        QTest::newRow("no such date") << QStringLiteral("31.02.2024 08:00") << QStringLiteral("diye bir tarih yok");
        QTest::newRow("no time") << QStringLiteral("04.03.2024 ") << QStringLiteral("Saat girilmedi");
        QTest::newRow("time taken") << QStringLiteral("04.03.2024 17:00") << QStringLiteral("zaten bir hareketi var");
    }
    void aTypedTimeThatCannotBeReadKeepsTheRecordInEdit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Fixture f;
        f.open();
        f.toPasses();
        MovementEditor *editor = f.window->passPage()->editor();
        f.window->passPage()->editMovement();
        QCOMPARE(editor->state(), MovementEditor::State::Edit);
        QCOMPARE(editor->text(), QStringLiteral("04.03.2024 08:00"));
        editor->setText(typed);
        // A failed post leaves the editor open in Edit and the stored records and model unchanged.
        QVERIFY(!editor->post());
        QVERIFY(f.lastText().contains(message));
        QCOMPARE(editor->state(), MovementEditor::State::Edit);
        QVERIFY(!editor->isHidden());
        QCOMPARE(states(f.home, f.first).size(), 2);
        QCOMPARE(f.window->passPage()->grid()->pairs()->passes().movements.first().time, at(4, 8, 0));

        editor->setText(QStringLiteral("04.03.2024 08:10"));
        QVERIFY(editor->post());
        QCOMPARE(editor->state(), MovementEditor::State::Browse);
        const PersonPasses::Movement corrected = f.window->passPage()->grid()->pairs()->passes().movements.first();
        QCOMPARE(corrected.time, at(4, 8, 10));
        // The corrected movement keeps 08:10 as its time, and its hand field reads 10.
        QCOMPARE(corrected.hand, 10);
        delete f.window;
    }

    void aDraggedLeaveWaitsForItsType()
    {
        Fixture f;
        addShift(f.home);
        // Person 1 is given shift 1, which starts at 08:00.
        f.home.db().exec(QStringLiteral("UPDATE %1 SET \"MESAI1\" = 1 WHERE \"KAYITNO\" = ?")
                             .arg(table(f.home, f.home.settings().tableNames.persons())),
                         {double(f.first)});
        f.home.db().exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"Tip\") VALUES (1, 'Yıllık İzin', 5)")
                             .arg(table(f.home, QStringLiteral("Izin"))));
        // 04.03: out at 07:50, in again late at 08:20.
        addMovement(f.home, f.first, at(4, 7, 50));
        // After these changes person 1's day holds 06:00, 07:50, 08:20 and 17:00; the DELETE
        // matches only the fixture's 08:00 record.
        addMovement(f.home, f.first, at(4, 6, 0));
        f.home.db().exec(QStringLiteral("DELETE FROM %1 WHERE \"GIRIS\" = ?")
                             .arg(table(f.home, f.home.settings().tableNames.movements())),
                         {SqlValue::dateTime(at(4, 8, 0))});
        addMovement(f.home, f.first, at(4, 8, 20));
        f.open();
        f.toPasses();
        LeavePanel *leaves = f.window->passPage()->leaves();
        // Dropping movement 2, the late 08:20 entry, offers the span from the shift start at 08:00
        // to 08:20.
        Q_EMIT leaves->grid()->movementDropped(2);
        QVERIFY(leaves->isEntering());
        QCOMPARE(leaves->startEdit()->text(), QStringLiteral("04.03.2024 08:00"));
        QCOMPARE(leaves->endEdit()->text(), QStringLiteral("04.03.2024 08:20"));
        // Without a leave type, the post fails and nothing is stored.
        QVERIFY(!leaves->post());
        QVERIFY(f.lastText().contains(QStringLiteral("İzin türü seçilmedi")));
        QVERIFY(leaves->isEntering());
        QCOMPARE(leaveCount(f.home, f.first), 0);

        leaves->typeBox()->setCode(1);
        leaves->reasonEdit()->setText(QStringLiteral("Geç geldi"));
        QVERIFY(leaves->post());
        QVERIFY(!leaves->isEntering());
        QCOMPARE(leaveCount(f.home, f.first), 1);
        // Column 2 of the leave grid shows the type's name, not its code.
        QCOMPARE(leaves->grid()->model()->index(0, 2).data().toString(), QStringLiteral("Yıllık İzin"));

        // A correction that would end before it starts keeps the stored leave.
        leaves->selectLeave(0);
        leaves->editCurrent();
        QCOMPARE(leaves->typeBox()->code().toInt(), 1);
        leaves->endEdit()->setText(QStringLiteral("04.03.2024 07:00"));
        // An end at 07:00 before the 08:00 start is rejected, and the stored leave stays.
        QVERIFY(!leaves->post());
        QVERIFY(f.lastText().contains(QStringLiteral("sonra olmalı")));
        QCOMPARE(leaveCount(f.home, f.first), 1);
        leaves->endEdit()->setText(QStringLiteral("04.03.2024 09:00"));
        QVERIFY(leaves->post());
        // Editing updates the existing leave, so the count stays 1 while the end and reason
        // columns change.
        QCOMPARE(leaveCount(f.home, f.first), 1);
        QCOMPARE(leaves->grid()->model()->index(0, 1).data().toString(), QStringLiteral("04.03.2024 09:00"));
        QCOMPARE(leaves->grid()->model()->index(0, 3).data().toString(), QStringLiteral("Geç geldi"));

        f.prompter.queueAnswer(Prompter::Yes);
        leaves->selectLeave(0);
        // Removing asks for confirmation with the caption İzin Bilgileri; the queued Yes deletes
        // the leave.
        leaves->removeCurrent();
        QCOMPARE(f.prompter.records().last().caption, QStringLiteral("İzin Bilgileri"));
        QCOMPARE(f.lastText(), QStringLiteral("Bu kaydı silmek istediğinizden emin misiniz?"));
        QCOMPARE(leaveCount(f.home, f.first), 0);
        delete f.window;
    }

    // The late entry at 08:20 (shift from 08:00) gives 08:00-08:20 however the
    // leave is started: dragged with the mouse, or "İzin Ekle" by button,
    // context menu or Insert.
    void aLeaveStartsFromADragOrFromIzinEkle()
    {
        Fixture f;
        addShift(f.home);
        f.home.db().exec(QStringLiteral("UPDATE %1 SET \"MESAI1\" = 1 WHERE \"KAYITNO\" = ?")
                             .arg(table(f.home, f.home.settings().tableNames.persons())),
                         {double(f.first)});
        // Builds the same day as the previous case, 06:00, 07:50, 08:20 and 17:00, inserted in a
        // different order.
        f.home.db().exec(QStringLiteral("DELETE FROM %1 WHERE \"GIRIS\" = ?")
                             .arg(table(f.home, f.home.settings().tableNames.movements())),
                         {SqlValue::dateTime(at(4, 8, 0))});
        addMovement(f.home, f.first, at(4, 6, 0));
        addMovement(f.home, f.first, at(4, 7, 50));
        addMovement(f.home, f.first, at(4, 8, 20));
        f.open();
        f.window->resize(1100, 700);
        // The window must be shown at a real size before visualRect and the mouse events can land
        // on the right cells.
        QVERIFY(QTest::qWaitForWindowExposed(f.window));
        f.toPasses();
        PassPage *page = f.window->passPage();
        MovementGrid *grid = page->grid();
        LeavePanel *leaves = page->leaves();
        auto expectEntry = [&] {
            QVERIFY(leaves->isEntering());
            QCOMPARE(leaves->startEdit()->text(), QStringLiteral("04.03.2024 08:00"));
            QCOMPARE(leaves->endEdit()->text(), QStringLiteral("04.03.2024 08:20"));
            // Each check cancels the entry, so the next way of starting one begins from browse
            // mode.
            leaves->cancel();
        };

        // The drag starts from mouse events on the pass grid, as a clerk's.
        QByteArray carried;
        // Keeps the bytes the grid puts on the drag under its own MIME type.
        connect(grid, &MovementGrid::dragStarted, grid, [&](const QMimeData *data) {
            carried = data->data(MovementGrid::mimeType());
        });
        const QPoint from = grid->visualRect(grid->pairs()->indexOfRecord(2)).center();
        QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, from);
        // Three moves, each further than startDragDistance, make the press turn into a drag.
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(grid->viewport(), from + QPoint(step * QApplication::startDragDistance(), step * 4));
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, from + QPoint(40, 12));
        QVERIFY(!carried.isEmpty());
        // The pressed cell becomes current: record 2, the 08:20 entry.
        QCOMPARE(grid->currentRecord(), 2);
        // The drop is replayed by sending enter and drop events with the captured bytes to the
        // leave grid's viewport.
        QMimeData dropped;
        dropped.setData(MovementGrid::mimeType(), carried);
        QWidget *target = leaves->grid()->viewport();
        const QPoint spot = target->rect().center();
        QDragEnterEvent enter(spot, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(spot, Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QVERIFY(drop.isAccepted());
        expectEntry();

        QPushButton *add = leaves->addButton();
        QVERIFY(add->isVisible());
        QCOMPARE(add->text(), QStringLiteral("İzin Ekle"));
        QTest::mouseClick(add, Qt::LeftButton);
        expectEntry();
        QAction *menuAdd = leaves->grid()->findChild<QAction *>(QStringLiteral("ActIzinEkle"));
        QVERIFY(menuAdd);
        menuAdd->trigger();
        expectEntry();
        leaves->grid()->setFocus();
        QTest::keyClick(leaves->grid(), Qt::Key_Insert);
        expectEntry();
        // Down at the end of the (empty) leave grid, as in any grid of records.
        QTest::keyClick(leaves->grid(), Qt::Key_Down);
        expectEntry();

        // Another cell: Insert offers what a drag of that cell would.
        grid->setCurrentIndex(grid->pairs()->index(0, MovementPairModel::Giris));
        Q_EMIT leaves->grid()->movementDropped(0);
        const bool spanned = leaves->isEntering();
        const QString dragStart = leaves->startEdit()->text();
        const QString dragEnd = leaves->endEdit()->text();
        leaves->cancel();
        QTest::keyClick(leaves->grid(), Qt::Key_Insert);
        QVERIFY(leaves->isEntering());
        // Without a span for the cell, the pair's own times.
        QCOMPARE(leaves->startEdit()->text(), spanned ? dragStart : QStringLiteral("04.03.2024 06:00"));
        QCOMPARE(leaves->endEdit()->text(), spanned ? dragEnd : QStringLiteral("04.03.2024 07:50"));
        QCOMPARE(leaveCount(f.home, f.first), 0);
        delete f.window;
    }

    void downMovesThroughTheLeavesAndStartsANewOneAfterTheLast()
    {
        Fixture f;
        addLeave(f.home, f.first, at(5, 8, 0), at(5, 12, 0));
        addLeave(f.home, f.first, at(6, 8, 0), at(6, 12, 0));
        f.open();
        f.toPasses();
        LeavePanel *leaves = f.window->passPage()->leaves();
        QCOMPARE(leaves->grid()->model()->rowCount(), 2);
        leaves->selectLeave(0);
        // Down moves from the first leave to the second without starting an entry.
        QTest::keyClick(leaves->grid(), Qt::Key_Down);
        QCOMPARE(leaves->grid()->currentIndex().row(), 1);
        QVERIFY(!leaves->isEntering());
        // Down on the last leave starts a new entry, and cancelling it stores nothing.
        QTest::keyClick(leaves->grid(), Qt::Key_Down);
        QVERIFY(leaves->isEntering());
        leaves->cancel();
        QCOMPARE(leaveCount(f.home, f.first), 2);
        delete f.window;
    }

    // Alt+E has one owner: the pass tab opens at the first press.
    void altEOpensThePassTabAtOnce()
    {
        Fixture f;
        f.open();
        // The shortcut needs the window active before the key is sent.
        QVERIFY(QTest::qWaitForWindowActive(f.window));
        QCOMPARE(f.window->pages()->currentIndex(), int(TFrmPersonel::General));
        QTest::keyClick(f.window, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(f.window->pages()->currentIndex(), int(TFrmPersonel::Passes));
        delete f.window;
    }

    void cancellingThePersonSearchCancelsTheEarningsInsert()
    {
        Fixture f;
        f.open();
        f.window->pages()->setCurrentIndex(TFrmPersonel::Earnings);
        EarningsRecordSource *earnings = f.window->earningsPage()->source();
        // With no choice, the person search counts as cancelled, so insert ends without a row.
        f.choice.reset();
        earnings->insert();
        QVERIFY(!earnings->isEditing());
        QCOMPARE(earnings->model()->rowCount(), 0);

        // Choosing NO 2 with person 2's key lets the insert go on.
        f.choice = ChosenPerson{2, f.second};
        earnings->insert();
        QVERIFY(earnings->isInserting());
        earnings->post();
        QCOMPARE(earnings->model()->rowCount(), 1);
        EarningsPage *page = f.window->earningsPage();
        // The new row shows the chosen person's number and name, the clock's today, and the
        // default type Prim (Kazanç).
        QCOMPARE(page->cellText(0, QStringLiteral("KAYITNO")), QStringLiteral("2"));
        QCOMPARE(page->cellText(0, QStringLiteral("AUTO")), QStringLiteral("Şükrü Veli"));
        QCOMPARE(page->cellText(0, QStringLiteral("TARIH")), QStringLiteral("15.03.2024"));
        QCOMPARE(page->cellText(0, QStringLiteral("TUR")), QStringLiteral("Prim (Kazanç)"));

        // "Ara" for a person without rows says so.
        f.choice = ChosenPerson{1, f.first};
        // Runs the find action kept by the binder; person 1 has no earnings rows, so it reports
        // that none were found.
        f.find();
        QCOMPARE(f.prompter.records().last().caption, QStringLiteral("Arama"));
        QCOMPARE(f.lastText(), QStringLiteral("Personele ait Kazanç/Kesinti kaydı bulunamadı."));
        delete f.window;
    }

    void theFaultySearchStopsAtTheLongPairThenSaysItIsDone()
    {
        Fixture f;
        // Settings row 1 gives the options and the inside-time bounds, and every person is then
        // linked to it through AYAR.
        f.home.db().exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"Secenekler\", \"IcerdeMin\", \"IcerdeMax\") "
                                        "VALUES (1, 'Genel', 64, '1899-12-30 07:00:00', '1899-12-30 10:00:00')")
                             .arg(table(f.home, QStringLiteral("Ayarlar"))));
        f.home.db().exec(QStringLiteral("UPDATE %1 SET \"AYAR\" = 1").arg(table(f.home, f.home.settings().tableNames.persons())));
        addMovement(f.home, f.second, at(6, 8, 0));
        addMovement(f.home, f.second, at(6, 20, 0));
        f.open();
        f.toPasses();
        // The search passes over person 1's 08:00 to 17:00 pair and stops on person 2's 08:00 to
        // 20:00 pair, current record 1, without showing a message.
        f.window->runPassCommand(Command::FindFaulty);
        QCOMPARE(f.window->persons()->currentKey(), f.second);
        QCOMPARE(f.window->passPage()->grid()->currentRecord(), 1);
        QVERIFY(f.prompter.records().isEmpty());
        // Found again until it is given a state.
        f.window->runPassCommand(Command::FindFaulty);
        QCOMPARE(f.window->passPage()->grid()->currentRecord(), 1);
        // Once the pair is approved, the search finds nothing more and says it is done, and the
        // strip is back on March.
        f.window->runPassCommand(Command::ApproveOvertime);
        f.window->runPassCommand(Command::FindFaulty);
        QCOMPARE(f.lastText(), QStringLiteral("\"Hatalı kayıt\" arama işlemi tamamlandı.."));
        QCOMPARE(f.window->passPage()->strip()->month(), 3);
        delete f.window;
    }

    void everyPageCanBeLookedAt()
    {
        // The pictures are saved only when VESK_SHOT_DIR is set; the checks always run.
        const QString folder = qEnvironmentVariable("VESK_SHOT_DIR");
        Fixture f;
        addShift(f.home);
        f.home.db().exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\") VALUES (1, 'Merkez')")
                             .arg(table(f.home, QStringLiteral("Takvim"))));
        // Calendar 1 has three days: 08.03 of type 2, 10.03 of type 3, and 12.03 of type 1 with
        // group 0.
        f.home.db().exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Gun\", \"Tip\", \"Grup\") VALUES (1, '2024-03-08', 2, 0), "
                                        "(1, '2024-03-10', 3, 0), (1, '2024-03-12', 1, 1)")
                             .arg(table(f.home, QStringLiteral("Takgun"))));
        f.home.db().exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"Tip\") VALUES (1, 'Yıllık İzin', 5)")
                             .arg(table(f.home, QStringLiteral("Izin"))));
        f.home.db().exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"BirGunSaat\") VALUES (1, 'Genel', '07:30:00')")
                             .arg(table(f.home, QStringLiteral("Ayarlar"))));
        // Person 1 gets calendar 1, shift 1, settings row 1 and Aylik 300000000, which the page
        // shows as 30.000,00 a month.
        f.home.db().exec(QStringLiteral("UPDATE %1 SET \"CALISMA\" = 1, \"MESAI1\" = 1, \"AYAR\" = 1, \"Aylik\" = 300000000 WHERE \"KAYITNO\" = ?")
                             .arg(table(f.home, f.home.settings().tableNames.persons())),
                         {double(f.first)});
        // Approved pairs, leave and one earnings row for each person give every tab something to
        // draw.
        addMovement(f.home, f.first, at(5, 8, 5), 1);
        addMovement(f.home, f.first, at(5, 19, 0), 1);
        addLeave(f.home, f.first, at(6, 8, 0), at(6, 12, 0));
        f.home.db().exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"TARIH\", \"TUTAR\", \"TUR\", \"ACIKLAMA\") "
                                        "VALUES (?, '2024-03-10', 12500000, 10, 'Mart primi'), "
                                        "(?, '2024-03-12', 2500000, 20, 'Avans')")
                             .arg(table(f.home, QStringLiteral("Ekucret"))),
                         {double(f.first), double(f.second)});
        f.open();
        f.window->persons()->refresh();
        // 30.000,00 a month over days of 7:30.
        QVERIFY(f.window->personPage()->dailyWage()->text().startsWith(QStringLiteral("1.000,00 ")));
        // 30.000,00 over 30 days gives 1.000,00 a day, and 1.000,00 over 7.5 hours gives 133,33 an
        // hour.
        QVERIFY(f.window->personPage()->hourlyWage()->text().startsWith(QStringLiteral("133,33 ")));
        f.window->pages()->setCurrentIndex(TFrmPersonel::Passes);
        CalendarStrip *strip = f.window->passPage()->strip();
        QCOMPARE(strip->month(), 3);
        QVERIFY(strip->planner()->isEnabled());
        QCOMPARE(strip->planner()->colourOf(QDate(2024, 3, 8)), CalendarStrip::contractualColour());
        QCOMPARE(strip->planner()->colourOf(QDate(2024, 3, 10)), CalendarStrip::restDayColour());
        QCOMPARE(strip->planner()->hintOf(QDate(2024, 3, 12)),
                 QStringLiteral("12.03.2024\r\n Çalışma Günü: Gruptan Al\r\n Çalışma Grubu: Gündüz"));
        // Three months back from March 2024 is December 2023; stepping forward three months
        // returns to March.
        strip->step(-3);
        QCOMPARE(strip->year(), 2023);
        QCOMPARE(strip->month(), 12);
        strip->step(3);
        // The second person has no calendar: the strip greys out.
        f.window->persons()->next();
        QVERIFY(!strip->planner()->isEnabled());
        f.window->persons()->first();
        f.window->pages()->setCurrentIndex(TFrmPersonel::General);
        // Each tab must draw to a picture that is not null, whether it is saved or not.
        for (int page : {int(TFrmPersonel::General), int(TFrmPersonel::Passes), int(TFrmPersonel::Earnings)}) {
            f.window->pages()->setCurrentIndex(page);
            const QImage picture = f.window->grab().toImage();
            QVERIFY(!picture.isNull());
            if (!folder.isEmpty())
                picture.save(folder + QStringLiteral("/personel-%1.png").arg(page));
        }
        delete f.window;
    }
};

QTEST_MAIN(TFrmPersonelTest)
#include "TFrmPersonelTest.moc"
