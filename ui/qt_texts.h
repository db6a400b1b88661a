#pragma once
// Qt's own texts (message box buttons, file dialogs) in Croatian.
#include <QTranslator>

namespace kambrel {

// Loads Qt's Croatian translation into `translator` and installs it in the
// application, whatever the system language: the program speaks Croatian
// only, and English buttons beside Croatian questions read as a fault.
// False when the translation is not installed (Qt's texts then stay English).
bool InstallCroatianQtTexts(QTranslator& translator);

}  // namespace kambrel
