/*
 * Checks the help text that belongs to a field's heading, from the lookup of the heading to the
 * last character of the text. A heading from Fields goes into fieldHelpText, or in place into
 * FieldHelpText, and comes back as a heading line, a body and, for some fields, a paragraph on the
 * game. The whole texts are compared with a fixture file whose sections follow the order of
 * Fields, and single tests pin the details that are easy to lose. Texts are expected in Russian
 * unless a test sets the language itself.
 */
#include "semantics/field_table.h"

#include <QFile>
#include <QStringList>

#include "support/language_scope.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The line break inside the help texts. It is two characters long, which the offsets below count
// on.
const QString CrLf = u"\r\n"_s;

// The lookup has to be exact, because headings and ordinary text go through the same functions and
// a loose match would replace text that is no heading.
TEST(FieldTable, HeadingsFindTheirFieldsAndNothingElse)
{
    // Going from index to heading and back also proves the headings distinct: two equal ones could
    // not both return their own index.
    for (int i = 0; i < FieldCount; ++i)
        EXPECT_EQ(fieldIndexOfHeading(Fields[static_cast<size_t>(i)].headingText()), i);
    // Near misses: no leading zero, a small first letter, a space at the end. All must give -1 and
    // not the closest field.
    for (const QString& other : {u""_s, u"Byte 0"_s, u"Byte 9"_s, u"byte 09"_s, u"Bytes 01-02 "_s})
        EXPECT_EQ(fieldIndexOfHeading(other), -1) << qPrintable(other);
}

TEST(HelpText, BytesOneTwoIsTheHeadingLineAndFourBodyLines)
{
    // The size is asserted next because the lines are then read by index, up to lines[5], and a
    // shorter list would be read past its end.
    const QStringList lines = Position::fieldHelpText(u"Bytes 01-02"_s).split(CrLf);
    // The heading line, the four lines of the body and what the game does.
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[5].startsWith(u"В игре: биты складываются"_s)) << qPrintable(lines[5]);
    EXPECT_EQ(lines[0], u"Bytes 01-02 as WORD"_s);
    EXPECT_EQ(lines[1], u"Значение этого слова (2 байта) имеет три возможных значения: 0000, 0200, 0400 и "
                        u"определяет как сработает запись."_s);
    EXPECT_EQ(lines[2], u"00 00 - Запись будет сработывать всегда, без передачи на стандартные записи."_s);
    EXPECT_EQ(lines[3], u"02 00 - Запись сработает только один раз (во всей игре!) и в дальнейшем управление "
                        u"передастся стандартным записям. (Пример - НПЦ дает игроку квест)"_s);
    EXPECT_EQ(lines[4], u"04 00 - Запись будет cработывать всегда и при повторе управление будет "
                        u"передаваться стандартным записям."_s);
    // The first letter of "cработывать" is the Latin c, not the Cyrillic с.
    const qsizetype at = lines[4].indexOf(u"работывать"_s);
    // indexOf gives -1 when the word is missing, and at 0 there would be no letter before it, so
    // at - 1 is a valid index only after this.
    ASSERT_GT(at, 0);
    EXPECT_EQ(lines[4][at - 1], QChar(u'c'));
    EXPECT_NE(lines[4][at - 1], QChar(u'с'));
    // No stray CR or LF inside the lines.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n')) << qPrintable(line);
}

// tests/fixtures/help_texts.txt holds the 21 help texts, each after a line "=== " + heading,
// one line of the file for each line of the text (the texts break lines with CR LF).
std::vector<std::pair<QString, QString>> goldenHelpTexts()
{
    QFile file(QStringLiteral(CORVANE_FIXTURES_DIR "/help_texts.txt"));
    // A missing file gives an empty list, which the caller's comparison of sizes turns into a
    // failure. The Text flag makes line ends plain \n on reading, so the split below works however
    // the file was saved.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // A vector and not a map, since the order of the sections is itself compared with the order of
    // Fields.
    std::vector<std::pair<QString, QStringList>> sections;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        // The marker is four characters long, hence mid(4) for the heading. Lines before the first
        // marker belong to no section and are dropped.
        if (line.startsWith(u"=== "_s))
            sections.push_back({line.mid(4), {}});
        else if (!sections.empty())
            sections.back().second << line;
    }
    std::vector<std::pair<QString, QString>> texts;
    for (auto& [heading, lines] : sections) {
        // Takes off one empty line at most, so the blank lines inside a text, such as the one
        // after "Byte 20 as BYTE", are kept.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast(); // the file's last newline
        texts.push_back({heading, lines.join(CrLf)});
    }
    return texts;
}

TEST(HelpText, EveryFieldsWholeTextIsTheGoldenOne)
{
    const auto golden = goldenHelpTexts();
    // Must be an ASSERT: the loop indexes golden by the positions of Fields and would run past the
    // end of a shorter list.
    ASSERT_EQ(golden.size(), Fields.size());
    for (size_t i = 0; i < Fields.size(); ++i) {
        const auto& [heading, text] = golden[i];
        EXPECT_EQ(heading, Fields[i].headingText()) << i;
        EXPECT_EQ(Position::fieldHelpText(heading), text) << qPrintable(heading);
    }
}

TEST(HelpText, WholeTextsOfSomeFields)
{
    // Covers both shapes: bytes 20, 29-32 and 14 end with the body, while 27-28 and 12 go on with
    // the paragraph on the game after a single line break. The misspelled words are part of the
    // expected text and must not be corrected here alone.
    const std::pair<QString, QString> cases[] = {
        {u"Byte 20"_s,
         u"Byte 20 as BYTE\r\n\r\nУ всех существующих НПЦ во всех записях этот байт имеет значение '00'."_s},
        {u"Bytes 29-32"_s,
         u"Bytes 29-32 as BYTES\r\n\r\nЭти байты у всех НПЦ равны '00', видимо, зарезервированы для "
         u"дальнейшего использования."_s},
        {u"Byte 14"_s,
         u"Byte 14 as BYTE\r\n\r\nНомер мессаги. Номер фразы, которую скажет НПЦ, при соблюдении всех "
         u"преведущих условий. Если данный байт имеет значение 'FF', то НПЦ ничего не говорит при "
         u"срабатывании данной записи."_s},
        {u"Bytes 27-28"_s,
         u"Bytes 27-28 as WORD\r\n\r\nКод непосредственной реакции НПЦ. (Как стандартной так и индивидуаьной)"
         u"\r\nВ игре: со знаком; от -1 до -499 - действие перед перемещением (F8 FF - действие 8); 500 + p - "
         u"поворот к p после речи, -(500 + p) - до речи; 650 - ничего."_s},
        {u"Byte 12"_s,
         u"Byte 12 as BYTE\r\n\r\nКод воздействия. Строго определенное действие игрока по отношению к НПЦ.\r\n"
         u"В игре: 0 - дружески, прямо или передача управления; записи воздействий 5, 8, 9, 11, 18 и выше 30 не срабатывают никогда."_s},
    };
    for (const auto& [heading, text] : cases)
        EXPECT_EQ(Position::fieldHelpText(heading), text) << qPrintable(heading);
}

// Fragments where the texts differ from what a tidy rewrite would make of them.
TEST(HelpText, OddFragmentsAreKept)
{
    const std::pair<QString, QString> cases[] = {
        {u"Byte 10"_s, u"значение'FF', то данная запись не сработает никогда)."_s},
        {u"Byte 13"_s, u"данный байта имеет значение '00'"_s},
        {u"Byte 15"_s, u"Число фраз в ответе НПЦ. которые"_s},
        {u"Byte 16"_s, u"(Список квестов находится в файле Bynarydata.slf\\Quests.edt), Если"_s},
        {u"Bytes 23-24"_s, u"и не выполняет индивидуальных условий"_s},
        {u"Bytes 07-08"_s, u"на состояние FALSE (ложь)."_s},
    };
    for (const auto& [heading, fragment] : cases)
        EXPECT_TRUE(Position::fieldHelpText(heading).contains(fragment)) << qPrintable(heading);
    // Bodies that end without a full stop end exactly there, before the paragraph on the game.
    EXPECT_TRUE(Position::fieldHelpText(u"Byte 13"_s).contains(u"значение '00'\r\nВ игре: "_s));
    EXPECT_TRUE(Position::fieldHelpText(u"Bytes 23-24"_s).contains(u"индивидуальных условий\r\nВ игре: "_s));
    // The backslash is one character.
    EXPECT_EQ(Position::fieldHelpText(u"Byte 16"_s).count(u'\\'), 1);
}

// The fields whose help ends with what the game's engine does with them, in both languages;
// the body before it stays as it was.
TEST(HelpText, TheParagraphInTheGameFollowsTheBodyInBothLanguages)
{
    // A field that gains or loses its paragraph has to be changed here too. The same headings are
    // used for both languages, so the headings themselves must not be translated.
    const QStringList withParagraph = {u"Bytes 01-02"_s, u"Bytes 03-04"_s, u"Byte 09"_s, u"Byte 10"_s, u"Byte 12"_s, u"Byte 13"_s,
                                       u"Byte 18"_s, u"Byte 19"_s, u"Bytes 23-24"_s, u"Bytes 27-28"_s};
    // Takes the first words of the paragraph in the language in force, so the caller has to set
    // the language before the call.
    const auto check = [&](const QString& start) {
        for (size_t i = 0; i < Fields.size(); ++i) {
            const QString heading = Fields[i].headingText();
            const QString text = Position::fieldHelpText(heading);
            // Bodies are fetched by position, so they have to stand in the same order as Fields.
            const QString body = Position::fieldHelpBodies().text(static_cast<qsizetype>(i));
            if (withParagraph.contains(heading)) {
                // on a line of its own after the body (the help box has no room for an empty line)
                const qsizetype at = text.lastIndexOf(CrLf + start);
                // Inside a lambda ASSERT leaves only the lambda: the remaining fields of this
                // language are skipped, but the test goes on to the next one.
                ASSERT_GT(at, 0) << qPrintable(heading);
                EXPECT_TRUE(text.left(at).endsWith(body)) << qPrintable(heading);
                // at points to the line break before the paragraph, and + 2 steps over it. Any \r
                // after that would mean a second line.
                EXPECT_FALSE(text.mid(at + 2).contains(u'\r')) << qPrintable(heading); // one paragraph
            } else {
                EXPECT_TRUE(text.endsWith(body)) << qPrintable(heading);
                EXPECT_FALSE(text.contains(start)) << qPrintable(heading);
            }
        }
    };
    check(u"В игре: "_s);
    const LanguageScope english(u"en"_s);
    check(u"In the game: "_s);
}

TEST(HelpText, OtherTextsComeBackUnchanged)
{
    for (const QString& text : {u""_s, u"Byte 0"_s, u"Byte 9"_s, u"Bytes 1-2"_s, u"bytes 01-02"_s,
                                u"BYTE 09"_s, u"Byte 09 "_s, u" Byte 09"_s, u"Bytes 29-31"_s}) {
        // The function changes its argument in place, so it gets a copy and the original stays for
        // the comparison.
        QString inOut = text;
        Position::FieldHelpText(inOut);
        EXPECT_EQ(inOut, text) << qPrintable(text);
    }
}

// Holds because a finished text is no longer equal to any heading, so the second call finds no
// field and leaves it alone.
TEST(HelpText, ApplyingItToItsOwnResultChangesNothing)
{
    for (const Field& field : Fields) {
        QString text = field.headingText();
        Position::FieldHelpText(text);
        // Without this a function that did nothing would pass the comparison below.
        EXPECT_NE(text, field.headingText());
        const QString once = text;
        Position::FieldHelpText(text);
        EXPECT_EQ(text, once) << qPrintable(field.headingText());
        EXPECT_EQ(Position::fieldHelpText(field.headingText()), once);
    }
}

TEST(HelpText, EveryFieldHasItsOwnBody)
{
    QStringList bodies;
    // section from 1 on cuts off the heading line. The headings differ from field to field and
    // would make even two equal bodies look distinct.
    for (const Field& field : Fields)
        bodies << Position::fieldHelpText(field.headingText()).section(CrLf, 1);
    bodies.removeDuplicates();
    // removeDuplicates shortens the list for each repeated body, so the full count remains only
    // when all of them differ.
    EXPECT_EQ(bodies.size(), FieldCount);
}

} // namespace
