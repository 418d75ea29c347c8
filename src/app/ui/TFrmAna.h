#pragma once

#include <QMainWindow>

// The main window. A bare frame for now; its menus, tree and tool bars follow.
class TFrmAna : public QMainWindow
{
    Q_OBJECT
public:
    explicit TFrmAna(QWidget *parent = nullptr);
};
