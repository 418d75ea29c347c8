#pragma once

#include <QIcon>

// The pictures of the tool buttons, drawn so they look the same on every
// desktop and need no image files.
namespace ToolIcons {

enum class Glyph {
    First, Prior, Next, Last,
    Insert, Delete, Edit, Post, Cancel, Refresh,
    Search, Save, Open, Print, Monitor,
    FullPage, PageWidth, ZoomIn, ZoomOut,
    PassApprove, PassCancel, PassBalance, FindFaulty, FindOverlap,
};

QIcon icon(Glyph glyph);

} // namespace ToolIcons
