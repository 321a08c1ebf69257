// Records that can never fire and codes that stop the game, case by case as the engine runs
// them: each case names the engine function whose behaviour it follows.

#include "semantics/never_fires.h"

#include "semantics/field_table.h"
#include "support/language_scope.h"
#include "support/npc_bytes.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One record's fields by their byte numbers (01-02, 03-04, ... as the editor counts); what is
// not given takes the values of a plain record: no item, no facts, no quest, any day, approach
// 1, phrase 0 once, nothing started or ended, no hand-over, no gift, no move, no action.
struct Rec {
    // 0xFF and 0xFFFF mean "none" in the fields that start with them, while item, gift and action
    // use 0 for it. The difference matters because quests and records count from 0: a `quest` or
    // `nextRecord` left at 0 would name a real one.
    int flags = 0, item = 0, factTrue = 0xFFFF, factFalse = 0xFFFF, quest = 0xFF, firstDay = 0, lastDay = 0xFF,
        approach = 1, opinion = 0xFF, phrase = 0, phrases = 1, startQuest = 0xFF, endQuest = 0xFF, nextNpc = 0xFF,
        nextRecord = 0xFF, setFact = 0xFFFF, gift = 0, move = 0xFFFF, action = 0;
};

// Writes the low byte first: fact 400 is 0x0190, so 0x90 goes to `at` and 0x01 to `at + 1`. A
// negative value keeps its two's complement form, so -1234 is stored as 0xFB2E.
void putWord(QByteArray& b, int at, int v)
{
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// A JA2 file with the given records at their indices (0..49), the rest empty.
QByteArray fileOf(const std::map<int, Rec>& records)
{
    // 1600 is 50 records of 32 bytes. The size does not grow with the map, so an index must stay
    // within 0 to 49.
    QByteArray b(1600, '\0');
    for (const auto& [index, r] : records) {
        // For index 1, `o` is 31 and byte 12 lands at offset 43. Index 0 gives -1, and its byte 1
        // then falls at offset 0.
        const int o = index * 32 - 1; // byte n of the record at o + n
        putWord(b, o + 1, r.flags);
        putWord(b, o + 3, r.item & 0xFFFF);
        putWord(b, o + 5, r.factTrue);
        putWord(b, o + 7, r.factFalse);
        b[o + 9] = static_cast<char>(r.quest);
        b[o + 10] = static_cast<char>(r.firstDay);
        b[o + 11] = static_cast<char>(r.lastDay);
        b[o + 12] = static_cast<char>(r.approach);
        b[o + 13] = static_cast<char>(r.opinion);
        b[o + 14] = static_cast<char>(r.phrase);
        b[o + 15] = static_cast<char>(r.phrases);
        b[o + 16] = static_cast<char>(r.startQuest);
        b[o + 17] = static_cast<char>(r.endQuest);
        b[o + 18] = static_cast<char>(r.nextNpc);
        b[o + 19] = static_cast<char>(r.nextRecord);
        putWord(b, o + 21, r.setFact);
        putWord(b, o + 23, r.gift);
        putWord(b, o + 25, r.move);
        putWord(b, o + 27, r.action & 0xFFFF);
    }
    // Byte 20 and bytes 29-32 have no member in `Rec` and keep the 00 of the fill.
    return b;
}

// The profile used unless a case gives another. It has to differ from 61, which plays the other
// file, and from 87, whose given items are not judged by order.
constexpr int Character = 58;

// A finding cut down to what the cases compare. The reason's text is left out, so its wording can
// change without touching the tables below.
struct Found {
    int record; // 1..50 as shown
    std::u16string heading;
    reach::Severity severity;
    // Lets EXPECT_EQ compare whole vectors, so a finding in the wrong place fails just as a
    // missing one does.
    bool operator==(const Found&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and prints the vectors of a failed comparison
// with it, instead of the raw bytes of each element.
std::ostream& operator<<(std::ostream& os, const Found& f)
{
    return os << "Record #" << f.record << " " << QString::fromStdU16String(f.heading).toStdString()
              << (f.severity == reach::Severity::Error ? " error" : " warning");
}

// Takes the whole path from fields to findings: records become file bytes, bytes become a script,
// and the script is judged against a folder that holds it and the `others`, which map a profile to
// its records. Only the main script's findings are returned.
std::vector<Found> findingsOf(const std::map<int, Rec>& records, const std::map<int, std::map<int, Rec>>& others = {},
                              const reach::EngineCalls& engine = {}, int profile = Character)
{
    reach::FolderScripts folder;
    const reach::Script script = reach::scriptOf(fileOf(records), profile);
    folder.add(script);
    for (const auto& [p, recs] : others)
        folder.add(reach::scriptOf(fileOf(recs), p));
    std::vector<Found> found;
    // Records come back counted from 0 and are shown from 1. `field` is an index into `Fields`, so
    // 7 gives the heading "Byte 12".
    for (const reach::Finding& f : reach::scriptFindings(script, folder, engine))
        found.push_back({f.record + 1, Fields[static_cast<std::size_t>(f.field)].heading, f.severity});
    return found;
}

constexpr auto W = reach::Severity::Warning;
// In these cases the error is expected only for quest numbers past the quests, 50 and 100; the
// other findings are warnings.
constexpr auto E = reach::Severity::Error;

// Variants differ from `plain`, or from one another, in a few fields, so a finding can be traced
// to what was changed. Index 0 is the earlier record, and swapping two records often changes the
// result.
TEST(NeverFires, CasesAsTheEngineRunsThem)
{
    const Rec plain;
    Rec factFive = plain;
    // One condition more than `plain` has. Behind `plain` it never gets a turn, since `plain`
    // passes whenever it does; in front, it leaves `plain` the times when fact 5 is not true.
    factFive.factTrue = 5;
    Rec once = plain;
    once.flags = 0x0002;
    Rec direct = plain;
    direct.approach = 2;
    Rec approachZero = plain;
    // Approach 0 answers both 1 and 2. In front it hides a later record of approach 1; behind one,
    // it still has approach 2 to fire on.
    approachZero.approach = 0;
    Rec anyItemGiven = plain;
    anyItemGiven.approach = 6;
    // With approach 6, item 1000 matches whatever is handed over and so covers a later record for
    // item 5. Without that approach it is an item to be held, which can't be met.
    anyItemGiven.item = 1000;
    Rec itemGiven = plain;
    itemGiven.approach = 6;
    itemGiven.item = 5;
    Rec handOverOnly = plain;
    handOverOnly.approach = 10;
    Rec handsToRecord2 = plain;
    // 01 in byte 18 means the script's own character, and byte 19 counts from 0, so 1 here is
    // Record #2.
    handsToRecord2.nextNpc = 1;
    handsToRecord2.nextRecord = 1;
    Rec threatenHandsToRecord2 = handsToRecord2;
    // Approach 3 keeps this record out of the shadow of the two approach 0 records before it, so
    // its hand-over can rescue the second of them.
    threatenHandsToRecord2.approach = 3;
    Rec desireOnSpecialIntro = plain;
    desireOnSpecialIntro.approach = 12;
    // The desire stays 0 on approach 12, so a threshold of 40 can't be reached there.
    desireOnSpecialIntro.opinion = 40;
    Rec firstAid = plain;
    firstAid.approach = 11;
    Rec repeat = plain;
    repeat.approach = 5;
    Rec talkOpens = plain;
    talkOpens.approach = 8;
    Rec whoAreYou = plain;
    whoAreYou.approach = 9;
    Rec closingShop = plain;
    closingShop.approach = 18;
    Rec noSuchApproach = plain;
    noSuchApproach.approach = 31;
    Rec buySell = plain;
    buySell.approach = 28;
    Rec friendlyDirectOrRecruit = plain;
    friendlyDirectOrRecruit.approach = 30;
    Rec saidForGood = plain;
    saidForGood.flags = 0x0001;
    Rec saidEachTalk = plain;
    // 0x0001 marks the record as said and 0x0004 has the mark cleared. With 0x0001 alone the
    // record is spent from the start.
    saidEachTalk.flags = 0x0005;
    Rec noSuchQuest = plain;
    noSuchQuest.quest = 50;
    Rec quest100 = plain;
    quest100.quest = 100;
    Rec questNotStarted = plain;
    // Above 100 the value less 100 is a quest that must not have started: 105 is quest 5. 100
    // itself is still taken as an index, as 50 is.
    questNotStarted.quest = 105;
    Rec givenNothing = plain;
    givenNothing.approach = 6;
    Rec givenRifle = plain;
    givenRifle.approach = 6;
    givenRifle.item = 20;
    Rec anyItemHeld = plain;
    anyItemHeld.item = 1000;
    Rec droppedFact = plain;
    // 368 is the highest fact kept when the file is loaded, so 400 is a condition that goes
    // unchecked.
    droppedFact.factTrue = 400;
    Rec droppedFactAndNoDesire = desireOnSpecialIntro;
    droppedFactAndNoDesire.factTrue = 400;
    Rec noDays = plain;
    // No day is both 5 or later and 3 or earlier; the finding is put on the last day, byte 11.
    noDays.firstDay = 5;
    noDays.lastDay = 3;
    Rec uiOff = plain;
    // 65000 and 65001 in the gift field are codes, not items: the first turns the interface off,
    // the second on.
    uiOff.gift = 65000;
    Rec uiOn = plain;
    uiOn.gift = 65001;
    // Approach 10 makes this record depend on the hand-over, so an empty result shows both that
    // the chain was followed and that this record was counted as reached.
    uiOn.approach = 10;
    Rec uiOffThenOn = uiOff;
    uiOffThenOn.nextNpc = 1;
    uiOffThenOn.nextRecord = 1;
    Rec uiOffThenAction = uiOff;
    // An action leaves open what runs next, so the interface left off draws no warning here.
    uiOffThenAction.action = 5;
    Rec handsToFriendly = plain;
    // The target, `plain`, takes approach 1 alone, which a hand-over is not. The finding therefore
    // goes to byte 19 of this record and not to the target.
    handsToFriendly.approach = 3;
    handsToFriendly.nextNpc = 1;
    handsToFriendly.nextRecord = 1;
    Rec standsOnGrid = handOverOnly;
    // A negative item is a grid number, here 1234. The engine looks such records up itself, so
    // approach 10 needs no hand-over in this case.
    standsOnGrid.item = -1234;
    Rec laterDay = plain;
    // From day 3 both this record and `plain` pass, and the earlier one wins. In front, it still
    // leaves `plain` the days before 3.
    laterDay.firstDay = 3;
    Rec newDay = plain;
    // 254 asks for a day after the last talk and must not be compared as a day number.
    newDay.firstDay = 254;
    Rec desire30 = plain;
    desire30.opinion = 30;
    Rec desire60 = plain;
    // A desire of 60 also meets 30, so 30 in front hides 60. With 60 in front, desires from 30 to
    // 59 are left for the second record.
    desire60.opinion = 60;

    const struct {
        const char* name; // the engine function the case follows
        std::map<int, Rec> records;
        std::vector<Found> found;
    } cases[] = {
        // NPCConsiderTalking takes the first record that passes.
        {"NPCConsiderTalking: a later record with a stronger condition is shadowed", {{0, plain}, {1, factFive}},
         {{2, u"Byte 12", W}}},
        {"NPCConsiderTalking: a later record with a weaker condition is not", {{0, factFive}, {1, plain}}, {}},
        {"NPCConsiderTalking: an earlier record that fires once retires", {{0, once}, {1, plain}}, {}},
        {"NPCConsiderTalking: an earlier record of another approach", {{0, direct}, {1, plain}}, {}},
        {"NPCConsiderQuote: approach 0 takes friendly and direct first", {{0, approachZero}, {1, plain}},
         {{2, u"Byte 12", W}}},
        {"NPCConsiderQuote: approach 0 later is also taken on direct", {{0, plain}, {1, approachZero}}, {}},
        {"NPCConsiderQuote: a later first day passes when the earlier one passes", {{0, plain}, {1, laterDay}},
         {{2, u"Byte 12", W}}},
        {"NPCConsiderQuote: an earlier later first day does not", {{0, laterDay}, {1, plain}}, {}},
        {"NPCConsiderQuote: a new day is a condition of its own", {{0, newDay}, {1, plain}}, {}},
        {"NPCConsiderQuote: a lower desire threshold first", {{0, desire30}, {1, desire60}}, {{2, u"Byte 12", W}}},
        {"NPCConsiderQuote: a higher desire threshold first", {{0, desire60}, {1, desire30}}, {}},
        {"NPCConsiderReceivingItemFromMerc: any item first", {{0, anyItemGiven}, {1, itemGiven}},
         {{2, u"Byte 12", W}}},
        {"NPCConsiderReceivingItemFromMerc: a given item before any item", {{0, itemGiven}, {1, anyItemGiven}}, {}},
        {"ConverseFull / TriggerNPCRecord: a record handed over to is reachable",
         {{0, approachZero}, {1, approachZero}, {2, threatenHandsToRecord2}}, {}},
        // Hand-over records.
        {"TriggerNPCRecord: a hand-over-only record nothing hands over to", {{0, handOverOnly}},
         {{1, u"Byte 12", W}}},
        {"TriggerNPCRecord: a hand-over-only record handed over to", {{0, handsToRecord2}, {1, handOverOnly}}, {}},
        {"PCsNearNPC / NPCReachedDestination: a record of a grid number is found by the engine",
         {{0, standsOnGrid}}, {}},
        {"TriggerNPCRecord: a hand-over to a friendly-only record does nothing", {{0, handsToFriendly}, {1, plain}},
         {{1, u"Byte 19", W}}},
        // Conditions the engine can never meet.
        {"NPCConsiderTalking: the desire stays 0 on approach 12", {{0, desireOnSpecialIntro}}, {{1, u"Byte 13", W}}},
        {"TriggerNPCRecord: a hand-over to a record of approach 12 does nothing",
         {{0, handsToRecord2}, {1, desireOnSpecialIntro}}, {{1, u"Byte 19", W}, {2, u"Byte 13", W}}},
        {"ResetOncePerConvoRecords: 0x0001 without 0x0004 is never cleared", {{0, saidForGood}},
         {{1, u"Bytes 01-02", W}}},
        {"ResetOncePerConvoRecords: 0x0001 with 0x0004 is cleared", {{0, saidEachTalk}}, {}},
        {"NPCConsiderQuote: quest index past the quests throws", {{0, noSuchQuest}}, {{1, u"Byte 09", E}}},
        {"NPCConsiderQuote: quest 100 is read past the quests", {{0, quest100}}, {{1, u"Byte 09", E}}},
        {"NPCConsiderQuote: 100 + q is quest q not started", {{0, questNotStarted}}, {}},
        {"NPCConsiderReceivingItemFromMerc: approach 6 with no item", {{0, givenNothing}}, {{1, u"Bytes 03-04", W}}},
        {"NPCConsiderReceivingItemFromMerc: a rifle is matched as any rifle", {{0, givenRifle}},
         {{1, u"Bytes 03-04", W}}},
        {"NPCConsiderTalking: item 1000 is never held", {{0, anyItemHeld}}, {{1, u"Bytes 03-04", W}}},
        {"A record's findings come in the order of its fields", {{0, droppedFactAndNoDesire}},
         {{1, u"Bytes 05-06", W}, {1, u"Byte 13", W}}},
        {"ExtractNPCQuoteInfoArrayFromFile: a fact above 368 is dropped", {{0, droppedFact}},
         {{1, u"Bytes 05-06", W}}},
        {"NPCConsiderQuote: the last day before the first", {{0, noDays}}, {{1, u"Byte 11", W}}},
        {"PCDoesFirstAidOnNPC: a first-aid record is asked about as a hand-over", {{0, firstAid}},
         {{1, u"Byte 12", W}}},
        {"TriggerNPCRecord: a hand-over to a first-aid record does nothing", {{0, handsToRecord2}, {1, firstAid}},
         {{1, u"Byte 19", W}, {2, u"Byte 12", W}}},
        {"ConverseFull: approach 5 repeats the last phrase without the records", {{0, repeat}}, {{1, u"Byte 12", W}}},
        {"ConverseFull: approach 8 opens the talk with the records of 12 and 17", {{0, talkOpens}},
         {{1, u"Byte 12", W}}},
        {"ConverseFull: approach 9 says the intro without the records", {{0, whoAreYou}}, {{1, u"Byte 12", W}}},
        {"APPROACH_CLOSING_SHOP is taken by no code of the engine", {{0, closingShop}}, {{1, u"Byte 12", W}}},
        {"No approach above 30 exists", {{0, noSuchApproach}}, {{1, u"Byte 12", W}}},
        {"TriggerNPCWithGivenApproach: approach 28 is the buy-sell button", {{0, buySell}}, {}},
        {"NPCConsiderQuote: approach 30 takes 1, 2 and 4", {{0, friendlyDirectOrRecruit}}, {}},
        // The interface (ConverseFull's gift codes).
        {"ConverseFull: the interface turned off and the chain ends", {{0, uiOff}}, {{1, u"Bytes 23-24", W}}},
        {"ConverseFull: the interface turned on again down the chain", {{0, uiOffThenOn}, {1, uiOn}}, {}},
        {"HandleNPCDoAction: an action may go on where the script can't be followed", {{0, uiOffThenAction}}, {}},
    };
    // Each case runs without other files or engine calls, and a failure does not stop the ones
    // after it.
    for (const auto& c : cases)
        EXPECT_EQ(findingsOf(c.records), c.found) << c.name;
}

// Hand-overs and calls are matched by record number, so the checks include a record one place away
// from the one named, which must still be reported.
TEST(NeverFires, HandOversFromOtherFilesAndTheEnginesOwnCallsMakeARecordReachable)
{
    Rec handOverOnly;
    handOverOnly.approach = 10;
    Rec handsOver;
    handsOver.nextNpc = Character;
    handsOver.nextRecord = 3;
    // ConverseFull: another character's record hands over to record 3 (Record #4).
    EXPECT_EQ(findingsOf({{3, handOverOnly}}, {{61, {{0, handsOver}}}}), std::vector<Found>{});
    // A hand-over to another record than this one.
    EXPECT_EQ(findingsOf({{4, handOverOnly}}, {{61, {{0, handsOver}}}}), (std::vector<Found>{{5, u"Byte 12", W}}));
    // TriggerNPCRecord(…) in the engine's own code.
    const reach::EngineCalls engine = [](int profile, int record) { return profile == Character && record == 4; };
    // The record reported just above draws nothing once the engine is said to call index 4.
    EXPECT_EQ(findingsOf({{4, handOverOnly}}, {}, engine), std::vector<Found>{});
    // A record the engine's own code takes by its number is not judged by its approach.
    Rec whoAreYou;
    whoAreYou.approach = 9;
    EXPECT_EQ(findingsOf({{4, whoAreYou}}, {}, engine), std::vector<Found>{});
    EXPECT_EQ(findingsOf({{3, whoAreYou}}, {}, engine), (std::vector<Found>{{4, u"Byte 12", W}}));
}

// The finding is placed on the record that hands over, in the file being judged, although the
// cause lies in character 61's record: approach 1 refuses the hand-over, approach 10 takes it.
TEST(NeverFires, AHandOverToAnotherFileIsJudgedOnThatFilesRecord)
{
    Rec handsOver;
    handsOver.nextNpc = 61;
    handsOver.nextRecord = 0;
    Rec friendly;
    Rec handOverOnly;
    handOverOnly.approach = 10;
    EXPECT_EQ(findingsOf({{0, handsOver}}, {{61, {{0, friendly}}}}), (std::vector<Found>{{1, u"Byte 19", W}}));
    EXPECT_EQ(findingsOf({{0, handsOver}}, {{61, {{0, handOverOnly}}}}), std::vector<Found>{});
    // A character without a file in the folder is for links to report.
    EXPECT_EQ(findingsOf({{0, handsOver}}), std::vector<Found>{});
}

TEST(NeverFires, TheCharactersWhoseGivenItemsTheEngineAnswersItselfAreNotJudgedByOrder)
{
    Rec anyItemGiven;
    anyItemGiven.approach = 6;
    anyItemGiven.item = 1000;
    Rec money;
    money.approach = 6;
    money.item = 219;
    // NPCConsiderReceivingItemFromMerc: Darren's money is answered by records it picks itself.
    EXPECT_EQ(findingsOf({{0, anyItemGiven}, {1, money}}, {}, {}, 87), std::vector<Found>{});
    // The same records under another profile: here the order counts again, and any item in front
    // covers item 219.
    EXPECT_EQ(findingsOf({{0, anyItemGiven}, {1, money}}, {}, {}, 58), (std::vector<Found>{{2, u"Byte 12", W}}));
}

// The reason's text is made when `scriptFindings` runs, since one script and folder give it in two
// languages. The first call relies on the language in use when the test starts.
TEST(NeverFires, TheReasonsAreInTheLanguageInUse)
{
    Rec plain;
    Rec factFive;
    factFive.factTrue = 5;
    const reach::Script script = reach::scriptOf(fileOf({{0, plain}, {1, factFive}}), Character);
    reach::FolderScripts folder;
    folder.add(script);
    const QList<reach::Finding> ru = reach::scriptFindings(script, folder);
    // ASSERT, because `front()` on an empty list is undefined.
    ASSERT_EQ(ru.size(), 1);
    EXPECT_TRUE(hasCyrillic(ru.front().text)) << ru.front().text.toStdString();
    // The finding belongs to the second record, but its text names the first, the one that shadows
    // it.
    EXPECT_TRUE(ru.front().text.contains(u"Record #1"_s)) << ru.front().text.toStdString();
    LanguageScope english(u"en"_s);
    const QList<reach::Finding> en = reach::scriptFindings(script, folder);
    ASSERT_EQ(en.size(), 1);
    EXPECT_FALSE(hasCyrillic(en.front().text)) << en.front().text.toStdString();
    EXPECT_TRUE(en.front().text.contains(u"Record #1"_s)) << en.front().text.toStdString();
}

TEST(NeverFires, AScriptOfNoKnownCharacterStillHandsOverToItself)
{
    Rec handOverOnly;
    handOverOnly.approach = 10;
    Rec handsToRecord2;
    handsToRecord2.nextNpc = 1;
    handsToRecord2.nextRecord = 1;
    Rec handsNowhere;
    handsNowhere.approach = 2;
    // ConverseFull: byte 18 = 01 goes on in the script's own record, whatever its name.
    EXPECT_EQ(findingsOf({{0, handsToRecord2}, {1, handOverOnly}}, {}, {}, -1), std::vector<Found>{});
    // The same target without a hand-over is reported, so -1 does not simply silence the check.
    EXPECT_EQ(findingsOf({{0, handsNowhere}, {1, handOverOnly}}, {}, {}, -1), (std::vector<Found>{{2, u"Byte 12", W}}));
}

// A script made again in the place of another (as check does file after file) is the script
// made afresh: the same findings for varied files of both kinds, and nothing left of the
// former file's records when the bytes are not a whole file.
TEST(NeverFires, AScriptMadeInThePlaceOfAnotherIsTheScriptMadeAfresh)
{
    // Unlike `Found`, these tuples also hold the reason's text and `neverFires`, so a difference
    // in either one shows.
    const auto found = [](const reach::Script& script, const reach::FolderScripts& folder) {
        std::vector<std::tuple<int, int, reach::Severity, QString, bool>> out;
        for (const reach::Finding& f : reach::scriptFindings(script, folder, {}))
            out.emplace_back(f.record, f.field, f.severity, f.text, f.neverFires);
        return out;
    };
    reach::FolderScripts folder;
    // Profiles 50 to 57 give hand-overs somewhere to lead. The scripts compared below are not
    // added to this folder.
    for (unsigned seed = 0; seed < 8; ++seed)
        folder.add(testing_npc::variedFile(seed, FileKind::Ja2Ub), static_cast<int>(seed) + 50);
    // Declared outside the loop so that it still holds the previous file's records when
    // `makeScript` fills it again.
    reach::Script reused;
    int compared = 0;
    for (unsigned seed = 100; seed < 140; ++seed) {
        const FileKind kind = seed % 2 ? FileKind::Buka : FileKind::Ja2Ub;
        // Seeds 109, 119, 129 and 139 give ten bytes, less than one record, right after a whole
        // file whose records could be left behind.
        const QByteArray bytes = seed % 10 == 9 ? QByteArray(10, '\x01') : testing_npc::variedFile(seed, kind);
        // Multiples of 3 run without a known character; the rest wrap at 60, so seed 110 becomes
        // profile 50.
        const int profile = seed % 3 == 0 ? -1 : static_cast<int>(seed % 60);
        reach::makeScript(reused, bytes, profile);
        const reach::Script fresh = reach::scriptOf(bytes, profile);
        EXPECT_EQ(reused.profile, fresh.profile) << seed;
        EXPECT_EQ(reused.present, fresh.present) << seed;
        EXPECT_EQ(found(reused, folder), found(fresh, folder)) << seed;
        // Two empty lists are equal and prove nothing, so the files that have findings are
        // counted; more than 20 of the 40 must.
        compared += found(fresh, folder).empty() ? 0 : 1;
    }
    EXPECT_GT(compared, 20); // most of the files have something to be said of them
}

// Three digits and the .npc ending, in capitals or not, give the number. Two digits, another
// ending or 999 give -1.
TEST(NeverFires, TheCharacterOfAFileName)
{
    EXPECT_EQ(reach::profileOfFileName(u"057.npc"_s), 57);
    EXPECT_EQ(reach::profileOfFileName(u"097.NPC"_s), 97);
    EXPECT_EQ(reach::profileOfFileName(u"57.npc"_s), -1);
    EXPECT_EQ(reach::profileOfFileName(u"999.npc"_s), -1);
    EXPECT_EQ(reach::profileOfFileName(u"057.edt"_s), -1);
}

} // namespace
