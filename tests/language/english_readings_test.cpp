// The readings over a sweep of every field's values: with English in use every reading is an
// English sentence, and a switch of language gives each language's texts again.

#include "document/hex.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "tables/codes.h"
#include "tables/items.h"

#include "support/language_scope.h"
#include "support/npc_bytes.h"

#include <QSet>

#include "support/qstring_print.h"

#include <gtest/gtest.h>

#include <set>

using namespace Qt::StringLiterals;

namespace {

Cells cellsOf(const std::vector<std::pair<int, int>>& bytes)
{
    Cells cells;
    for (const auto& [b, v] : bytes)
        cellAt(cells, b) = Position::byteHex(v);
    return cells;
}

// One record of the sweep, and the field whose reading it is about.
struct SweepCase {
    int field;
    Cells cells;
    QString what; // for the failure message
};

// Every field over its values, on a record that the game can use: every byte value of each
// byte field (byte 15 against the special values of byte 14), the words around every limit
// and special value and every code of the tables of each word field, and the empty record.
std::vector<SweepCase> sweep()
{
    std::vector<SweepCase> cases;
    const std::vector<std::pair<int, int>> base = testing_npc::cleanRecord();
    const auto withBytes = [&base](std::initializer_list<std::pair<int, int>> set) {
        Cells cells = cellsOf(base);
        for (const auto& [b, v] : set)
            cellAt(cells, b) = Position::byteHex(v);
        return cells;
    };

    std::set<int> words;
    for (int v = 0; v <= 520; ++v)
        words.insert(v);
    for (const int v : {0x00FF, 0x01FF, 0xFF00, 0xFF01, 0xFFFE, 0xFFFF, 1000, 4096, 32767, 32768})
        words.insert(v);
    for (int v = 65520; v <= 65535; ++v)
        words.insert(v);
    for (qsizetype i = 0; i < Position::actionCodeTable().texts().size(); ++i)
        words.insert(Position::actionCodeTable().codeAt(i));

    for (int f = 0; f < FieldCount; ++f) {
        const Field& field = Fields[static_cast<size_t>(f)];
        const int b = field.firstCell;
        switch (field.width) {
        case FieldWidth::Byte:
            for (int v = 0; v <= 255; ++v) {
                if (b == 15) {
                    for (const int m : {0, 1, 12, 254, 255})
                        cases.push_back({f, withBytes({{14, m}, {15, v}}),
                                         u"byte 14 %1, byte 15 %2"_s.arg(m).arg(v)});
                } else {
                    cases.push_back({f, withBytes({{b, v}}), u"byte %1 = %2"_s.arg(b).arg(v)});
                }
            }
            break;
        case FieldWidth::Word:
            for (const int v : words)
                cases.push_back({f, withBytes({{b, v % 256}, {b + 1, v / 256}}), u"bytes %1 = %2"_s.arg(b).arg(v)});
            break;
        case FieldWidth::Bytes4:
            for (int v = 0; v <= 255; ++v)
                for (int at = 29; at <= 32; ++at)
                    cases.push_back({f, withBytes({{at, v}}), u"byte %1 = %2"_s.arg(at).arg(v)});
            break;
        }
        cases.push_back({f, cellsOf({{1, 0}, {2, 0}, {3, 0},  {4, 0},  {5, 0},  {6, 0},  {7, 0},  {8, 0},
                                     {9, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0},
                                     {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0},
                                     {25, 0}, {26, 0}, {27, 0}, {28, 0}, {29, 0}, {30, 0}, {31, 0}, {32, 0}}),
                         u"the empty record"_s});
    }
    return cases;
}

TEST(EnglishReadings, EveryReadingOfTheSweepIsEnglish)
{
    const std::vector<SweepCase> cases = sweep();
    ASSERT_GT(cases.size(), 9000u);
    const LanguageScope english(u"en"_s);
    QSet<QString> distinct;
    for (const SweepCase& c : cases) {
        const QString reading = fieldReading(c.field, c.cells);
        EXPECT_FALSE(hasCyrillic(reading)) << c.what.toStdString() << ": " << reading.toStdString();
        EXPECT_FALSE(reading.isEmpty()) << c.what.toStdString();
        distinct.insert(reading);
    }
    // The sweep reaches the tables' texts, not a few fixed sentences.
    EXPECT_GT(distinct.size(), 2000);
}

TEST(EnglishReadings, BackInRussianTheSweepReadsAsBeforeTheSwitch)
{
    // The sentences and the tables' texts are kept per language: a switch there and back
    // gives the Russian texts again, and English again the English ones.
    const std::vector<SweepCase> cases = sweep();
    std::vector<QString> russian;
    russian.reserve(cases.size());
    for (const SweepCase& c : cases)
        russian.push_back(fieldReading(c.field, c.cells));
    std::vector<QString> english;
    {
        const LanguageScope scope(u"en"_s);
        for (const SweepCase& c : cases)
            english.push_back(fieldReading(c.field, c.cells));
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        ASSERT_EQ(fieldReading(cases[i].field, cases[i].cells), russian[i]) << cases[i].what.toStdString();
        if (hasCyrillic(russian[i])) {
            ASSERT_NE(english[i], russian[i]) << cases[i].what.toStdString();
        }
    }
    const LanguageScope scope(u"en"_s);
    for (size_t i = 0; i < cases.size(); ++i)
        ASSERT_EQ(fieldReading(cases[i].field, cases[i].cells), english[i]) << cases[i].what.toStdString();
}

TEST(EnglishReadings, SentencesAndTheItemZeroOfBothItemFields)
{
    const auto record = [](std::initializer_list<std::pair<int, int>> set) {
        Cells cells = cellsOf(testing_npc::cleanRecord());
        for (const auto& [b, v] : set)
            cellAt(cells, b) = Position::byteHex(v);
        return cells;
    };
    const LanguageScope english(u"en"_s);
    const std::tuple<QString (*)(const Cells&), Cells, QString> cases[] = {
        // 00 00 is item 0, whose English name is not the Russian one the readings once compared.
        {Info_For_Bytes_3_4, record({{3, 0}, {4, 0}}), u"№_0 The record does not check that the NPC has an item"_s},
        {Info_For_Bytes_23_24, record({{23, 0}, {24, 0}}), u"The NPC gives the player no item"_s},
        {Info_For_Bytes_3_4, record({{3, 1}, {4, 0}}), u"Item №_1 <Glock 17> must be held by the NPC"_s},
        {Info_For_Bytes_23_24, record({{23, 1}, {24, 0}}),
         u"When all conditions are met, item №_1 <Glock 17> is given to the player"_s},
        {Info_For_Bytes_3_4, record({{3, 0x5F}, {4, 1}}), u"№_351<?>"_s},
        {Info_For_Bytes_5_6, record({{5, 0xF4}, {6, 1}}), u"№_500   number too large! (500 triggers in all (0-499))"_s},
        {Info_For_Bytes_21_22, record({{21, 0xF4}, {22, 1}}), u"№_500 number too large! (500 triggers in all (0-499))"_s},
        {Info_For_Bytes_7_8, record({{7, 0}, {8, 0}}), u"Trigger №_0 <Omerta liberated> must not be fulfilled"_s},
        {Info_For_Byte_10, record({{10, 5}}), u"This record fires from day 5 on"_s},
        {Info_For_Byte_15, record({{14, 12}, {15, 3}}), u"The NPC says 3 phrases, from phrase №_12 on (inclusive)"_s},
        {Info_For_Byte_18, record({{18, 0}}), u"A random merc in the sector who sees the NPC says a phrase of his own (byte 19), and the talk panel closes (№_#0)"_s},
        {Info_For_Byte_18, record({{18, 2}}), u"Control passes to Lynx (№_#2)"_s},
        {Info_For_Byte_19, record({{19, 49}}), u"Control passes to record №_49 (Record #50)"_s},
        {Info_For_Bytes_27_28, record({{27, 0xF8}, {28, 0xFF}}), u"№_-8 <Before moving: NPC starts running>"_s},
        {Info_For_Bytes_27_28, record({{27, 2}, {28, 0}}), u"№_2 <NPC turns to the nearest merc>"_s},
        {Info_For_Bytes_27_28, record({{27, 45}, {28, 0}}), u"№_45 <?>"_s},
        {Info_For_Byte_12, record({{12, 5}}), u"№_5 <Player repeats the question>"_s},
        {Info_For_Byte_12, record({{12, 31}}), u"№_31 <?>"_s},
    };
    for (const auto& [reading, cells, text] : cases) {
        EXPECT_EQ(reading(cells), text);
    }
    Cells empty;
    for (QString& c : empty)
        c = u"00"_s;
    EXPECT_EQ(Info_For_Byte_14(empty), u"Bad record"_s);
}

} // namespace
