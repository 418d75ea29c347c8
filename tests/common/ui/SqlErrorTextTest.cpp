#include "common/ui/SqlErrorText.h"

#include <QSqlError>
#include <QTest>

class SqlErrorTextTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void constraintFailuresReadInTurkish_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number") << QStringLiteral("UNIQUE constraint failed: Departman.No")
                                << QStringLiteral("Bu numara kullanılıyor...");
        QTest::newRow("upper-case number") << QStringLiteral("UNIQUE constraint failed: Personel.NO")
                                           << QStringLiteral("Bu numara kullanılıyor...");
        QTest::newRow("other field") << QStringLiteral("UNIQUE constraint failed: Personel.SICILNO, Personel.NO")
                                     << QStringLiteral("'SICILNO' değeri başka bir kayıtta kullanılıyor; farklı bir değer girin.");
        QTest::newRow("not null") << QStringLiteral("NOT NULL constraint failed: Mesai.Ad")
                                  << QStringLiteral("'Ad' sahası boş olamaz.");
        QTest::newRow("foreign key") << QStringLiteral("FOREIGN KEY constraint failed")
                                     << QStringLiteral("Bu kayıt başka kayıtlarda kullanılıyor; önce onları değiştirin.");
        QTest::newRow("check") << QStringLiteral("CHECK constraint failed: Tutar > 0")
                               << QStringLiteral("Girilen değer bu sahada kabul edilmiyor; değeri düzeltin.");
        QTest::newRow("anything else stays") << QStringLiteral("database is locked") << QStringLiteral("database is locked");
    }

    void constraintFailuresReadInTurkish()
    {
        QFETCH(QString, database);
        QFETCH(QString, shown);
        QCOMPARE(SqlErrorText::forUser(database), shown);
        QCOMPARE(SqlErrorText::forUser(QSqlError(QStringLiteral("driver"), database, QSqlError::StatementError)), shown);
    }
};

QTEST_MAIN(SqlErrorTextTest)
#include "SqlErrorTextTest.moc"
