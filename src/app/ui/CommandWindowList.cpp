#include "app/ui/CommandWindows.h"

#include "app/ui/PassCommands.h"
#include "app/ui/PersonFind.h"
#include "app/ui/TFrSifre.h"
#include "app/ui/TFrmAna.h"
#include "definitions/ui/TFrCoklu.h"
#include "definitions/ui/TFrmPersonel.h"
#include "definitions/ui/TFrmTanim.h"
#include "period/ui/TFrDevirWizard.h"
#include "punch/ui/DeviceRecordSource.h"
#include "punch/ui/FileImportDialog.h"
#include "punch/ui/PersonPassRecordSource.h"
#include "punch/ui/TFrmCihaz.h"
#include "punch/ui/TFrmIzinAktar.h"
#include "punch/ui/TFrmMonitor.h"
#include "punch/ui/TFrmOgret.h"
#include "punch/ui/TFrmOgretFace.h"
#include "punch/ui/TFrmTermPersonel.h"
#include "punch/ui/TFrmYemekhane.h"
#include "reports/ui/ReportWindows.h"
#include "settings/ProgramSettings.h"
#include "timesheet/ui/TFrPuantaj.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <map>

namespace {
// The device operation windows first take the terminal the pass
// definitions window holds.
std::function<void()> releaseHeldTerminal(TFrmAna &main)
{
    return [&main] {
        if (QMdiSubWindow *sub = main.openWindowOf({CommandId::TerminalPersonel}))
            if (auto *window = qobject_cast<TFrmTermPersonel *>(sub->widget()))
                window->releaseHeldConnection();
    };
}
// The record tool bar's pass commands, carried out by the personnel window.
class PersonnelPassCommands : public QObject, public PassCommands
{
public:
    explicit PersonnelPassCommands(TFrmPersonel *window)
        : QObject(window)
        , m_window(window)
    {
    }
    bool passCommandsEnabled() const override { return m_window->passCommandsEnabled(); }
    void runPassCommand(Command command) override
    {
        using P = TFrmPersonel::PassCommand;
        static const std::map<Command, P> commands = {{Command::Balance, P::Balance},
                                                      {Command::ApproveOvertime, P::ApproveOvertime},
                                                      {Command::CancelOvertime, P::CancelOvertime},
                                                      {Command::FindFaulty, P::FindFaulty},
                                                      {Command::FindOverlap, P::FindOverlap}};
        m_window->runPassCommand(commands.at(command));
    }

private:
    TFrmPersonel *m_window;
};

TFrmPersonel::PasswordAnswer askCorrectionPassword(QWidget *parent, const QString &stored)
{
    switch (TFrSifre::ask(parent, stored)) {
    case TFrSifre::Answer::Matched:
        return TFrmPersonel::PasswordAnswer::Matched;
    case TFrSifre::Answer::Mismatched:
        return TFrmPersonel::PasswordAnswer::Mismatched;
    case TFrSifre::Answer::Cancelled:
        break;
    }
    return TFrmPersonel::PasswordAnswer::Cancelled;
}
} // namespace

// Windows are added here as they arrive, one line each, e.g.
//   windows.add(CommandId::Cihazlar, InstanceRule::Single,
//               [](TFrmAna &main, const CommandNode &) { return new TFrCihaz(main); });
//   windows.add(CommandId::Report, InstanceRule::Multiple,
//               [](TFrmAna &main, const CommandNode &c) { return new TFrRapor(main, c.reportNumber); });
// The options, backup, window-arrangement, about and help commands are the
// main window's own and need no entry.
CommandWindows CommandWindows::standard()
{
    CommandWindows windows;
    windows.add(CommandId::Puantaj, InstanceRule::Modal, [](TFrmAna &main, const CommandNode &) {
        return new TFrPuantaj(main.database(), main.settings(), main.prompter(), &main);
    });
    windows.add(CommandId::Devir, InstanceRule::Modal, [](TFrmAna &main, const CommandNode &) {
        return new TFrDevirWizard(main.database(), main.settings(), main.prompter(), main.clock(),
                                  [&main] { main.fillPeriodList(); }, &main);
    });
    windows.add(CommandId::TopluIslemler, InstanceRule::Modal, [](TFrmAna &main, const CommandNode &) {
        return new TFrCoklu(main.database(), main.settings(), main.prompter(), main.clock(), &main);
    });
    windows.add(CommandId::Monitor, InstanceRule::Single, [](TFrmAna &main, const CommandNode &) {
        return TFrmMonitor::createIfOnline(main.database(), main.settings(), main.prompter(), main.clock());
    });
    windows.add(CommandId::Report, InstanceRule::Multiple, [](TFrmAna &main, const CommandNode &command) {
        return ReportWindows::preparation(main.database(), main.settings(), main.prompter(), main.clock(),
                                          command.reportNumber, *main.reportTools());
    });
    windows.add(CommandId::GenelTanimlar, InstanceRule::Single, [](TFrmAna &main, const CommandNode &) {
        auto *window = new TFrmTanim(main.database(), main.settings(), main.prompter(), main.clock());
        window->setBinder({[&main, window](RecordSource *source) { main.bindRecordSource(window, source); },
                           [&main, window](std::function<void()> find) { main.bindSearch(window, std::move(find)); }});
        // Coming to the front binds the visible page again.
        QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, window, [window](QMdiSubWindow *active) {
            if (active && active->widget() == window)
                window->pageSwitch();
        });
        return window;
    });
    windows.add(CommandId::PersonelTanimlari, InstanceRule::Single, [](TFrmAna &main, const CommandNode &) {
        auto *window = new TFrmPersonel(main.database(), main.settings(), main.prompter(), main.clock());
        window->setBinder({[&main, window](RecordSource *source) { main.bindRecordSource(window, source); },
                           [&main, window](std::function<void()> find) { main.bindSearch(window, std::move(find)); },
                           [window](const QString &stored) { return askCorrectionPassword(window, stored); }});
        main.bindPassCommands(window, new PersonnelPassCommands(window));
        QObject::connect(window, &TFrmPersonel::printRequested, &main, &TFrmAna::printPersonList);
        QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, window, [window](QMdiSubWindow *active) {
            if (active && active->widget() == window)
                window->bind();
        });
        return window;
    });

    windows.add(CommandId::Cihazlar, InstanceRule::Single, [](TFrmAna &main, const CommandNode &) {
        auto *window = new TFrmCihaz(main.database(), main.prompter());
        main.bindRecordSource(window, window->recordSource());
        return window;
    });
    windows.add(CommandId::Yemekhane, InstanceRule::Single, [](TFrmAna &main, const CommandNode &) {
        return new TFrmYemekhane(main.database(), main.settings().tableNames, main.prompter(), main.clock());
    });
    windows.add(CommandId::TerminalPersonel, InstanceRule::Single, [](TFrmAna &main, const CommandNode &) {
        auto *window =
            new TFrmTermPersonel(main.database(), main.settings().tableNames, main.prompter(), main.clock());
        main.bindRecordSource(window, window->recordSource());
        // "Ara" finds a person; coming to the front binds it again.
        const auto bindFind = [&main, window] {
            main.bindSearch(window, PersonFind::handler(main, window, [window](qint64 key) { window->showPerson(key); }));
        };
        bindFind();
        QObject::connect(main.mdiArea(), &QMdiArea::subWindowActivated, window, [window, bindFind](QMdiSubWindow *active) {
            if (active && active->widget() == window)
                bindFind();
        });
        return window;
    });
    windows.add(CommandId::StandartCihazlar, InstanceRule::Modal, [](TFrmAna &main, const CommandNode &) {
        auto *window = new TFrmOgret(main.database(), main.settings(), main.prompter(), main.clock(), &main);
        window->setBeforeRun(releaseHeldTerminal(main));
        return window;
    });
    windows.add(CommandId::FaceId, InstanceRule::Modal, [](TFrmAna &main, const CommandNode &) {
        auto *window = new TFrmOgretFace(main.database(), main.settings(), main.prompter(), main.clock(), &main);
        window->setBeforeRun(releaseHeldTerminal(main));
        return window;
    });
    windows.add(CommandId::DosyadanAktar, InstanceRule::Modal, [](TFrmAna &main, const CommandNode &) {
        return FileImportDialog::prepare(main.settings(), main.prompter(), main.clock(), &main);
    });
    windows.add(CommandId::IzinKartiAktar, InstanceRule::Modal, [](TFrmAna &main, const CommandNode &) {
        return new TFrmIzinAktar(main.settings(), main.prompter(), &main);
    });
    return windows;
}
