#include "app/ui/StartUp.h"

#include "app/LogIn.h"
#include "app/ui/GuardedApplication.h"
#include "store/AuditTrail.h"
#include "settings/ProgramSettings.h"
#include "app/SingleInstance.h"
#include "common/ui/FileDialogFolder.h"
#include "common/ui/MessageBoxPrompter.h"
#include "common/ui/QtTurkishTexts.h"
#include "app/ui/TFrSifreMain.h"
#include "app/ui/TFrSplash.h"
#include "app/ui/TFrmAna.h"
#include "common/Clock.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>

namespace StartUp {

namespace {

ProgramFolder homeFrom(const QApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("VESK personel devam kontrol programı."));
    parser.addHelpOption();
    parser.addOption(QCommandLineOption(QStringLiteral("home"), QStringLiteral("Program klasörü (VESK_HOME yerine)."),
                                        QStringLiteral("DIR")));
    parser.process(app);
    const ProgramFolder folder = ProgramFolder::resolve(parser.value(QStringLiteral("home")));
    if (!QDir().mkpath(folder.path()))
        throw VeskError(QStringLiteral("Program klasörü oluşturulamadı: %1").arg(folder.path()));
    return folder;
}

int runChecked(GuardedApplication &app)
{
    const QString title = TurkishLocale::applicationTitle();
    const ProgramFolder folder = homeFrom(app);

    SingleInstance instance(SingleInstance::keyFor(title, folder.path()));
    if (!instance.claim()) {
        instance.activateRunning();
        return 0;
    }

    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    QtTurkishTexts::install(app);
    FileDialogFolder::setSiteFolder(folder.path());
    ProgramSettings settings = ProgramSettings::forHome(folder);

    if (LogIn::isRequired(settings)) {
        if (!TFrSifreMain::logIn(settings))
            return 0;
        // Hand changes are written to the trail under the log-in name.
        AuditTrail::setLogInUser(settings.girisK);
    }

    auto *splash = new TFrSplash(TFrSplash::Mode::StartUp);
    splash->centre();
    splash->show();
    splash->activateWindow();
    // One pass so the splash is painted before the tables are prepared.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

    MessageBoxPrompter prompter;
    // Errors escaping a window are shown over the main window while it lives.
    struct ShownThrough
    {
        GuardedApplication &app;
        ~ShownThrough() { app.setPrompter(nullptr); }
    } shownThrough{app};
    TFrmAna window(settings, prompter, Clock::system());
    prompter.setOwner(&window);
    app.setPrompter(&prompter);
    window.adoptSplash(splash);
    QObject::connect(&instance, &SingleInstance::activationRequested, &window, &TFrmAna::bringToFront);
    // Without a window manager "maximised" means nothing; start screen-sized.
    if (const QScreen *screen = window.screen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    splash->raise();
    return app.exec();
}

} // namespace

int run(GuardedApplication &app)
{
    app.setApplicationName(QStringLiteral("vesk"));
    app.setApplicationVersion(QStringLiteral(VESK_VERSION));
    try {
        return runChecked(app);
    } catch (const std::exception &e) {
        const auto *vesk = dynamic_cast<const VeskError *>(&e);
        QMessageBox::critical(nullptr, TurkishLocale::applicationTitle(),
                              vesk ? vesk->message() : QString::fromUtf8(e.what()));
        return 1;
    }
}

} // namespace StartUp
