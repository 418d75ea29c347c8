/*
 * Reads, writes and locates a site's PostgreSQL address. parse accepts only a postgresql or
 * postgres URL with no password, a host and a one-segment database name, and takes 5432 when no
 * port is given. toString writes the address back with the port always shown. forRootFile tries
 * VESK_SERVER first, then the settings file one folder above the root file.
 */
#include "store/ServerAddress.h"

#include "common/VeskError.h"
#include "settings/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
[[noreturn]] void refuse(const QString &text, const QString &why)
{
    throw VeskError(QStringLiteral("Sunucu adresi kullanılamıyor: %1 (%2). Biçim: postgresql://kullanıcı@sunucu:5432/veritabanı")
                        .arg(text, why));
}
} // namespace

QString ServerAddress::toString() const
{
    if (isEmpty())
        return {};
    QString text = QStringLiteral("postgresql://");
    if (!user.isEmpty())
        text += user + QLatin1Char('@');
    return text + host + QLatin1Char(':') + QString::number(port) + QLatin1Char('/') + database;
}

ServerAddress ServerAddress::parse(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // StrictMode rejects malformed text instead of correcting it.
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        refuse(trimmed, url.errorString());
    if (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres"))
        refuse(trimmed, QStringLiteral("adres postgresql:// ile başlamalı"));
    if (!url.password().isEmpty())
        refuse(trimmed, QStringLiteral("parola adrese yazılmaz; ~/.pgpass dosyasını ya da PGPASSWORD ortam değişkenini kullanın"));
    ServerAddress a;
    a.user = url.userName();
    a.host = url.host();
    a.port = url.port(5432);
    // mid(1) drops the leading '/'; a path such as '/a/b' leaves 'a/b', which is refused below.
    a.database = url.path().mid(1);
    if (a.host.isEmpty())
        refuse(trimmed, QStringLiteral("sunucu adı yok"));
    if (a.database.isEmpty() || a.database.contains(QLatin1Char('/')))
        refuse(trimmed, QStringLiteral("veritabanı adı yok"));
    return a;
}

ServerAddress ServerAddress::forRootFile(const QString &rootFile)
{
    // Copies of the root file (a backup being checked or restored) are always local files.
    if (QFileInfo(rootFile).fileName().compare(QLatin1String("VelmoraVESKKok.db"), Qt::CaseInsensitive) != 0)
        return {};
    // A set but malformed variable throws rather than falling back to the settings file.
    const QByteArray fromEnvironment = qgetenv("VESK_SERVER");
    if (!fromEnvironment.isEmpty())
        return parse(QString::fromUtf8(fromEnvironment));
    // The root file sits in Veri/ of the home; the main settings file in the home.
    QDir home = QFileInfo(rootFile).absoluteDir();
    // cdUp fails when the root file's folder is the file system root; the local files are used
    // then.
    if (!home.cdUp())
        return {};
    const QString settingsFile = home.filePath(QStringLiteral("VelmoraVESK.ini"));
    if (!QFileInfo::exists(settingsFile))
        return {};
    return parse(IniFile::load(settingsFile).value(settingsSection(), settingsKey()));
}
