#pragma once

#include "common/GlobalOperation.h"

#include <QList>
#include <QString>

#include <optional>

// Every command the main window offers. Groups carry CommandId::None.
enum class CommandId {
    None,
    Cihazlar,          // device definitions
    TerminalPersonel,  // terminal pass definitions
    StandartCihazlar,  // device operations
    FaceId,            // face device operations
    DosyadanAktar,     // import punches from files
    PersonelTanimlari, // personnel window
    GenelTanimlar,     // definitions window
    Devir,             // carry-over wizard
    Secenekler,        // options dialog
    Puantaj,           // timesheet computation
    TopluIslemler,     // bulk operations
    IzinKartiAktar,    // leave-card pass import
    Report,            // report preparation; the node carries the report number
    YedekSecenekler,   // backup settings dialog
    SimdiYedekAl,      // backup now
    GeriYukle,         // restore a backup
    Basamakla,
    YatayDose,
    DikeyDose,
    Hakkinda,
    YardimIndex,
    Monitor,           // live pass monitor (tool button only)
    Yemekhane,         // cafeteria setup: meals, entitlements, credits
};

// One entry of the command hierarchy shared by the window menu and the
// navigation tree.
struct CommandNode
{
    QString caption;
    CommandId id = CommandId::None;
    int reportNumber = -1;
    int picture = 0;
    bool inMenu = true;
    bool inTree = true;
    bool hiddenInTree = false;
    // Global operations ask to close every child window first.
    std::optional<GlobalOperation> closesChildWindows;
    QList<CommandNode> children;

    bool isGroup() const { return id == CommandId::None; }
};

// A command as the dispatcher sees it: which window, which report.
struct CommandKey
{
    CommandId id = CommandId::None;
    int reportNumber = -1;
    bool operator==(const CommandKey &) const = default;
};

namespace CommandTable {

// The whole hierarchy, in menu order.
const QList<CommandNode> &all();
// The window menu's copy (without the tree-only entries).
QList<CommandNode> menu();
// The navigation tree's copy (without the menu-only groups; hidden entries
// are kept and flagged).
QList<CommandNode> tree();
// The node of a command, nullptr when the table has none.
const CommandNode *find(CommandKey key);
// Every command node (leaves), depth first.
QList<const CommandNode *> commands();

} // namespace CommandTable
