#include "support/TestServer.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace TestServer {

namespace {
QAtomicInt g_counter;

QString clusterUrl()
{
    const QString state = qEnvironmentVariable("VESK_TEST_CLUSTER");
    QFile file(state + QStringLiteral("/url"));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QString(u"VESK_TEST_CLUSTER is set but the test cluster is not running (no "_s
                                         + file.fileName() + u"); start it with scripts/pg-test-cluster.sh start "_s + state)
                                     .toStdString());
    return QString::fromUtf8(file.readAll()).trimmed();
}

// Runs one statement on the cluster's maintenance database.
void administer(const QString &sql)
{
    const QUrl url(clusterUrl());
    const QString name = QStringLiteral("vesk-test-admin-%1").arg(g_counter.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(url.host());
        db.setPort(url.port(5432));
        db.setUserName(url.userName());
        db.setDatabaseName(url.path().mid(1));
        if (!db.open())
            throw std::runtime_error(
                QString(u"cannot reach the test cluster at "_s + url.toString() + u": "_s + db.lastError().text()).toStdString());
        QSqlQuery q(db);
        if (!q.exec(sql))
            throw std::runtime_error(QString(sql + u": "_s + q.lastError().text()).toStdString());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
} // namespace

bool enabled()
{
    return !qEnvironmentVariableIsEmpty("VESK_TEST_CLUSTER");
}

QString createDatabase()
{
    const QString name = QStringLiteral("vesk_%1_%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(g_counter.fetchAndAddRelaxed(1));
    administer(QStringLiteral("CREATE DATABASE %1").arg(name));
    QUrl url(clusterUrl());
    url.setPath(QLatin1Char('/') + name);
    return url.toString();
}

void dropDatabase(const QString &address)
{
    const QString name = QUrl(address).path().mid(1);
    if (!name.isEmpty())
        administer(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(name));
}

} // namespace TestServer
