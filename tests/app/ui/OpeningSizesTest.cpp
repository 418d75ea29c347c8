#include "app/ui/TFrmAna.h"
#include "common/Clock.h"
#include "definitions/ui/TFrmPersonel.h"
#include "common/Prompter.h"
#include "settings/ProgramSettings.h"
#include "support/CliRunner.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Fields whose text is cut off: a line edit narrower than its text, a
// drop-down narrower than its current item. Free-text fields longer than
// any field (an address) scroll by design and are left out by their length.
QStringList clippedFields(QWidget *window)
{
    QStringList clipped;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (!edit->isVisible() || edit->text().isEmpty() || edit->maxLength() > 40
            || qobject_cast<QComboBox *>(edit->parentWidget()))
            continue;
        const int room = edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right() - 4;
        if (edit->fontMetrics().horizontalAdvance(edit->text()) > room)
            clipped.append(QStringLiteral("%1 \"%2\"").arg(edit->objectName(), edit->text()));
    }
    for (QComboBox *box : window->findChildren<QComboBox *>()) {
        if (!box->isVisible() || box->currentText().isEmpty())
            continue;
        if (box->width() < box->minimumSizeHint().width()
            && box->fontMetrics().horizontalAdvance(box->currentText()) + 30 > box->width())
            clipped.append(QStringLiteral("%1 \"%2\"").arg(box->objectName(), box->currentText()));
    }
    return clipped;
}

// Grid columns whose header is cut off.
QStringList clippedHeaders(QWidget *window)
{
    QStringList clipped;
    for (QTableView *grid : window->findChildren<QTableView *>()) {
        if (!grid->isVisible() || !grid->model())
            continue;
        QHeaderView *header = grid->horizontalHeader();
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) == 0)
                continue;
            const QString text = grid->model()->headerData(c, Qt::Horizontal).toString();
            if (text.isEmpty())
                continue;
            if (header->fontMetrics().horizontalAdvance(text) + 8 > header->sectionSize(c))
                clipped.append(QStringLiteral("%1:%2").arg(grid->objectName(), text));
        }
    }
    return clipped;
}

} // namespace

// Every window as a clerk first sees it, in the main window at 1280×800 over
// a demo site: it opens at a size that shows its content, and its fields
// and column headings are not cut off. With VESK_SHOT_DIR set, each is saved
// as a picture to look at.
class OpeningSizesTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const CliResult demo = runCli({QStringLiteral("demo"), QStringLiteral("--home"), m_dir.path(),
                                       QStringLiteral("--persons"), QStringLiteral("40"), QStringLiteral("--from"),
                                       QStringLiteral("2024-03-01"), QStringLiteral("--to"), QStringLiteral("2024-03-31")});
        QVERIFY2(demo.exitCode == 0, qPrintable(demo.err));
    }

    void everyWindowOpensShowingItsContent_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("report");
        // What the clerk does next in the window: "ara" the search, "sec" the person selection.
        QTest::addColumn<QString>("then");
        QTest::newRow("personel") << int(CommandId::PersonelTanimlari) << -1 << QString();
        QTest::newRow("personel-arama") << int(CommandId::PersonelTanimlari) << -1 << QStringLiteral("ara");
        QTest::newRow("tanimlar") << int(CommandId::GenelTanimlar) << -1 << QString();
        QTest::newRow("cihazlar") << int(CommandId::Cihazlar) << -1 << QString();
        QTest::newRow("gecis-tanimlari") << int(CommandId::TerminalPersonel) << -1 << QString();
        QTest::newRow("cihaz-islemleri") << int(CommandId::StandartCihazlar) << -1 << QString();
        QTest::newRow("yemekhane") << int(CommandId::Yemekhane) << -1 << QString();
        QTest::newRow("toplu-islemler") << int(CommandId::TopluIslemler) << -1 << QString();
        QTest::newRow("rapor-0") << int(CommandId::Report) << 0 << QString();
        QTest::newRow("rapor-0-secim") << int(CommandId::Report) << 0 << QStringLiteral("sec");
    }

    void everyWindowOpensShowingItsContent()
    {
        QFETCH(int, command);
        QFETCH(int, report);
        QFETCH(QString, then);
        FixedClock clock(Moment::fromDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(m_dir.path()), clock);
        ScriptedPrompter prompter;
        TFrmAna main(settings, prompter, clock);
        main.resize(1280, 800);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));

        // A modal window is looked at while it runs, then closed.
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        QStringList problems;
        bool modal = false;
        QTimer watch;
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            watch.stop();
            modal = true;
            problems = lookAt(dialog, dialog, tag);
            dialog->reject();
        });
        if (then.isEmpty())
            watch.start(50);
        main.runCommand({CommandId(command), report});
        if (!then.isEmpty()) {
            QMdiSubWindow *sub = main.mdiArea()->activeSubWindow();
            QVERIFY(sub);
            watch.start(50);
            if (then == QLatin1String("ara")) {
                // The window's own find command, as the tool bar's "Ara" runs it.
                qobject_cast<TFrmPersonel *>(sub->widget())->findCommand()();
            } else {
                sub->widget()->findChild<QCheckBox *>(QStringLiteral("CbFiltre"))->setChecked(true);
                sub->widget()->findChild<QPushButton *>(QStringLiteral("BtnSec"))->click();
            }
            QVERIFY(modal);
        }
        if (!modal) {
            watch.stop();
            QMdiSubWindow *sub = main.mdiArea()->activeSubWindow();
            QVERIFY(sub);
            problems = lookAt(sub->widget(), &main, tag);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        main.closeAllChildWindows();
    }

private:
    // Every page of the window (each tab of each tab bar in turn): what a
    // clerk would find cut off; with VESK_SHOT_DIR each page as a picture of `shown`.
    static QStringList lookAt(QWidget *window, QWidget *shown, const QString &tag)
    {
        QStringList problems;
        const auto page = [&](const QString &name) {
            QApplication::processEvents();
            if (window->width() < window->minimumSizeHint().width() || window->height() < window->minimumSizeHint().height())
                problems.append(QStringLiteral("%1: opens at %2×%3, smaller than its content's least %4×%5")
                                    .arg(name)
                                    .arg(window->width())
                                    .arg(window->height())
                                    .arg(window->minimumSizeHint().width())
                                    .arg(window->minimumSizeHint().height()));
            for (const QString &field : clippedFields(window) + clippedHeaders(window))
                problems.append(name + QStringLiteral(": ") + field);
            const QString folder = qEnvironmentVariable("VESK_SHOT_DIR");
            if (!folder.isEmpty())
                shown->grab().save(QStringLiteral("%1/acilis-%2.png").arg(folder, name));
        };
        page(tag);
        const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
        for (qsizetype t = 0; t < tabs.size(); ++t) {
            QTabWidget *bar = tabs.at(t);
            if (!bar->isVisible())
                continue;
            const int first = bar->currentIndex();
            for (int i = 0; i < bar->count(); ++i) {
                if (i == first || !bar->isTabEnabled(i))
                    continue;
                bar->setCurrentIndex(i);
                page(QStringLiteral("%1-%2-%3").arg(tag).arg(t).arg(i));
            }
            bar->setCurrentIndex(first);
        }
        return problems;
    }

    QTemporaryDir m_dir;
};

QTEST_MAIN(OpeningSizesTest)
#include "OpeningSizesTest.moc"
