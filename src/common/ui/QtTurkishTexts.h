#pragma once

class QCoreApplication;

// Qt's own texts (file, print and folder dialogs, standard buttons) in
// Turkish, from the translations installed with Qt.
namespace QtTurkishTexts {

// Loads and installs them; false when they are not installed (the dialogs
// then stay in English, the program works on).
bool install(QCoreApplication &app);

} // namespace QtTurkishTexts
