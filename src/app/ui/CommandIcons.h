#pragma once

#include <QIcon>

// The picture of a command (tree node, menu entry, child window icon) by
// its picture number.
namespace CommandIcons {

QIcon icon(int picture);

} // namespace CommandIcons
