#include "common/ui/FileDialogFolder.h"
#include "common/ui/QtTurkishTexts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

// Qt's own dialogs speak Turkish and open in the site's folder.
class QtTurkishTextsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void standardButtonsReadInTurkish()
    {
        QDialogButtonBox before(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
        QCOMPARE(before.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
        QVERIFY(QtTurkishTexts::install(*qApp));
        QDialogButtonBox after(QDialogButtonBox::Cancel | QDialogButtonBox::Open | QDialogButtonBox::Save);
        QCOMPARE(after.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), QStringLiteral("İptal"));
        QCOMPARE(after.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')), QStringLiteral("Aç"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Arama konumu:"));
    }

    void fileDialogsStartInTheSiteFolder_data()
    {
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("start");
        QTest::newRow("nothing proposed") << QString() << QStringLiteral("/srv/vesk");
        QTest::newRow("a bare name") << QStringLiteral("TOPLAM RAPOR") << QStringLiteral("/srv/vesk/TOPLAM RAPOR");
        QTest::newRow("a folder of its own") << QStringLiteral("/tmp/rapor.pdf") << QStringLiteral("/tmp/rapor.pdf");
    }

    void fileDialogsStartInTheSiteFolder()
    {
        QFETCH(QString, proposed);
        QFETCH(QString, start);
        FileDialogFolder::setSiteFolder(QStringLiteral("/srv/vesk"));
        QCOMPARE(FileDialogFolder::startPath(proposed), start);
        FileDialogFolder::setSiteFolder(QString());
        QCOMPARE(FileDialogFolder::startPath(proposed), proposed);
    }
};

QTEST_MAIN(QtTurkishTextsTest)
#include "QtTurkishTextsTest.moc"
