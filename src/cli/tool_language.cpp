/*
 * Passes the command line's language choice to the shared language module, prints that module's
 * notes as errors and hands its refusal back to the caller.
 */
#include "cli/tool_language.h"

#include "language/language_option.h"

namespace cli {

QCommandLineOption languageOption()
{
    return language::languageOption();
}

QString applyLanguageOption(const QCommandLineParser& parser, Console& console)
{
    const language::OptionOutcome outcome = language::applyLanguageOption(parser);
    for (const QString& note : outcome.notes)
        console.error(note);
    return outcome.refusal;
}

} // namespace cli
