#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "settings/IniFile.h"
#include "store/ServerAddress.h"
#include "store/ServerConnectionCheck.h"

namespace {
using Outcome = ServerConnectionCheck::Outcome;

int runServer(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Sitenin tablolarının durduğu PostgreSQL sunucusunu gösterir, sınar ya da değiştirir."));
    parser.addOption(QCommandLineOption(QStringLiteral("address"),
                                        QStringLiteral("Yeni sunucu adresi (postgresql://kullanıcı@sunucu:5432/veritabanı); "
                                                       "boş: bu bilgisayardaki dosyalar."),
                                        QStringLiteral("ADRES")));
    parser.addOption(QCommandLineOption(QStringLiteral("check"), QStringLiteral("Bağlantıyı ve tabloları sınar.")));
    CliHome::process(parser, arguments);
    const ProgramSettings settings = CliHome::load(parser);

    if (parser.isSet(QStringLiteral("address"))) {
        const QString text = parser.value(QStringLiteral("address")).trimmed();
        if (!text.isEmpty()) {
            // A site is pointed only at a server that answers; its tables may still be missing.
            const ServerConnectionCheck check = ServerConnectionCheck::run(text, settings.tableNames);
            if (check.outcome != Outcome::Ready && check.outcome != Outcome::NoTables
                && check.outcome != Outcome::OlderTables) {
                io.err << "vesk-cli server: " << check.message << "\nAyarlar değişmedi.\n";
                return check.outcome == Outcome::BadAddress ? CliExit::BadArguments : CliExit::Failure;
            }
        }
        IniFile ini = IniFile::load(settings.folder.mainSettingsFile());
        ini.setValue(ServerAddress::settingsSection(), ServerAddress::settingsKey(), text);
        ini.save(settings.folder.mainSettingsFile());
        io.out << (text.isEmpty() ? QStringLiteral("Tablolar bu bilgisayardaki dosyalarda.")
                                  : QStringLiteral("Sunucu adresi yazıldı: %1").arg(text))
               << '\n';
        if (!text.isEmpty())
            io.out << "Tabloları oluşturmak ya da güncellemek için: vesk-cli init --home " << settings.folder.path() << '\n';
        return CliExit::Ok;
    }

    const ServerAddress current = ServerAddress::forRootFile(settings.rootFile());
    if (current.isEmpty()) {
        io.out << "Tablolar bu bilgisayardaki dosyalarda.\n";
        return parser.isSet(QStringLiteral("check")) ? CliExit::NothingToDo : CliExit::Ok;
    }
    io.out << current.toString() << (qEnvironmentVariableIsEmpty("VESK_SERVER") ? "" : " (VESK_SERVER)") << '\n';
    if (!parser.isSet(QStringLiteral("check")))
        return CliExit::Ok;
    const ServerConnectionCheck check = ServerConnectionCheck::run(current.toString(), settings.tableNames);
    (check.outcome == Outcome::Ready ? io.out : io.err) << check.message << '\n';
    return check.outcome == Outcome::Ready ? CliExit::Ok : CliExit::Failure;
}

const CliCommand command("server", "Tabloların durduğu sunucuyu gösterir, sınar ya da değiştirir.", &runServer);
} // namespace
