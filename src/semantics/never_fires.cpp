#include "semantics/never_fires.h"

#include "document/npc_record.h"
#include "language/language.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <algorithm>
#include <optional>
#include <set>
#include <array>
#include <cstdint>

using namespace Qt::StringLiterals;

namespace reach {

namespace {

// The fields' places in Fields.
enum FieldAt : int {
    Bytes0102 = 0, Bytes0304 = 1, Bytes0506 = 2, Bytes0708 = 3, Byte09 = 4, Byte10 = 5, Byte11 = 6,
    Byte12 = 7, Byte13 = 8, Byte18 = 13, Byte19 = 14, Bytes2324 = 17,
};

// A finding's text in the language in use, made once per language: a folder says the same
// few texts thousands of times.
QString findingText(const char* source)
{
    // The texts are a few dozen fixed sources said thousands of times over a folder: each is
    // translated once per language and kept in a small table by its address.
    struct Made {
        const char* source = nullptr;
        int language = -1;
        QString text;
    };
    static thread_local std::array<Made, 128> made;
    // Open addressing: there are far fewer sources than places, so a free place is always met.
    std::size_t at = static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(source) * 0x9E3779B97F4A7C15ULL) >> 57);
    while (made[at].source && made[at].source != source)
        at = (at + 1) % made.size();
    Made& m = made[at];
    const int language = language::languageIndex();
    if (m.source != source || m.language != language) {
        m.text = language::translate("NeverFires", source);
        m.source = source;
        m.language = language;
    }
    return m.text;
}

// A finding's text with one number from 0 to 255 in it, made once per language for each
// number (an approach code, a record): thousands of findings share a few such texts.
QString findingTextWith(const char* source, int number)
{
    struct Made {
        const char* source = nullptr;
        int language = -1;
        std::array<QString, 256> texts;
    };
    static thread_local std::array<Made, 4> made;
    Made* m = nullptr;
    for (Made& candidate : made) {
        if (candidate.source == source || !candidate.source) {
            m = &candidate;
            break;
        }
    }
    if (!m || number < 0 || number > 255)
        return findingText(source).arg(number);
    const int language = language::languageIndex();
    if (m->source != source || m->language != language) {
        m->source = source;
        m->language = language;
        m->texts = {};
    }
    QString& text = m->texts[static_cast<std::size_t>(number)];
    if (text.isNull())
        text = findingText(source).arg(number);
    return text;
}

// The characters whose given items NPCConsiderReceivingItemFromMerc answers with records of
// its own choosing (UseQuote, TriggerNPCRecord): their approach-6 records are not judged by
// their order.
bool choosesItsOwnItemRecords(int profile)
{
    static const std::set<int> chosen = {
        69,  // VINCE
        79,  // JOE
        80,  // STEVE
        86,  // KINGPIN
        87,  // DARREN
        89,  // ANGEL
        92,  // FRANK
        107, // MADAME
        115, // GERARD
        131, // WALTER
    };
    return chosen.count(profile) != 0;
}

// The approaches that a record of approach `required` is chosen on by its place in the
// script (NPCConsiderTalking takes the first record that passes): every approach but the
// NPC starting the talk (which weighs byte 13 instead) and a hand-over (which names its record).
const std::vector<int>& approachesChosenInOrder(int required)
{
    static const std::array<std::vector<int>, 256> byRequired = [] {
        std::array<std::vector<int>, 256> all;
        for (int r = 0; r <= 255; ++r)
            for (int a = 1; a <= 255; ++a)
                if (a != logic::approach::NpcInitiating && a != logic::approach::Trigger && logic::approachMatches(r, a))
                    all[static_cast<std::size_t>(r)].push_back(a);
        return all;
    }();
    return byRequired[static_cast<std::size_t>(required & 0xFF)];
}

bool retiresItself(const logic::RecordLogic& r)
{
    return (r.flags & (logic::code::SaidFlag | logic::code::FiresOnceFlag | logic::code::OncePerConversationFlag)) != 0;
}

// Whether `earlier` passes, on approach `taken`, whenever `later` passes (NPCConsiderTalking's
// item or grid test, then NPCConsiderQuote's, condition by condition).
bool passesWhenever(const logic::RecordLogic& earlier, const logic::RecordLogic& later, int taken)
{
    if (!logic::approachMatches(earlier.approach, taken))
        return false;
    if (taken == logic::approach::GivingItem) {
        // NPCConsiderReceivingItemFromMerc: the item handed over must be the record's, or any.
        if (earlier.requiredItem <= 0 || later.requiredItem <= 0)
            return false;
        if (earlier.requiredItem != logic::code::AnyItem && earlier.requiredItem != later.requiredItem)
            return false;
    } else if (earlier.requiredItem != 0 && earlier.requiredItem != later.requiredItem) {
        return false;
    }
    if (earlier.quest != logic::code::NoneByte && earlier.quest != later.quest)
        return false;
    if (earlier.factTrue != logic::code::NoneWord && earlier.factTrue != later.factTrue)
        return false;
    if (earlier.factFalse != logic::code::NoneWord && earlier.factFalse != later.factFalse)
        return false;
    // Days: a new day asked by the earlier one only when asked by the later one too; the
    // earlier one's range must hold the later one's.
    const bool earlierNewDay = earlier.firstDay == logic::code::NewDay;
    const bool laterNewDay = later.firstDay == logic::code::NewDay;
    if (earlierNewDay && !laterNewDay)
        return false;
    if (!earlierNewDay) {
        const int laterFirst = laterNewDay ? 0 : later.firstDay;
        if (earlier.firstDay > std::max(laterFirst, 1))
            return false;
    }
    if (earlier.lastDay != logic::code::NoneByte
        && (later.lastDay == logic::code::NoneByte || earlier.lastDay < later.lastDay))
        return false;
    // The desire to talk, the same number for both on the same approach.
    if (earlier.opinion != logic::code::NoneByte && earlier.opinion != 0
        && (later.opinion == logic::code::NoneByte || later.opinion < earlier.opinion))
        return false;
    return true;
}

// The record before `index` that always fires instead of it on every approach it is chosen
// on, or -1.
int shadowingRecord(const Script& script, int index)
{
    const logic::RecordLogic& later = script.records[static_cast<std::size_t>(index)];
    const std::vector<int>& taken = approachesChosenInOrder(later.approach);
    if (taken.empty())
        return -1;
    for (int i = 0; i < index; ++i) {
        const logic::RecordLogic& earlier = script.records[static_cast<std::size_t>(i)];
        if (!script.present[static_cast<std::size_t>(i)] || retiresItself(earlier) || earlier.neverPasses())
            continue;
        bool always = true;
        for (int a : taken) {
            if (a == logic::approach::GivingItem && choosesItsOwnItemRecords(script.profile)) {
                always = false;
                break;
            }
            if (!passesWhenever(earlier, later, a)) {
                always = false;
                break;
            }
        }
        if (always)
            return i;
    }
    return -1;
}

int fieldOf(const logic::Condition& c)
{
    switch (c.test) {
    case logic::Test::ItemHeld:
    case logic::Test::ItemGiven:
    case logic::Test::GridStood: return Bytes0304;
    case logic::Test::NotSaid: return Bytes0102;
    case logic::Test::Quest: return Byte09;
    case logic::Test::FactTrue: return Bytes0506;
    case logic::Test::FactFalse: return Bytes0708;
    case logic::Test::Approach: return Byte12;
    case logic::Test::NewDay:
    case logic::Test::FirstDay: return Byte10;
    case logic::Test::LastDay: return Byte11;
    case logic::Test::Desire: return Byte13;
    }
    return Byte12;
}

// The text of a condition that can never pass; empty for one that can.
QString neverText(const logic::Condition& c)
{
    switch (c.never) {
    case logic::Never::No: return {};
    case logic::Never::SaidNeverCleared:
        return findingText(QT_TRANSLATE_NOOP("NeverFires", "Запись не сработает никогда: отметку 0x0001 без 0x0004 игра не снимает"));
    case logic::Never::OnlyGivenItems:
        return findingText(QT_TRANSLATE_NOOP("NeverFires",
                                    "Запись не сработает никогда: предметы 1000 и 1001 бывают только переданными (подход 6)"));
    case logic::Never::NoItemNamed:
        return findingText(QT_TRANSLATE_NOOP("NeverFires", "Запись не сработает никогда: на подходе 6 не назван предмет"));
    case logic::Never::ItemMatchedAsAnother:
        return findingText(QT_TRANSLATE_NOOP("NeverFires", "Запись не сработает никогда: переданный предмет игра сверяет как %1"))
            .arg(logic::itemAsMatched(c.value));
    case logic::Never::QuestOutOfRange:
        return findingText(QT_TRANSLATE_NOOP("NeverFires", "Игра прочтёт квест №100, которого у неё нет (за пределами таблицы квестов)"));
    case logic::Never::QuestStopsGame:
        return findingText(QT_TRANSLATE_NOOP("NeverFires", "Игра остановится с ошибкой: такого квеста нет"));
    case logic::Never::DesireStaysZero:
        return findingText(QT_TRANSLATE_NOOP("NeverFires", "Запись не сработает никогда: на этом подходе желание говорить всегда 0"));
    case logic::Never::NeverChosen:
        return findingText(QT_TRANSLATE_NOOP("NeverFires",
                                    "Запись не сработает никогда: на подходе 7 игра выбирает только записи с байтом 13 больше 0"));
    case logic::Never::NoDays:
        return findingText(QT_TRANSLATE_NOOP("NeverFires", "Запись не сработает никогда: последний день раньше первого"));
    case logic::Never::FirstAidAsHandOver:
        return findingText(QT_TRANSLATE_NOOP("NeverFires",
                                    "Запись не сработает никогда: записи подхода 11 игра проверяет как передачу управления (подход 10)"));
    case logic::Never::AnsweredByEngine:
        return findingTextWith(QT_TRANSLATE_NOOP("NeverFires",
                                        "Запись не сработает никогда: на подход %1 игра отвечает сама, не глядя в записи"),
                               c.value);
    case logic::Never::ApproachNeverTaken:
        return findingTextWith(QT_TRANSLATE_NOOP("NeverFires", "Запись не сработает никогда: подхода %1 в игре не бывает"),
                               c.value);
    }
    return {};
}

bool stopsTheGame(logic::Never never)
{
    return never == logic::Never::QuestOutOfRange || never == logic::Never::QuestStopsGame;
}

// Whether the never-passing condition holds on a hand-over too (TriggerNPCRecord asks
// NPCConsiderQuote without the desire, then NPCConsiderTalking with the item once more).
bool holdsOnHandOver(logic::Never never)
{
    return never != logic::Never::DesireStaysZero && never != logic::Never::NeverChosen;
}

// Whether a hand-over to `target` can fire it: TriggerNPCRecord considers it on the hand-over
// approach, without the desire.
bool passesOnHandOver(const logic::RecordLogic& target)
{
    if (!logic::approachMatches(target.approach, logic::approach::Trigger))
        return false;
    for (const logic::Condition* c = target.beginConditions(); c != target.endConditions(); ++c)
        if (c->never != logic::Never::No && holdsOnHandOver(c->never) && !stopsTheGame(c->never))
            return false;
    return true;
}

struct Target {
    const Script* script = nullptr;
    int record = -1;
};

// Where the hand-over of `r` lands: a record of this script (byte 18 = 01) or of a script of
// the folder; none for a merc's own phrase (00), no hand-over, or a script not in the folder.
Target handOverTarget(const Script& script, const logic::RecordLogic& r, const FolderScripts& folder)
{
    if (r.nextNpc == logic::code::NoneByte || r.nextNpc == logic::code::ClosestMerc)
        return {};
    if (r.nextRecord >= npc::RecordCount)
        return {};
    const Script* s = r.nextNpc == logic::code::NpcItself ? &script : folder.script(r.nextNpc);
    if (!s)
        return {};
    return {s, r.nextRecord};
}

// Whether the chain from `r` on never turns the interface on again, as far as it can be
// followed for certain: each record of it moves nowhere and does no action (an action or an
// arrival may start records of the engine's own), and the chain ends in this folder.
bool interfaceStaysOff(const Script& script, const logic::RecordLogic& r, const FolderScripts& folder)
{
    const Script* s = &script;
    const logic::RecordLogic* at = &r;
    std::set<std::pair<int, int>> seen;
    for (;;) {
        if (at->action != 0 || at->move != logic::code::NoneWord)
            return false;
        if (at != &r && (at->gift == logic::code::InterfaceOn || at->gift == logic::code::SpecialInterfaceOn))
            return false;
        if (at->nextNpc == logic::code::NoneByte)
            return true;
        const Target next = handOverTarget(*s, *at, folder);
        if (!next.script || !next.script->present[static_cast<std::size_t>(next.record)])
            return false;
        if (!seen.insert({next.script->profile, next.record}).second)
            return false;
        s = next.script;
        at = &s->records[static_cast<std::size_t>(next.record)];
        if (!passesOnHandOver(*at))
            return false; // the hand-over's own finding says why
    }
}

} // namespace

namespace {

void fillScript(Script& script, QByteArrayView bytes, int profile)
{
    script.profile = profile;
    if (bytes.size() != npc::FileSize)
        return;
    const NpcFileView view(bytes);
    for (int n = 1; n <= npc::RecordCount; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const NpcRecord record = view.record(n);
        // An empty record is never looked at; its model is not worth making.
        script.present[i] = !record.presentBytesZero();
        // Made over what the place held before (a model made there has conditions).
        logic::RecordLogic& m = script.records[i];
        if (script.present[i]) {
            logic::recordLogicInto(m, record, profile);
            continue;
        }
        if (m.conditionCount != 0)
            m = {};
        m.empty = true;
    }
}

} // namespace

QString unreachedHandOverText()
{
    return findingText(QT_TRANSLATE_NOOP("NeverFires",
                                "Запись не сработает никогда: ни одна запись этой папки и ни один вызов игры не "
                                "передаёт ей управление"));
}

Script scriptOf(QByteArrayView bytes, int profile)
{
    Script script;
    fillScript(script, bytes, profile);
    return script;
}

void makeScript(Script& script, QByteArrayView bytes, int profile)
{
    if (bytes.size() != npc::FileSize) {
        script = Script();
        script.profile = profile;
        return;
    }
    fillScript(script, bytes, profile); // every record and its presence written
}

int profileOfFileName(const QString& fileName)
{
    static const QRegularExpression name(uR"(^(\d{3})\.npc$)"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = name.match(fileName);
    if (!m.hasMatch())
        return -1;
    const int n = m.captured(1).toInt();
    return n <= 255 ? n : -1;
}

void FolderScripts::noteHandOvers(const Script& script)
{
    for (std::size_t i = 0; i < script.records.size(); ++i) {
        const logic::RecordLogic& r = script.records[i];
        if (!script.present[i] || r.nextNpc == logic::code::NoneByte || r.nextNpc == logic::code::ClosestMerc)
            continue;
        handedOver_.set(static_cast<std::size_t>((r.nextNpc == logic::code::NpcItself ? script.profile : r.nextNpc) * 256
                                                 + r.nextRecord));
    }
}

Script& FolderScripts::slot(int profile)
{
    std::uint16_t& at = slots_[static_cast<std::size_t>(profile)];
    if (at == 0) {
        if (scripts_.empty())
            scripts_.reserve(slots_.size());
        scripts_.emplace_back();
        at = static_cast<std::uint16_t>(scripts_.size());
        return scripts_.back();
    }
    Script& script = scripts_[at - 1U];
    script = Script{};
    return script;
}

void FolderScripts::add(Script script)
{
    if (script.profile < 0 || script.profile > 255)
        return;
    noteHandOvers(script);
    slot(script.profile) = std::move(script);
}

void FolderScripts::add(QByteArrayView bytes, int profile)
{
    if (profile < 0 || profile > 255)
        return;
    Script& script = slot(profile);
    fillScript(script, bytes, profile);
    noteHandOvers(script);
}

const Script* FolderScripts::script(int profile) const
{
    if (profile < 0 || profile > 255)
        return nullptr;
    const std::uint16_t at = slots_[static_cast<std::size_t>(profile)];
    return at == 0 ? nullptr : &scripts_[at - 1U];
}

bool FolderScripts::handedOver(int profile, int record) const
{
    return profile >= 0 && profile < 256 && record >= 0 && record < 256
           && handedOver_.test(static_cast<std::size_t>(profile * 256 + record));
}

QList<Finding> scriptFindings(const Script& script, const FolderScripts& folder, const EngineCalls& engine)
{
    QList<Finding> found;
    auto add = [&found](int record, int field, Severity severity, QString text, bool neverFires = false) {
        found.append({record, field, severity, std::move(text), neverFires});
    };
    // A script that is not in the folder still hands over to itself.
    std::optional<FolderScripts> self;
    const FolderScripts* scripts = &folder;
    if (script.profile >= 0 && !folder.script(script.profile)) {
        self = folder;
        self->add(script);
        scripts = &*self;
    }
    // Fired by name, not by its place in the script: handed over to by a record of the folder,
    // fired by the engine's own code, or found by the engine's scans for a record of the
    // NPC's grid number (NPCReachedDestination, PCsNearNPC), which consider it as a hand-over.
    // The engine's calls are taken as they are; a hand-over or a scan fires the record only when
    // it passes as a hand-over (TriggerNPCRecord asks NPCConsiderQuote first).
    // The records this script hands over to itself (byte 18 = 01), whatever its character.
    std::array<bool, npc::RecordCount> toItself{};
    for (std::size_t i = 0; i < script.records.size(); ++i) {
        const logic::RecordLogic& r = script.records[i];
        if (script.present[i] && r.nextNpc == logic::code::NpcItself && r.nextRecord < npc::RecordCount)
            toItself[static_cast<std::size_t>(r.nextRecord)] = true;
    }
    const auto firedByEngine = [&](int record) { return engine && script.profile >= 0 && engine(script.profile, record); };
    auto reached = [&](int record) {
        if (firedByEngine(record))
            return true;
        const logic::RecordLogic& r = script.records[static_cast<std::size_t>(record)];
        if (!passesOnHandOver(r))
            return false;
        return r.requiredItem < 0 || toItself[static_cast<std::size_t>(record)]
               || (script.profile >= 0 && scripts->handedOver(script.profile, record));
    };

    const auto before = [](const Finding& a, const Finding& b) {
        return a.record != b.record ? a.record < b.record : a.field < b.field;
    };
    for (int i = 0; i < npc::RecordCount; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!script.present[at])
            continue;
        // The record's findings are put in field order as the record is done: a few at most.
        const qsizetype firstOfRecord = found.size();
        const auto inFieldOrder = qScopeGuard([&found, firstOfRecord, &before] {
            for (qsizetype k = firstOfRecord + 1; k < found.size(); ++k)
                for (qsizetype j = k; j > firstOfRecord && before(found[j], found[j - 1]); --j)
                    found.swapItemsAt(j, j - 1);
        });
        const logic::RecordLogic& r = script.records[at];
        const bool handedOverTo = reached(i);

        for (const logic::Condition* c = r.beginConditions(); c != r.endConditions(); ++c) {
            if (c->never == logic::Never::No)
                continue;
            if (stopsTheGame(c->never)) {
                add(i, fieldOf(*c), Severity::Error, neverText(*c), true);
                continue;
            }
            // A hand-over skips the desire: such a record still fires when handed over to.
            if (handedOverTo && !holdsOnHandOver(c->never))
                continue;
            // Some of the engine's own calls take a record by its number whatever its approach.
            if (c->test == logic::Test::Approach && firedByEngine(i))
                continue;
            // An empty day range is said on byte 11, where the check of values says it too.
            add(i, c->never == logic::Never::NoDays ? Byte11 : fieldOf(*c), Severity::Warning, neverText(*c), true);
            break; // one reason is enough
        }
        for (int d = 0; d < r.droppedCount; ++d)
            add(i, r.dropped[static_cast<std::size_t>(d)].mustBeTrue ? Bytes0506 : Bytes0708, Severity::Warning,
                findingText(QT_TRANSLATE_NOOP("NeverFires",
                                     "Игра отбрасывает это условие, загружая файл (факты выше 368): запись "
                                     "срабатывает без него")));

        if (!r.neverPasses() && !handedOverTo) {
            if (r.approach == logic::approach::Trigger) {
                add(i, Byte12, Severity::Warning, unreachedHandOverText(), true);
            } else if (const int first = shadowingRecord(script, i); first >= 0) {
                add(i, Byte12, Severity::Warning,
                    findingTextWith(QT_TRANSLATE_NOOP("NeverFires",
                                             "Запись не сработает никогда: Record #%1 с тем же подходом срабатывает "
                                             "раньше при тех же условиях"),
                                    first + 1),
                    true);
            }
        }

        // The hand-over.
        if (r.nextNpc != logic::code::NoneByte && r.nextNpc != logic::code::ClosestMerc) {
            const Target next = handOverTarget(script, r, *scripts);
            if (next.script && next.script->present[static_cast<std::size_t>(next.record)]
                && !passesOnHandOver(next.script->records[static_cast<std::size_t>(next.record)])) {
                const QString where = next.script == &script || next.script->profile == script.profile
                                          ? findingText(QT_TRANSLATE_NOOP("NeverFires", "этого файла"))
                                          : u"%1.npc"_s.arg(next.script->profile, 3, 10, QLatin1Char('0'));
                add(i, Byte19, Severity::Warning,
                    findingText(QT_TRANSLATE_NOOP("NeverFires",
                                         "Передача ничего не сделает: условия Record #%1 %2 не выполняются при передаче"))
                        .arg(next.record + 1)
                        .arg(where));
            }
        }

        // The interface turned off for good.
        if ((r.gift == logic::code::InterfaceOff || r.gift == logic::code::SpecialInterfaceOff)
            && interfaceStaysOff(script, r, *scripts))
            add(i, Bytes2324, Severity::Warning,
                findingText(QT_TRANSLATE_NOOP("NeverFires",
                                     "Интерфейс останется выключенным: ни одна запись этой цепочки не включает его снова")));
    }
    Q_ASSERT(std::is_sorted(found.cbegin(), found.cend(), before));
    return found;
}

} // namespace reach
