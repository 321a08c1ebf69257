/*
 * Declares --lang and puts the chosen language in use. The parser has to know the option from
 * languageOption before applyLanguageOption can read it.
 */
#include "cli/language_option.h"

#include "language/language.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

const QString LanguageOptionName = u"lang"_s;

// "ru or en", "ru, de or en"
QString languageList()
{
    // The list must not be empty, since takeLast needs an element; a single code is returned
    // without "or".
    QStringList codes = language::availableLanguages();
    const QString last = codes.takeLast();
    return codes.isEmpty() ? last : codes.join(u", "_s) + u" or "_s + last;
}

} // namespace

QCommandLineOption languageOption()
{
    return QCommandLineOption(LanguageOptionName,
                              u"The language of the texts: "_s + languageList()
                                  + u" (default: CORVANE_LANG, else the system's language, else ru)."_s,
                              u"code"_s);
}

QString applyLanguageOption(const QCommandLineParser& parser, Console& console)
{
    // An absent option also gives an empty string, so isSet decides whether the code is checked at
    // all.
    const QString option = parser.value(LanguageOptionName);
    if (parser.isSet(LanguageOptionName) && language::languageCode(option).isEmpty())
        return u"--lang takes "_s + languageList() + u", not \""_s + option + u'"';
    const language::LanguageChoice choice = language::chooseLanguage(option);
    if (!choice.ignoredEnvironment.isEmpty())
        console.error(u"CORVANE_LANG=\""_s + choice.ignoredEnvironment + u"\" names no language ("_s + languageList()
                      + u"); passed over"_s);
    // A translation that fails to load is reported but does not count as a refusal: the empty
    // string is returned as on success.
    if (!language::useLanguage(choice.code))
        console.error(u"the texts stay Russian: the translation \""_s + choice.code + u"\" cannot be loaded"_s);
    return QString();
}

} // namespace cli
