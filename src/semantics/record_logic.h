#pragma once

#include "document/npc_record.h"

#include <array>
#include <cstdint>

// What a record means to the game: the conditions under which the engine fires it and the
// steps it then takes, as data, made once from the record's bytes. The rule sentence, the
// conversation simulator and the checks all read a record through this model, so what a
// byte means is decided here and nowhere else.
//
// Each condition and step follows the engine (JA2 Stracciatella):
//  - choosing a record: NPCConsiderTalking, NPCConsiderQuote, NPCConsiderReceivingItemFromMerc,
//    NPCConsiderInitiatingConv (TacticalAI/NPC.cc), CheckFact (Strategic/Quests.cc);
//  - the steps of a record that fires: ConverseFull (NPC.cc), HandleNPCDoAction
//    (Tactical/Interface_Dialogue.cc), NPCReachedDestination, TriggerNPCRecord,
//    TriggerClosestMercWhoCanSeeNPC (NPC.cc);
//  - the bytes as loaded: ExtractNPCQuoteInfoArrayFromFile (NPC.cc).

namespace logic {

// The engine's codes that the model reads in a way of their own.
namespace code {
inline constexpr int SaidFlag = 0x0001;                 // QUOTE_FLAG_SAID
inline constexpr int FiresOnceFlag = 0x0002;            // QUOTE_FLAG_ERASE_ONCE_SAID
inline constexpr int OncePerConversationFlag = 0x0004;  // QUOTE_FLAG_SAY_ONCE_PER_CONVO
inline constexpr int AnyItem = 1000;                    // ACCEPT_ANY_ITEM
inline constexpr int AnyRifle = 1001;                   // ANY_RIFLE
inline constexpr int NoneByte = 0xFF;
inline constexpr int NoneWord = 0xFFFF;
inline constexpr int LastLoadedFact = 368;              // FACT_PLAYER_KILLED_BOXERS
inline constexpr int FactsKept = 500;                   // the engine's gubFact[]
inline constexpr int QuestsKept = 30;                   // MAX_QUESTS
inline constexpr int QuestNotStarted = 100;             // QUEST_NOT_STARTED_NUM
inline constexpr int QuestDone = 200;                   // QUEST_DONE_NUM
inline constexpr int NewDay = 254;                      // MUST_BE_NEW_DAY
inline constexpr int InterfaceOff = 65000;              // TURN_UI_OFF
inline constexpr int InterfaceOn = 65001;               // TURN_UI_ON
inline constexpr int SpecialInterfaceOff = 65002;       // SPECIAL_TURN_UI_OFF
inline constexpr int SpecialInterfaceOn = 65003;        // SPECIAL_TURN_UI_ON
inline constexpr int ClosestMerc = 0;                   // byte 18: a merc who sees the NPC
inline constexpr int NpcItself = 1;                     // byte 18: the NPC itself
inline constexpr int DontAcceptItem = 1;                // NPC_ACTION_DONT_ACCEPT_ITEM
inline constexpr int TurnToNearestMerc = 500;           // NPC_ACTION_TURN_TO_FACE_NEAREST_MERC
inline constexpr int LastTurnToFace = 650;              // NPC_ACTION_LAST_TURN_TO_FACE_PROFILE (itself no turn)
inline constexpr int RecordsPerFile = 50;               // NUM_NPC_QUOTE_RECORDS
// The merc's own phrase after which Miguel's record 6 fires (TriggerClosestMercWhoCanSeeNPC).
inline constexpr int MercPhraseThatTriggersMiguel = 69; // QUOTE_RESPONSE_TO_MIGUEL_SLASH_QUOTE_MERC_OR_RPC_LETGO
inline constexpr int Miguel = 57;
inline constexpr int MiguelRecordAfterMercPhrase = 6;
inline constexpr int Pablo = 98;
} // namespace code

// The approaches the engine tells apart (Approach in NPC.h).
namespace approach {
inline constexpr int None = 0;
inline constexpr int Friendly = 1;
inline constexpr int Direct = 2;
inline constexpr int Threaten = 3;
inline constexpr int Recruit = 4;
inline constexpr int Repeat = 5;
inline constexpr int GivingItem = 6;
inline constexpr int NpcInitiating = 7;
inline constexpr int InitialQuote = 8;          // NPC_INITIAL_QUOTE: the talk opens
inline constexpr int WhoAreYou = 9;
inline constexpr int Trigger = 10;              // TRIGGER_NPC: a hand-over
inline constexpr int GiveFirstAid = 11;
inline constexpr int SpecialInitialQuote = 12;
inline constexpr int EnemyNpcQuote = 13;
inline constexpr int DeclarationOfHostility = 14;
inline constexpr int FirstInitialQuote = 17;    // APPROACH_INITIAL_QUOTE
inline constexpr int ClosingShop = 18;          // APPROACH_CLOSING_SHOP: named, never taken
inline constexpr int SectorNotSafe = 19;
inline constexpr int OneOfFourStandard = 29;
inline constexpr int FriendlyDirectOrRecruit = 30;
inline constexpr int Last = 255;
} // namespace approach

// Whether a record whose byte 12 is `required` is taken on approach `taken` (NPCConsiderQuote:
// 0 takes a friendly or direct approach or a hand-over, 29 the four standard ones, 30
// friendly, direct or recruit, any other code only itself).
bool approachMatches(int required, int taken);
// Whether the engine computes the NPC's desire to talk on approach `taken` for character
// `profile` (NPCConsiderTalking, NPCConsiderReceivingItemFromMerc: approaches 1-4 and giving
// an item, and Pablo's sector-not-safe approach); on every other approach it stays 0.
bool desireComputed(int taken, int profile);
// The item a handed-over item is matched as (NPCConsiderReceivingItemFromMerc): rifles and
// machine guns as any rifle (1001), the heads 2, 3, 5, 6, 7 as head 2, money, silver and gold
// as money, wine and beer as alcohol; any other item as itself. The items are the game's
// table's (GameCodes::givenItemMatchedAs), kept in one place.
int itemAsMatched(int item);
// Whether the engine's gun class of `item` is a rifle or a machine gun.
bool isRifle(int item);

// What a condition asks, in the order the engine asks it.
enum class Test : std::uint8_t {
    ItemHeld,   // value: the item the NPC must hold (NPCConsiderTalking)
    GridStood,  // value: the grid number the NPC must stand on
    ItemGiven,  // value: the item handed over, 1000 any, 1001 any rifle (approach 6)
    NotSaid,    // the record's "said" mark is clear; value 1 when the file sets it
    Quest,      // value: the quest; state: which state it must be in
    FactTrue,   // value: the fact
    FactFalse,  // value: the fact
    Approach,   // value: byte 12
    NewDay,     // a new day has begun since the NPC last spoke (byte 10 = FE)
    FirstDay,   // value: not before this day
    LastDay,    // value: not after this day
    Desire,     // value: the desire to talk needed (not asked on a hand-over)
};

enum class QuestState : std::uint8_t { NotStarted, InProgress, Done };

// Why a condition can never pass, as the engine runs it.
enum class Never : std::uint8_t {
    No,
    SaidNeverCleared,     // 0x0001 without 0x0004: ResetOncePerConvoRecords never clears it
    OnlyGivenItems,       // 1000/1001 off approach 6: the NPC never holds such an item
    NoItemNamed,          // approach 6 and bytes 03-04 name no item: the record is skipped
    ItemMatchedAsAnother, // approach 6: the item handed over is matched as another (a rifle as 1001, …)
    QuestOutOfRange,      // byte 9 = 100 or 200: the engine reads quest 100, which it does not have
    QuestStopsGame,       // byte 9 names no quest (30-99, 130-199, 230-254): the engine throws
    DesireStaysZero,      // a threshold on an approach where the desire is never computed
    NeverChosen,          // approach 7 with a threshold of 0: passes, but the engine picks only above 0
    NoDays,               // the last day is before the first
    FirstAidAsHandOver,   // approach 11: PCDoesFirstAidOnNPC considers these records as a hand-over
    AnsweredByEngine,     // approaches 5, 8, 9: ConverseFull answers them without the records
    ApproachNeverTaken,   // approach 18 and above 30: no code of the engine takes it
};
// Why the engine never takes a record of approach `required` (Never::No when it may).
Never approachNever(int required);

struct Condition {
    Test test{};
    QuestState state = QuestState::InProgress;
    Never never = Never::No;
    int value = 0;
};

// What a record does, in the order ConverseFull does it.
enum class Step : std::uint8_t {
    ActBeforeSpeech,  // value: action code (bytes 27-28 at or below -500: turning, 500..649)
    Speech,           // value: first phrase; count: phrases said
    MarkSaid,         // value 1: until the conversation ends (0x0004), 0: for good (0x0002)
    KeepItem,         // approach 6: the NPC keeps the item handed over
    SetFact,          // value: the fact set true
    EndQuest,         // value: the quest
    StartQuest,       // value: the quest
    Interface,        // value: 65000..65003
    GiftIgnored,      // value: 65004..65535, which the engine does nothing with
    GiveItem,         // value: the item the NPC gives (it must hold it)
    ActBeforeMove,    // value: action code (bytes 27-28 from -1 to -499)
    Act,              // value: action code (positive, no move; 500..649 turn to face)
    Move,             // value: grid; count: the action on arrival (0: none)
    HandOver,         // value: byte 18; count: byte 19
};

struct Effect {
    Step step{};
    std::int16_t count = 0; // a phrase count, a record, an action code: all below 32768
    int value = 0;
};

// A condition dropped when the engine loads the file: a fact above 368 in bytes 05-08.
struct DroppedFact {
    bool mustBeTrue = true;
    int fact = 0;
};

// The known results of an action code in HandleNPCDoAction.
struct ActionEffects {
    // Facts the action sets unconditionally: the fact, and whether it becomes true.
    std::array<std::pair<int, bool>, 2> facts{};
    int factCount = 0;
    int startsQuest = -1;
    bool onlyClosesPanel = false; // action 21 (its hostile quote is commented out in the engine)
    bool turnsToFace = false;     // 500..649
    int faces = -1;               // the character faced; 0 for the nearest merc (500)
};
ActionEffects actionEffects(int action);

// The cases the engine hard-codes for single characters (Darren's, Angel's and Madame's money,
// Skyrider's debt, ...) are data of their own: tables/engine_cases.h.

// The model of one record.
struct RecordLogic {
    // The bytes as the engine holds them once loaded.
    int flags = 0;
    int requiredItem = 0; // signed: negative for a grid
    int factTrue = code::NoneWord;  // after loading (a fact above 368 becomes none)
    int factFalse = code::NoneWord;
    int quest = code::NoneByte;
    int firstDay = 0;
    int lastDay = code::NoneByte;
    int approach = 0;
    int opinion = 0;
    int phrase = code::NoneByte;
    int phrases = 0;
    int startQuest = code::NoneByte;
    int endQuest = code::NoneByte;
    int nextNpc = code::NoneByte;
    int nextRecord = code::NoneByte;
    int setFact = code::NoneWord;
    int gift = 0;
    int move = code::NoneWord;
    int action = 0; // signed
    bool empty = false; // all its bytes 00

    // At most nine conditions (item or grid, mark, quest, two facts, approach, two days, desire)
    // and eleven steps; a folder holds thousands of these, so they are kept tight.
    std::array<Condition, 10> conditions{};
    int conditionCount = 0;
    std::array<Effect, 12> effects{};
    int effectCount = 0;
    std::array<DroppedFact, 2> dropped{};
    int droppedCount = 0;

    const Condition* beginConditions() const { return conditions.data(); }
    const Condition* endConditions() const { return conditions.data() + conditionCount; }
    const Effect* beginEffects() const { return effects.data(); }
    const Effect* endEffects() const { return effects.data() + effectCount; }
    // The first condition that can never pass, or nullptr.
    const Condition* neverPasses() const;
    // The step of this kind, or nullptr.
    const Effect* find(Step step) const;
};

// The model of `record`; `profile` is the character whose script holds it (-1 unknown), for
// the engine's cases that depend on the character.
RecordLogic recordLogic(const NpcRecord& record, int profile = -1);
// The same made in place, over what `m` held (a folder's scripts are made where they are
// kept, not made and copied there); the lists' places past their counts are left as they were.
void recordLogicInto(RecordLogic& m, const NpcRecord& record, int profile = -1);

// What the engine sees of the game when it considers a record.
struct Situation {
    int approach = approach::Friendly;    // as taken (a hand-over is approach 10)
    int profile = -1;
    int day = 1;
    int lastSpokenDay = 0;                // 0: the NPC has never spoken
    int desire = 0;                       // as computed for this approach (0 where it is not)
    int givenItem = 0;                    // approach 6: the item as matched (itemAsMatched)
    int grid = -1;                        // where the NPC stands; -1 unknown
    bool said = false;                    // the record's "said" mark now
    // The world: facts, quests, the NPC's inventory.
    const void* world = nullptr;
    bool (*fact)(const void* world, int fact) = nullptr;
    QuestState (*quest)(const void* world, int quest) = nullptr;
    bool (*holds)(const void* world, int item) = nullptr;
};

// How the engine's test of one record ends.
enum class Outcome : std::uint8_t {
    Passes,
    Fails,       // `failed` names the condition
    StopsGame,   // the engine throws here (byte 9 naming no quest)
};

struct Verdict {
    Outcome outcome = Outcome::Passes;
    const Condition* failed = nullptr;
};

// The engine's test of `logic` in `situation`, condition by condition in its order. On a
// hand-over (approach 10) the desire is not asked; the item or grid is asked when
// `withItem` (NPCConsiderTalking) and left out when not (TriggerNPCRecord's first test).
Verdict consider(const RecordLogic& logic, const Situation& situation, bool withItem = true);

} // namespace logic
