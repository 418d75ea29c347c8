#include "common/ui/FolderChooser.h"

#include "settings/ProgramFolder.h"
#include "common/Prompter.h"

#include <QDir>
#include <QFileInfo>

namespace FolderChooser {

QString choose(Prompter &prompter, const QString &caption, const QString &startFolder, const QString &fileName)
{
    const QString chosen = prompter.saveFileName(caption, QDir(startFolder).filePath(fileName), QString());
    if (chosen.isEmpty())
        return {};
    return ProgramFolder::withTrailingSlash(QFileInfo(chosen).absolutePath());
}

} // namespace FolderChooser
