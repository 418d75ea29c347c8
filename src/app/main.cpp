#include "app/ui/TFrmAna.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TFrmAna window;
    window.showMaximized();
    return app.exec();
}
