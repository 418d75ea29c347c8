/*
 * Exercises the TFrmCihaz device grid over the cihaz table through a RecordNavigator on a toolbar,
 * pressing Insert, Post and Delete as a user would. Fixture owns everything a test needs, and open
 * must be called before any other member, because press, value and set all go through the window's
 * record source and model. Values are read and written on the model row that the record source
 * reports as current. rows counts what is actually stored, so a refused Post shows up as an
 * unchanged count while the record source stays in insert mode.
 */
#include "common/Prompter.h"
#include "common/ui/RecordNavigator.h"
#include "punch/ui/DeviceRecordSource.h"
#include "punch/ui/TFrmCihaz.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QAction>
#include <QHeaderView>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>

namespace {
using B = RecordNavigator::Button;

// Members are built in declaration order and destroyed in reverse. The prompter and bar exist
// before the navigator that takes them, and the window, declared last, is destroyed first.
struct Fixture
{
    TempHome home;
    ScriptedPrompter prompter;
    QToolBar bar;
    RecordNavigator navigator{&bar, prompter};
    std::unique_ptr<TFrmCihaz> window;

    void open()
    {
        window = std::make_unique<TFrmCihaz>(home.db(), prompter);
        // Binding ties the navigator's actions to this window's record source; the navigator has
        // nothing to act on until then.
        navigator.bind(window.get(), window->recordSource());
    }
    void press(B b)
    {
        // Refreshes which actions apply to the current record before triggering the requested one.
        navigator.updateState();
        navigator.action(b)->trigger();
    }
    QVariant value(const QString &field)
    {
        QSqlTableModel *m = window->model();
        return m->data(m->index(window->recordSource()->currentRow(), m->fieldIndex(field)));
    }
    void set(const QString &field, const QVariant &v)
    {
        QSqlTableModel *m = window->model();
        m->setData(m->index(window->recordSource()->currentRow(), m->fieldIndex(field)), v);
    }
    // Counts rows with SQL instead of through the model, so an edit still pending in the model is
    // not counted.
    int rows() { return home.db().scalar(QStringLiteral("SELECT count(*) FROM kok.cihaz")).toInt(); }
};
} // namespace

class TFrmCihazTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theGridShowsTheColumnsInOrder()
    {
        Fixture f;
        f.open();
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Cihaz Tanımları"));
        QStringList shown;
        QHeaderView *header = f.window->grid()->horizontalHeader();
        // Walks the visual positions and maps each one to its logical column, so the list follows
        // the on-screen order and skips hidden columns.
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            if (!header->isSectionHidden(logical))
                shown.append(f.window->model()->headerData(logical, Qt::Horizontal).toString());
        }
        QCOMPARE(shown, (QStringList{QStringLiteral("Aktif"), QStringLiteral("No"), QStringLiteral("İsim"),
                                     QStringLiteral("Yönetim"), QStringLiteral("MODEL"), QStringLiteral("Tür"),
                                     QStringLiteral("Cihaz No"), QStringLiteral("Yön"),
                                     QStringLiteral("Haberleşme Türü"), QStringLiteral("IP"), QStringLiteral("Port"),
                                     QStringLiteral("Seri Port"), QStringLiteral("Seri Hız")}));
    }

    void aRowWithoutNoOrWithATakenNoIsRefusedAndStaysInEdit()
    {
        Fixture f;
        f.open();
        // Insert fills the new row with defaults before anything is typed. NO stays empty, and the
        // first Post refuses it for that reason.
        f.press(B::Insert);
        QCOMPARE(f.value(QStringLiteral("HABERLESME")).toString(), QStringLiteral("Ethernet"));
        QCOMPARE(f.value(QStringLiteral("IP")).toString(), QStringLiteral("192.168.1.1"));
        QCOMPARE(f.value(QStringLiteral("PORT")).toInt(), 4370);
        QCOMPARE(f.value(QStringLiteral("COM")).toString(), QStringLiteral("COM 1"));
        QCOMPARE(f.value(QStringLiteral("BAUDRATE")).toInt(), 115200);
        QCOMPARE(f.value(QStringLiteral("SECILI")).toString(), QStringLiteral("EVET"));
        QCOMPARE(f.value(QStringLiteral("MODEL")).toString(), QStringLiteral("Standart"));
        f.press(B::Post);
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("\"No\" alanı boş bırakılamaz.")});
        QVERIFY(f.window->recordSource()->isInserting());
        QCOMPARE(f.rows(), 0);

        f.set(QStringLiteral("NO"), 1);
        f.set(QStringLiteral("TUR"), QStringLiteral("VESK"));
        f.press(B::Post);
        // After an accepted Post the record source leaves edit mode entirely, not just insert
        // mode.
        QVERIFY(!f.window->recordSource()->isEditing());
        QCOMPARE(f.rows(), 1);

        // Clearing the recorded messages leaves only the duplicate-number refusal for the next
        // comparison.
        f.prompter.clear();
        f.press(B::Insert);
        f.set(QStringLiteral("NO"), 1);
        f.set(QStringLiteral("TUR"), QStringLiteral("VESK"));
        f.press(B::Post);
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("\"No\" alanında 1 değeri başka bir kayıtta var.")});
        QVERIFY(f.window->recordSource()->isInserting());
        QCOMPARE(f.rows(), 1);
    }

    void settingsNoTerminalCanWorkWithAreRefusedAndTheRowStaysInEdit()
    {
        struct Case
        {
            const char *field;
            QVariant value;
            QString message;
        };
        // Each case breaks one field of an otherwise valid row: a port of 70000 (above 65535), an
        // IP with a part of 300, or a TUR cleared right after it was set.
        const Case cases[] = {
            {"PORT", 70000, QStringLiteral("\"Port\" alanı 1 ile 65535 arasında olmalı (yazılan: 70000).")},
            {"IP", QStringLiteral("192.168.1.300"),
             QStringLiteral("\"IP\" alanındaki \"192.168.1.300\" geçerli bir IP adresi değil; dört sayı noktayla "
                            "yazılır, örneğin 192.168.1.20.")},
            {"TUR", QVariant(), QStringLiteral("\"Tür\" alanı boş bırakılamaz.")},
        };
        // A fresh Fixture per case stops the row one case saves from turning the next case's NO 7
        // into a duplicate.
        for (const Case &c : cases) {
            Fixture f;
            f.open();
            f.press(B::Insert);
            f.set(QStringLiteral("NO"), 7);
            f.set(QStringLiteral("TUR"), QStringLiteral("YEMEKHANE"));
            f.set(QString::fromLatin1(c.field), c.value);
            f.press(B::Post);
            QCOMPARE(f.prompter.texts(), QStringList{c.message});
            QVERIFY2(f.window->recordSource()->isInserting(), c.field);
            QCOMPARE(f.rows(), 0);
            // Put right, the same row is saved.
            f.set(QStringLiteral("PORT"), 4370);
            f.set(QStringLiteral("IP"), QStringLiteral("192.168.1.20"));
            f.set(QStringLiteral("TUR"), QStringLiteral("YEMEKHANE"));
            f.press(B::Post);
            QVERIFY2(!f.window->recordSource()->isEditing(), c.field);
            QCOMPARE(f.rows(), 1);
        }
    }

    void aNewRowCopiesASerialDeviceAndTheModelSetsThePort()
    {
        Fixture f;
        // An existing serial device. Its communication type, serial port and speed show up as the
        // defaults of the next new row in place of the Ethernet ones.
        f.home.db().exec(QStringLiteral("INSERT INTO kok.cihaz (NO, HABERLESME, COM, BAUDRATE, PORT, IP) "
                                        "VALUES (3, 'RS232', 'COM 3', 9600, 4370, '10.0.0.3')"));
        f.open();
        f.press(B::Insert);
        QCOMPARE(f.value(QStringLiteral("HABERLESME")).toString(), QStringLiteral("RS232"));
        QCOMPARE(f.value(QStringLiteral("COM")).toString(), QStringLiteral("COM 3"));
        QCOMPARE(f.value(QStringLiteral("BAUDRATE")).toInt(), 9600);
        f.set(QStringLiteral("NO"), 4);
        f.set(QStringLiteral("TUR"), QStringLiteral("VESK"));
        f.set(QStringLiteral("MODEL"), QStringLiteral("Visio"));
        f.set(QStringLiteral("PORT"), 1234);
        f.press(B::Post);
        // The port typed as 1234 is stored as 5005, so the MODEL chosen above decides the port on
        // save.
        QCOMPARE(f.home.db().scalar(QStringLiteral("SELECT PORT FROM kok.cihaz WHERE NO = 4")).toInt(), 5005);
    }

    void deletingAsksFirst()
    {
        Fixture f;
        f.home.db().exec(QStringLiteral("INSERT INTO kok.cihaz (NO) VALUES (3)"));
        f.open();
        // No is queued first, so the deletion question is declined.
        f.prompter.queueAnswer(Prompter::No);
        f.press(B::Delete);
        // Exactly one prompt, the deletion question, was shown, and the row is still stored.
        QCOMPARE(f.prompter.records().size(), 1);
        QCOMPARE(f.prompter.records()[0].caption, QStringLiteral("Silme"));
        QCOMPARE(f.prompter.records()[0].text, QStringLiteral("Kayıt Silinsin mi?"));
        QCOMPARE(f.rows(), 1);
    }
};

QTEST_MAIN(TFrmCihazTest)
#include "TFrmCihazTest.moc"
