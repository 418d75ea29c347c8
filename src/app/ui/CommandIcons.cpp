#include "app/ui/CommandIcons.h"

#include <QApplication>
#include <QStyle>

namespace CommandIcons {

QIcon icon(int picture)
{
    static const QStyle::StandardPixmap pixmaps[] = {
        QStyle::SP_DirIcon,                  // group
        QStyle::SP_DriveNetIcon,             // device
        QStyle::SP_FileDialogContentsView,   // person
        QStyle::SP_ComputerIcon,             // operation
        QStyle::SP_ArrowDown,                // import
        QStyle::SP_FileDialogDetailedView,   // definition
        QStyle::SP_BrowserReload,            // carry-over
        QStyle::SP_FileDialogInfoView,       // settings
        QStyle::SP_FileDialogListView,       // timesheet
        QStyle::SP_FileIcon,                 // report
        QStyle::SP_DialogSaveButton,         // backup
        QStyle::SP_TitleBarNormalButton,     // window
        QStyle::SP_MessageBoxInformation,    // info
        QStyle::SP_DialogHelpButton,         // help
        QStyle::SP_DesktopIcon,              // monitor
    };
    const int count = int(sizeof(pixmaps) / sizeof(pixmaps[0]));
    return QApplication::style()->standardIcon(pixmaps[picture >= 0 && picture < count ? picture : 0]);
}

} // namespace CommandIcons
