/*
 * Plays one approach to a character through the records of its script and reports what happens as
 * an ordered list of events. Simulator::step opens a Chain, converse chooses and fires a record or
 * a standard reply, and handOvers then works off the follow-up records and arrivals that firing
 * queued. Facts, quests, inventories, grids and said flags live in state_ and change while events
 * are added, so later records of a step see what earlier ones did. Scripts holds the records'
 * logic, which must be added for a profile before a step can do more than report NoScript.
 */
#include "conversation/conversation.h"

#include "tables/engine_cases.h"

#include "document/npc_file.h"

#include <algorithm>
#include <cstdint>
#include <deque>

using namespace logic;

namespace conversation {

namespace {

constexpr int SectorIsSafe = 31;         // FACT_CURRENT_SECTOR_IS_SAFE
constexpr int NpcIsEnemy = 81;           // FACT_NPC_IS_ENEMY
constexpr int Joe = 79;
constexpr int ConradsRecruitOpinion = 284; // FACT_PC_HAS_CONRADS_RECRUIT_OPINION
constexpr int InitiatingFactor = 30;       // INITIATING_FACTOR
constexpr int NoWeapon = -30;              // CalcThreateningEffectiveness's penalty
// Standard phrases (StandardQuoteIDs in NPC.cc).
constexpr int QuoteIntro = 0, QuoteSubsequentIntro = 1, QuoteFriendlyDefault = 2, QuoteGiveItemNo = 4,
              QuoteDirectDefault = 5, QuoteThreatenDefault = 6, QuoteRecruitNo = 7, QuoteGetLost = 9;
// A chain of hand-overs longer than this is a loop that the game would follow for ever.
constexpr int MaxHandOvers = 64;

// CheckFact's cases (Quests.cc): facts computed from the world each time they are asked.
constexpr int ComputedFacts[] = {
    15,  25,  31,  32,  33,  43,  46,  47,  48,  50,  51,  65,  68,  70,  71,  72,  73,  74,  75,  76,
    77,  78,  79,  81,  82,  83,  85,  87,  96,  97,  101, 108, 109, 110, 111, 112, 113, 117, 122, 135,
    136, 137, 138, 140, 141, 142, 143, 144, 146, 157, 164, 167, 168, 170, 171, 172, 173, 174, 175, 176,
    177, 178, 186, 187, 189, 190, 191, 193, 208, 209, 210, 211, 212, 214, 216, 217, 218, 219, 221, 227,
    230, 231, 232, 233, 234, 235, 236, 239, 242, 243, 244, 245, 248, 256, 257, 259, 261, 264, 270, 280,
    284, 289, 291, 292, 294, 295, 296, 297, 299, 300, 303, 304, 319, 324, 325, 326, 327, 328, 329, 330,
    331, 332, 337, 338, 340, 341, 342, 354, 355, 356, 357, 359, 362, 365, 368};

// What the engine asks of the world while it considers a record of one character.
struct World {
    // Both pointers are borrowed from the considerIn call that builds the World, so nothing may
    // keep a World after that call returns.
    const GameState* state;
    const NpcState* npc;
};

// This and the next two functions are the callbacks put into a Situation. The untyped pointer must
// be a World, as the cast checks nothing.
bool worldFact(const void* w, int fact)
{
    return static_cast<const World*>(w)->state->fact(fact);
}

QuestState worldQuest(const void* w, int quest)
{
    return static_cast<const World*>(w)->state->quest(quest);
}

bool worldHolds(const void* w, int item)
{
    return static_cast<const World*>(w)->npc->inventory.contains(item);
}

// EffectiveStrength (Tactical/SkillCheck.cc): half the strength, and half scaled by the
// life left, bandaged points counting half.
int effectiveStrength(const DesireParts& p)
{
    // Points lost but no longer bleeding. With strength 80, lifeMax 80, life 40 and bleeding 20,
    // bandaged is 20, and the result is 40 + 40 * (40 + 10) / 80 = 65.
    const int bandaged = p.lifeMax - p.life - p.bleeding;
    int strength = p.strength / 2;
    // The lower bound of 1 keeps a lifeMax of 0 from dividing by zero.
    strength += (p.strength / 2) * (p.life + bandaged / 2) / std::max(p.lifeMax, 1);
    return static_cast<std::int8_t>(std::max(strength, 2));
}

} // namespace

// Multiplies the mean of personal and town opinion by the approach value. For a recruit approach
// with opinion 10, loyalty 60, attachment 50, leadership 80, factor 100 and approach value 50:
// personal is 60, town 30, weight 80 and approachValue 80. Attachment 50 raises personal to 60 *
// 150 / 100 = 90, so willingness is (45 + 15) * 80 / 100 = 48.
Desire desireToTalk(const DesireParts& p, int approach)
{
    Desire d;
    d.approach = approach;
    d.fromParts = true;
    d.parts = p;
    d.personal = 50 + p.opinion;
    // "for towns which don't use loyalty, loyalty will always remain 0"
    d.town = p.loyalty * p.attachment / 100;
    if (approach == approach::NpcInitiating || approach == approach::GivingItem) {
        // Leadership and weapons play no part in these two approaches; at 100 the willingness is
        // simply half of personal plus half of town.
        d.approachValue = 100;
    } else if (approach >= approach::Friendly && approach <= approach::Recruit) {
        // Approach codes from Friendly to Recruit, less one, index approachFactors and
        // approachValues. desireFor uses the same numbering for approached and approachMods, so
        // the codes and the arrays must keep the same order.
        const std::size_t i = static_cast<std::size_t>(approach - 1);
        if (approach == approach::Threaten) {
            // CalcThreateningEffectiveness: 1/3 strength, 1/3 weapon deadliness, 1/3 leadership.
            d.leadership = p.feelingGood ? static_cast<std::int8_t>(p.leadership * 120 / 100) : p.leadership;
            d.strength = effectiveStrength(p);
            d.weapon = p.deadliness == 0 ? NoWeapon : p.deadliness;
            // The sum is halved: leadership 40, strength 65 and weapon 45 give 75, while the same
            // merc without a weapon gets (40 + 65 - 30) / 2 = 37.
            d.threat = (d.leadership + d.strength + d.weapon) / 2;
            d.weight = d.threat * p.approachFactors[i] / 100;
        } else {
            d.weight = p.leadership * p.approachFactors[i] / 100;
        }
        // An approach value of 50 passes the weight on unchanged; 60 with a weight of 80 gives 96.
        d.approachValue = p.approachValues[i] * d.weight / 50;
    } else {
        return d; // the engine computes it on no other approach
    }
    // A town that matters less to the NPC makes its own opinion count for more.
    if (p.attachment < 100)
        d.personal = d.personal * (100 + (100 - p.attachment)) / 100;
    // Each opinion is halved before the sum, so odd values lose their fraction: 91 and 31 count as
    // 45 + 15 = 60.
    d.willingness = (d.personal / 2 + d.town / 2) * d.approachValue / 100;
    if (approach == approach::NpcInitiating)
        d.willingness -= InitiatingFactor;
    // Kept as a UINT8: below 0 is 0, above 255 wraps.
    d.value = static_cast<std::uint8_t>(std::max(d.willingness, 0));
    return d;
}

bool isComputedFact(int fact)
{
    // Binary search needs ComputedFacts in ascending order; a number added out of place may not be
    // found.
    return std::binary_search(std::begin(ComputedFacts), std::end(ComputedFacts), fact);
}

bool GameState::fact(int f) const
{
    // A stored value wins even for a fact that would otherwise be computed, so entries in facts
    // can pin any fact to a chosen answer.
    const auto it = facts.constFind(f);
    if (it != facts.constEnd())
        return it.value();
    // CheckFact: CalcDesireToTalk(the NPC, the merc, APPROACH_RECRUIT) >= 50.
    if (f == ConradsRecruitOpinion && desireParts)
        return desireToTalk(*desireParts, approach::Recruit).value >= 50;
    // With nothing stored, the sector counts as safe and other facts as false. Were the sector
    // unsafe by default, converse would try to turn most approaches into SectorNotSafe.
    return f == SectorIsSafe;
}

QuestState GameState::quest(int q) const
{
    return quests.value(q, QuestState::NotStarted);
}

// Takes only data of exactly npc::FileSize bytes. A refusal happens before anything is stored, so
// a script added earlier for the profile stays in place.
bool Scripts::add(int profile, QByteArrayView fileBytes)
{
    if (fileBytes.size() != npc::FileSize)
        return false;
    const NpcFileView view(fileBytes);
    std::array<NpcRecord, code::RecordsPerFile> records;
    // The view counts records from 1, the array and everything in the simulator from 0.
    for (int n = 1; n <= code::RecordsPerFile; ++n)
        records[static_cast<std::size_t>(n - 1)] = view.record(n);
    add(profile, records);
    return true;
}

// Works out the logic of each record once, so that the simulator only reads it afterwards. Adding
// a profile again replaces its script.
void Scripts::add(int profile, const std::array<NpcRecord, code::RecordsPerFile>& records)
{
    auto script = std::make_shared<Script>();
    script->profile = profile;
    script->records = records;
    for (std::size_t i = 0; i < records.size(); ++i)
        script->logic[i] = recordLogic(records[i], profile);
    scripts_.insert(profile, std::move(script));
}

// The pointer is borrowed from the shared pointer in scripts_, so it must not be kept across an
// add for the same profile. A profile without a script gives null, which callers have to check.
const Scripts::Script* Scripts::find(int profile) const
{
    const auto it = scripts_.constFind(profile);
    return it == scripts_.constEnd() ? nullptr : it.value().get();
}

QList<int> Scripts::profiles() const
{
    QList<int> list = scripts_.keys();
    // Sorted here so that callers need not rely on the order in which the container yields its
    // keys.
    std::sort(list.begin(), list.end());
    return list;
}

// Lists profile and record in the order of firing; a record that fired twice in the step appears
// twice.
QList<std::pair<int, int>> StepResult::fired() const
{
    QList<std::pair<int, int>> list;
    for (const Event& e : events)
        if (e.kind == Event::Fires)
            list.append({e.profile, e.record});
    return list;
}

// Phrases of records and standard replies come in one list, in the order spoken, because both
// event kinds keep the phrase number in value. What a merc says is another event kind and is left
// out.
QList<int> StepResult::phrases(int profile) const
{
    QList<int> list;
    for (const Event& e : events)
        if ((e.kind == Event::Says || e.kind == Event::StandardPhrase) && e.profile == profile)
            list.append(e.value);
    return list;
}

// Takes the earliest DesireUsed event, and is empty when desireFor reported none in this step.
std::optional<Desire> StepResult::desire() const
{
    for (const Event& e : events)
        if (e.kind == Event::DesireUsed)
            return e.desire;
    return std::nullopt;
}

// Read from the events, since the Chain with its own stopped flag is gone once step has returned.
bool StepResult::stopped() const
{
    return std::any_of(events.begin(), events.end(), [](const Event& e) { return e.kind == Event::GameStops; });
}

// The step under way: what happened, and what follows once the record's own steps are done.
struct Simulator::Chain {
    StepResult result;
    struct Pending {
        enum Kind { HandOver, Arrival } kind;
        // The character whose record caused this entry, while profile and record name what is to
        // run. For an Arrival, from and profile are the same character and record is the one that
        // made it move.
        int from;
        int profile;
        int record;
    };
    // Filled at both ends: what must happen next goes to the front, the rest waits at the back
    // behind entries queued earlier.
    std::deque<Pending> pending;
    // Counts hand-overs taken from the queue, including those whose conditions then fail; arrivals
    // are not counted.
    int handOvers = 0;
    // Set together with a GameStops event; the loops test it so that queued work is dropped.
    bool stopped = false;

    // Returns the stored event so that the caller can fill in further fields. The reference points
    // into a growing list, and the next add may move its contents, so finish with it first.
    Event& add(Event::Kind kind, int profile = -1, int record = -1, int value = 0)
    {
        Event e;
        e.kind = kind;
        e.profile = profile;
        e.record = record;
        e.value = value;
        result.events.append(e);
        return result.events.last();
    }
};

NpcState& Simulator::npc(int profile)
{
    // Creates the entry when the character has no state yet, so even a mere check of a record can
    // add one.
    NpcState& n = state_.npcs[profile];
    if (!n.metInScript) {
        if (const Scripts::Script* script = scripts_->find(profile)) {
            // On the first meeting each said flag starts from the script's SaidFlag, except where
            // saidGiven marks a flag as supplied with the state. metInScript is set only once a
            // script was found, so flags are not lost when the script is added later, nor reset by
            // later calls.
            for (std::size_t i = 0; i < n.said.size(); ++i)
                if (!n.saidGiven[i])
                    n.said[i] = (script->logic[i].flags & code::SaidFlag) != 0;
            n.metInScript = true;
        }
    }
    return n;
}

// Checks a single record for callers that have not looked up the script. Without a script it
// returns false and leaves verdict and seen as they were.
bool Simulator::consider(Chain&, int profile, int record, int approach, bool withItem, int givenItem,
                         Verdict* verdict, Situation* seen)
{
    const Scripts::Script* script = scripts_->find(profile);
    if (!script)
        return false;
    // The engine's checks outside NPCConsiderTalking pass no desire (NPCHasUnusedRecordWithGivenApproach)
    // or do not ask it (a hand-over, the NPC starting the talk).
    return considerIn(*script, npc(profile), profile, record, approach, withItem, givenItem, 0, verdict, seen);
}

// The desire to talk NPCConsiderTalking or NPCConsiderReceivingItemFromMerc computes before they
// look at the records; reported, and on the first friendly, direct or threatening approach the
// NPC's approach values change after it (ApproachedForFirstTime). 0 where the engine computes none.
int Simulator::desireFor(Chain& chain, int profile, int approach)
{
    if (!desireComputed(approach, profile))
        return 0;
    // Pablo takes the sector-not-safe approach as a threat.
    const int computedAs = approach == approach::SectorNotSafe ? approach::Threaten : approach;
    Desire d;
    if (state_.desireParts) {
        d = desireToTalk(*state_.desireParts, computedAs);
    } else {
        // Without parts the desire is the fixed number in state_.desire, and the approach values
        // are not touched.
        d.approach = computedAs;
        d.value = state_.desire;
    }
    // Reported before the approach values change below, so the event holds the figures this
    // approach was judged by.
    chain.add(Event::DesireUsed, profile, -1, d.value).desire = d;
    if (state_.desireParts && computedAs < approach::Recruit) {
        DesireParts& p = *state_.desireParts;
        const std::size_t first = static_cast<std::size_t>(computedAs - 1);
        // As the engine has it: on Pablo's sector-not-safe approach the values change again
        // each time once he has been threatened, and never before.
        const bool changes = approach == approach::SectorNotSafe ? p.approached[first] : !p.approached[first];
        if (changes) {
            p.approached[first] = true;
            // Row first of approachMods holds a percentage for each approach value. At 120
            // percent, 60 becomes 72, while 230 would become 276 and is held at 255. The new
            // values count from the next desire on.
            for (std::size_t k = 0; k < p.approachValues.size(); ++k)
                p.approachValues[k] = std::min(p.approachValues[k] * p.approachMods[first][k] / 100, 255);
            Event& e = chain.add(Event::ApproachedFirst, profile, -1, computedAs);
            e.desire.valuesAfter = p.approachValues;
        }
    }
    return d.value;
}

// Gathers what the record's conditions may ask about into a Situation and has logic::consider
// judge it. It changes neither state nor events, so records can be probed freely. The record index
// counts from 0 and is not checked here.
bool Simulator::considerIn(const Scripts::Script& script, NpcState& n, int profile, int record, int approach,
                           bool withItem, int givenItem, int desire, Verdict* verdict, Situation* seen)
{
    const World world{&state_, &n};
    Situation s;
    s.approach = approach;
    s.profile = profile;
    s.day = state_.day;
    s.lastSpokenDay = n.lastSpokenDay;
    s.desire = desire;
    s.givenItem = itemAsMatched(givenItem);
    s.grid = n.grid;
    s.said = n.said[static_cast<std::size_t>(record)];
    s.world = &world;
    s.fact = worldFact;
    s.quest = worldQuest;
    s.holds = worldHolds;
    const Verdict v = logic::consider(script.logic[static_cast<std::size_t>(record)], s, withItem);
    if (verdict)
        *verdict = v;
    if (seen) {
        *seen = s;
        // The copy outlives world, which is a local of this call. Clearing the pointer and its
        // callbacks leaves a reader the plain values only, with no way to reach a dead object.
        seen->world = nullptr;
        seen->fact = nullptr;
        seen->quest = nullptr;
        seen->holds = nullptr;
    }
    // A record that stops the game gives false just like one that fails, so a caller that must
    // tell them apart has to read the verdict.
    return v.outcome == Outcome::Passes;
}

// The first record that passes on `approach` (NPCConsiderTalking, NPCConsiderReceivingItemFromMerc),
// the records before it reported as passed over; -1 for none, -2 when the game stops.
int Simulator::pick(Chain& chain, int profile, int approach, int givenItem, bool report)
{
    const Scripts::Script* script = scripts_->find(profile);
    if (!script)
        return -1;
    NpcState& n = npc(profile);
    // Computed once, ahead of the loop: all records are judged by the same desire, and computing
    // it again could change the approach values again.
    const int desire = desireFor(chain, profile, approach);
    if (report)
        chain.result.passedOver.reserve(chain.result.passedOver.size() + code::RecordsPerFile);
    for (int i = 0; i < code::RecordsPerFile; ++i) {
        Verdict v;
        Situation seen;
        if (considerIn(*script, n, profile, i, approach, true, givenItem, desire, &v, &seen))
            return i;
        // Appended before the stop is handled, so the record that stops the game is itself listed
        // with its verdict.
        if (report)
            chain.result.passedOver.append({profile, i, v, seen, script->logic[static_cast<std::size_t>(i)].empty});
        if (v.outcome == Outcome::StopsGame) {
            // A value of 1 marks a stop while conditions are checked, and count is the value of
            // the condition that caused it. fire uses 2 for a gift the character does not hold.
            chain.add(Event::GameStops, profile, i, 1).count = v.failed->value;
            chain.stopped = true;
            return -2;
        }
    }
    return -1;
}

// Reports the action first and then the facts and the quest it changes, applying each to state_ at
// once. when tells the moment: 0 before the speech, 1 before the move, 2 at the record's ordinary
// action, 3 on arrival.
void Simulator::act(Chain& chain, int profile, int record, int action, int when)
{
    Event& e = chain.add(Event::Acts, profile, record, action);
    e.count = when;
    const ActionEffects effects = actionEffects(action);
    for (int i = 0; i < effects.factCount; ++i) {
        const auto [fact, value] = effects.facts[static_cast<std::size_t>(i)];
        state_.facts[fact] = value;
        Event& f = chain.add(Event::FactSet, profile, record, fact);
        f.flag = value;
        // Names the action behind the change, which sets it apart from a fact that a record sets
        // itself through Step::SetFact.
        f.count = action;
    }
    // A negative number means that the action starts no quest.
    if (effects.startsQuest >= 0) {
        state_.quests[effects.startsQuest] = QuestState::InProgress;
        Event& q = chain.add(Event::QuestSet, profile, record, effects.startsQuest);
        q.state = QuestState::InProgress;
        q.count = action;
    }
}

// Carries out a record whose conditions the caller has already checked, walking its effects in the
// order its logic lists them. Hand-overs and arrivals are only queued for handOvers. The script
// pointer is used unchecked, so the profile must have a script.
void Simulator::fire(Chain& chain, int profile, int record, int approach, int givenItem)
{
    const Scripts::Script* script = scripts_->find(profile);
    const RecordLogic& m = script->logic[static_cast<std::size_t>(record)];
    NpcState& n = npc(profile);
    chain.add(Event::Fires, profile, record, approach);
    // What the engine hard-codes around this very record of this character.
    for (const GameCodes::CharacterCase* c : GameCodes::characterCasesOf(profile)) {
        if (c->record != record)
            continue;
        Event& e = chain.add(Event::CharacterCase, profile, record);
        e.characterCase = c;
    }
    for (const Effect* e = m.beginEffects(); e != m.endEffects(); ++e) {
        switch (e->step) {
        case Step::ActBeforeSpeech: act(chain, profile, record, e->value, 0); break;
        case Step::Speech:
            // The phrases follow one another: a value of 12 with a count of 3 says 12, 13 and 14.
            for (int i = 0; i < e->count; ++i)
                chain.add(Event::Says, profile, record, e->value + i);
            // Here lastQuote is a record index, after a standard reply it is a phrase number.
            // lastQuoteWasRecord has to be set with it, or Repeat would read the one as the other.
            n.lastQuote = record;
            n.lastQuoteWasRecord = true;
            break;
        case Step::MarkSaid:
            n.said[static_cast<std::size_t>(record)] = true;
            chain.add(Event::MarkedSaid, profile, record, e->value);
            break;
        case Step::KeepItem:
            // Only a gift brings an item along. A record reached by a hand-over runs with
            // givenItem 0, which must not enter the inventory.
            if (approach == approach::GivingItem) {
                n.inventory.append(givenItem);
                chain.add(Event::TakesItem, profile, record, givenItem);
            }
            break;
        case Step::SetFact: {
            // A fact number from FactsKept upwards is reported below but not stored, so no later
            // condition sees it as set.
            if (e->value < code::FactsKept)
                state_.facts[e->value] = true;
            Event& f = chain.add(Event::FactSet, profile, record, e->value);
            f.flag = true;
            break;
        }
        case Step::EndQuest:
        case Step::StartQuest: {
            const bool ends = e->step == Step::EndQuest;
            // A quest number beyond those kept changes nothing in state_ and is reported as an
            // event of its own.
            if (e->value >= code::QuestsKept) {
                chain.add(Event::QuestOutOfRange, profile, record, e->value);
                break;
            }
            // Starting a quest that is done puts it back in progress; ending one not started
            // marks it done (StartQuest, EndQuest).
            state_.quests[e->value] = ends ? QuestState::Done : QuestState::InProgress;
            Event& q = chain.add(Event::QuestSet, profile, record, e->value);
            q.state = state_.quests[e->value];
            break;
        }
        case Step::Interface:
            switch (e->value) {
            case code::InterfaceOff: state_.interfaceOff = true; break;
            case code::InterfaceOn:
                // A plain switch-on has no effect on interfaceOff while a special switch-off is
                // still open.
                if (state_.specialInterfaceCount == 0)
                    state_.interfaceOff = false;
                break;
            case code::SpecialInterfaceOff:
                state_.interfaceOff = true;
                // Special switch-offs nest. Off, off, on leaves the count at 1 and the interface
                // off; only the second on brings it to 0 and lifts the block.
                state_.specialInterfaceCount = std::max(state_.specialInterfaceCount, 0) + 1;
                break;
            case code::SpecialInterfaceOn:
                state_.specialInterfaceCount -= 1;
                // A special switch-on with none open takes the count to -1. It is put back to 0
                // and interfaceOff stays as it was, so a plain switch-off survives it.
                if (state_.specialInterfaceCount == 0)
                    state_.interfaceOff = false;
                else if (state_.specialInterfaceCount < 0)
                    state_.specialInterfaceCount = 0;
                break;
            }
            chain.add(Event::Interface, profile, record, e->value);
            break;
        case Step::GiftIgnored: chain.add(Event::GiftIgnored, profile, record, e->value); break;
        case Step::GiveItem:
            // The engine throws when the NPC does not hold the gift (ConverseFull).
            if (!n.inventory.contains(e->value)) {
                // The remaining effects are skipped, but what the record did up to here stays in
                // state_ and in the events.
                chain.add(Event::GameStops, profile, record, 2).count = e->value;
                chain.stopped = true;
                return;
            }
            // Removes a single copy, so a character holding two of the item keeps one.
            n.inventory.removeOne(e->value);
            chain.add(Event::GivesItem, profile, record, e->value);
            break;
        case Step::ActBeforeMove: act(chain, profile, record, e->value, 1); break;
        case Step::Act: act(chain, profile, record, e->value, 2); break;
        case Step::Move: {
            // Compared before anything moves: grid itself changes only when handOvers takes the
            // arrival from the queue, so later effects of this record still see the old place.
            const bool alreadyThere = n.grid == e->value;
            chain.add(Event::Moves, profile, record, e->value);
            // On arrival (NPCReachedDestination): at once when the NPC already stands there,
            // else after what the record hands over.
            const Chain::Pending arrival{Chain::Pending::Arrival, profile, profile, record};
            if (alreadyThere)
                chain.pending.push_front(arrival);
            else
                chain.pending.push_back(arrival);
            break;
        }
        case Step::HandOver:
            // The closest merc has no record to run and just says a phrase; a single phrase number
            // goes on to queue a record of Miguel.
            if (e->value == code::ClosestMerc) {
                chain.add(Event::MercSays, profile, record, e->count);
                if (e->count == code::MercPhraseThatTriggersMiguel)
                    chain.pending.push_back({Chain::Pending::HandOver, profile, code::Miguel, code::MiguelRecordAfterMercPhrase});
            } else {
                const int target = e->value == code::NpcItself ? profile : e->value;
                // Queued instead of fired here, so the rest of this record's effects come first
                // and a long chain does not become deep recursion.
                chain.pending.push_back({Chain::Pending::HandOver, profile, target, e->count});
            }
            break;
        }
        if (chain.stopped)
            return;
    }
    // An item refused by this action goes back to the giver. A record that stopped the game has
    // returned earlier and does not get here.
    if (approach == approach::GivingItem && m.action == code::DontAcceptItem)
        chain.add(Event::ReturnsItem, profile, record, givenItem);
}

// Takes entries from the front until none are left, the game stops or the chain grows too long.
// Firing a record can queue more, so the loop also plays everything that follows from it.
void Simulator::handOvers(Chain& chain)
{
    while (!chain.pending.empty() && !chain.stopped) {
        // Copied before the entry is popped, as a reference to it would be left dangling.
        const Chain::Pending p = chain.pending.front();
        chain.pending.pop_front();
        if (p.kind == Chain::Pending::Arrival) {
            NpcState& n = npc(p.profile);
            const RecordLogic& m = scripts_->find(p.profile)->logic[static_cast<std::size_t>(p.record)];
            // The grid is updated first because the action and the search for a record below must
            // find the character at its new place.
            n.grid = m.move;
            if (m.action > 0)
                act(chain, p.profile, p.record, m.action, 3);
            // A record whose grid is where the NPC now stands fires, checked as a hand-over.
            for (int i = 0; i < code::RecordsPerFile; ++i) {
                const RecordLogic& r = scripts_->find(p.profile)->logic[static_cast<std::size_t>(i)];
                // A negative requiredItem stands for a grid: -1234 matches a character standing on
                // 1234.
                if (r.requiredItem < 0 && -r.requiredItem == n.grid
                    && consider(chain, p.profile, i, approach::Trigger, false, 0)) {
                    // Goes to the front so that it runs before other queued work. The loop ends
                    // with the first match, so one arrival starts one record at most, and that
                    // record is counted and checked again like any hand-over.
                    chain.pending.push_front({Chain::Pending::HandOver, p.profile, p.profile, i});
                    break;
                }
            }
            continue;
        }
        // With the limit at 64, the 65th hand-over is reported as ChainTooLong and whatever is
        // still queued is dropped.
        if (++chain.handOvers > MaxHandOvers) {
            chain.add(Event::ChainTooLong, p.from);
            return;
        }
        Event& h = chain.add(Event::HandOver, p.from, p.record);
        h.target = p.profile;
        // consider uses the record as an array index without a check, so an index past the last
        // record has to be caught before it.
        if (p.record >= code::RecordsPerFile) {
            chain.add(Event::NoSuchRecord, p.from, p.record).target = p.profile;
            continue;
        }
        // Without this test consider would return false with an untouched verdict, and the missing
        // script would be reported as failed conditions.
        if (!scripts_->find(p.profile)) {
            chain.add(Event::NoScript, p.from, p.record).target = p.profile;
            continue;
        }
        // TriggerNPCRecord: the record's conditions without its item or grid, then, as it runs
        // (ConverseFull, TRIGGER_NPC), once more with them; failing either, nothing happens.
        Verdict v;
        Situation seen;
        if (!consider(chain, p.profile, p.record, approach::Trigger, false, 0, &v, &seen)
            || !consider(chain, p.profile, p.record, approach::Trigger, true, 0, &v, &seen)) {
            // v comes from whichever of the two checks failed, as the second is asked only when
            // the first passes.
            if (v.outcome == Outcome::StopsGame) {
                chain.add(Event::GameStops, p.profile, p.record, 1).count = v.failed->value;
                chain.stopped = true;
                return;
            }
            Event& f = chain.add(Event::HandOverFails, p.from, p.record);
            f.target = p.profile;
            f.verdict = v;
            f.situation = seen;
            continue;
        }
        fire(chain, p.profile, p.record, approach::Trigger, 0);
    }
}

// Settles which approach counts, then lets its case either answer by itself or leave a record
// index in fired. The code after the switch fires that record or gives the standard reply, and
// last notes the day. Cases that return early get neither the reply nor the day.
void Simulator::converse(Chain& chain, int profile, const Approach& request)
{
    NpcState& n = npc(profile);
    int approach = request.code;
    // ConverseFull: in a sector that is not safe the engine takes the sector-not-safe approach
    // instead, when a record would take it.
    if (!state_.fact(SectorIsSafe) && approach != approach::Trigger && approach != approach::GiveFirstAid
        && approach != approach::DeclarationOfHostility && approach != approach::EnemyNpcQuote) {
        // Only asks whether some record would pass; nothing fires yet. The replaced approach is
        // used for everything below, so a gift made in an unsafe sector is then no longer handled
        // as a gift.
        for (int i = 0; i < code::RecordsPerFile; ++i)
            if (consider(chain, profile, i, approach::SectorNotSafe, false, 0)) {
                approach = approach::SectorNotSafe;
                chain.add(Event::ApproachChanged, profile, -1, approach);
                break;
            }
    }
    // Also remembers the phrase for a later Repeat. The WhoAreYou and Repeat cases add their
    // events directly and so leave the last quote unchanged.
    auto standard = [&](int phrase) {
        chain.add(Event::StandardPhrase, profile, -1, phrase);
        n.lastQuote = phrase;
        n.lastQuoteWasRecord = false;
    };
    // Picks and fires at once, so a greeting's effects are in place before the approach itself is
    // considered. The records it passes over are not reported, as they do not answer the request.
    auto conversePick = [&](int code) {
        const int r = pick(chain, profile, code, 0, false);
        if (r >= 0) {
            fire(chain, profile, r, code, 0);
            // ConverseFull's "Converse(…) instead" sets the day the NPC last spoke.
            n.lastSpokenDay = state_.day;
        }
        return r;
    };
    int fired = -1;
    switch (approach) {
    case approach::InitialQuote:
        // Records limited to once per conversation become available again when a new conversation
        // opens.
        for (std::size_t i = 0; i < n.said.size(); ++i)
            if (scripts_->find(profile) && (scripts_->find(profile)->logic[i].flags & code::OncePerConversationFlag))
                n.said[i] = false;
        // A day of 0 means that the two have not spoken yet. With a last day of 3, day 4 brings a
        // special greeting or the subsequent intro, and day 3 itself brings nothing.
        if (n.lastSpokenDay > 0) {
            if (state_.day > n.lastSpokenDay) {
                if (conversePick(approach::SpecialInitialQuote) < 0)
                    standard(QuoteSubsequentIntro);
            } else {
                chain.add(Event::SaysNothing, profile);
            }
        } else if (conversePick(approach::SpecialInitialQuote) < 0 && conversePick(approach::FirstInitialQuote) < 0) {
            standard(QuoteIntro);
        }
        break;
    case approach::WhoAreYou: chain.add(Event::StandardPhrase, profile, -1, QuoteIntro); break;
    case approach::Repeat:
        if (n.lastQuote < 0)
            chain.add(Event::StandardPhrase, profile, -1, QuoteIntro);
        else if (n.lastQuoteWasRecord) {
            // lastQuote is a record index here. Its phrases are reported again without firing the
            // record, so facts, items and hand-overs are not repeated.
            const RecordLogic& m = scripts_->find(profile)->logic[static_cast<std::size_t>(n.lastQuote)];
            for (int i = 0; i < m.phrases; ++i)
                chain.add(Event::Says, profile, n.lastQuote, m.phrase + i);
        } else {
            chain.add(Event::StandardPhrase, profile, -1, n.lastQuote);
        }
        break;
    case approach::NpcInitiating: {
        // NPCConsiderInitiatingConv: the desire stays 0 here; of the records that pass, the one
        // with the highest byte 13 above 0 makes the NPC walk up to the merc.
        int best = -1;
        // Starting at 0 with a strict comparison shuts out records whose opinion is 0 and keeps
        // the earliest of equals: 5, 20, 20 selects the second.
        int highest = 0;
        for (int i = 0; i < code::RecordsPerFile; ++i) {
            Verdict v;
            Situation seen;
            if (consider(chain, profile, i, approach, true, 0, &v, &seen)) {
                const int opinion = scripts_->find(profile)->logic[static_cast<std::size_t>(i)].opinion;
                if (opinion > highest) {
                    highest = opinion;
                    best = i;
                }
            } else {
                chain.result.passedOver.append({profile, i, v, seen, scripts_->find(profile)->logic[static_cast<std::size_t>(i)].empty});
                if (v.outcome == Outcome::StopsGame) {
                    chain.add(Event::GameStops, profile, i, 1).count = v.failed->value;
                    chain.stopped = true;
                    return;
                }
            }
        }
        // The chosen record is only named here, not fired, so no fact or item changes.
        if (best >= 0)
            chain.add(Event::WalksUp, profile, best);
        else
            chain.add(Event::NothingFires, profile);
        return;
    }
    case approach::GivingItem:
        // The gift is preceded by a greeting on a first meeting or on a later day, but not on the
        // same day. A greeting that fires sets lastSpokenDay to today, and the gift's records are
        // then judged with that day.
        if (n.lastSpokenDay > 0) {
            if (state_.day > n.lastSpokenDay)
                conversePick(approach::SpecialInitialQuote);
        } else {
            conversePick(approach::FirstInitialQuote);
        }
        // The greeting may have stopped the game, and then the gift must not be considered.
        if (chain.stopped)
            return;
        // NPCConsiderReceivingItemFromMerc: an NPC that is the player's enemy takes nothing
        // (Joe excepted); the standard reply follows.
        if (state_.fact(NpcIsEnemy) && profile != Joe)
            break;
        fired = pick(chain, profile, approach, request.item, true);
        break;
    case approach::Trigger: {
        Verdict v;
        Situation seen;
        // The request names the record itself, so its index is tested before consider uses it. The
        // test is repeated in the other branch so that an index out of range is not read for the
        // passedOver entry either.
        if (request.record >= 0 && request.record < code::RecordsPerFile
            && consider(chain, profile, request.record, approach, true, 0, &v, &seen))
            fired = request.record;
        else if (request.record >= 0 && request.record < code::RecordsPerFile)
            chain.result.passedOver.append({profile, request.record, v, seen,
                                            scripts_->find(profile)->logic[static_cast<std::size_t>(request.record)].empty});
        break;
    }
    case approach::GiveFirstAid: {
        // PCDoesFirstAidOnNPC: a merc bandaging the NPC is no conversation; the records of the
        // first-aid approach are asked about on the hand-over approach, without the desire.
        const Scripts::Script* script = scripts_->find(profile);
        // The loop ends at the first record that passes; first-aid records before it are listed as
        // passed over, those of other approaches are not.
        for (int i = 0; i < code::RecordsPerFile && fired < 0; ++i) {
            const logic::RecordLogic& r = script->logic[static_cast<std::size_t>(i)];
            if (r.approach != approach::GiveFirstAid)
                continue;
            Verdict v;
            Situation seen;
            if (consider(chain, profile, i, approach::Trigger, false, 0, &v, &seen))
                fired = i;
            else
                chain.result.passedOver.append({profile, i, v, seen, r.empty});
        }
        if (fired >= 0)
            fire(chain, profile, fired, approach::Trigger, 0);
        else
            chain.add(Event::NothingFires, profile);
        return;
    }
    default: fired = pick(chain, profile, approach, 0, true); break;
    }
    if (chain.stopped)
        return;

    // These three approaches have given their answer inside the switch; without the exception they
    // would also be reported as NothingFires and get a second reply.
    const bool picks = approach != approach::InitialQuote && approach != approach::WhoAreYou && approach != approach::Repeat;
    if (picks && fired >= 0) {
        fire(chain, profile, fired, approach, request.item);
    } else if (picks) {
        chain.add(Event::NothingFires, profile);
        // The standard reply of the approach (ConverseFull).
        switch (approach) {
        case approach::Friendly:
        case approach::Direct:
            // Friendly and direct share one flag: after a friendly default, a failed direct
            // approach on the same day already gets QuoteGetLost. newDay clears it.
            if (n.friendlyOrDirectDefaultUsed) {
                standard(QuoteGetLost);
            } else {
                standard(approach == approach::Friendly ? QuoteFriendlyDefault : QuoteDirectDefault);
                n.friendlyOrDirectDefaultUsed = true;
            }
            break;
        case approach::Threaten:
            // The flag is read before it is set, so the first failure gets the ordinary refusal
            // and later ones QuoteGetLost.
            standard(n.threatenDefaultUsed ? QuoteGetLost : QuoteThreatenDefault);
            n.threatenDefaultUsed = true;
            break;
        case approach::Recruit:
            standard(n.recruitDefaultUsed ? QuoteGetLost : QuoteRecruitNo);
            n.recruitDefaultUsed = true;
            break;
        case approach::GivingItem:
            standard(QuoteGiveItemNo);
            chain.add(Event::ReturnsItem, profile, -1, request.item);
            break;
        case approach::Trigger: break;
        default: standard(QuoteIntro); break;
        }
    }
    // The day the NPC last spoke (ConverseFull's last switch).
    switch (approach) {
    case approach::Friendly: case approach::Direct: case approach::Threaten: case approach::Recruit:
    case approach::NpcInitiating: case approach::InitialQuote: case approach::SpecialInitialQuote:
    case approach::DeclarationOfHostility: case approach::FirstInitialQuote: case approach::GivingItem:
        n.lastSpokenDay = state_.day;
        break;
    default: break;
    }
}

// Each call starts a fresh Chain, while state_ carries over, so successive steps play out one
// continuing story. Hand-overs wait until converse is done and are dropped if it stopped the game.
StepResult Simulator::step(int profile, const Approach& approach)
{
    Chain chain;
    chain.result.profile = profile;
    chain.result.approach = approach;
    if (!scripts_->find(profile)) {
        chain.add(Event::NoScript, profile).target = profile;
        return chain.result;
    }
    converse(chain, profile, approach);
    if (!chain.stopped)
        handOvers(chain);
    return chain.result;
}

void Simulator::endConversation()
{
    // Covers all characters with state, not just the last one spoken to, because hand-overs can
    // mark records of others as said.
    for (auto it = state_.npcs.begin(); it != state_.npcs.end(); ++it) {
        const Scripts::Script* script = scripts_->find(it.key());
        if (!script)
            continue;
        for (std::size_t i = 0; i < it->said.size(); ++i)
            if (script->logic[i].flags & code::OncePerConversationFlag)
                it->said[i] = false;
    }
}

// Only the day and the used default replies change. Said flags and lastSpokenDay stay, which is
// how the next InitialQuote can tell that a day has passed.
void Simulator::newDay()
{
    ++state_.day;
    for (NpcState& n : state_.npcs) {
        n.friendlyOrDirectDefaultUsed = false;
        n.threatenDefaultUsed = false;
        n.recruitDefaultUsed = false;
    }
}

int approachOfName(const QString& name)
{
    static const QHash<QString, int> names = {
        {QStringLiteral("friendly"), approach::Friendly},
        {QStringLiteral("direct"), approach::Direct},
        {QStringLiteral("threaten"), approach::Threaten},
        {QStringLiteral("recruit"), approach::Recruit},
        {QStringLiteral("repeat"), approach::Repeat},
        {QStringLiteral("give"), approach::GivingItem},
        {QStringLiteral("npc-starts"), approach::NpcInitiating},
        {QStringLiteral("initial"), approach::InitialQuote},
        {QStringLiteral("who-are-you"), approach::WhoAreYou},
        {QStringLiteral("trigger"), approach::Trigger},
    };
    // Surrounding blanks and letter case do not matter, so " Friendly " is found as well.
    const QString key = name.trimmed().toLower();
    if (const auto it = names.constFind(key); it != names.constEnd())
        return it.value();
    bool ok = false;
    // toInt returns 0 on failure, which passes the range test, so ok is needed to turn an unknown
    // word into -1. Numbers from 0 to approach::Last are taken as they are.
    const int code = key.toInt(&ok);
    return ok && code >= 0 && code <= approach::Last ? code : -1;
}

} // namespace conversation
