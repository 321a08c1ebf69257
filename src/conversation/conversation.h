#pragma once

#include "document/npc_record.h"
#include "semantics/record_logic.h"

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <memory>
#include <optional>

// A conversation played as the engine plays it: which record the game picks on an approach,
// why every record before it is passed over, what the record that fires does to the game's
// state, and where control goes next (the same file, another character's file, a merc's own
// phrase, the NPC itself), until the chain ends. Everything works on record bytes (unsaved
// edits included), never on paths; the texts are made by conversation_text.h.

namespace GameCodes {
struct CharacterCase;
}

namespace conversation {

using logic::QuestState;

// The scripts a conversation can reach: character number -> its 50 records, each with its
// logic made once.
class Scripts {
public:
    struct Script {
        int profile = -1;
        std::array<NpcRecord, logic::code::RecordsPerFile> records{};
        std::array<logic::RecordLogic, logic::code::RecordsPerFile> logic{};
    };
    // The script of `profile` from a whole file's bytes (either kind; 1600 bytes). False, with
    // nothing kept, for bytes that are not an NPC file.
    bool add(int profile, QByteArrayView fileBytes);
    // From 50 records.
    void add(int profile, const std::array<NpcRecord, logic::code::RecordsPerFile>& records);
    const Script* find(int profile) const;
    QList<int> profiles() const;

private:
    QHash<int, std::shared_ptr<const Script>> scripts_;
};

// What the game keeps about one character between conversations.
struct NpcState {
    // Each record's "said" mark (QUOTE_FLAG_SAID), as a save keeps it; taken from the file's
    // bytes 01-02 when the character is first met.
    std::array<bool, logic::code::RecordsPerFile> said{};
    // The marks set by hand (a state file's "said", a setting); the others come from the file
    // when the simulator first meets the character.
    std::array<bool, logic::code::RecordsPerFile> saidGiven{};
    bool metInScript = false;
    int lastSpokenDay = 0; // ubLastDateSpokenTo: 0 until the NPC has spoken
    QList<int> inventory;  // the items it holds, where records test or give them
    int grid = -1;         // where it stands; -1 unknown
    // The "default response used recently" marks (cleared each new day).
    bool friendlyOrDirectDefaultUsed = false;
    bool threatenDefaultUsed = false;
    bool recruitDefaultUsed = false;
    // The last phrase said, for the repeat approach: a record (special) or a standard phrase.
    int lastQuote = -1;
    bool lastQuoteWasRecord = false;
};

// The parts of the NPC's desire to talk, as CalcDesireToTalk (TacticalAI/NPC.cc) reads them
// from the profiles of the NPC talked to and of the merc who talks. The four approaches are
// indexed friendly, direct, threaten, recruit.
struct DesireParts {
    // The NPC's.
    int opinion = 0;    // bMercOpinion: its opinion of the merc, -128..127
    int loyalty = 0;    // gTownLoyalty[bTown].ubRating: its town's loyalty to the player, 0..100
    int attachment = 0; // bTownAttachment: how much its town matters to it, a percentage 0..100
    std::array<int, 4> approachValues{}; // ubApproachVal: how it takes each approach, 0..255
    // ubApproachMod: on the first friendly, direct or threatening approach each of the four
    // values becomes value × mod / 100 (ApproachedForFirstTime); 100 changes nothing.
    std::array<std::array<int, 4>, 3> approachMods{{{100, 100, 100, 100}, {100, 100, 100, 100}, {100, 100, 100, 100}}};
    std::array<bool, 4> approached{}; // bApproached: the approaches already taken once
    // The merc's.
    int leadership = 0;                                  // bLeadership, 0..100
    std::array<int, 4> approachFactors{100, 100, 100, 100}; // usApproachFactor: a percentage, 0..65535
    // What a threat also weighs (CalcThreateningEffectiveness, EffectiveStrength,
    // EffectiveLeadership).
    int strength = 0;    // bStrength, 0..100
    int life = 100;      // bLife, 0..lifeMax
    int lifeMax = 100;   // bLifeMax, 1..100
    int bleeding = 0;    // bBleeding, 0..lifeMax - life
    int deadliness = 0;  // ubDeadliness of the weapon in the merc's hand; 0: none
    bool feelingGood = false; // a little drunk: leadership counts 120% in a threat

    friend bool operator==(const DesireParts&, const DesireParts&) = default;
};

// The desire CalcDesireToTalk gives on one approach, with its working.
struct Desire {
    int approach = 0;       // the approach it is computed for
    bool fromParts = false; // false: the state's number
    int value = 0;          // as the engine keeps it: a byte
    // From the parts (the engine's integer steps):
    int personal = 0;       // 50 + opinion, × (200 - attachment) / 100 when the attachment is below 100
    int town = 0;           // loyalty × attachment / 100
    int approachValue = 0;  // 100 on giving an item, else the NPC's value × weight / 50
    int weight = 0;         // the merc's leadership (a threat's strength) × his factor / 100
    int threat = 0;         // threaten: (leadership + strength + weapon) / 2
    int leadership = 0;     // threaten: the leadership it counts (120% when feeling good)
    int strength = 0;       // threaten: the effective strength (EffectiveStrength)
    int weapon = 0;         // threaten: the weapon's deadliness, -30 for none
    int willingness = 0;    // (personal / 2 + town / 2) × approachValue / 100, before it is kept as a byte
    DesireParts parts;      // the parts it was computed from
    // ApproachedForFirstTime: the NPC's four approach values after the change.
    std::array<int, 4> valuesAfter{};
};

// CalcDesireToTalk (TacticalAI/NPC.cc) for approach 1..4 (the threat as
// CalcThreateningEffectiveness weighs it), 6 (giving an item) or 7 (the NPC starts the talk).
Desire desireToTalk(const DesireParts& parts, int approach);

// Facts the engine computes from the world each time it asks (CheckFact, Quests.cc): the state
// sets them as the world would have them.
bool isComputedFact(int fact);

// The game's state as the engine tests and changes it.
struct GameState {
    int day = 1;
    // The NPC's desire to talk (CalcDesireToTalk), on the approaches where the engine computes
    // it (1-4, giving an item); on the others the engine leaves it at 0. Given as a number, the
    // same on every approach, or from its parts, then computed per approach.
    int desire = 0;
    std::optional<DesireParts> desireParts; // set: the desire comes from these, `desire` unused
    int merc = -1; // the merc who talks (a character number), -1 none named
    QMap<int, bool> facts; // unset: false, except 31 (the sector is safe): true
    QMap<int, QuestState> quests; // unset: not started
    QMap<int, NpcState> npcs;     // by character number; made from the script when first met
    bool interfaceOff = false;    // ENGAGED_IN_CONV, set by gift code 65000/65002
    int specialInterfaceCount = 0;

    // Fact 284 (the merc has Conrad's recruit opinion) is computed from the desire's parts, when
    // they are given and the fact is not set, as CheckFact does: the recruit desire is 50 or more.
    bool fact(int f) const;
    QuestState quest(int q) const;
};

// One step's request.
struct Approach {
    int code = logic::approach::Friendly;
    int record = 0;  // approach 10 (a hand-over): the record (0..49) handed to
    int item = 0;    // approach 6: the item handed over
};

// A record the engine looked at and passed over.
struct PassedOver {
    int profile = -1;
    int record = 0; // 0..49
    logic::Verdict verdict;
    logic::Situation situation; // what the engine saw (without the world pointers)
    bool empty = false;         // the record's bytes are all 00
};

// What happened, in the order it happened.
struct Event {
    enum Kind {
        ApproachChanged,   // value: the approach the engine takes instead (sector not safe)
        Fires,             // profile, record; value: the approach it fires on
        Says,              // profile; value: phrase
        StandardPhrase,    // profile; value: the standard phrase said when no record fires
        SaysNothing,       // profile: the talk opens and the NPC says nothing (same day)
        MercSays,          // value: the merc's own phrase (byte 18 = 00)
        MarkedSaid,        // profile, record; value 1: until the conversation ends
        TakesItem,         // profile; value: the item handed over, now the NPC's
        ReturnsItem,       // profile; value: the item handed back
        FactSet,           // value: fact; flag: true/false; action: from an action (else the record)
        QuestSet,          // value: quest; state
        Interface,         // value: 65000..65003
        GiftIgnored,       // value: the code
        GivesItem,         // profile; value: item
        Acts,              // profile; value: action; count: 0 before speech, 1 before moving, 2 after, 3 on arrival
        Moves,             // profile; value: grid
        WalksUp,           // profile, record: the NPC comes up to talk (approach 7)
        HandOver,          // profile -> target, record
        HandOverFails,     // target, record; verdict: why it does nothing
        NoScript,          // target: its file is not in the folder
        NoSuchRecord,      // target, record (50..255)
        QuestOutOfRange,   // value: a quest index the engine does not keep
        GameStops,         // profile, record: the engine throws (value: 1 byte 09, 2 a gift it does not hold)
        ChainTooLong,      // the hand-overs went on past the limit (a loop)
        NothingFires,      // profile
        CharacterCase,     // profile, record; note: a case the engine hard-codes
        DesireUsed,        // profile; value: the desire to talk the engine takes; desire: its working
        ApproachedFirst,   // profile; value: the approach; desire.valuesAfter: the NPC's new approach values
    };
    Kind kind = Fires;
    int profile = -1;
    int record = -1;
    int value = 0;
    int count = 0;
    int target = -1;
    bool flag = false;
    QuestState state = QuestState::NotStarted;
    logic::Verdict verdict;
    logic::Situation situation; // HandOverFails: what the engine saw
    const GameCodes::CharacterCase* characterCase = nullptr; // CharacterCase: the engine's case
    Desire desire; // DesireUsed, ApproachedFirst
};

struct StepResult {
    int profile = -1;
    Approach approach;
    QList<Event> events;
    QList<PassedOver> passedOver;
    // The records that fired, in order: (profile, record).
    QList<std::pair<int, int>> fired() const;
    QList<int> phrases(int profile) const;
    bool stopped() const; // the game stopped with an error
    // The desire to talk the engine took on the step's approach, where it computes one.
    std::optional<Desire> desire() const;
};

// The conversation: a state and the scripts it runs on.
class Simulator {
public:
    explicit Simulator(const Scripts* scripts) : scripts_(scripts) {}

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    void setState(GameState state) { state_ = std::move(state); }

    // One step: the approach to character `profile`, as ConverseFull runs it, and the chain of
    // hand-overs it starts.
    StepResult step(int profile, const Approach& approach);
    // Ends the conversation: the "said" mark of every record with flag 0x0004 is cleared, as
    // ResetOncePerConvoRecords does when the next conversation opens.
    void endConversation();
    // A new day begins: the day goes on by one and the standard replies may be used again
    // (HandleEarlyMorningEvents).
    void newDay();

    // The state of a character, made from its script when first met.
    NpcState& npc(int profile);

private:
    struct Chain;
    bool consider(Chain& chain, int profile, int record, int approach, bool withItem, int givenItem,
                  logic::Verdict* verdict = nullptr, logic::Situation* seen = nullptr);
    bool considerIn(const Scripts::Script& script, NpcState& npc, int profile, int record, int approach, bool withItem,
                    int givenItem, int desire, logic::Verdict* verdict, logic::Situation* seen);
    int desireFor(Chain& chain, int profile, int approach);
    int pick(Chain& chain, int profile, int approach, int givenItem, bool passedOverReported);
    void fire(Chain& chain, int profile, int record, int approach, int givenItem);
    void act(Chain& chain, int profile, int record, int action, int when);
    void converse(Chain& chain, int profile, const Approach& approach);
    void handOvers(Chain& chain);

    const Scripts* scripts_;
    GameState state_;
};

// The approach named on a command line or in a plan: a code 0..255 or a name (friendly,
// direct, threaten, recruit, repeat, give, npc-starts, initial, who-are-you, trigger); -1 for
// none.
int approachOfName(const QString& name);

} // namespace conversation
