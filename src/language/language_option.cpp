/*
 * Defines the --lang option and turns a parsed command line into the language in use. The parser
 * must have processed the arguments before applyLanguageOption reads it; problems come back as
 * text in the outcome, and nothing is printed here.
 */
#include "language/language_option.h"

#include "language/language.h"

using namespace Qt::StringLiterals;

namespace language {

namespace {

const QString LanguageOptionName = u"lang"_s;

} // namespace

QString languageListText()
{
    QStringList codes = availableLanguages();
    // The list holds at least "ru", so there is a last code to take; when it is the only one, it
    // is the whole text.
    const QString last = codes.takeLast();
    return codes.isEmpty() ? last : codes.join(u", "_s) + u" or "_s + last;
}

QCommandLineOption languageOption()
{
    return QCommandLineOption(LanguageOptionName,
                              u"The language of the texts: "_s + languageListText()
                                  + u" (default: CORVANE_LANG, else the system's language, else ru)."_s,
                              u"code"_s);
}

OptionOutcome applyLanguageOption(const QCommandLineParser& parser)
{
    OptionOutcome outcome;
    const QString option = parser.value(LanguageOptionName);
    // isSet separates an option given with an empty value, which is refused, from an absent one,
    // which goes on to the environment.
    if (parser.isSet(LanguageOptionName) && languageCode(option).isEmpty()) {
        outcome.refusal = u"--lang takes "_s + languageListText() + u", not \""_s + option + u'"';
        return outcome;
    }
    const LanguageChoice choice = chooseLanguage(option);
    if (!choice.ignoredEnvironment.isEmpty())
        outcome.notes.append(u"CORVANE_LANG=\""_s + choice.ignoredEnvironment + u"\" names no language ("_s
                             + languageListText() + u"); passed over"_s);
    if (!useLanguage(choice.code))
        outcome.notes.append(u"the texts stay Russian: the translation \""_s + choice.code + u"\" cannot be loaded"_s);
    return outcome;
}

} // namespace language
