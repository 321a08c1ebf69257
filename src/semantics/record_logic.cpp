/*
 * Turns the bytes of a record into a list of conditions and a list of steps, and tests those
 * conditions against a game situation. recordLogicInto copies the fields, drops facts the loader
 * would drop, then appends conditions and steps in the engine's order, giving a Never reason to
 * conditions that cannot pass. consider walks the finished conditions in that same order and stops
 * at the first failure, so a model has to be filled before it is tested. The small functions ahead
 * of them hold the approach, item and action rules.
 */
#include "semantics/record_logic.h"

#include "tables/engine_cases.h"

#include <atomic>

namespace logic {

namespace {

// Words from 0x8000 up wrap to negatives: 0xFFFF gives -1 and 0xFE0C gives -500, which is how
// grids and early actions are told from items and ordinary actions.
int signedWord(int v)
{
    return v >= 0x8000 ? v - 0x10000 : v;
}

// A condition that the record itself does not hold but that the engine applies: on approach 6
// a record that names no item handed over is passed over.
constexpr Condition NoItemHandedOver{Test::ItemGiven, QuestState::InProgress, Never::NoItemNamed, 0};

} // namespace

// The arguments cannot be swapped: 0, 29 and 30 are wildcards on the record's side only. A record
// of 29 is taken on approach 3, but a record of 3 is not taken on 29, nor is 29 on itself.
bool approachMatches(int required, int taken)
{
    // NPCConsiderQuote: a record of approach 0 is taken on a friendly or direct approach or a
    // hand-over without further test; otherwise the codes are compared.
    if (required == approach::None
        && (taken == approach::Friendly || taken == approach::Direct || taken == approach::Trigger))
        return true;
    if (required == approach::OneOfFourStandard)
        return taken >= approach::Friendly && taken <= approach::Recruit;
    if (required == approach::FriendlyDirectOrRecruit)
        return taken == approach::Friendly || taken == approach::Direct || taken == approach::Recruit;
    return required == taken;
}

Never approachNever(int required)
{
    // Judges the record's code alone, before any situation is known. The wildcard 30 is the
    // highest code that may be taken, so 31 and above fall to ApproachNeverTaken.
    switch (required) {
    case approach::GiveFirstAid: return Never::FirstAidAsHandOver;
    // ConverseFull says the last phrase again (5), opens the talk with the records of 12 and
    // 17 (8), and says the intro (9): no record of these approaches is looked at.
    case approach::Repeat:
    case approach::InitialQuote:
    case approach::WhoAreYou: return Never::AnsweredByEngine;
    case approach::ClosingShop: return Never::ApproachNeverTaken;
    default: return required > approach::FriendlyDirectOrRecruit ? Never::ApproachNeverTaken : Never::No;
    }
}

bool desireComputed(int taken, int profile)
{
    // Expects an approach as taken, not a wildcard: 0, 29 and 30 give false here, so
    // recordLogicInto tests for them itself.
    return (taken >= approach::Friendly && taken <= approach::Recruit) || taken == approach::GivingItem
           || (profile == code::Pablo && taken == approach::SectorNotSafe);
}

bool isRifle(int item)
{
    return GameCodes::givenItemMatchedAs(item) == code::AnyRifle;
}

int itemAsMatched(int item)
{
    return GameCodes::givenItemMatchedAs(item);
}

ActionEffects actionEffects(int action)
{
    ActionEffects e;
    // The upper bound is exclusive: 500 gives character 0, 523 gives 23 and 649 gives 149, while
    // 650 goes on to the switch and gets no effects.
    if (action >= code::TurnToNearestMerc && action < code::LastTurnToFace) {
        e.turnsToFace = true;
        e.faces = action - code::TurnToNearestMerc;
        return e;
    }
    // The index is not checked against the two places of facts; each case below adds at most one.
    auto fact = [&e](int f, bool value) { e.facts[static_cast<std::size_t>(e.factCount++)] = {f, value}; };
    // HandleNPCDoAction: the facts and quests each of these sets whatever the game's state.
    switch (action) {
    case 21: e.onlyClosesPanel = true; break; // NPC_ACTION_TRIGGER_FRIEND_WITH_HOSTILE_QUOTE
    case 39: fact(267, true); break;
    case 44: fact(267, true); break;
    case 125: fact(92, true); break;
    case 127: fact(93, false); break;
    case 165: fact(152, false); break;
    case 171: e.startsQuest = 13; break; // NPC_ACTION_START_BLOODCAT_QUEST
    case 191: fact(197, false); break;
    case 192: fact(198, false); break;
    case 193: fact(204, false); break;
    case 235: fact(274, false); break;
    case 247: fact(105, false); break;
    case 256: fact(277, true); break;
    default: break;
    }
    return e;
}

// The pointer reaches into this model's own array, so it lasts no longer than the model and
// changes meaning when recordLogicInto refills it.
const Condition* RecordLogic::neverPasses() const
{
    for (const Condition* c = beginConditions(); c != endConditions(); ++c)
        if (c->never != Never::No)
            return c;
    return nullptr;
}

// recordLogicInto appends a given kind of step at most once, so the first match is the only one.
const Effect* RecordLogic::find(Step step) const
{
    for (const Effect* e = beginEffects(); e != endEffects(); ++e)
        if (e->step == step)
            return e;
    return nullptr;
}

RecordLogic recordLogic(const NpcRecord& r, int profile)
{
    RecordLogic m;
    recordLogicInto(m, r, profile);
    return m;
}

// The profile matters in one place, the desire of Pablo's approach 19; with -1 such a threshold is
// marked DesireStaysZero.
void recordLogicInto(RecordLogic& m, const NpcRecord& r, int profile)
{
    // Every field is written below; the lists start again.
    m.conditionCount = 0;
    // Resetting the counts is enough, since readers stop at them; places beyond may still hold a
    // previous record's entries.
    m.effectCount = 0;
    m.droppedCount = 0;
    // An empty record is flagged but still goes through all the steps below, where zeros are real
    // values (phrase 0, quest 0, grid 0). Callers have to test this flag before they trust the
    // lists.
    m.empty = r.presentBytesZero();
    m.flags = wordAt(r, 1);
    m.requiredItem = signedWord(wordAt(r, 3));
    const int rawFactTrue = wordAt(r, 5);
    const int rawFactFalse = wordAt(r, 7);
    m.quest = byteAt(r, 9);
    m.firstDay = byteAt(r, 10);
    m.lastDay = byteAt(r, 11);
    m.approach = byteAt(r, 12);
    m.opinion = byteAt(r, 13);
    m.phrase = byteAt(r, 14);
    m.phrases = byteAt(r, 15);
    m.startQuest = byteAt(r, 16);
    m.endQuest = byteAt(r, 17);
    m.nextNpc = byteAt(r, 18);
    m.nextRecord = byteAt(r, 19);
    m.setFact = wordAt(r, 21);
    m.gift = wordAt(r, 23);
    m.move = wordAt(r, 25);
    m.action = signedWord(wordAt(r, 27));

    // ExtractNPCQuoteInfoArrayFromFile: a fact above 368 in bytes 05-08 becomes "none".
    auto load = [&m](int raw, bool mustBeTrue) {
        // 368 is kept; 400 is noted in dropped and then read as "none", so it adds no condition
        // below.
        if (raw == code::NoneWord || raw <= code::LastLoadedFact)
            return raw;
        m.dropped[static_cast<std::size_t>(m.droppedCount++)] = {mustBeTrue, raw};
        return code::NoneWord;
    };
    m.factTrue = load(rawFactTrue, true);
    m.factFalse = load(rawFactFalse, false);

    // The order of the calls is the order consider tests in, and it decides which failure is
    // reported first. The array has ten places and no bounds check, so a new kind of condition has
    // to fit in them.
    auto when = [&m](Test test, int value, Never never = Never::No, QuestState state = QuestState::InProgress) {
        m.conditions[static_cast<std::size_t>(m.conditionCount++)] = {test, state, never, value};
    };
    const bool givingItem = m.approach == approach::GivingItem;

    // NPCConsiderTalking / NPCConsiderReceivingItemFromMerc: the item or grid first.
    if (givingItem) {
        if (m.requiredItem <= 0)
            when(Test::ItemGiven, m.requiredItem, Never::NoItemNamed);
        else if (m.requiredItem != code::AnyItem && itemAsMatched(m.requiredItem) != m.requiredItem)
            when(Test::ItemGiven, m.requiredItem, Never::ItemMatchedAsAnother);
        else
            when(Test::ItemGiven, m.requiredItem);
    } else if (m.requiredItem == code::AnyItem || m.requiredItem == code::AnyRifle) {
        when(Test::ItemHeld, m.requiredItem, Never::OnlyGivenItems);
    } else if (m.requiredItem > 0) {
        when(Test::ItemHeld, m.requiredItem);
    } else if (m.requiredItem < 0) {
        when(Test::GridStood, -m.requiredItem);
    }

    // NPCConsiderQuote, in its order.
    const bool saidInFile = (m.flags & code::SaidFlag) != 0;
    const bool clearedEachConversation = (m.flags & code::OncePerConversationFlag) != 0;
    // This condition is added even when the file leaves the mark clear, because the mark can be
    // set during play. Flags 0001 alone give SaidNeverCleared; 0005 does not.
    when(Test::NotSaid, saidInFile ? 1 : 0, saidInFile && !clearedEachConversation ? Never::SaidNeverCleared : Never::No);

    if (m.quest != code::NoneByte) {
        // The hundreds give the state and the remainder the quest: 15 asks for quest 15 in
        // progress, 115 not started, 215 done. 130 leaves 30, past the last quest, and is caught
        // before the state is looked at.
        const int q = m.quest % 100;
        // `quest > 200` is done, `quest > 100` not started, anything else in progress: 200
        // asks whether quest 100 is not started, 100 whether it is in progress.
        if (q >= code::QuestsKept)
            when(Test::Quest, m.quest, Never::QuestStopsGame);
        else if (m.quest == code::QuestDone)
            when(Test::Quest, code::QuestNotStarted, Never::QuestOutOfRange, QuestState::NotStarted);
        else if (m.quest == code::QuestNotStarted)
            when(Test::Quest, code::QuestNotStarted, Never::QuestOutOfRange, QuestState::InProgress);
        else if (m.quest > code::QuestDone)
            when(Test::Quest, m.quest - code::QuestDone, Never::No, QuestState::Done);
        else if (m.quest > code::QuestNotStarted)
            when(Test::Quest, m.quest - code::QuestNotStarted, Never::No, QuestState::NotStarted);
        else
            when(Test::Quest, m.quest, Never::No, QuestState::InProgress);
    }
    if (m.factTrue != code::NoneWord)
        when(Test::FactTrue, m.factTrue);
    if (m.factFalse != code::NoneWord)
        when(Test::FactFalse, m.factFalse);

    // PCDoesFirstAidOnNPC picks the first-aid records but asks NPCConsiderQuote about them on
    // the hand-over approach, which an approach of 11 never matches.
    when(Test::Approach, m.approach, approachNever(m.approach));

    // 254 and 255 are codes here, not days, so they are kept out of the comparison. First day 10
    // with last day 5 marks both day conditions, as each can pass alone but not together.
    const bool noDays = m.firstDay != code::NewDay && m.lastDay != code::NoneByte && m.firstDay > m.lastDay;
    if (m.firstDay == code::NewDay)
        when(Test::NewDay, 0);
    else if (m.firstDay != 0)
        when(Test::FirstDay, m.firstDay, noDays ? Never::NoDays : Never::No);
    if (m.lastDay != code::NoneByte)
        when(Test::LastDay, m.lastDay, noDays ? Never::NoDays : Never::No);

    // The desire: never asked on a hand-over; where the engine does not compute it, it is 0.
    if (m.opinion != code::NoneByte && m.approach != approach::Trigger) {
        // The record's wildcards count as computed because they can match approaches 1 to 4.
        const bool computed = m.approach == approach::None || m.approach == approach::OneOfFourStandard
                              || m.approach == approach::FriendlyDirectOrRecruit || desireComputed(m.approach, profile);
        // On approach 7 a threshold of 0 still becomes a condition, to carry NeverChosen;
        // elsewhere 0 asks nothing and is left out.
        if (m.approach == approach::NpcInitiating)
            when(Test::Desire, m.opinion, m.opinion == 0 ? Never::NeverChosen : Never::DesireStaysZero);
        else if (m.opinion != 0)
            when(Test::Desire, m.opinion, computed ? Never::No : Never::DesireStaysZero);
    }

    // ConverseFull's steps, in its order.
    auto does = [&m](Step step, int value = 0, int count = 0) {
        // The narrowing to 16 bits loses nothing: counts come from single bytes or from a positive
        // signed word, at most 32767.
        m.effects[static_cast<std::size_t>(m.effectCount++)] = {step, static_cast<std::int16_t>(count), value};
    };
    // Step values hold the action code without its sign: -523 is stored as 523. Exactly -500
    // belongs here, and -499 to -1 come later, before the move.
    if (m.action <= -code::TurnToNearestMerc)
        does(Step::ActBeforeSpeech, -m.action);
    if (m.phrase != code::NoneByte)
        does(Step::Speech, m.phrase, m.phrases);
    // 0004 wins when 0002 is set as well, so the mark lasts for the conversation.
    if (clearedEachConversation)
        does(Step::MarkSaid, 1);
    else if (m.flags & code::FiresOnceFlag)
        does(Step::MarkSaid, 0);
    // Action 1 refuses the item, so the NPC does not keep it.
    if (givingItem && m.requiredItem > 0 && m.action != code::DontAcceptItem)
        does(Step::KeepItem, m.requiredItem);
    if (m.setFact != code::NoneWord)
        does(Step::SetFact, m.setFact);
    if (m.endQuest != code::NoneByte)
        does(Step::EndQuest, m.endQuest);
    if (m.startQuest != code::NoneByte)
        does(Step::StartQuest, m.startQuest);
    if (m.gift >= code::InterfaceOff && m.gift <= code::SpecialInterfaceOn)
        does(Step::Interface, m.gift);
    else if (m.gift > code::SpecialInterfaceOn)
        does(Step::GiftIgnored, m.gift);
    else if (m.gift != 0)
        does(Step::GiveItem, m.gift);
    // A positive action is recorded once: as Act without a move, or as the count of Move when
    // there is one, since it then waits for the arrival. A negative action leaves that count at 0.
    const bool moves = m.move != code::NoneWord;
    if (m.action < 0 && m.action > -code::TurnToNearestMerc)
        does(Step::ActBeforeMove, -m.action);
    else if (!moves && m.action > 0)
        does(Step::Act, m.action);
    if (moves)
        does(Step::Move, m.move, m.action > 0 ? m.action : 0);
    if (m.nextNpc != code::NoneByte)
        does(Step::HandOver, m.nextNpc, m.nextRecord);
}

// Apart from the quest test, the Never reasons are not consulted: a condition marked NeverChosen
// can still pass here, so ask neverPasses as well to learn whether a record can fire. The failed
// pointer usually reaches into m, which has to outlive the verdict.
Verdict consider(const RecordLogic& m, const Situation& s, bool withItem)
{
    const bool handOver = s.approach == approach::Trigger;
    const bool given = s.approach == approach::GivingItem;
    // NPCConsiderReceivingItemFromMerc passes over a record that names no item.
    if (given && m.requiredItem <= 0)
        return {Outcome::Fails, m.conditionCount > 0 && m.conditions[0].test == Test::ItemGiven ? &m.conditions[0]
                                                                                                : &NoItemHandedOver};
    for (const Condition* c = m.beginConditions(); c != m.endConditions(); ++c) {
        bool passes = true;
        switch (c->test) {
        case Test::ItemHeld:
        case Test::ItemGiven:
        case Test::GridStood:
            if (given) {
                // The item given has to be converted by itemAsMatched beforehand: a rifle arrives
                // as 1001 and so meets a record that names 1001.
                passes = m.requiredItem == code::AnyItem || m.requiredItem == s.givenItem;
            } else if (!withItem) {
                // This continue goes on to the next condition, leaving the item or grid untested.
                continue;
            } else if (m.requiredItem > 0) {
                // Without a holds callback the NPC counts as holding nothing, and the condition
                // fails.
                passes = m.requiredItem != code::AnyItem && m.requiredItem != code::AnyRifle && s.holds
                         && s.holds(s.world, m.requiredItem);
            } else if (m.requiredItem < 0) {
                passes = s.grid == -m.requiredItem;
            }
            break;
        case Test::NotSaid: passes = !s.said; break;
        case Test::Quest:
            if (c->never == Never::QuestStopsGame)
                return {Outcome::StopsGame, c};
            // Quest 100 lies past the quests the engine keeps: what it reads there is not a
            // quest's state, taken here as failing.
            passes = c->never == Never::No && s.quest && s.quest(s.world, c->value) == c->state;
            break;
        // With no fact callback every fact reads as false, so this test fails and the next one
        // passes.
        case Test::FactTrue: passes = s.fact && s.fact(s.world, c->value); break;
        case Test::FactFalse: passes = !(s.fact && s.fact(s.world, c->value)); break;
        case Test::Approach: passes = approachMatches(c->value, s.approach); break;
        case Test::NewDay: passes = s.day > s.lastSpokenDay; break;
        case Test::FirstDay: passes = s.day >= c->value; break;
        // The limit stops counting from day 255 on: with last day 20, day 21 fails but day 255
        // passes.
        case Test::LastDay: passes = !(s.day > c->value && s.day < 255); break;
        case Test::Desire:
            if (handOver)
                continue;
            passes = s.desire >= c->value;
            break;
        }
        if (!passes)
            return {Outcome::Fails, c};
    }
    return {};
}

} // namespace logic
