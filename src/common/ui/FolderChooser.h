#pragma once

#include <QString>

class Prompter;

// A "..." button's folder choice: a save-file dialog that starts in the
// field's folder with a proposed file name; the folder of the chosen name is
// the answer (empty when cancelled).
namespace FolderChooser {

QString choose(Prompter &prompter, const QString &caption, const QString &startFolder, const QString &fileName);

} // namespace FolderChooser
