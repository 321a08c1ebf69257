/*
 * Picks the language of the texts, installs its translator and looks texts up. chooseLanguage
 * reduces each candidate to a listed code through languageCode, and useLanguage puts a code in
 * force. The installed translator and its code sit in one State, while two atomics let
 * translating() and languageIndex() answer without touching it. Lookups skip the translator while
 * the source language is in use.
 */
#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace language {

namespace {

// Where qt_add_translations puts the translations, and how it names them.
const QString TranslationFolder = u":/i18n"_s;
const QString TranslationPrefix = u"corvane_"_s;
const QString TranslationSuffix = u".qm"_s;

QString translationFile(const QString& code)
{
    return TranslationFolder + u'/' + TranslationPrefix + code + TranslationSuffix;
}

struct State {
    QString current = SourceLanguage;
    std::unique_ptr<QTranslator> translator; // installed while current is not the source language
};

State& state()
{
    static State s;
    return s;
}

} // namespace

QStringList availableLanguages()
{
    // The folder is listed once per run, which keeps each code's place in the list fixed;
    // languageIndex() relies on that.
    static const QStringList languages = [] {
        QStringList codes;
        const QStringList files = QDir(TranslationFolder)
                                      .entryList({TranslationPrefix + u'*' + TranslationSuffix}, QDir::Files,
                                                 QDir::Name);
        for (const QString& file : files) {
            // For "corvane_en.qm", 13 characters less 8 of prefix and 3 of suffix leave the 2 of
            // "en".
            const QString code =
                file.mid(TranslationPrefix.size(), file.size() - TranslationPrefix.size() - TranslationSuffix.size());
            if (!code.isEmpty() && code != SourceLanguage)
                codes.append(code);
        }
        codes.prepend(SourceLanguage);
        return codes;
    }();
    return languages;
}

QString languageCode(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // Returns the list's spelling, not the caller's, so that later comparisons with == hold.
    for (const QString& code : availableLanguages())
        if (text.compare(code, Qt::CaseInsensitive) == 0)
            return code;
    return QString();
}

QString languageForUiLanguages(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return SourceLanguage;
    const QLocale locale(uiLanguages.first());
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return SourceLanguage;
    // A translation for the language and territory ("pt_BR") before one for the language.
    for (const QString& candidate : {locale.name(), QLocale::languageToCode(locale.language(), QLocale::ISO639Part1)}) {
        // A first language "de-AT" is tried as "de_AT" and then as "de".
        const QString code = languageCode(candidate);
        if (!code.isEmpty())
            return code;
    }
    return SourceLanguage;
}

// A bad CORVANE_LANG goes unrecorded when the option has already decided, as the variable is not
// read then. An unknown option leaves no mark in the result.
LanguageChoice chooseLanguage(const QString& option)
{
    LanguageChoice choice;
    choice.code = languageCode(option);
    if (!choice.code.isEmpty())
        return choice;
    const QString environment = qEnvironmentVariable("CORVANE_LANG");
    if (!environment.isEmpty()) {
        choice.code = languageCode(environment);
        if (!choice.code.isEmpty())
            return choice;
        choice.ignoredEnvironment = environment;
    }
    choice.code = languageForUiLanguages(QLocale::system().uiLanguages());
    return choice;
}

bool useLanguage(const QString& code)
{
    const QString chosen = languageCode(code);
    if (chosen.isEmpty() || !QCoreApplication::instance())
        return false;
    State& s = state();
    if (chosen == s.current)
        return true;
    // The new translator is loaded and installed before any state changes, so a failure returns
    // with the old language still whole.
    std::unique_ptr<QTranslator> next;
    if (chosen != SourceLanguage) {
        next = std::make_unique<QTranslator>();
        if (!next->load(translationFile(chosen)) || !QCoreApplication::installTranslator(next.get()))
            return false;
    }
    detail::translating.store(next != nullptr, std::memory_order_relaxed);
    detail::languageIndex.store(static_cast<int>(availableLanguages().indexOf(chosen)), std::memory_order_release);
    // Taken out before the assignment below destroys it. For the source language `next` is null,
    // so no translator remains.
    if (s.translator)
        QCoreApplication::removeTranslator(s.translator.get());
    s.translator = std::move(next);
    s.current = chosen;
    return true;
}

QString currentLanguage()
{
    return state().current;
}

QString languageName(const QString& code)
{
    if (code == SourceLanguage)
        return u"Русский"_s;
    if (code == u"en"_s)
        return u"English"_s;
    // A code that QLocale does not know gives an empty name; returning early then keeps name[0]
    // below within the text.
    QString name = QLocale(code).nativeLanguageName();
    if (name.isEmpty())
        return code;
    name[0] = name[0].toUpper();
    return name;
}

QString translate(const char* context, const char* source)
{
    if (!translating())
        return QString::fromUtf8(source);
    return QCoreApplication::translate(context, source);
}

// 21 leaves 1 and 21, so form 0; 11 leaves 1 and 11, so form 2, as do 112 (2 and 12) and 0. A
// negative n has negative remainders and ends at 2, so pass the magnitude.
int russianPluralForm(qsizetype n)
{
    const qsizetype units = n % 10;
    const qsizetype tens = n % 100;
    if (units == 1 && tens != 11)
        return 0;
    if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        return 1;
    return 2;
}

QString translateCount(const char* context, const char* source, qsizetype n)
{
    const int count = static_cast<int>(n);
    if (translating())
        return QCoreApplication::translate(context, source, nullptr, count);
    const QStringList forms = QString::fromUtf8(source).split(u'|');
    // A lone form sits at index 0, so min picks it for every n; splitting gives at least one entry
    // even for an empty source.
    const QString& form = forms.value(std::min<qsizetype>(russianPluralForm(n), forms.size() - 1));
    return QString(form).replace(u"%n"_s, QString::number(n));
}

} // namespace language
