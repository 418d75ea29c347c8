#pragma once

#include <QString>

// Where file dialogs start: the site's folder unless the caller names a
// folder of its own (a bare proposed file name is put in the site's folder).
namespace FileDialogFolder {

void setSiteFolder(const QString &folder);
QString siteFolder();
// `proposed` as a dialog should open it: empty gives the site's folder, a
// relative name is placed there, an absolute path stays.
QString startPath(const QString &proposed);

} // namespace FileDialogFolder
