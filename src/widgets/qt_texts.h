#pragma once

#include <QString>
#include <QStringList>

// Qt's own texts (the standard buttons, Qt's file dialog, the text boxes' menus) in the
// interface language: Qt's translation (qtbase_<code>.qm) is installed beside the program's
// own, and follows it when the language changes.
namespace qt_texts {

// Where Qt's translations are looked for: translations/ beside the program (the Windows
// folder), then Qt's own folder (Debian's qt6-translations-l10n).
QStringList translationFolders();
// Installs Qt's translation of the current interface language now, and again after every
// change of the language. Run once, after the application object exists.
void followInterfaceLanguage();
// Takes Qt's translation away and no longer follows the language (Qt's texts in English).
void stopFollowing();
// The language whose Qt translation is installed ("" for none: Qt's texts in English).
QString installedLanguage();

} // namespace qt_texts
