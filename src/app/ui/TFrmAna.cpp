#include "app/ui/TFrmAna.h"

#include "common/TurkishLocale.h"

TFrmAna::TFrmAna(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(TurkishLocale::applicationTitle());
}
