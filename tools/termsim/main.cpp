/*
 * Starts the terminal simulator from command-line options. Help exits 0, an option error prints
 * the usage and exits 2, and a start failure exits 1. The readiness lines are printed once startup
 * succeeds. Each line from the control channel then goes to TermsimApp::command, and its answer is
 * printed. The program exits when the channel closes or the simulator asks to quit.
 */
#include "ControlChannel.h"
#include "TermsimApp.h"
#include "TermsimOptions.h"

#include <QCoreApplication>
#include <QTextStream>

// vesk-termsim: card/fingerprint (ZK), face and Visio terminals on loopback
// for tests, demos and benchmarks.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    const TermsimOptions options = TermsimOptions::parse(app.arguments());
    if (options.help) {
        out << TermsimOptions::usage();
        return 0;
    }
    if (!options.error.isEmpty()) {
        err << "vesk-termsim: " << options.error << "\n" << TermsimOptions::usage();
        return 2;
    }

    TermsimApp sim;
    QStringList ready;
    if (const QString error = sim.start(options, ready); !error.isEmpty()) {
        err << "vesk-termsim: " << error << "\n";
        return 1;
    }
    // The output is flushed before the event loop starts, so a process reading stdout sees the
    // readiness lines right away.
    for (const QString &line : std::as_const(ready))
        out << line << "\n";
    out.flush();

    ControlChannel control;
    QObject::connect(&control, &ControlChannel::line, &sim, [&](const QString &line) {
        out << sim.command(line) << "\n";
        out.flush();
    });
    QObject::connect(&control, &ControlChannel::closed, &app, &QCoreApplication::quit);
    // The connection is queued, so quit runs from the event loop after the code that emitted
    // quitRequested has returned.
    QObject::connect(&sim, &TermsimApp::quitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
