#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// --lang CODE on the command line of both programs, and the choice that it makes with
// CORVANE_LANG and the system's language.

namespace language {

// "ru or en", "ru, de or en": the codes that --lang and CORVANE_LANG take.
QString languageListText();

// --lang CODE.
QCommandLineOption languageOption();

struct OptionOutcome {
    // Why --lang was refused (it names no language of Corvane); nothing is changed then.
    QString refusal;
    // Notes for standard error: a CORVANE_LANG that names no language and was passed over,
    // a translation that could not be loaded.
    QStringList notes;
};

// Chooses the language from the parsed --lang, CORVANE_LANG and the system, and puts it in
// use (needs the QCoreApplication).
OptionOutcome applyLanguageOption(const QCommandLineParser& parser);

} // namespace language
