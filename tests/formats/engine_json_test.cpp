/*
 * Checks the conversion between .npc script files and the engine's JSON in both directions, by
 * exact comparison of text, bytes and messages. The helpers build a file image from a record's
 * default field bytes plus a few changes. Tests pass that image to exportScripts and often give
 * the resulting text back to importScripts with the same FileKind, expecting the same bytes again.
 * Other tests feed hand-written JSON or tables of bad input and compare the refusals word for
 * word, so rewording a message means changing it here too. Offsets in the helpers count from 0,
 * while export messages number records and bytes from 1.
 */
#include "formats/engine_json.h"

#include "support/qstring_print.h"
#include "support/random_npc.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using engine_json::UnusedBytes;

namespace {

// The 28 field bytes of a record whose every field holds the engine's default, in hex.
const QByteArray DefaultFields = "0000" "0000" "FFFF" "FFFF" "FF" "00" "FF" "00" "00" "FF" "FF" "FF" "FF" "FF"
                                 "FF" "00" "FFFF" "0000" "FFFF" "0000";

// Field bytes from hex digits (spaces allowed).
QByteArray bytesOf(QByteArray hex)
{
    hex.replace(' ', "");
    return QByteArray::fromHex(hex);
}

// The defaults with some bytes changed: (offset from 0, byte) pairs.
QByteArray fieldsWith(const std::vector<std::pair<int, int>>& changes)
{
    // Starts from the defaults and not from zeros, because the two mean different things: a record
    // of zeros is empty and is left out of the JSON, while a record of defaults is exported as a
    // bare index. Offsets run from 0 to 27, so offset 8 here is the byte that export messages call
    // Byte 09.
    QByteArray f = bytesOf(DefaultFields);
    for (const auto& [at, value] : changes)
        f[at] = char(value);
    return f;
}

// Offset of a record's first field byte, with the index counted from 0. A Buka file has 4 bytes in
// front, so its record 49 starts at 4 + 32 * 49 = 1572 and its 28 field bytes end at 1600; in a
// Ja2Ub file the same record starts at 1568.
qsizetype fieldStart(FileKind kind, int index)
{
    return (kind == FileKind::Buka ? 4 : 0) + 32 * index;
}

// A file whose records are empty: zeros throughout, except for the 4 header bytes of a Buka file.
// Import has to rebuild that header too, since the round trips compare whole files.
QByteArray emptyFile(FileKind kind)
{
    QByteArray file(npc::FileSize, '\0');
    // The length 4 is given explicitly because the header contains zero bytes, and a plain C
    // string would end at the first of them.
    if (kind == FileKind::Buka)
        file.replace(0, 4, QByteArray("\x39\x00\x35\x00", 4));
    return file;
}

// Builds a file from (index, field bytes) pairs; the order of the pairs does not matter, and an
// index that is not listed stays an empty record. Only the field bytes are written, so the 4 bytes
// after them in each 32-byte step remain zero, which an export that refuses unused bytes needs.
QByteArray fileWith(FileKind kind, const std::vector<std::pair<int, QByteArray>>& records)
{
    QByteArray file = emptyFile(kind);
    // The replaced length equals the inserted length, so the file keeps its size and later records
    // do not shift.
    for (const auto& [index, fields] : records)
        file.replace(fieldStart(kind, index), fields.size(), fields);
    return file;
}

// The JSON text of one entry holding these record lines, as export writes it.
QByteArray entryJson(const QByteArray& profile, const QList<QByteArray>& records)
{
    // The layout is compared to the byte, so the spaces and line breaks here are part of what is
    // tested. Without records the closing bracket follows directly, giving "records": [] on one
    // line.
    QByteArray json = "[\n    {\n        \"profile\": \"" + profile + "\",\n        \"records\": [";
    // The separator goes in front of each line: a line break before the first record, a comma and
    // a line break before the later ones. That way no comma is left after the last record.
    for (qsizetype i = 0; i < records.size(); ++i)
        json += (i == 0 ? "\n" : ",\n") + QByteArray("            ") + records[i];
    json += records.isEmpty() ? "]" : "\n        ]";
    return json + "\n    }\n]\n";
}

// One row of the table below: the byte changes and the JSON line must describe the same record,
// because the test uses the pair in both directions.
struct RecordCase {
    const char* what;
    std::vector<std::pair<int, int>> changes; // from the defaults
    QByteArray json;                          // the record's line, at index 7
};

// Every key, the defaults, the signed words, the interface codes, the turn to face and the
// actions done first.
const std::vector<RecordCase>& recordCases()
{
    // Words are stored low byte first and signed where the engine uses the sign. C7 CF is 0xCFC7,
    // or -12345, and becomes grid number 12345; 0D FE is -499 and becomes code 499 with doFirst.
    // Actions 501 to 649 mean turning to character value - 500, so -502 faces character 2 first,
    // while 500 and 650 stay plain codes. A quest byte is the quest plus 0 for in progress, 100
    // for not started or 200 for done: 222 is quest 22, done.
    static const std::vector<RecordCase> cases = {
        {"every default", {}, R"({"index": 7})"},
        {"said", {{0, 0x01}}, R"({"index": 7, "alreadySaid": true})"},
        {"erase once said", {{0, 0x02}}, R"({"index": 7, "eraseOnceSaid": true})"},
        {"once per conversation", {{0, 0x04}}, R"({"index": 7, "sayOncePerConvo": true})"},
        {"all three flags", {{0, 0x07}}, R"({"index": 7, "alreadySaid": true, "eraseOnceSaid": true, "sayOncePerConvo": true})"},
        {"any item", {{2, 0xE8}, {3, 0x03}}, R"({"index": 7, "requiredAnyItem": true})"},
        {"any rifle", {{2, 0xE9}, {3, 0x03}}, R"({"index": 7, "requiredAnyRifle": true})"},
        {"an item", {{2, 0x01}}, R"({"index": 7, "requiredItem": "GLOCK_17"})"},
        {"grid number 1", {{2, 0xFF}, {3, 0xFF}}, R"({"index": 7, "requiredGridNo": 1})"},
        {"grid number 12345", {{2, 0xC7}, {3, 0xCF}}, R"({"index": 7, "requiredGridNo": 12345})"},
        {"grid number 32768 (-32768)", {{2, 0x00}, {3, 0x80}}, R"({"index": 7, "requiredGridNo": 32768})"},
        {"fact true 0", {{4, 0}, {5, 0}}, R"({"index": 7, "factMustBeTrue": 0})"},
        {"fact false 65534", {{6, 0xFE}}, R"({"index": 7, "factMustBeFalse": 65534})"},
        {"quest in progress", {{8, 0}}, R"({"index": 7, "quest": {"name": "DELIVER_LETTER", "status": "INPROGRESS"}})"},
        {"quest not started", {{8, 125}}, R"({"index": 7, "quest": {"name": "KILL_DEIDRANNA", "status": "NOTSTARTED"}})"},
        {"quest done", {{8, 222}}, R"({"index": 7, "quest": {"name": "FREE_SHANK", "status": "DONE"}})"},
        {"first day: a new day", {{9, 254}}, R"({"index": 7, "firstDay": 254})"},
        {"last day 0", {{10, 0}}, R"({"index": 7, "lastDay": 0})"},
        {"approach 1", {{11, 1}}, R"({"index": 7, "requiredApproach": "FRIENDLY"})"},
        {"approach 30", {{11, 30}}, R"({"index": 7, "requiredApproach": "FRIENDLY_DIRECT_OR_RECRUIT"})"},
        {"opinion 255", {{12, 255}}, R"({"index": 7, "requiredOpinion": 255})"},
        {"phrase 0, one phrase", {{13, 0}, {14, 1}}, R"({"index": 7, "quoteNum": 0, "numQuotes": 1})"},
        {"no phrases", {{14, 0}}, R"({"index": 7, "numQuotes": 0})"},
        {"quests started and ended", {{15, 0}, {16, 25}}, R"({"index": 7, "startQuest": "DELIVER_LETTER", "endQuest": "KILL_DEIDRANNA"})"},
        {"closest merc, record left 255", {{17, 0}}, R"({"index": 7, "triggerClosestMerc": true, "triggerRecord": 255})"},
        {"itself", {{17, 1}, {18, 3}}, R"({"index": 7, "triggerSelf": true, "triggerRecord": 3})"},
        {"a character", {{17, 2}, {18, 49}}, R"({"index": 7, "triggerNPC": "LYNX", "triggerRecord": 49})"},
        {"a record alone", {{18, 5}}, R"({"index": 7, "triggerRecord": 5})"},
        {"fact set 0", {{20, 0}, {21, 0}}, R"({"index": 7, "setFactTrue": 0})"},
        {"gift", {{22, 2}}, R"({"index": 7, "giftItem": "GLOCK_18"})"},
        {"gift 65535", {{22, 0xFF}, {23, 0xFF}}, R"({"index": 7, "giftItem": "65535"})"},
        {"interface 65000", {{22, 0xE8}, {23, 0xFD}}, R"({"index": 7, "userInterface": "TURN_UI_OFF"})"},
        {"interface 65001", {{22, 0xE9}, {23, 0xFD}}, R"({"index": 7, "userInterface": "TURN_UI_ON"})"},
        {"interface 65002", {{22, 0xEA}, {23, 0xFD}}, R"({"index": 7, "userInterface": "SPECIAL_TURN_UI_OFF"})"},
        {"interface 65003", {{22, 0xEB}, {23, 0xFD}}, R"({"index": 7, "userInterface": "SPECIAL_TURN_UI_ON"})"},
        {"move to 0", {{24, 0}, {25, 0}}, R"({"index": 7, "goToGridno": 0})"},
        {"move to 12345", {{24, 0x39}, {25, 0x30}}, R"({"index": 7, "goToGridno": 12345})"},
        {"action 1", {{26, 1}}, R"({"index": 7, "actionData": {"code": 1}})"},
        {"action 1 first (-1)", {{26, 0xFF}, {27, 0xFF}}, R"({"index": 7, "actionData": {"code": 1, "doFirst": true}})"},
        {"action 499 first", {{26, 0x0D}, {27, 0xFE}}, R"({"index": 7, "actionData": {"code": 499, "doFirst": true}})"},
        {"500: the nearest merc", {{26, 0xF4}, {27, 0x01}}, R"({"index": 7, "actionData": {"code": 500}})"},
        {"501: face character 1", {{26, 0xF5}, {27, 0x01}}, R"({"index": 7, "actionData": {"turnToFace": "BLOOD"}})"},
        {"649: face character 149", {{26, 0x89}, {27, 0x02}}, R"({"index": 7, "actionData": {"turnToFace": "MIKE"}})"},
        {"650 is an action", {{26, 0x8A}, {27, 0x02}}, R"({"index": 7, "actionData": {"code": 650}})"},
        {"-502: face character 2 first", {{26, 0x0A}, {27, 0xFE}}, R"({"index": 7, "actionData": {"turnToFace": "LYNX", "doFirst": true}})"},
        {"32767", {{26, 0xFF}, {27, 0x7F}}, R"({"index": 7, "actionData": {"code": 32767}})"},
        {"-32767", {{26, 0x01}, {27, 0x80}}, R"({"index": 7, "actionData": {"code": 32767, "doFirst": true}})"},
        {"every key in the schema's order",
         {{0, 0x05}, {2, 0x03}, {4, 0x10}, {5, 0}, {6, 0x20}, {7, 0}, {8, 101}, {9, 2}, {10, 9}, {11, 4}, {12, 50},
          {13, 12}, {14, 2}, {15, 3}, {16, 4}, {17, 3}, {18, 0}, {20, 0x30}, {21, 0}, {22, 0x01}, {24, 0x02}, {25, 0},
          {26, 0xF6}, {27, 0x01}},
         R"({"index": 7, "alreadySaid": true, "sayOncePerConvo": true, "requiredItem": "BERETTA_92F", )"
         R"("factMustBeTrue": 16, "factMustBeFalse": 32, "quest": {"name": "FOOD_ROUTE", "status": "NOTSTARTED"}, )"
         R"("firstDay": 2, "lastDay": 9, "requiredApproach": "RECRUIT", "requiredOpinion": 50, "quoteNum": 12, )"
         R"("numQuotes": 2, "startQuest": "KINGPIN_IDOL", "endQuest": "KINGPIN_MONEY", "triggerNPC": "GRIZZLY", )"
         R"("triggerRecord": 0, "setFactTrue": 48, "giftItem": "GLOCK_17", "goToGridno": 2, )"
         R"("actionData": {"turnToFace": "LYNX"}})"},
    };
    return cases;
}

// Runs each table row through export and then import, for both kinds of file. The record sits at
// index 7, surrounded by empty records, so a wrong start offset or a misplaced header shows up in
// the final byte comparison.
TEST(EngineJson, EachRecordExportsToItsKeysAndImportsBackToItsBytes)
{
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        for (const RecordCase& c : recordCases()) {
            // Names the table row in a failure message, as the assertions below are the same lines
            // for each row.
            SCOPED_TRACE(c.what);
            const QByteArray file = fileWith(kind, {{7, fieldsWith(c.changes)}});
            const engine_json::ExportResult exported = engine_json::exportScripts({{u"057.npc"_s, 57, file}});
            // ASSERT leaves the test at once when export fails, and the joined errors say why. The
            // checks that follow would otherwise compare an empty or partial result.
            ASSERT_TRUE(exported.ok()) << exported.errors.join(u'\n');
            EXPECT_EQ(exported.json, entryJson("MIGUEL", {c.json}));

            // The JSON does not say which kind of file it came from, so the caller has to pass the
            // kind for import to choose the layout.
            const engine_json::ImportResult imported = engine_json::importScripts(exported.json, kind);
            ASSERT_TRUE(imported.ok()) << imported.errors.join(u'\n');
            ASSERT_EQ(imported.scripts.size(), 1);
            // The number 57 is not in the text, which holds only the name MIGUEL, so this also
            // checks the lookup from name back to number.
            EXPECT_EQ(imported.scripts[0].profile, 57);
            EXPECT_EQ(imported.scripts[0].profileName, u"MIGUEL"_s);
            // Compared as hex so that a failure prints readable digits instead of raw bytes with
            // zeros in them.
            EXPECT_EQ(imported.scripts[0].bytes.toHex(), file.toHex());
        }
    }
}

// The records are given as 49 and then 0, yet must come out as 0 and then 49, while the two files
// keep the order in which they were passed, 3 before 1. The second file is empty but has a Buka
// header, whose nonzero bytes must not be taken for a record.
TEST(EngineJson, ExportLeavesOutEmptyRecordsAndKeepsIndexOrderAndFileOrder)
{
    const QByteArray a = fileWith(FileKind::Ja2Ub, {{49, fieldsWith({{13, 3}})}, {0, fieldsWith({{13, 1}})}});
    const engine_json::ExportResult exported =
        engine_json::exportScripts({{u"a/003.npc"_s, 3, a}, {u"b/001.npc"_s, 1, emptyFile(FileKind::Buka)}});
    ASSERT_TRUE(exported.ok()) << exported.errors.join(u'\n');
    EXPECT_EQ(exported.json, QByteArray("[\n"
                                        "    {\n"
                                        "        \"profile\": \"GRIZZLY\",\n"
                                        "        \"records\": [\n"
                                        "            {\"index\": 0, \"quoteNum\": 1},\n"
                                        "            {\"index\": 49, \"quoteNum\": 3}\n"
                                        "        ]\n"
                                        "    },\n"
                                        "    {\n"
                                        "        \"profile\": \"BLOOD\",\n"
                                        "        \"records\": []\n"
                                        "    }\n"
                                        "]\n"));
    // No input files is no error: the result is an empty array with its line break.
    EXPECT_EQ(engine_json::exportScripts({}).json, QByteArray("[]\n"));
}

// Field bytes from the defaults with random values the JSON can hold in every field.
QByteArray randomFields(std::mt19937& random)
{
    // Both bounds are included. The seed fixes the generator's raw numbers, but the standard
    // leaves the distribution's mapping to the library, so a seed can give other records under
    // another standard library.
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    // The list must not be empty, or the upper bound would be -1. Calls to pick inside the braces
    // run before the choice is made, so they use up random numbers even when their value is not
    // chosen.
    const auto oneOf = [&](std::initializer_list<int> values) {
        return *(values.begin() + pick(0, int(values.size()) - 1));
    };
    QByteArray f = bytesOf(DefaultFields);
    // Writes a 16-bit value low byte first. The masks also serve negative values: -12345 gives C7
    // and then CF, the pair found in the table of cases.
    const auto word = [&](int at, int v) {
        f[at] = char(v & 0xFF);
        f[at + 1] = char((v >> 8) & 0xFF);
    };
    // True for 1 and 2 out of 0 to 2, so about two fields in three get a random value and the rest
    // keep the default, which export leaves out of the line.
    const auto maybe = [&] { return pick(0, 2) != 0; };
    // Only the lowest three bits have keys; 0x0008 and above would make export refuse the record.
    if (maybe())
        word(0, pick(0, 7));
    // Covers the forms of this word: 1000 for any item, 1001 for any rifle, an item number with a
    // known name, and a negative value for a grid number from 1 to 32768.
    if (maybe())
        word(2, oneOf({1000, 1001, pick(1, 5), pick(-32768, -1)}));
    if (maybe())
        word(4, pick(0, 65535));
    if (maybe())
        word(6, pick(0, 65535));
    // A status step plus a quest that has an internal name. The largest sum is 225, so it cannot
    // reach 255, the value for no quest.
    if (maybe())
        f[8] = char(oneOf({0, 100, 200}) + oneOf({0, 5, 22, 25}));
    // These bytes are plain numbers for which each value from 0 to 255 has a form. A pick that
    // happens to equal the default is simply left out and comes back as the default.
    for (const int at : {9, 10, 12, 13, 14, 18})
        if (maybe())
            f[at] = char(pick(0, 255));
    // Approach 31 and above are left out of the range because export has no name for 31.
    if (maybe())
        f[11] = char(pick(0, 30));
    // Skips quests 23 and 24, which have no internal name and would be refused.
    for (const int at : {15, 16})
        if (maybe())
            f[at] = char(oneOf({pick(0, 22), 25}));
    // Character 170 has no internal name, so the range ends at 169. The values 0 and 1 come back
    // as triggerClosestMerc and triggerSelf, not as characters.
    if (maybe())
        f[17] = char(pick(0, 169));
    if (maybe())
        word(20, pick(0, 65535));
    // One word holds either a gift or an interface code: 65000 to 65003 are the codes, and 65535
    // is written as the gift "65535". The value 65004 would be refused, as would an item without a
    // name.
    if (maybe())
        word(22, oneOf({pick(1, 5), pick(65000, 65003), 65535}));
    if (maybe())
        word(24, pick(0, 65535));
    // The range stops at -32767 because -32768 would need the code 32768, which is beyond the
    // 32767 that import accepts.
    if (maybe())
        word(26, pick(-32767, 32767));
    return f;
}

// Exports and reimports 40 generated files of each kind, to reach combinations of fields that the
// table of single cases does not hold. A failure shows the seed, so the same file can be built
// again.
TEST(EngineJson, SeededFilesOfBothKindsComeBackByteForByte)
{
    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(seed);
            // The seeded random file decides which records are empty; the others get values
            // the JSON can hold in every field.
            const QByteArray noise = testing_npc::randomFile(kind, seed);
            std::mt19937 random(seed);
            std::vector<std::pair<int, QByteArray>> records;
            // One noise byte per record, a multiple of 3 for empty, decides whether the record is
            // filled; the rest of the noise is not used. The same offset serves both kinds, as the
            // byte is only a source of chance here and its meaning as a field plays no part.
            for (int i = 0; i < npc::RecordCount; ++i)
                if (std::uint8_t(noise[32 * i + 5]) % 3 != 0)
                    records.emplace_back(i, randomFields(random));
            const QByteArray file = fileWith(kind, records);
            // The second, empty file checks that a script without records still comes back as a
            // file of full size, with its header in the Buka case.
            const engine_json::ExportResult exported =
                engine_json::exportScripts({{u"070.npc"_s, 70, file}, {u"071.npc"_s, 71, emptyFile(kind)}});
            // Random facts may lie above 368, which by default gives warnings and not errors, so
            // the warnings are not checked here.
            ASSERT_TRUE(exported.ok()) << exported.errors.join(u'\n');
            const engine_json::ImportResult imported = engine_json::importScripts(exported.json, kind);
            ASSERT_TRUE(imported.ok()) << imported.errors.join(u'\n');
            ASSERT_EQ(imported.scripts.size(), 2);
            EXPECT_EQ(imported.scripts[0].bytes.toHex(), file.toHex());
            EXPECT_EQ(imported.scripts[1].bytes.toHex(), emptyFile(kind).toHex());
        }
    }
}

// Checks import on its own against bytes worked out by hand. A round trip alone would not notice
// an export and an import that share the same mistake. The text also has comments, keys in free
// order and line breaks that export does not write.
TEST(EngineJson, HandWrittenScriptsOfTwoCharactersImportToTheirBytes)
{
    const QByteArray json = R"([
  // Lynx: a greeting and a deal
  {
    "profile": "LYNX",
    "records": [
      { "index": 0, "quoteNum": 0, "numQuotes": 1, "requiredApproach": "FRIENDLY" },
      /* takes a Glock 17, hands over to Grizzly's record 4,
         does action 7 before it moves */
      { "index": 2, "alreadySaid": true, "requiredItem": "GLOCK_17", "triggerNPC": "GRIZZLY",
        "triggerRecord": 4, "actionData": { "code": 7, "doFirst": true } }
    ]
  },
  {
    "profile": "BLOOD",
    "records": [
      { "index": 49, "quest": { "name": "FOOD_ROUTE", "status": "DONE" }, "giftItem": "GLOCK_18",
        "goToGridno": 513, "factMustBeTrue": 300 }
    ]
  }
]
)";
    // By hand from the layout: flags, item, fact true, fact false, quest, first day, last day,
    // approach, opinion, phrase, phrases, quest started, ended, trigger, its record, filler,
    // fact set, gift, move, action.
    const QByteArray lynx0 = bytesOf("0000 0000 FFFF FFFF FF 00 FF 01 00 00 01 FF FF FF FF 00 FFFF 0000 FFFF 0000");
    // Flags 0100 is alreadySaid, item 0100 is GLOCK_17, trigger 03 is Grizzly with record 04, and
    // action F9FF is 0xFFF9, or -7: code 7 with the sign that stands for doFirst.
    const QByteArray lynx2 = bytesOf("0100 0100 FFFF FFFF FF 00 FF 00 00 FF FF FF FF 03 04 00 FFFF 0000 FFFF F9FF");
    // Fact 2C01 is 0x012C = 300; quest C9 is 201, quest 1 (FOOD_ROUTE) plus 200 for done; gift
    // 0200 is item 2; move 0102 is 0x0201 = 513.
    const QByteArray blood49 = bytesOf("0000 0000 2C01 FFFF C9 00 FF 00 00 FF FF FF FF FF FF 00 FFFF 0200 0102 0000");

    for (const FileKind kind : {FileKind::Ja2Ub, FileKind::Buka}) {
        const engine_json::ImportResult imported = engine_json::importScripts(json, kind);
        ASSERT_TRUE(imported.ok()) << imported.errors.join(u'\n');
        ASSERT_EQ(imported.scripts.size(), 2);
        // Scripts keep the order of the JSON's entries and are not sorted by number: Lynx, 2,
        // comes before Blood, 1.
        EXPECT_EQ(imported.scripts[0].profile, 2);
        EXPECT_EQ(imported.scripts[1].profile, 1);

        QByteArray lynx(npc::FileSize, '\0');
        QByteArray blood(npc::FileSize, '\0');
        qsizetype start = 0;
        if (kind == FileKind::Buka) {
            // The header, then each record's fields from byte 4 on; record 50 ends the file.
            lynx.replace(0, 4, QByteArray("\x39\x00\x35\x00", 4));
            blood.replace(0, 4, QByteArray("\x39\x00\x35\x00", 4));
            start = 4;
        }
        // Records 0, 2 and 49 start at 0, 64 and 1568, each 32 times its index after the header.
        // The skipped indexes stay zero, which is how import has to write a record the JSON does
        // not mention.
        lynx.replace(start + 0, 28, lynx0);
        lynx.replace(start + 64, 28, lynx2);
        blood.replace(start + 1568, 28, blood49);
        EXPECT_EQ(imported.scripts[0].bytes.toHex(), lynx.toHex());
        EXPECT_EQ(imported.scripts[1].bytes.toHex(), blood.toHex());
    }

    // Asked for one of them, only that one.
    const engine_json::ImportResult blood = engine_json::importScripts(json, FileKind::Ja2Ub, {u"BLOOD"_s});
    ASSERT_TRUE(blood.ok()) << blood.errors.join(u'\n');
    ASSERT_EQ(blood.scripts.size(), 1);
    EXPECT_EQ(blood.scripts[0].profileName, u"BLOOD"_s);
    // Lists the names in the order of the entries, without a filter.
    EXPECT_EQ(engine_json::profilesIn(json).names, QStringList({u"LYNX"_s, u"BLOOD"_s}));
}

// Comments may stand between tokens, even between a key's colon and its value, and a line comment
// may end the text without a line break. Inside a string the same characters are ordinary text.
TEST(EngineJson, CommentsAreWhiteSpaceButNotInsideStrings)
{
    const QByteArray json = "// the scripts\n[ /* one */ {\"profile\": /* who */ \"BLOOD\", // end of line\n"
                            "\"records\": [{\"index\": 1 /* x */, \"quoteNum\": 4}] } ] // done";
    const engine_json::ImportResult imported = engine_json::importScripts(json, FileKind::Ja2Ub);
    ASSERT_TRUE(imported.ok()) << imported.errors.join(u'\n');
    // Offset 13 of record 1 holds the phrase, so the 4 got through the comments around it.
    EXPECT_EQ(std::uint8_t(imported.scripts[0].bytes[32 + 13]), 4);

    // The item name is unknown on purpose: the refusal quotes it, which shows that the string
    // arrived whole, comment signs included.
    const engine_json::ImportResult named = engine_json::importScripts(
        R"([{"profile": "BLOOD", "records": [{"index": 1, "requiredItem": "GLOCK//17 /* no */"}]}])", FileKind::Ja2Ub);
    EXPECT_EQ(named.errors,
              QStringList(u"profile BLOOD: record 1: \"requiredItem\": unknown item \"GLOCK//17 /* no */\""_s));
}

// A bad input and the one message it must cause. In the first table json is a single record; in
// the second it is the whole text.
struct Refusal {
    const char* json;
    QString error;
};

// Covers refusals at three levels: a record's values, the file and its entries, and the profiles
// asked for. Import is all or nothing: one bad record also discards the good entry and the good
// record in front of it, so a caller never gets part of the scripts.
TEST(EngineJson, ImportRefusesWhatTheEngineCannotReadAndWritesNothing)
{
    // Each record goes into BLOOD's entry after a good record, after a good entry.
    const std::vector<Refusal> refusals = {
        {R"({"index": 3, "quoteNumber": 1})", u"profile BLOOD: record 3: unknown key \"quoteNumber\""_s},
        {R"({"index": 3, "requiredItem": "GLOCK_99"})", u"profile BLOOD: record 3: \"requiredItem\": unknown item \"GLOCK_99\""_s},
        {R"({"index": 3, "giftItem": "NOTHING"})", u"profile BLOOD: record 3: \"giftItem\": unknown item \"NOTHING\""_s},
        {R"({"index": 3, "triggerNPC": "NOBODY", "triggerRecord": 1})",
         u"profile BLOOD: record 3: \"triggerNPC\": unknown character \"NOBODY\""_s},
        {R"({"index": 3, "startQuest": "FIND_GOLD"})", u"profile BLOOD: record 3: \"startQuest\": unknown quest \"FIND_GOLD\""_s},
        {R"({"index": 3, "requiredApproach": "KISS"})",
         u"profile BLOOD: record 3: \"requiredApproach\": unknown approach \"KISS\""_s},
        {R"({"index": 3, "userInterface": "TURN_UI_SIDEWAYS"})",
         u"profile BLOOD: record 3: \"userInterface\" is \"TURN_UI_SIDEWAYS\", not TURN_UI_OFF, TURN_UI_ON, "
         u"SPECIAL_TURN_UI_OFF or SPECIAL_TURN_UI_ON"_s},
        {R"({"index": 3, "quest": {"name": "FOOD_ROUTE", "status": "LOST"}})",
         u"profile BLOOD: record 3: \"quest.status\" is \"LOST\", not NOTSTARTED, INPROGRESS or DONE"_s},
        {R"({"index": 3, "quest": {"name": "FOOD_ROUTE"}})",
         u"profile BLOOD: record 3: \"quest\" needs both \"name\" and \"status\""_s},
        {R"({"index": 3, "quest": {"name": "FOOD_ROUTE", "status": "DONE", "when": 1}})",
         u"profile BLOOD: record 3: unknown key \"when\" in \"quest\""_s},
        {R"({"index": 3, "firstDay": 256})", u"profile BLOOD: record 3: \"firstDay\" is 256, outside 0..255"_s},
        {R"({"index": 3, "quoteNum": -1})", u"profile BLOOD: record 3: \"quoteNum\" is -1, outside 0..255"_s},
        {R"({"index": 3, "factMustBeTrue": 65536})",
         u"profile BLOOD: record 3: \"factMustBeTrue\" is 65536, outside 0..65535"_s},
        {R"({"index": 3, "requiredGridNo": 32769})",
         u"profile BLOOD: record 3: \"requiredGridNo\" is 32769, outside 0..32768"_s},
        {R"({"index": 3, "goToGridno": 1.5})",
         u"profile BLOOD: record 3: \"goToGridno\" is 1.5, not a whole number 0..65535"_s},
        {R"({"index": 3, "lastDay": "9"})", u"profile BLOOD: record 3: \"lastDay\" is \"9\", not a whole number 0..255"_s},
        {R"({"index": 3, "alreadySaid": 1})", u"profile BLOOD: record 3: \"alreadySaid\" is 1, not true or false"_s},
        {R"({"index": 50})", u"profile BLOOD: records[1] (line 1): \"index\" is 50, outside 0..49"_s},
        {R"({"quoteNum": 1})", u"profile BLOOD: records[1] (line 1): no \"index\""_s},
        {R"({"index": 0, "quoteNum": 1})", u"profile BLOOD: record 0: index 0 given twice"_s},
        {R"({"index": 3, "giftItem": "GLOCK_17", "userInterface": "TURN_UI_ON"})",
         u"profile BLOOD: record 3: \"giftItem\" and \"userInterface\" exclude each other"_s},
        {R"({"index": 3, "triggerSelf": true, "triggerClosestMerc": false, "triggerRecord": 1})",
         u"profile BLOOD: record 3: \"triggerSelf\" and \"triggerClosestMerc\" exclude each other"_s},
        {R"({"index": 3, "requiredItem": "GLOCK_17", "requiredGridNo": 5})",
         u"profile BLOOD: record 3: \"requiredItem\" and \"requiredGridNo\" exclude each other"_s},
        {R"({"index": 3, "requiredAnyRifle": true, "requiredAnyItem": true})",
         u"profile BLOOD: record 3: \"requiredAnyRifle\" and \"requiredAnyItem\" exclude each other"_s},
        {R"({"index": 3, "triggerNPC": "LYNX"})", u"profile BLOOD: record 3: \"triggerNPC\" needs \"triggerRecord\""_s},
        {R"({"index": 3, "triggerNPC": "BARRY", "triggerRecord": 1})",
         u"profile BLOOD: record 3: \"triggerNPC\": BARRY is character 0, which byte 18 reads as \"triggerClosestMerc\""_s},
        {R"({"index": 3, "actionData": {"code": 1, "turnToFace": "LYNX"}})",
         u"profile BLOOD: record 3: \"actionData\" needs exactly one of \"turnToFace\" and \"code\""_s},
        {R"({"index": 3, "actionData": {"doFirst": true}})",
         u"profile BLOOD: record 3: \"actionData\" needs exactly one of \"turnToFace\" and \"code\""_s},
        {R"({"index": 3, "actionData": {"code": 32768}})",
         u"profile BLOOD: record 3: \"actionData.code\" is 32768, outside 0..32767"_s},
        {R"({"index": 3, "actionData": {"turnToFace": "DARYL"}})",
         u"profile BLOOD: record 3: \"actionData.turnToFace\": DARYL is character 150; a record turns to characters "
         u"1..149 (500 + p)"_s},
        {R"({"index": 3, "actionData": {"code": 1, "first": true}})",
         u"profile BLOOD: record 3: unknown key \"first\" in \"actionData\""_s},
        {R"(7)", u"profile BLOOD: records[1] (line 1): 7, not an object"_s},
    };
    // The rows include rules that are easy to break. Keys exclude each other by being present, so
    // triggerSelf clashes even with a triggerClosestMerc of false. BARRY cannot be a triggerNPC
    // because his number 0 already means the closest merc in that byte. DARYL is character 150,
    // and 500 + 150 = 650 would read back as an action code.
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.json);
        // The tested record is the second in BLOOD's list. A message therefore says records[1],
        // counted from 0, when the index is missing or unusable, and names the index otherwise.
        // The record before it has index 0, which the "given twice" row relies on.
        const QByteArray json =
            R"([{"profile": "LYNX", "records": [{"index": 1}]}, {"profile": "BLOOD", "records": [{"index": 0}, )"
            + QByteArray(r.json) + "]}]";
        const engine_json::ImportResult imported = engine_json::importScripts(json, FileKind::Ja2Ub);
        // The list must hold exactly this one message, so a bad value may not cause further
        // complaints about the same record.
        EXPECT_EQ(imported.errors, QStringList(r.error));
        EXPECT_TRUE(imported.scripts.isEmpty());
    }

    // The file as a whole, and its entries.
    const std::vector<Refusal> whole = {
        {R"({"profile": "BLOOD"})", u"line 1: the JSON is an object, not an array of {\"profile\", \"records\"}"_s},
        {"[{\"profile\": \"BLOOD\",\n \"records\": [{\"index\": 1,}]}]", u"line 2: a key in double quotes expected"_s},
        {R"([{"profile": "BLOOD", "profile": "LYNX"}])", u"line 1: key \"profile\" given twice in one object"_s},
        {"[/* never ends\n{}]", u"line 1: a /* comment that does not end"_s},
        {"[{\"profile\": \"BLOOD\"}] x", u"line 1: text after the end of the JSON"_s},
        {"[\"\xff\"]", u"not UTF-8 text"_s},
        {R"([{"profile": "NOBODY"}])", u"entry 0: unknown character \"NOBODY\""_s},
        {R"([{"records": []}])", u"entry 0: \"profile\" must be a character's internal name"_s},
        {R"([{"profile": "BLOOD"}, {"profile": "BLOOD"}])", u"profile BLOOD: given twice"_s},
        {R"([{"profile": "BLOOD", "script": []}])", u"profile BLOOD: unknown key \"script\""_s},
        {R"([{"profile": "BLOOD", "meanwhileIndex": 2}])",
         u"profile BLOOD: a meanwhile scene's script (\"meanwhileIndex\") is no NNN.npc file"_s},
        {R"([{"profile": "BLOOD", "records": {}}])", u"profile BLOOD: \"records\" is an object, not an array"_s},
    };
    for (const Refusal& r : whole) {
        SCOPED_TRACE(r.json);
        const engine_json::ImportResult imported = engine_json::importScripts(r.json, FileKind::Buka);
        EXPECT_EQ(imported.errors, QStringList(r.error));
        EXPECT_TRUE(imported.scripts.isEmpty());
    }

    // Every refusal is named, not only the first.
    const engine_json::ImportResult several = engine_json::importScripts(
        R"([{"profile": "BLOOD", "records": [{"index": 1, "x": 1}, {"index": 2, "firstDay": 300}]}])", FileKind::Ja2Ub);
    EXPECT_EQ(several.errors, QStringList({u"profile BLOOD: record 1: unknown key \"x\""_s,
                                           u"profile BLOOD: record 2: \"firstDay\" is 300, outside 0..255"_s}));

    // A profile asked for must be there.
    const QByteArray one = R"([{"profile": "BLOOD", "records": []}])";
    EXPECT_EQ(engine_json::importScripts(one, FileKind::Ja2Ub, {u"LYNX"_s}).errors,
              QStringList(u"profile LYNX: not in the JSON"_s));
    // Names are matched with their case, so "lynx" is an unknown character, while "LYNX" above is
    // a known one that the JSON lacks. The two get different messages.
    EXPECT_EQ(engine_json::importScripts(one, FileKind::Ja2Ub, {u"lynx"_s}).errors,
              QStringList(u"--profile lynx: no character has this internal name"_s));
}

// Inputs shaped to cost the most: refusals without end, many keys in one object, a value of
// millions of characters. The refusals are counted past the first 50, a value is quoted by a
// short piece, and keys are still checked for duplicates, however they are written.
TEST(EngineJson, AdversarialInputsAreRefusedWithBoundedMessages)
{
    // Two hundred zeros, the first written before the loop, each an entry that is not an object
    // and so one refusal apiece.
    QByteArray zeros = "[0";
    for (int i = 1; i < 200; ++i)
        zeros += ",0";
    zeros += "]";
    const engine_json::ImportResult many = engine_json::importScripts(zeros, FileKind::Ja2Ub);
    // The first 50 refusals are kept in order, entries 0 to 49, and the other 150 are only
    // counted. The caller needs moreErrors to know that the list is not complete.
    ASSERT_EQ(many.errors.size(), 50);
    EXPECT_EQ(many.errors[49], u"entry 49: 0, not an object with \"profile\" and \"records\""_s);
    EXPECT_EQ(many.moreErrors, 150);
    EXPECT_FALSE(many.ok());
    const engine_json::ProfileList listed = engine_json::profilesIn(zeros);
    EXPECT_EQ(listed.errors.size(), 50);
    EXPECT_EQ(listed.moreErrors, 150);

    // The object is left open here, so that each case below can add one more key to the 20000
    // before closing it.
    QByteArray keys = R"([{"profile": "BLOOD", "records": [{"index": 0)";
    for (int i = 0; i < 20000; ++i)
        keys += ", \"k" + QByteArray::number(i) + "\": " + QByteArray::number(i);
    const engine_json::ImportResult unknown = engine_json::importScripts(QByteArray(keys + "}]}]"), FileKind::Ja2Ub);
    ASSERT_EQ(unknown.errors.size(), 50);
    EXPECT_EQ(unknown.errors[0], u"profile BLOOD: record 0: unknown key \"k0\""_s);
    EXPECT_EQ(unknown.moreErrors, 20000 - 50);
    const struct {
        const char* name;
        QByteArray again;
    } duplicates[] = {
        {"the same key", ", \"k12345\": 1"},
        {"the key with an escape", ", \"k1234\\u0035\": 1"},
        {"the index", ", \"index\": 1"},
    };
    for (const auto& d : duplicates) {
        SCOPED_TRACE(d.name);
        const engine_json::ImportResult twice = engine_json::importScripts(QByteArray(keys + d.again + "}]}]"), FileKind::Ja2Ub);
        ASSERT_EQ(twice.errors.size(), 1);
        EXPECT_TRUE(twice.errors[0].startsWith(u"line 1: key \""_s)) << twice.errors[0];
        EXPECT_TRUE(twice.errors[0].endsWith(u"\" given twice in one object"_s)) << twice.errors[0];
        EXPECT_EQ(twice.moreErrors, 0);
    }
    // A character written as an escaped surrogate pair is the character written as it is.
    EXPECT_EQ(engine_json::importScripts("[{\"\xF0\x9F\x98\x80\": 1, \"\\ud83d\\ude00\": 2}]", FileKind::Ja2Ub).errors,
              QStringList(u"line 1: key \"\U0001F600\" given twice in one object"_s));

    // Five million characters, of which a message may quote 40 followed by an ellipsis. The same
    // limit holds for a number: 1 and its first 39 zeros make up the 40 characters shown.
    const QByteArray letters(5'000'000, 'A');
    const struct {
        QByteArray json;
        QString error;
    } long_values[] = {
        {"[{\"profile\": \"" + letters + "\"}]", u"entry 0: unknown character \"" + QString(40, u'A') + u"…\""},
        {"[{\"profile\": \"BLOOD\", \"" + letters + "\": 1}]", u"profile BLOOD: unknown key \"" + QString(40, u'A') + u"…\""},
        {"[{\"profile\": \"BLOOD\", \"records\": [{\"index\": 1" + QByteArray(3'000'000, '0') + "}]}]",
         u"profile BLOOD: records[0] (line 1): \"index\" is 1" + QString(39, u'0') + u"…, not a whole number 0..49"},
    };
    for (const auto& v : long_values) {
        const engine_json::ImportResult refused = engine_json::importScripts(v.json, FileKind::Ja2Ub);
        EXPECT_EQ(refused.errors, QStringList(v.error));
    }
}

// The text must be UTF-8 to its very end: a character cut off there is no text.
TEST(EngineJson, ACharacterCutOffAtTheEndIsNotUtf8)
{
    const QByteArray good = R"([{"profile": "BLOOD", "records": []}])";
    // Makes sure the text is accepted without a tail, so that the refusals below can only come
    // from the bytes added.
    ASSERT_TRUE(engine_json::importScripts(good, FileKind::Ja2Ub).ok());
    // The tails are one byte of a two-byte character, two of three, and three of four. The last
    // one ends inside a comment, so the check has to cover text that the JSON reader would skip.
    for (const QByteArray& tail : {QByteArray("\xD0"), QByteArray("\xE2\x80"), QByteArray("\xF0\x9F\x98"),
                                   QByteArray(" // \xD0")}) {
        SCOPED_TRACE(tail.toHex().toStdString());
        EXPECT_EQ(engine_json::importScripts(QByteArray(good + tail), FileKind::Ja2Ub).errors, QStringList(u"not UTF-8 text"_s));
        EXPECT_EQ(engine_json::profilesIn(QByteArray(good + tail)).errors, QStringList(u"not UTF-8 text"_s));
    }
}

// A reading told its progress stops when the answer is no, and then holds nothing.
TEST(EngineJson, AReadingStopsWhenItsProgressSaysSo)
{
    // Enough text for progress to be reported several times. The records share index 3, so the
    // full reading also ends with many refusals.
    QByteArray json = R"([{"profile": "BLOOD", "records": [)";
    for (int i = 0; i < 20000; ++i)
        json += QByteArray(i == 0 ? "" : ",") + R"({"index": 3, "quoteNum": 4})";
    json += "]}]";
    QList<qsizetype> told;
    // The total is twice the length of the text, so done has to be read against total and not
    // against the size of the JSON. The callback uses EXPECT because ASSERT returns without a
    // value, which does not compile in a lambda returning bool.
    const engine_json::ImportResult whole = engine_json::importScripts(json, FileKind::Ja2Ub, {}, [&](qsizetype done, qsizetype total) {
        told.append(done);
        EXPECT_EQ(total, 2 * json.size());
        return true;
    });
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(whole.errors.size(), 50); // index 3 given twice, 19999 times
    EXPECT_EQ(whole.moreErrors, 19999 - 50);
    ASSERT_GE(told.size(), 4);
    // Progress may repeat a value but must not go backwards.
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));

    // Answers yes once and then no. The count of exactly 2 checks that the callback is not asked
    // again after it has refused.
    int calls = 0;
    const engine_json::ImportResult stopped =
        engine_json::importScripts(json, FileKind::Ja2Ub, {}, [&](qsizetype, qsizetype) { return ++calls < 2; });
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_EQ(calls, 2);
    // This text has thousands of duplicate indexes, yet a cancelled reading reports none of them.
    // Since ok() is false as well, cancelled is what tells a stopped reading from a refused one.
    EXPECT_TRUE(stopped.errors.isEmpty());
    EXPECT_TRUE(stopped.scripts.isEmpty());
    EXPECT_FALSE(stopped.ok());
    const engine_json::ProfileList names = engine_json::profilesIn(json, [](qsizetype, qsizetype) { return false; });
    EXPECT_TRUE(names.cancelled);
    EXPECT_TRUE(names.names.isEmpty());
}

// Export refuses a value that the JSON cannot express instead of dropping or changing it, and then
// returns no text. The message gives the path as passed in, the record from 1 (index 4 is Record
// #5) and the bytes from 1.
TEST(EngineJson, ExportRefusesValuesWithoutAFormAndNamesTheRecord)
{
    // The quest rows separate two faults: 23 is within 0 to 29 but has no name, while 130 would be
    // 100 + 30 and 50 lies between the ranges, so neither is a quest byte at all. Bytes 90 01 are
    // 400 and EC FD are 65004, the first value after the interface codes.
    const std::vector<std::pair<std::vector<std::pair<int, int>>, QString>> refusals = {
        {{{0, 0x08}}, u"Bytes 01-02: flag bits 0x0008 are none of the engine's"_s},
        {{{2, 0x90}, {3, 0x01}}, u"Bytes 03-04: item 400 has no internal name"_s},
        {{{8, 23}}, u"Byte 09: quest 23 has no internal name"_s},
        {{{8, 130}}, u"Byte 09: 130 is none of q, 100 + q, 200 + q (q 0..29) or 255"_s},
        {{{8, 50}}, u"Byte 09: 50 is none of q, 100 + q, 200 + q (q 0..29) or 255"_s},
        {{{11, 31}}, u"Byte 12: approach 31 has no name in the engine's JSON"_s},
        {{{15, 24}}, u"Byte 16: quest 24 has no internal name"_s},
        {{{16, 99}}, u"Byte 17: quest 99 has no internal name"_s},
        {{{17, 170}}, u"Byte 18: character 170 has no internal name"_s},
        {{{22, 0x90}, {23, 0x01}}, u"Bytes 23-24: item 400 has no internal name"_s},
        {{{22, 0xEC}, {23, 0xFD}}, u"Bytes 23-24: item 65004 has no internal name"_s},
        {{{26, 0x00}, {27, 0x80}}, u"Bytes 27-28: -32768 has no form in the engine's JSON"_s},
    };
    for (const auto& [changes, error] : refusals) {
        SCOPED_TRACE(error);
        const QByteArray file = fileWith(FileKind::Ja2Ub, {{4, fieldsWith(changes)}});
        const engine_json::ExportResult exported = engine_json::exportScripts({{u"mods/057.npc"_s, 57, file}});
        EXPECT_EQ(exported.errors, QStringList(u"mods/057.npc: Record #5: "_s + error));
        EXPECT_TRUE(exported.json.isEmpty());
    }

    EXPECT_EQ(engine_json::exportScripts({{u"200.npc"_s, 200, emptyFile(FileKind::Ja2Ub)}}).errors,
              QStringList(u"200.npc: no character has the number 200"_s));
    // Two files for one character cannot share an output, since import refuses a profile given
    // twice. The message names both paths, because the file names alone may look the same.
    EXPECT_EQ(engine_json::exportScripts({{u"a/001.npc"_s, 1, emptyFile(FileKind::Ja2Ub)},
                                          {u"b/001.NPC"_s, 1, emptyFile(FileKind::Ja2Ub)}})
                  .errors,
              QStringList(u"b/001.NPC: BLOOD is in the output already, from a/001.npc"_s));
}

// What the game runs otherwise from the JSON than from the .npc file: the engine's JSON reader
// (NPCQuoteInfo::deserialize) knows no SPECIAL_TURN_UI_* and leaves 0; ExtractNPCQuoteInfoArrayFromFile
// drops a fact above 368 in bytes 05-08 from the .npc file. A warning per record, or a refusal.
TEST(EngineJson, ExportWarnsOfWhatTheGameRunsOtherwiseAndStrictRefusesIt)
{
    // Records 7 and 8 must stay silent. The code 65000 is one the engine's JSON reader knows, and
    // fact 0x0170 is 368, the highest that is kept. Record 8 also sets fact 400, which does not
    // count, as only the two tested facts in bytes 05-08 are dropped. Record 5 has 400 and 369,
    // both above the limit, and so gives two lines.
    const QByteArray file = fileWith(FileKind::Ja2Ub, {
                                                          {4, fieldsWith({{22, 0xEA}, {23, 0xFD}})}, // 65002
                                                          {5, fieldsWith({{4, 0x90}, {5, 0x01}, {6, 0x71}, {7, 0x01}})},
                                                          {6, fieldsWith({{22, 0xEB}, {23, 0xFD}})}, // 65003
                                                          {7, fieldsWith({{22, 0xE8}, {23, 0xFD}})}, // 65000
                                                          {8, fieldsWith({{4, 0x70}, {5, 0x01}, {20, 0x90}, {21, 0x01}})},
                                                      });
    const QStringList differences = {
        u"mods/057.npc: Record #5: Bytes 23-24: SPECIAL_TURN_UI_OFF: the engine's JSON reader knows only TURN_UI_OFF "
        u"and TURN_UI_ON and reads it as 0: from this JSON the record does nothing to the interface, from the .npc "
        u"file it switches it off (special mode)"_s,
        u"mods/057.npc: Record #6: Bytes 05-06: fact 400 is above 368: from this JSON the game tests that it is "
        u"true, from the .npc file it drops the condition when it loads the file"_s,
        u"mods/057.npc: Record #6: Bytes 07-08: fact 369 is above 368: from this JSON the game tests that it is "
        u"false, from the .npc file it drops the condition when it loads the file"_s,
        u"mods/057.npc: Record #7: Bytes 23-24: SPECIAL_TURN_UI_ON: the engine's JSON reader knows only TURN_UI_OFF "
        u"and TURN_UI_ON and reads it as 0: from this JSON the record does nothing to the interface, from the .npc "
        u"file it switches it on (special mode)"_s,
    };
    const engine_json::ExportResult warned = engine_json::exportScripts({{u"mods/057.npc"_s, 57, file}});
    ASSERT_TRUE(warned.ok()) << warned.errors.join(u'\n');
    // The warnings come in record order and, within a record, in byte order. They do not hold back
    // the JSON, which keeps the value as it stands, as the next two checks show.
    EXPECT_EQ(warned.warnings, differences);
    EXPECT_TRUE(warned.json.contains("\"userInterface\": \"SPECIAL_TURN_UI_OFF\""));
    EXPECT_TRUE(warned.json.contains("\"factMustBeTrue\": 400"));

    const engine_json::ExportResult strict =
        engine_json::exportScripts({{u"mods/057.npc"_s, 57, file}}, UnusedBytes::Refuse, engine_json::GameDifference::Refuse);
    // Refusing gives the same sentences as errors, with no warnings beside them and no text.
    EXPECT_EQ(strict.errors, differences);
    EXPECT_TRUE(strict.warnings.isEmpty());
    EXPECT_TRUE(strict.json.isEmpty());

    // A file without such records: nothing to warn of, nothing refused.
    const QByteArray plain = fileWith(FileKind::Ja2Ub, {{7, fieldsWith({{22, 0xE8}, {23, 0xFD}})}});
    const engine_json::ExportResult clean =
        engine_json::exportScripts({{u"057.npc"_s, 57, plain}}, UnusedBytes::Refuse, engine_json::GameDifference::Refuse);
    EXPECT_TRUE(clean.ok());
    EXPECT_TRUE(clean.warnings.isEmpty());
}

// Bytes without a key would be lost in the JSON, so by default export refuses them, and Drop is
// the caller's consent to lose them. Both files are reported in one go, so the user sees the full
// list before deciding.
TEST(EngineJson, UnusedBytesAreRefusedUnlessDropped)
{
    // Ja2Ub: byte 20 and bytes 29-32 of the record itself.
    QByteArray ja2 = fileWith(FileKind::Ja2Ub, {{2, fieldsWith({{13, 6}, {19, 0x07}})}});
    // Offset 29 is the second of the four bytes after the fields, which is why the message shows
    // 00 11 00 00. The next line sets the third one and gives 00 00 01 00.
    ja2[32 * 2 + 29] = '\x11';
    ja2[32 * 9 + 30] = '\x01'; // in an otherwise empty record
    // Buka: bytes 29-32 of record n are the prefix of record n + 1; record 50 has none.
    QByteArray buka = fileWith(FileKind::Buka, {{0, fieldsWith({{13, 6}})}, {49, fieldsWith({{13, 8}})}});
    // File offset 32, the last four of the first 32 bytes after the header. They are reported
    // under record 1, although record 2 follows them directly.
    buka.replace(4 + 28, 4, QByteArray("\x01\x02\x03\x04", 4));

    const engine_json::ExportResult refused =
        engine_json::exportScripts({{u"057.npc"_s, 57, ja2}, {u"058.npc"_s, 58, buka}});
    EXPECT_EQ(refused.errors,
              QStringList({u"057.npc: Record #3: Byte 20: 07 is not zero, and the engine's JSON has no place for it "
                           u"(--drop-unused leaves it out)"_s,
                           u"057.npc: Record #3: Bytes 29-32: 00 11 00 00 are not zero, and the engine's JSON has no "
                           u"place for them (--drop-unused leaves them out)"_s,
                           u"057.npc: Record #10: Bytes 29-32: 00 00 01 00 are not zero, and the engine's JSON has "
                           u"no place for them (--drop-unused leaves them out)"_s,
                           u"058.npc: Record #1: Bytes 29-32: 01 02 03 04 are not zero, and the engine's JSON has "
                           u"no place for them (--drop-unused leaves them out)"_s}));
    EXPECT_TRUE(refused.json.isEmpty());

    const engine_json::ExportResult dropped =
        engine_json::exportScripts({{u"057.npc"_s, 57, ja2}, {u"058.npc"_s, 58, buka}}, UnusedBytes::Drop);
    ASSERT_TRUE(dropped.ok()) << dropped.errors.join(u'\n');
    // Record 10 of the first file is missing here: once its stray byte is dropped it has only zero
    // fields and counts as empty. The remaining lines are those the files would give without the
    // extra bytes.
    EXPECT_EQ(dropped.json, QByteArray("[\n    {\n        \"profile\": \"MIGUEL\",\n        \"records\": [\n"
                                       "            {\"index\": 2, \"quoteNum\": 6}\n        ]\n    },\n"
                                       "    {\n        \"profile\": \"CARLOS\",\n        \"records\": [\n"
                                       "            {\"index\": 0, \"quoteNum\": 6},\n"
                                       "            {\"index\": 49, \"quoteNum\": 8}\n        ]\n    }\n]\n"));
}

} // namespace
