#pragma once

#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QMainWindow;
class QToolBar;

// The main window's tool bars with their buttons, texts and keys: "İşlem",
// "Kayıt" (for the record navigator), "Rapor", "Eski Bilgiler", "Zaman" and
// the pass commands. The main window connects them to what they do.
struct MainToolBars
{
    QAction *reportSave = nullptr;
    QAction *reportOpen = nullptr;
    QAction *print = nullptr;
    QAction *search = nullptr;
    QAction *monitor = nullptr;
    QToolBar *records = nullptr;
    QToolBar *report = nullptr;
    QComboBox *periods = nullptr;
    QLabel *clock = nullptr;
    QToolBar *pass = nullptr;
    // In the order of PassCommands::Command.
    QList<QAction *> passActions;

    static MainToolBars build(QMainWindow *window);
};
