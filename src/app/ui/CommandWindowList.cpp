#include "app/ui/CommandWindows.h"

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
    return windows;
}
