#include "TermsimOptions.h"

TermsimOptions TermsimOptions::parse(const QStringList &arguments)
{
    TermsimOptions options;
    TerminalSpec defaults;
    TerminalSpec *current = &defaults;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QStringLiteral("-h") || arg == QStringLiteral("--help")) {
            options.help = true;
            return options;
        }
        if (i + 1 >= arguments.size()) {
            options.error = QStringLiteral("%1 needs a value").arg(arg);
            return options;
        }
        const QString value = arguments[++i];
        bool ok = true;
        if (arg == QStringLiteral("--zk") || arg == QStringLiteral("--face") || arg == QStringLiteral("--visio")) {
            TerminalSpec terminal = defaults;
            terminal.family = arg.mid(2);
            const uint port = value.toUInt(&ok);
            ok = ok && port <= 65535;
            terminal.port = quint16(port);
            options.terminals.append(terminal);
            current = &options.terminals.last();
        } else if (arg == QStringLiteral("--users")) {
            current->usersFile = value;
        } else if (arg == QStringLiteral("--log")) {
            current->logFile = value;
        } else if (arg == QStringLiteral("--comm-key")) {
            current->commKey = value.toUInt(&ok);
        } else if (arg == QStringLiteral("--format")) {
            ok = value == QStringLiteral("tft") || value == QStringLiteral("bw") || value == QStringLiteral("bw8");
            current->format = value;
        } else if (arg == QStringLiteral("--machine")) {
            current->machineNumber = value.toInt(&ok);
        } else if (arg == QStringLiteral("--listen")) {
            ok = options.listenAddress.setAddress(value);
        } else {
            options.error = QStringLiteral("unknown option %1").arg(arg);
            return options;
        }
        if (!ok) {
            options.error = QStringLiteral("bad value for %1: %2").arg(arg, value);
            return options;
        }
    }
    if (options.terminals.isEmpty() && !options.help)
        options.error = QStringLiteral("no terminal given (--zk, --face or --visio)");
    return options;
}

QString TermsimOptions::usage()
{
    return QStringLiteral(
        "usage: vesk-termsim [--listen ADDRESS] TERMINAL...\n"
        "TERMINAL: --zk PORT | --face PORT | --visio PORT, followed by its options:\n"
        "  --users FILE     CSV lines enrolment,name,card,password,privilege\n"
        "  --log FILE       CSV lines enrolment,YYYY-MM-DD HH:MM:SS\n"
        "  --comm-key N     ZK communication key (0 = none)\n"
        "  --format F       ZK record widths: tft (default), bw, bw8\n"
        "  --machine N      Visio machine number to accept (0 = any)\n"
        "Options before the first terminal apply to every terminal. PORT 0 picks a free port.\n"
        "Prints one line per terminal (\"zk 127.0.0.1:PORT\") when ready, then reads control\n"
        "commands on stdin (see docs/termsim.md) until stdin closes.\n");
}
