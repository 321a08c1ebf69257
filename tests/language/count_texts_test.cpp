// Texts about a count: the Russian form that goes with each number (1 запись, 2 записи,
// 5 записей, 11 записей, 21 запись), and the English translation's own two forms.

#include "language/language.h"
#include "support/language_scope.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The last two digits decide, not the last one alone: 111, 112 and 114 take form 2 like 11, 12 and
// 14, while 101 and 121 go back to form 0 and 122 to form 1.
TEST(RussianPlural, TheFormOfEachNumber)
{
    const struct {
        qsizetype n;
        int form; // 0: 1, 21; 1: 2-4, 22-24; 2: the rest
    } cases[] = {
        {0, 2},   {1, 0},   {2, 1},   {3, 1},   {4, 1},   {5, 2},   {10, 2},  {11, 2},  {12, 2},
        {13, 2},  {14, 2},  {15, 2},  {20, 2},  {21, 0},  {22, 1},  {24, 1},  {25, 2},  {50, 2},
        {101, 0}, {104, 1}, {111, 2}, {112, 2}, {114, 2}, {121, 0}, {122, 1}, {1000, 2}, {1001, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language::russianPluralForm(c.n), c.form) << c.n;
}

// Texts of the windows, as their sources hold them.
const char* const Results = "%n результат|%n результата|%n результатов";
// translateCount fills in %n but must hand %1 back untouched, since that place is for another
// value.
const char* const Scanning = "Чтение: %1 из %n файла|Чтение: %1 из %n файлов";

// One set of cases runs through both languages because their forms do not line up: 21 takes the
// singular in Russian (21 результат) and the plural in English (21 results).
TEST(CountTexts, RussianPicksTheFormAndEnglishItsOwn)
{
    const struct {
        const char* context;
        const char* source;
        qsizetype n;
        QString russian;
        QString english;
    } cases[] = {
        {"FolderLists", Results, 0, u"0 результатов"_s, u"0 results"_s},
        {"FolderLists", Results, 1, u"1 результат"_s, u"1 result"_s},
        {"FolderLists", Results, 3, u"3 результата"_s, u"3 results"_s},
        {"FolderLists", Results, 11, u"11 результатов"_s, u"11 results"_s},
        {"FolderLists", Results, 21, u"21 результат"_s, u"21 results"_s},
        {"FolderLists", Results, 112, u"112 результатов"_s, u"112 results"_s},
        // Two forms: the second stands for the third as well.
        {"FolderLists", Scanning, 1, u"Чтение: %1 из 1 файла"_s, u"Scanning: %1 of 1 file"_s},
        {"FolderLists", Scanning, 3, u"Чтение: %1 из 3 файлов"_s, u"Scanning: %1 of 3 files"_s},
        {"FolderLists", Scanning, 5, u"Чтение: %1 из 5 файлов"_s, u"Scanning: %1 of 5 files"_s},
        {"FolderLists", Scanning, 31, u"Чтение: %1 из 31 файла"_s, u"Scanning: %1 of 31 files"_s},
        {"FlowWindow", "%n узел|%n узла|%n узлов", 2, u"2 узла"_s, u"2 nodes"_s},
    };
    // This pass must come before the English scope below; it counts on Russian being in use when
    // the test starts.
    for (const auto& c : cases)
        EXPECT_EQ(language::translateCount(c.context, c.source, c.n), c.russian) << c.n;
    const LanguageScope english(u"en"_s);
    for (const auto& c : cases)
        EXPECT_EQ(language::translateCount(c.context, c.source, c.n), c.english) << c.n;
}

// A source without "|" has one form, yet 2 asks for form 1 and 5 for form 2; both must fall back
// to that single form.
TEST(CountTexts, OneFormStandsForEveryNumber)
{
    for (const qsizetype n : {1, 2, 5, 21})
        EXPECT_EQ(language::translateCount("None", "Файлов: %n", n), u"Файлов: "_s + QString::number(n));
}

} // namespace
