// The texts of the tables, the help texts, the View lists, the file report and the error
// texts with English in use: every one translated, none with a Cyrillic letter, and the
// contracts that callers rely on kept. With Russian back in use the texts are the source
// texts again, character for character.

#include "document/error_text.h"
#include "support/qstring_print.h"
#include "document/file_info.h"
#include "document/hex.h"
#include "semantics/field_table.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"
#include "tables/view_lists.h"

#include "support/language_scope.h"
#include "support/lookup_tables.h"
#include "support/npc_bytes.h"

#include <QTranslator>

#include <iterator>
#include <vector>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using testing_tables::ByNumber;
using Table = testing_tables::LookupTable;

// Every lookup table, and the help texts.
const std::vector<Table> kTables = [] {
    std::vector<Table> tables(std::begin(testing_tables::LookupTables), std::end(testing_tables::LookupTables));
    // The help texts have no lookup by number. The null lookup makes LookupsKeepTheirContract skip
    // them, while the tests of translation and of the return to Russian still cover them.
    tables.push_back({"FieldHelp", nullptr, Position::fieldHelpBodies, nullptr, nullptr, 1});
    return tables;
}();

// The code of row i of a table: the index, or the code of a sparse table's row.
int codeOfRow(const Table& table, qsizetype i)
{
    // In these two tables the row index is not the code, so the code has to come from the table
    // itself. Another sparse table would need its own branch here, or its row index would be
    // looked up as if it were a code.
    if (qstrcmp(table.name, "ApproachCodes") == 0)
        return Position::approachCodeTable().codeAt(i);
    if (qstrcmp(table.name, "ActionCodes") == 0)
        return Position::actionCodeTable().codeAt(i);
    return static_cast<int>(i);
}

// Empty text counts as no number, so a row with an empty text still passes the check in
// LookupsKeepTheirContract. A sign is no digit either, so "-1" gives false.
bool isNumberText(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (!c.isDigit())
            return false;
    return true;
}

// The order matters only within a run: ViewListLines pairs the Russian and the English copy of a
// list by its position here.
const ViewList kLists[] = {ViewList::ActionCodes, ViewList::InputCodes, ViewList::Items, ViewList::NpcNames,
                           ViewList::QuestsGive,  ViewList::QuestsTake, ViewList::Trigers};

// The English translation, read straight from the program's resources: it answers empty for
// a text that it has no finished translation of.
class EnglishTranslation : public ::testing::Test {
protected:
    // A failed load is fatal here, so the test body does not run and report each text as
    // untranslated.
    void SetUp() override { ASSERT_TRUE(translator_.load(u":/i18n/corvane_en.qm"_s)); }
    QString entry(const char* context, const QByteArray& source) const
    {
        // This asks the fixture's own translator, so the answer does not depend on the language in
        // use. That makes it an independent check on what the tables return. The source must be
        // the UTF-8 Russian text, which is the key of the translation.
        return translator_.translate(context, source.constData());
    }

private:
    QTranslator translator_;
};

TEST_F(EnglishTranslation, EveryTableRowAndHelpTextIsTranslatedWithoutCyrillic)
{
    const LanguageScope english(u"en"_s);
    for (const Table& table : kTables) {
        const Position::TableTexts& texts = table.texts();
        // The name has to equal the translation context: codeOfRow picks the sparse tables by
        // name, and entry() below searches under the context.
        ASSERT_STREQ(texts.context(), table.name);
        int translated = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // Gaps and rows with an empty source have nothing to translate, so they are left out
            // of the count as well.
            if (!texts.hasRow(i) || texts.sourceText(i).isEmpty())
                continue;
            const QString en = texts.text(i);
            EXPECT_FALSE(entry(texts.context(), texts.source(i)).isEmpty())
                << table.name << " " << i << " untranslated: " << texts.source(i);
            // Being free of Cyrillic is not enough: the table must return exactly the entry of the
            // translation, under its own context.
            EXPECT_EQ(en, entry(texts.context(), texts.source(i))) << table.name << " " << i;
            EXPECT_FALSE(hasCyrillic(en)) << table.name << " " << i << ": " << en.toStdString();
            EXPECT_GE(en.size(), table.minimumSize) << table.name << " " << i << ": " << en.toStdString();
            ++translated;
        }
        // Without this count a table whose rows were all skipped would pass with nothing checked.
        EXPECT_GT(translated, 0) << table.name;
    }
}

TEST_F(EnglishTranslation, LookupsKeepTheirContract)
{
    const LanguageScope english(u"en"_s);
    for (const Table& table : kTables) {
        if (!table.lookup)
            continue;
        const Position::TableTexts& texts = table.texts();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (!texts.hasRow(i))
                continue;
            const int code = codeOfRow(table, i);
            // The lookup works in place: the number goes in as text and the row's text comes out
            // in the same string.
            QString inOut = QString::number(code);
            table.lookup(inOut);
            EXPECT_EQ(inOut, texts.text(i)) << table.name << " " << code;
            EXPECT_EQ(table.byNumber(code), inOut) << table.name << " " << code;
            // A caller tells a row from a code without one by the text not being a number.
            EXPECT_FALSE(isNumberText(inOut)) << table.name << " " << code;
            // A result passed through the lookup again must stay as it is. This holds because no
            // row's text is itself a number, which the line above checks.
            QString again = inOut;
            table.lookup(again);
            EXPECT_EQ(again, inOut) << table.name << " " << code;
        }
        // Texts that name no row come back unchanged.
        for (const QString& text : {u"65536"_s, u"007"_s, u""_s, u"-1"_s, u"Barry"_s}) {
            // "65536" is one past the largest two-byte code, and "007" must not be taken for row
            // 7, so a number has to be written in its plain form to match.
            QString same = text;
            table.lookup(same);
            EXPECT_EQ(same, text) << table.name;
        }
    }
}

TEST_F(EnglishTranslation, EditionNamesAndFaithfulDescriptions)
{
    const LanguageScope english(u"en"_s);
    // The separators "|" and "\" are part of the texts and must survive translation. Two cases
    // look alike but differ: fact 157 gives its own number back as text, while name 164 gives an
    // empty text.
    const std::tuple<ByNumber, int, QString> cases[] = {
        {Position::npcNameOf, 0, u"Barry"_s},
        {Position::npcNameOf, 57, u"Miguel|PGMale4"_s},
        {Position::npcNameOf, 97, u"Skyrider"_s},
        {Position::npcNameOf, 146, u"Madlab (robot)"_s},
        {Position::npcNameOf, 163, u"Helicopter"_s},
        {Position::npcNameOf, 164, u""_s},
        {Position::itemNameOf, 45, u"Young female claws | H&K PSG1"_s},
        {Position::factText, 68, u"The NPC is bleeding"_s},
        {Position::itemNameOf, 1, u"Glock 17"_s},
        {Position::itemNameOf, 43, u"Young male claws | Barrett M82A2"_s},
        {Position::itemNameOf, 194, u"T-shirt \"I love Arulco\""_s},
        {Position::itemNameOf, 350, u"Unnamed"_s},
        {Position::questStartText, 3, u"Kingpin offers $20,000 for the chalice"_s},
        {Position::questStartText, 25, u"Kill Deidranna|Clear the bloodcats out of Betty's warehouse"_s},
        {Position::questEndText, 29, u"No 29 Yet"_s},
        {Position::factText, 0, u"Omerta liberated"_s},
        {Position::factText, 233, u"?Loyalty to the player above 50% (Varek's function)"_s},
        {Position::factText, 157, u"157"_s},
        {Position::approachText, 6, u"NPC receives\\has an item from a merc\\NPC"_s},
        {Position::actionText, 65528, u"NPC moves"_s},
    };
    for (const auto& [lookup, code, text] : cases)
        EXPECT_EQ(lookup(code), text) << code;
}

TEST_F(EnglishTranslation, ViewListLines)
{
    // The Russian lines are collected before the scope below starts, since viewListLines answers
    // in the language in use at the call.
    QList<QStringList> russian;
    for (const ViewList list : kLists)
        russian.append(viewListLines(list));

    const LanguageScope english(u"en"_s);
    for (size_t l = 0; l < std::size(kLists); ++l) {
        const QStringList lines = viewListLines(kLists[l]);
        const QStringList& ru = russian[static_cast<qsizetype>(l)];
        // The loop below reads both lists by the same index, so a different length has to end the
        // test here.
        ASSERT_EQ(lines.size(), ru.size()) << l;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(hasCyrillic(lines[i])) << l << " " << i << ": " << lines[i].toStdString();
            // These counts match the arrays of codes in
            // CodeLinesShowTheCodesBytesAndTheTablesText, 8 actions and 10 approaches. A code line
            // added to either list has to be counted in both places. For the other lists 0 sends
            // each line to the last branch.
            const qsizetype ownCodeLines = kLists[l] == ViewList::ActionCodes  ? 8
                                           : kLists[l] == ViewList::InputCodes ? 10
                                                                               : 0;
            if (i < ownCodeLines) {
                // The code lines are whole texts of their own.
                EXPECT_FALSE(entry("ViewLists", ru[i].toUtf8()).isEmpty()) << ru[i].toStdString();
            } else if (ownCodeLines > 0) {
                // The game's further codes: "(bytes) " stays; only the text changes.
                const qsizetype prefix = ru[i].indexOf(u") "_s) + 2;
                // The Russian line sets the length of the prefix: in "(05) text" the ")" is at
                // index 3, so the first 5 characters, up to and including the space, must be
                // equal.
                EXPECT_EQ(lines[i].left(prefix), ru[i].left(prefix)) << l << " " << i;
            } else {
                // "№_n (bytes)   " stays; only the table's text changes.
                const qsizetype prefix = ru[i].indexOf(u")   "_s) + 4;
                // Here the ")" is followed by three spaces, hence 4. The first such place ends the
                // prefix, so brackets later in the table's text do not matter.
                EXPECT_EQ(lines[i].left(prefix), ru[i].left(prefix)) << l << " " << i;
            }
        }
    }
}

TEST_F(EnglishTranslation, CodeLinesShowTheCodesBytesAndTheTablesText)
{
    // Unlike the Russian lines, the English ones give every code's true bytes.
    const LanguageScope english(u"en"_s);
    // The codes stand in the order of the list's lines, because line i is compared with code i.
    const int approach[] = {0, 1, 2, 3, 4, 6, 10, 13, 14, 19};
    const QStringList input = viewListLines(ViewList::InputCodes);
    ASSERT_GE(input.size(), qsizetype(std::size(approach)));
    for (qsizetype i = 0; i < qsizetype(std::size(approach)); ++i)
        EXPECT_EQ(input[i], u"("_s + Position::byteHex(approach[i]) + u") "_s + Position::approachText(approach[i]));
    const int actions[] = {0, 1, 4, 21, 22, 23, 24, 65528};
    const QStringList action = viewListLines(ViewList::ActionCodes);
    ASSERT_GE(action.size(), qsizetype(std::size(actions)));
    // An action code is a word with its low byte first: 65528 is 248 + 255 * 256, so the line
    // shows byte 248 and then byte 255. Approach codes above fit in one byte and show just that.
    for (qsizetype i = 0; i < qsizetype(std::size(actions)); ++i)
        EXPECT_EQ(action[i], u"("_s + Position::byteHex(actions[i] % 256) + u' ' + Position::byteHex(actions[i] / 256)
                                 + u") "_s + Position::actionText(actions[i]));
}

TEST_F(EnglishTranslation, HelpTextsKeepTheirShape)
{
    const QString CrLf = u"\r\n"_s;
    QStringList russian;
    for (const Field& field : Fields)
        russian.append(Position::fieldHelpText(field.headingText()));

    const LanguageScope english(u"en"_s);
    for (int i = 0; i < FieldCount; ++i) {
        const Field& field = Fields[static_cast<size_t>(i)];
        // The heading is the key for the help text in both languages. The checks below want the
        // heading line unchanged and the English text free of Cyrillic, so a heading cannot hold
        // Russian letters.
        const QString en = Position::fieldHelpText(field.headingText());
        const QString& ru = russian[i];
        EXPECT_FALSE(hasCyrillic(en)) << en.toStdString();
        // The same heading line, the same line breaks: Bytes 01-02 has its four lines under the
        // heading, every other field one paragraph after an empty line.
        EXPECT_EQ(en.section(CrLf, 0, 0), ru.section(CrLf, 0, 0));
        EXPECT_EQ(en.count(CrLf), ru.count(CrLf)) << en.toStdString();
        // Equal counts mean that no line feed stands without its carriage return.
        EXPECT_EQ(en.count(u'\n'), en.count(CrLf)) << en.toStdString();
        // Equal texts would mean that the Russian help text came back untranslated.
        EXPECT_NE(en, ru);
        // A help text is no heading, so a second pass changes nothing.
        QString twice = en;
        Position::FieldHelpText(twice);
        EXPECT_EQ(twice, en);
    }
}

TEST_F(EnglishTranslation, FileReportAndErrorTexts)
{
    using namespace testing_npc;
    // Both documents are made while Russian is in use, yet their reports below must be English:
    // the report takes its language when it is asked for, not when the document is loaded.
    NpcDocument buka;
    buka.loadBytes(bukaFile());
    NpcDocument fresh;
    fresh.makeNew();
    // The Russian texts serve as the source keys for entry() below, so they are taken before the
    // switch.
    QStringList russianErrors;
    for (int code = 1; code <= 8; ++code)
        russianErrors.append(Position::errorText(static_cast<Position::ErrorCode>(code)));

    const LanguageScope english(u"en"_s);
    EXPECT_EQ(fileInfoText(buka), u"Type: Agonia Vlasti (Buka, Russian). Records exist: 49 Bad last record"_s);
    EXPECT_EQ(fileInfoText(fresh), u"Type: JA2-eng. & UB-any ver. Records exist: 0 "_s);
    QStringList messages;
    for (int code = 1; code <= 8; ++code) {
        const QString text = Position::errorText(static_cast<Position::ErrorCode>(code));
        EXPECT_FALSE(hasCyrillic(text)) << code;
        EXPECT_FALSE(entry("ErrorText", russianErrors[code - 1].toUtf8()).isEmpty()) << code;
        // Two codes with the same message could not be told apart by the user, so each text must
        // be new.
        EXPECT_FALSE(messages.contains(text)) << code;
        messages.append(text);
    }
    EXPECT_EQ(Position::errorText(Position::ErrorCode::WrongSize), u"Wrong file size"_s);
    // The codes are 1 to 8, so 0, 9 and 10 lie outside them, and "1 " with its trailing space is
    // not read as code 1. Such texts come back unchanged.
    for (const QString& other : {u"0"_s, u"9"_s, u"10"_s, u""_s, u"1 "_s}) {
        QString same = other;
        Position::ErrorText(same);
        EXPECT_EQ(same, other);
    }
}

TEST(RussianAgain, EveryTextIsTheSourceTextAfterEnglish)
{
    // Each call asks for the texts anew, and loads the document anew, so the three calls below
    // show what the language in use gives at that moment.
    const auto allTexts = [] {
        QStringList texts;
        for (const ViewList list : kLists)
            texts += viewListLines(list);
        for (const Field& field : Fields)
            texts.append(Position::fieldHelpText(field.headingText()));
        for (int code = 1; code <= 8; ++code)
            texts.append(Position::errorText(static_cast<Position::ErrorCode>(code)));
        NpcDocument buka;
        buka.loadBytes(testing_npc::bukaFile());
        texts.append(fileInfoText(buka));
        return texts;
    };
    const QStringList before = allTexts();
    {
        const LanguageScope english(u"en"_s);
        // This proves that the switch took effect; otherwise the comparison after the block would
        // hold even if nothing had changed.
        EXPECT_NE(allTexts(), before);
    }
    // The inner block has ended the English scope by now, so Russian is in use again, and a text
    // still kept from English would show up here.
    EXPECT_EQ(allTexts(), before);
    // The lookups also give each table's own texts, not copies of translations.
    for (const Table& table : kTables) {
        const Position::TableTexts& texts = table.texts();
        for (qsizetype i = 0; i < texts.size(); ++i) {
            // Rows with an empty source are checked too, unlike in the translation test: in
            // Russian the text equals its source even then.
            if (texts.hasRow(i)) {
                EXPECT_EQ(texts.text(i), QString::fromUtf8(texts.source(i))) << table.name << " " << i;
            }
        }
    }
}

} // namespace
