#include "cli/CliCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <utility>
#include <exception>
#include <memory>

namespace {
void printHelp(QTextStream &out)
{
    out << "Kullanım: vesk-cli KOMUT --home KLASÖR [seçenekler]\n\nKomutlar:\n";
    for (const CliCommand *c : CliCommand::all())
        out << "  " << c->name.leftJustified(14) << c->summary << '\n';
    out << "\nBir komutun seçenekleri için: vesk-cli KOMUT --help\n";
}

// Qt's own notes (a missing runtime folder, a font fallback) are no part of
// what a command says: every error is one line of its own. Critical and
// fatal ones still reach stderr.
void quietQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "vesk-cli: %s\n", message.toLocal8Bit().constData());
}

// Commands that lay out or draw report pages need fonts: a GUI application on
// the offscreen platform (no display needed).
bool needsFonts(int argc, char *argv[])
{
    if (argc < 2)
        return false;
    const QByteArray command(argv[1]);
    return command == "report" || command == "render";
}
} // namespace

int main(int argc, char *argv[])
{
    qInstallMessageHandler(&quietQtMessages);
    const bool fonts = needsFonts(argc, argv);
    if (fonts && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> application = fonts ? std::make_unique<QGuiApplication>(argc, argv)
                                                          : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vesk-cli"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    CliIo io{out, err};

    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    if (args.isEmpty() || args.first() == QStringLiteral("help") || args.first() == QStringLiteral("--help")) {
        printHelp(out);
        return args.isEmpty() ? CliExit::BadArguments : CliExit::Ok;
    }
    const CliCommand *command = CliCommand::find(args.first());
    if (!command) {
        err << "vesk-cli: bilinmeyen komut '" << args.first() << "'. 'vesk-cli help' komutları listeler.\n";
        return CliExit::BadArguments;
    }
    // A name the terminal could not hand over as UTF-8 would become a
    // different file or person than the one meant.
    for (const QString &argument : std::as_const(args)) {
        if (argument.contains(QChar::ReplacementCharacter)) {
            err << "vesk-cli " << command->name << ": '" << argument
                << "' geçerli UTF-8 değil; adı Türkçe karakterleri bozmadan yazın.\n";
            return CliExit::BadArguments;
        }
    }
    const auto fail = [&](const QString &message, int code) {
        out.flush();
        err << "vesk-cli " << command->name << ": " << CliCommand::errorLine(message) << '\n';
        return code;
    };
    try {
        const int rc = command->handler(args, io);
        out.flush();
        err.flush();
        return rc;
    } catch (const CliRefusal &e) {
        return fail(e.message(), e.exitCode());
    } catch (const VeskError &e) {
        return fail(e.message(), CliExit::Failure);
    } catch (const std::exception &e) {
        return fail(QString::fromUtf8(e.what()), CliExit::Failure);
    }
}
