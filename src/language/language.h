#pragma once

#include <QString>
#include <QStringList>

#include <atomic>

// The language of the texts that Corvane shows. Russian is the language of the texts in the
// sources; every other language is a translation built into the programs from its file
// translations/corvane_<code>.ts (Qt Linguist), found at run time as :/i18n/corvane_<code>.qm.
// Both programs choose the same way (chooseLanguage) and switch through useLanguage.

namespace language {

// The language of the source texts: no translation needed.
inline const QString SourceLanguage = QStringLiteral("ru");

// "ru", then the codes of the built-in translations in alphabetical order ("en", ...).
QStringList availableLanguages();

// The available language that `text` names, as its code ("en" for "en" or "EN"); the empty
// text when it names none.
QString languageCode(const QString& text);

// The automatic choice from the system's UI languages, most preferred first: the first one's
// language when Corvane has it, Russian otherwise (also for "C", an empty list, or a first
// language without a translation).
QString languageForUiLanguages(const QStringList& uiLanguages);

struct LanguageChoice {
    QString code; // the language to use
    // The value of CORVANE_LANG when it is set but names no available language (and so was
    // passed over); empty otherwise.
    QString ignoredEnvironment;
};

// The choice of both programs: `option` (the value of --lang, empty when not given) when it
// names an available language; otherwise CORVANE_LANG when it names one; otherwise
// languageForUiLanguages(QLocale::system().uiLanguages()).
LanguageChoice chooseLanguage(const QString& option = QString());

// Makes `code` the language of every text from now on: installs its translator in the
// application (taking out the one installed before); Russian takes the translator out. Needs
// the QCoreApplication; call it from the main thread. False, with nothing changed, when
// `code` names no available language, its translation cannot be loaded (one with no finished
// text), or there is no application.
bool useLanguage(const QString& code);

// The language in use: Russian until useLanguage chose another.
QString currentLanguage();

// The language's name in that language, as a menu offers it: "Русский", "English".
QString languageName(const QString& code);

namespace detail {
inline std::atomic<bool> translating{false};
inline std::atomic<int> languageIndex{0};
}

// Whether texts go through the translator. False while Russian is in use, so that a lookup
// returns its own text at once.
inline bool translating()
{
    return detail::translating.load(std::memory_order_relaxed);
}

// The place of the language in use in availableLanguages(): 0 while Russian is in use. Texts
// made once per language are kept under it.
inline int languageIndex()
{
    return detail::languageIndex.load(std::memory_order_acquire);
}

// A source text (UTF-8, marked with QT_TRANSLATE_NOOP under `context`) in the language in use.
QString translate(const char* context, const char* source);

// A text about a count n, with %n standing for the number, in the language in use. `source`
// (marked with QT_TRANSLATE_N_NOOP) holds the Russian forms separated by '|': for 1, 21, 101
// ("%n файл"), for 2-4, 22-24 ("%n файла") and for the rest, 11-14 included ("%n файлов");
// one form alone stands for every number. A translation gives its own plural forms (Qt
// Linguist's numerus forms).
QString translateCount(const char* context, const char* source, qsizetype n);

// The form of a Russian count for n: 0 for 1, 21, 31 ... (not 11), 1 for 2-4, 22-24 ... (not
// 12-14), 2 for the rest.
int russianPluralForm(qsizetype n);

// Who reads a text. A window speaks the language in use. corvane-tool's output lines
// (dump, check, find, links, graph) keep the one form they have in every language: scripts
// read them.
enum class Reader { Window, Tool };

} // namespace language
