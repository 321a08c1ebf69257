// The choice of the language (--lang, CORVANE_LANG, the system's UI languages) and putting it
// in use.

#include "language/language.h"
#include "support/qstring_print.h"
#include "tables/items.h"

#include "support/language_scope.h"

#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Sets CORVANE_LANG (or unsets it for nullopt) for one test and puts its old value back.
class EnvironmentScope {
public:
    // The old state is read in the initializers, before the body changes the variable. Whether it
    // was set is kept apart from its value, because qgetenv gives an empty array both for an unset
    // variable and for an empty one.
    explicit EnvironmentScope(const std::optional<QString>& value)
        : had_(qEnvironmentVariableIsSet("CORVANE_LANG")), old_(qgetenv("CORVANE_LANG"))
    {
        // An optional holding "" still counts as a value here: it asks for a variable that is set
        // but empty, while nullopt asks for none.
        if (value)
            qputenv("CORVANE_LANG", value->toUtf8());
        else
            qunsetenv("CORVANE_LANG");
    }
    ~EnvironmentScope()
    {
        // A variable that was not set is removed again rather than left empty, so later tests find
        // the environment as it was.
        if (had_)
            qputenv("CORVANE_LANG", old_);
        else
            qunsetenv("CORVANE_LANG");
    }

private:
    bool had_;
    QByteArray old_;
};

TEST(LanguageChoice, RussianAndEveryBuiltInTranslationAreAvailable)
{
    const QStringList languages = language::availableLanguages();
    ASSERT_FALSE(languages.isEmpty());
    // Russian is the language of the source texts and needs no translation, so it must be there
    // first, and only once.
    EXPECT_EQ(languages.front(), u"ru"_s);
    EXPECT_TRUE(languages.contains(u"en"_s));
    EXPECT_EQ(languages.count(u"ru"_s), 1);
}

TEST(LanguageChoice, LanguageCodesAreExactButIgnoreCase)
{
    // An empty answer means that the text names no language. Only case is forgiven: "en_US" and "
    // en" are refused, since regions are dealt with by languageForUiLanguages.
    const std::pair<QString, QString> cases[] = {
        {u"ru"_s, u"ru"_s}, {u"en"_s, u"en"_s}, {u"EN"_s, u"en"_s}, {u"Ru"_s, u"ru"_s},
        {u""_s, u""_s},     {u"de"_s, u""_s},   {u"eng"_s, u""_s},  {u"en_US"_s, u""_s},
        {u" en"_s, u""_s},  {u"C"_s, u""_s},
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ(language::languageCode(text), code) << text;
}

TEST(LanguageChoice, FirstUiLanguageDecides)
{
    // Only the first entry counts and its region is dropped: "en_GB" before "ru" gives English,
    // while "de-DE" before "en-US" gives Russian, because the search does not go on to the second.
    const std::pair<QStringList, QString> cases[] = {
        {{u"en-US"_s}, u"en"_s},
        {{u"en"_s}, u"en"_s},
        {{u"en_GB"_s, u"ru"_s}, u"en"_s},
        {{u"en-AU"_s}, u"en"_s},
        {{u"ru-RU"_s, u"en-US"_s}, u"ru"_s},  // English second: still Russian
        {{u"de-DE"_s, u"en-US"_s}, u"ru"_s},  // a language without a translation
        {{u"uk-UA"_s}, u"ru"_s},
        {{u"C"_s}, u"ru"_s},
        {{u"POSIX"_s}, u"ru"_s},
        {{}, u"ru"_s},
        {{u"nonsense"_s}, u"ru"_s},
    };
    for (const auto& [ui, code] : cases)
        EXPECT_EQ(language::languageForUiLanguages(ui), code) << ui.join(u',');
}

TEST(LanguageChoice, OptionBeatsEnvironmentBeatsSystem)
{
    // The answer depends on the machine that runs the test, so it is worked out here instead of
    // being written into the table.
    const QString system = language::languageForUiLanguages(QLocale::system().uiLanguages());
    struct Case {
        QString option;
        std::optional<QString> environment;
        QString code;
        QString ignored;
    };
    const Case cases[] = {
        {u"en"_s, u"ru"_s, u"en"_s, u""_s},
        {u"ru"_s, u"en"_s, u"ru"_s, u""_s},
        {u""_s, u"en"_s, u"en"_s, u""_s},
        {u""_s, u"EN"_s, u"en"_s, u""_s},
        {u""_s, u"ru"_s, u"ru"_s, u""_s},
        {u""_s, std::nullopt, system, u""_s},
        {u""_s, u""_s, system, u""_s},           // set but empty: as if not set
        {u""_s, u"de"_s, system, u"de"_s},       // names no language: passed over, reported
        {u"xx"_s, u"en"_s, u"en"_s, u""_s},      // a bad option is the caller's to refuse
        {u"en"_s, u"de"_s, u"en"_s, u""_s},      // not looked at when the option decides
    };
    for (const Case& c : cases) {
        // Lives for one case only, so the old value is back before the next case starts. It has to
        // exist before chooseLanguage reads the variable.
        const EnvironmentScope environment(c.environment);
        const language::LanguageChoice choice = language::chooseLanguage(c.option);
        EXPECT_EQ(choice.code, c.code) << c.option << " / " << c.environment.value_or(u"(unset)"_s);
        EXPECT_EQ(choice.ignoredEnvironment, c.ignored) << c.option << " / " << c.environment.value_or(u"(unset)"_s);
    }
}

TEST(LanguageChoice, UseLanguageSwitchesEveryLookupAndBack)
{
    // Fatal, because the checks after the scope expect Russian to come back, which holds only if
    // it was in use at the start.
    ASSERT_EQ(language::currentLanguage(), u"ru"_s);
    EXPECT_FALSE(language::translating());
    {
        const LanguageScope english(u"en"_s);
        EXPECT_EQ(language::currentLanguage(), u"en"_s);
        EXPECT_TRUE(language::translating());
        EXPECT_EQ(Position::itemNameOf(1), u"Glock 17"_s);
        // Asking for the language already in use succeeds, and the code may be in either case.
        EXPECT_TRUE(language::useLanguage(u"EN"_s)); // the same again changes nothing
        EXPECT_EQ(Position::itemNameOf(1), u"Glock 17"_s);
    }
    EXPECT_EQ(language::currentLanguage(), u"ru"_s);
    EXPECT_FALSE(language::translating());
    // The lookup is asked again after the scope, to show that no English text was kept.
    EXPECT_EQ(Position::itemNameOf(1), u"Глок 17"_s);
}

TEST(LanguageChoice, UnknownLanguageChangesNothing)
{
    {
        const LanguageScope english(u"en"_s);
        // A refused language gives false and must leave English in use, not drop back to Russian.
        // A null string is refused in the same way.
        EXPECT_FALSE(language::useLanguage(u"de"_s));
        EXPECT_FALSE(language::useLanguage(QString()));
        EXPECT_EQ(language::currentLanguage(), u"en"_s);
        EXPECT_EQ(Position::itemNameOf(2), u"Glock 18"_s);
    }
    EXPECT_EQ(Position::itemNameOf(2), u"Глок 18"_s);
}

TEST(LanguageChoice, TranslateGivesSourceTextsInRussian)
{
    // Texts without a translation come back as they are in either language.
    EXPECT_EQ(language::translate("NoSuchContext", "Текст"), u"Текст"_s);
    const LanguageScope english(u"en"_s);
    EXPECT_EQ(language::translate("NoSuchContext", "Текст"), u"Текст"_s);
    // Context and source both match an entry here, so the text is translated; above, the unknown
    // context alone was enough to get the source back.
    EXPECT_EQ(language::translate("ErrorText", "Неверный размер файла"), u"Wrong file size"_s);
}

} // namespace
