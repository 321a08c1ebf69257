#pragma once

#include "cli/console.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>

namespace cli {

// --lang CODE: the language of the texts, as the editor chooses it.
QCommandLineOption languageOption();

// Chooses the language from --lang, CORVANE_LANG and the system, and puts it in use. Returns
// the reason when --lang names no language of Corvane (nothing is changed then); notes on
// stderr a CORVANE_LANG that names none, which is passed over.
QString applyLanguageOption(const QCommandLineParser& parser, Console& console);

} // namespace cli
