#pragma once

#include <QtGlobal>

#include <functional>

class QWidget;
class TFrmAna;

// The main window's "Ara" over a window's persons: the person search dialog,
// kept with the window so that it remembers its text; on OK `show` gets the
// chosen person's record key ("KAYITNO"). "&Yazdır" prints the search's
// persons through the main window.
namespace PersonFind {

std::function<void()> handler(TFrmAna &main, QWidget *owner, std::function<void(qint64 recordKey)> show);

} // namespace PersonFind
