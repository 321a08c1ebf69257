/*
 * Turns a conversation's game state into JSON and back, and changes one value of it at a time from
 * a "key=value" text. Both readers check each number through the same intOf helpers, and the
 * numeric parts of the desire share one table, which also drives the writer. stateFromJson fills a
 * fresh state and hands it over only when the whole object holds, while applySetting edits the
 * caller's state in place, so settings build on one another and their order can matter. The parts
 * of the desire must also fit together, which partsProblem decides for both ways in.
 */
#include "conversation/conversation_state.h"

#include <QJsonArray>

#include <functional>

using namespace Qt::StringLiterals;

namespace conversation {

namespace {

constexpr int Records = logic::code::RecordsPerFile;

// Takes a JSON number only when it is whole and within low..high, both included: 3.0 gives 3,
// while 3.5 and the string "3" give nothing.
std::optional<int> intOf(const QJsonValue& v, int low, int high)
{
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (d != static_cast<double>(static_cast<long long>(d)) || d < low || d > high)
        return std::nullopt;
    return static_cast<int>(d);
}

// The same check for numbers that arrive as text: JSON object keys, which are strings, and the
// pieces of a setting. Blanks around the number are allowed; empty text, or a number too large for
// an int, leaves ok false and gives nothing.
std::optional<int> intOf(const QString& text, int low, int high)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok || v < low || v > high)
        return std::nullopt;
    return v;
}

// Nothing is returned for text that is neither true/1 nor false/0, so a misspelt value can be told
// from false.
std::optional<bool> boolOf(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == u"true"_s || t == u"1"_s)
        return true;
    if (t == u"false"_s || t == u"0"_s)
        return false;
    return std::nullopt;
}

// The four approaches as the parts name them.
constexpr const char16_t* ApproachKeys[] = {u"friendly", u"direct", u"threaten", u"recruit"};

// Gives the index 0..3 for a name or for the number counted from 1, so "threaten" and "3" both
// give 2. A count of 3 shuts out "recruit" and "4", as approachMods has rows for the first three
// approaches only. The name has to match exactly, in lower case.
std::optional<int> approachIndexOf(const QString& name, int count = 4)
{
    for (int i = 0; i < count; ++i)
        if (name == QStringView(ApproachKeys[i]) || name == QString::number(i + 1))
            return i;
    return std::nullopt;
}

// A number part of the desire: its JSON key, its --set name, its range.
struct NumberPart {
    // The JSON key and the setting name are kept apart because applySetting lowers the case of its
    // key: "lifeMax" could never match there, so the setting is "life-max".
    const char16_t* key;
    const char16_t* setting;
    int low;
    int high;
    // A pointer to the field, so that one loop can read or write any row's part as p.*member.
    int DesireParts::*member;
};
// A row added here is at once written by partsToJson, read and range-checked by partsFromJson and
// accepted by applySetting. The ranges stand for each part alone; limits between parts belong in
// partsProblem.
constexpr NumberPart NumberParts[] = {
    {u"opinion", u"opinion", -128, 127, &DesireParts::opinion},
    {u"loyalty", u"loyalty", 0, 100, &DesireParts::loyalty},
    {u"attachment", u"attachment", 0, 100, &DesireParts::attachment},
    {u"leadership", u"leadership", 0, 100, &DesireParts::leadership},
    {u"strength", u"strength", 0, 100, &DesireParts::strength},
    {u"life", u"life", 0, 100, &DesireParts::life},
    {u"lifeMax", u"life-max", 1, 100, &DesireParts::lifeMax},
    {u"bleeding", u"bleeding", 0, 100, &DesireParts::bleeding},
    {u"deadliness", u"deadliness", 0, 255, &DesireParts::deadliness},
};

// What makes the parts impossible for a merc: more life than its most, more bleeding than the
// wounds; the empty text when they hold.
QString partsProblem(const DesireParts& p)
{
    if (p.life > p.lifeMax)
        return u"\"life\" must not be above \"lifeMax\""_s;
    // The life test comes first, so the difference here is not negative. With life 80 of 100,
    // bleeding may be at most 20.
    if (p.bleeding > p.lifeMax - p.life)
        return u"\"bleeding\" must not be above the life lost (\"lifeMax\" - \"life\")"_s;
    return {};
}

// Writes each part, defaults included, under the keys partsFromJson reads, so a later change of a
// default does not alter a saved state.
QJsonObject partsToJson(const DesireParts& p)
{
    QJsonObject o;
    for (const NumberPart& n : NumberParts)
        o[QString::fromUtf16(n.key)] = p.*n.member;
    o[u"feelingGood"_s] = p.feelingGood;
    QJsonObject values, factors, mods;
    // Only the approaches already taken are listed, by name; the reader starts with all four false
    // and sets those it finds.
    QJsonArray approached;
    for (int i = 0; i < 4; ++i) {
        const QString key = QString::fromUtf16(ApproachKeys[i]);
        values[key] = p.approachValues[static_cast<std::size_t>(i)];
        factors[key] = p.approachFactors[static_cast<std::size_t>(i)];
        if (p.approached[static_cast<std::size_t>(i)])
            approached.append(key);
    }
    for (int first = 0; first < 3; ++first) {
        QJsonObject row;
        for (int i = 0; i < 4; ++i)
            row[QString::fromUtf16(ApproachKeys[i])] = p.approachMods[static_cast<std::size_t>(first)][static_cast<std::size_t>(i)];
        mods[QString::fromUtf16(ApproachKeys[first])] = row;
    }
    o[u"approachValues"_s] = values;
    o[u"approachFactors"_s] = factors;
    o[u"approachMods"_s] = mods;
    o[u"approached"_s] = approached;
    return o;
}

// Parts that are left out keep the defaults of DesireParts. The first problem found ends the
// reading, and the half-filled parts are dropped with it.
std::optional<DesireParts> partsFromJson(const QJsonObject& o, QString* error)
{
    DesireParts p;
    // The error is written without a null test, so the caller has to pass a string, as
    // stateFromJson does with its own.
    auto fail = [error](const QString& why) {
        *error = u"\"desireParts\": "_s + why;
        return std::nullopt;
    };
    for (const NumberPart& n : NumberParts) {
        const QString key = QString::fromUtf16(n.key);
        if (!o.contains(key))
            continue;
        const std::optional<int> v = intOf(o[key], n.low, n.high);
        if (!v)
            return fail(u"\""_s + key + u"\" must be a whole number "_s + QString::number(n.low) + u".."_s + QString::number(n.high));
        p.*n.member = *v;
    }
    // This has to wait until the loop has read lifeMax. For {"lifeMax": 80} the life becomes 80;
    // left at its default of 100 it would be above the maximum and partsProblem would refuse the
    // object.
    if (!o.contains(u"life"_s))
        p.life = p.lifeMax; // unhurt
    if (o.contains(u"feelingGood"_s)) {
        if (!o[u"feelingGood"_s].isBool())
            return fail(u"\"feelingGood\" must be true or false"_s);
        p.feelingGood = o[u"feelingGood"_s].toBool();
    }
    // An object of the four approaches, each a number in range.
    auto four = [&](const QJsonValue& value, const QString& key, int high, std::array<int, 4>& to) {
        // A missing key is no error and leaves the target's defaults. An object that names only
        // some of the approaches changes only those.
        if (value.isUndefined())
            return QString();
        const QString why = u"\""_s + key + u"\" maps friendly, direct, threaten and recruit to whole numbers 0.."_s + QString::number(high);
        if (!value.isObject())
            return why;
        const QJsonObject m = value.toObject();
        for (auto it = m.begin(); it != m.end(); ++it) {
            const std::optional<int> i = approachIndexOf(it.key());
            const std::optional<int> v = intOf(it.value(), 0, high);
            if (!i || !v)
                return why;
            // An approach may be given both by number and by name. The object is walked in key
            // order and "1" sorts before "friendly", so the name's value is the one that stays.
            to[static_cast<std::size_t>(*i)] = *v;
        }
        return QString();
    };
    if (QString why = four(o[u"approachValues"_s], u"approachValues"_s, 255, p.approachValues); !why.isEmpty())
        return fail(why);
    if (QString why = four(o[u"approachFactors"_s], u"approachFactors"_s, 65535, p.approachFactors); !why.isEmpty())
        return fail(why);
    const QJsonValue mods = o[u"approachMods"_s];
    if (!mods.isUndefined()) {
        const QString why = u"\"approachMods\" maps friendly, direct and threaten to objects of the four approaches"_s;
        if (!mods.isObject())
            return fail(why);
        const QJsonObject m = mods.toObject();
        for (auto it = m.begin(); it != m.end(); ++it) {
            // The outer key is the approach taken for the first time, the inner keys are the
            // values it changes: {"direct": {"recruit": 150}} sets approachMods[1][3] and leaves
            // the other percentages at 100.
            const std::optional<int> first = approachIndexOf(it.key(), 3);
            if (!first)
                return fail(why);
            // four puts quotes around the key it is given, so this text closes and reopens them in
            // the middle: the message then begins "approachMods": "direct" and shows which row is
            // wrong.
            if (QString w = four(it.value(), u"approachMods\": \""_s + it.key(), 255,
                                 p.approachMods[static_cast<std::size_t>(*first)]);
                !w.isEmpty())
                return fail(w);
        }
    }
    const QJsonValue approached = o[u"approached"_s];
    if (!approached.isUndefined()) {
        if (!approached.isArray())
            return fail(u"\"approached\" lists approaches (friendly, direct, threaten, recruit)"_s);
        for (const QJsonValue& a : approached.toArray()) {
            // The entries have to be strings: a bare number turns into empty text here, which
            // matches no approach.
            const std::optional<int> i = approachIndexOf(a.toString());
            if (!i)
                return fail(u"\"approached\" lists approaches (friendly, direct, threaten, recruit)"_s);
            p.approached[static_cast<std::size_t>(*i)] = true;
        }
    }
    // Checked last, because the limits compare life, lifeMax and bleeding, which may come from the
    // object or from the defaults.
    if (const QString why = partsProblem(p); !why.isEmpty())
        return fail(why);
    return p;
}

} // namespace

// These names are what questStateOfName reads back, so the two functions have to change together.
// The empty text after the switch is for a value outside the enum.
QString questStateName(QuestState state)
{
    switch (state) {
    case QuestState::NotStarted: return u"not-started"_s;
    case QuestState::InProgress: return u"in-progress"_s;
    case QuestState::Done: return u"done"_s;
    }
    return {};
}

// Case and surrounding blanks are ignored. An unknown name gives nothing rather than NotStarted,
// so both callers can refuse it.
std::optional<QuestState> questStateOfName(const QString& name)
{
    const QString n = name.trimmed().toLower();
    if (n == u"not-started"_s)
        return QuestState::NotStarted;
    if (n == u"in-progress"_s)
        return QuestState::InProgress;
    if (n == u"done"_s)
        return QuestState::Done;
    return std::nullopt;
}

// Writes the state in the form stateFromJson accepts. Values that stand for "none", such as merc
// or grid -1, are left out, because the reader's ranges start at 0 and a missing key brings the
// same default back.
QJsonObject stateToJson(const GameState& s)
{
    QJsonObject o;
    o[u"day"_s] = s.day;
    // Exactly one of the two keys is written, since the reader refuses an object that has both.
    if (s.desireParts)
        o[u"desireParts"_s] = partsToJson(*s.desireParts);
    else
        o[u"desire"_s] = s.desire;
    if (s.merc >= 0)
        o[u"merc"_s] = s.merc;
    QJsonObject facts;
    for (auto it = s.facts.cbegin(); it != s.facts.cend(); ++it)
        facts[QString::number(it.key())] = it.value();
    o[u"facts"_s] = facts;
    QJsonObject quests;
    for (auto it = s.quests.cbegin(); it != s.quests.cend(); ++it)
        quests[QString::number(it.key())] = questStateName(it.value());
    o[u"quests"_s] = quests;
    QJsonObject npcs;
    for (auto it = s.npcs.cbegin(); it != s.npcs.cend(); ++it) {
        const NpcState& n = it.value();
        // The list is written even when it is empty. On reading, its presence makes all fifty
        // marks count as given, so an empty list means that nothing was said, not that the marks
        // are unknown.
        QJsonArray said;
        // Records are numbered from 1 in the JSON and from 0 in the arrays: index 0 is written as
        // 1, index 49 as 50.
        for (int i = 0; i < Records; ++i)
            if (n.said[static_cast<std::size_t>(i)])
                said.append(i + 1);
        QJsonArray inventory;
        for (int item : n.inventory)
            inventory.append(item);
        QJsonObject npc{{u"said"_s, said}, {u"lastSpokenDay"_s, n.lastSpokenDay}, {u"inventory"_s, inventory}};
        if (n.grid >= 0)
            npc[u"grid"_s] = n.grid;
        // Left out when all three marks are false, which is also what the reader makes of a
        // missing object.
        if (n.friendlyOrDirectDefaultUsed || n.threatenDefaultUsed || n.recruitDefaultUsed)
            npc[u"defaultsUsed"_s] = QJsonObject{{u"friendlyOrDirect"_s, n.friendlyOrDirectDefaultUsed},
                                                 {u"threaten"_s, n.threatenDefaultUsed},
                                                 {u"recruit"_s, n.recruitDefaultUsed}};
        npcs[QString::number(it.key())] = npc;
    }
    o[u"npcs"_s] = npcs;
    o[u"interface"_s] = QJsonObject{{u"off"_s, s.interfaceOff}, {u"special"_s, s.specialInterfaceCount}};
    return o;
}

// Gives nothing at the first entry that fails a check, with the reason in error unless that is
// null. Missing keys and sections keep the defaults of GameState and NpcState, so an empty object
// gives a default state.
std::optional<GameState> stateFromJson(const QJsonObject& o, QString* error)
{
    GameState s;
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return std::nullopt;
    };
    // Returns false only for a key that is present with a bad value; a missing key counts as
    // success and leaves the target as it was. The caller supplies the message.
    auto number = [&](const QString& key, int low, int high, int& to) {
        if (!o.contains(key))
            return true;
        const std::optional<int> v = intOf(o[key], low, high);
        if (!v)
            return false;
        to = *v;
        return true;
    };
    if (!number(u"day"_s, 0, 1000000, s.day))
        return fail(u"\"day\" must be a whole number from 0"_s);
    if (!number(u"desire"_s, 0, 255, s.desire))
        return fail(u"\"desire\" must be a whole number 0..255"_s);
    if (o.contains(u"desireParts"_s)) {
        if (o.contains(u"desire"_s))
            return fail(u"give either \"desire\" or \"desireParts\", not both"_s);
        if (!o[u"desireParts"_s].isObject())
            return fail(u"\"desireParts\" must be an object"_s);
        // partsFromJson needs a string to write to, while this function's own error may be null,
        // so the reason goes through a local one.
        QString why;
        s.desireParts = partsFromJson(o[u"desireParts"_s].toObject(), &why);
        if (!s.desireParts)
            return fail(why);
    }
    if (!number(u"merc"_s, 0, 255, s.merc))
        return fail(u"\"merc\" must be a character number 0..255"_s);
    const QJsonObject facts = o[u"facts"_s].toObject();
    for (auto it = facts.begin(); it != facts.end(); ++it) {
        // The key is the fact number as text. 65534 is the highest accepted, so 65535 is refused;
        // for quests the last is 254.
        const std::optional<int> f = intOf(it.key(), 0, 65534);
        if (!f || !it.value().isBool())
            return fail(u"\"facts\": \""_s + it.key() + u"\" must be a fact number with true or false"_s);
        s.facts[*f] = it.value().toBool();
    }
    const QJsonObject quests = o[u"quests"_s].toObject();
    for (auto it = quests.begin(); it != quests.end(); ++it) {
        const std::optional<int> q = intOf(it.key(), 0, 254);
        // A value that is not a string becomes empty text here, matches no state name and is
        // refused below.
        const std::optional<QuestState> state = questStateOfName(it.value().toString());
        if (!q || !state)
            return fail(u"\"quests\": \""_s + it.key() + u"\" must be a quest number with not-started, in-progress or done"_s);
        s.quests[*q] = *state;
    }
    const QJsonObject npcs = o[u"npcs"_s].toObject();
    for (auto it = npcs.begin(); it != npcs.end(); ++it) {
        const std::optional<int> profile = intOf(it.key(), 0, 255);
        if (!profile || !it.value().isObject())
            return fail(u"\"npcs\": \""_s + it.key() + u"\" must be a character number with an object"_s);
        const QJsonObject n = it.value().toObject();
        NpcState npc;
        const QString where = u"\"npcs\": \""_s + it.key() + u"\": "_s;
        // A "said" list settles all fifty marks, not just those it names: with "said": [3], index
        // 2 is said and the other forty-nine are given as not said. Without the key no mark counts
        // as given, and the character's file supplies them when it is first met.
        if (n.contains(u"said"_s))
            npc.saidGiven.fill(true);
        for (const QJsonValue& r : n[u"said"_s].toArray()) {
            const std::optional<int> record = intOf(r, 1, Records);
            if (!record)
                return fail(where + u"\"said\" lists records 1..50"_s);
            npc.said[static_cast<std::size_t>(*record - 1)] = true;
        }
        if (n.contains(u"lastSpokenDay"_s)) {
            const std::optional<int> d = intOf(n[u"lastSpokenDay"_s], 0, 1000000);
            if (!d)
                return fail(where + u"\"lastSpokenDay\" must be a whole number from 0"_s);
            npc.lastSpokenDay = *d;
        }
        for (const QJsonValue& i : n[u"inventory"_s].toArray()) {
            const std::optional<int> item = intOf(i, 1, 65535);
            if (!item)
                return fail(where + u"\"inventory\" lists item numbers"_s);
            npc.inventory.append(*item);
        }
        if (n.contains(u"grid"_s)) {
            const std::optional<int> g = intOf(n[u"grid"_s], 0, 65535);
            if (!g)
                return fail(where + u"\"grid\" must be a grid number"_s);
            npc.grid = *g;
        }
        const QJsonObject used = n[u"defaultsUsed"_s].toObject();
        npc.friendlyOrDirectDefaultUsed = used[u"friendlyOrDirect"_s].toBool();
        npc.threatenDefaultUsed = used[u"threaten"_s].toBool();
        npc.recruitDefaultUsed = used[u"recruit"_s].toBool();
        // The character is stored only after its whole object has been checked. It is keyed by
        // number, as the simulator looks it up.
        s.npcs[*profile] = npc;
    }
    const QJsonObject ui = o[u"interface"_s].toObject();
    s.interfaceOff = ui[u"off"_s].toBool();
    s.specialInterfaceCount = ui[u"special"_s].toInt();
    return s;
}

// Applies one setting such as "fact:12=true": the text before the first '=' is lowered and split
// at ':', so parts is "fact" and "12", and the rest is the value. Returns empty text on success,
// else a message that quotes the setting. The values are checked before anything is stored, so a
// refused setting leaves the state as it was. The number of parts is tested with each name, so
// "fact=true" ends as an unknown setting.
QString applySetting(GameState& s, const QString& setting)
{
    const qsizetype eq = setting.indexOf(u'=');
    if (eq < 0)
        return u"\""_s + setting + u"\" has no '='"_s;
    const QString key = setting.first(eq).trimmed().toLower();
    const QString value = setting.sliced(eq + 1).trimmed();
    const QStringList parts = key.split(u':');
    auto bad = [&](const QString& what) -> QString { return u"\""_s + setting + u"\": "_s + what; };
    if (parts[0] == u"fact"_s && parts.size() == 2) {
        const std::optional<int> f = intOf(parts[1], 0, 65534);
        const std::optional<bool> v = boolOf(value);
        if (!f || !v)
            return bad(u"fact:N=true|false"_s);
        s.facts[*f] = *v;
        return {};
    }
    if (parts[0] == u"quest"_s && parts.size() == 2) {
        const std::optional<int> q = intOf(parts[1], 0, 254);
        const std::optional<QuestState> v = questStateOfName(value);
        if (!q || !v)
            return bad(u"quest:N=not-started|in-progress|done"_s);
        s.quests[*q] = *v;
        return {};
    }
    if (parts.size() == 1 && (key == u"day"_s || key == u"desire"_s || key == u"merc"_s)) {
        // The key decides both the range and, in the assignment below, the field: day goes up to
        // 1000000, desire and merc up to 255.
        const std::optional<int> v = intOf(value, 0, key == u"day"_s ? 1000000 : 255);
        if (!v)
            return bad(u"a whole number"_s);
        (key == u"day"_s ? s.day : key == u"desire"_s ? s.desire : s.merc) = *v;
        // A desire given as a number is used instead of its parts.
        if (key == u"desire"_s)
            s.desireParts.reset();
        return {};
    }
    // The desire's parts: setting one takes the desire from its parts (the others as they were,
    // or at their defaults).
    auto withParts = [&](const std::function<QString(DesireParts&)>& set) -> QString {
        // The change is made on a copy, which replaces the state's parts only once the setter and
        // partsProblem both accept it. Without parts so far, it starts from the defaults.
        DesireParts p = s.desireParts.value_or(DesireParts{});
        if (const QString why = set(p); !why.isEmpty())
            return bad(why);
        // The parts have to fit together after every single setting, so order counts: from the
        // defaults "bleeding=10" is refused, as no life is lost yet, but after "life=80" it is
        // accepted, 10 being within the 20 lost.
        if (const QString why = partsProblem(p); !why.isEmpty())
            return bad(why);
        s.desireParts = p;
        return {};
    };
    for (const NumberPart& n : NumberParts) {
        if (parts.size() != 1 || key != QStringView(n.setting))
            continue;
        return withParts([&](DesireParts& p) -> QString {
            const std::optional<int> v = intOf(value, n.low, n.high);
            if (!v)
                return u"a whole number "_s + QString::number(n.low) + u".."_s + QString::number(n.high);
            // An unhurt merc stays unhurt when only his most life changes.
            if (n.member == &DesireParts::lifeMax && p.life == p.lifeMax && p.bleeding == 0)
                p.life = *v;
            // The maximum is overwritten only after the test above, which needs the old one. From
            // 100 of 100, "life-max=80" gives 80 of 80; from 60 of 100 it gives 60 of 80, and
            // "life-max=50" is then refused because 60 is above it.
            p.*n.member = *v;
            return QString();
        });
    }
    if (parts.size() == 1 && key == u"feeling-good"_s)
        return withParts([&](DesireParts& p) -> QString {
            const std::optional<bool> v = boolOf(value);
            if (!v)
                return u"feeling-good=true|false"_s;
            p.feelingGood = *v;
            return QString();
        });
    if (parts.size() == 2 && (parts[0] == u"approach-value"_s || parts[0] == u"approach-factor"_s || parts[0] == u"approached"_s))
        return withParts([&](DesireParts& p) -> QString {
            // The approach is looked up before the value is read, so a wrong name is reported even
            // when the value is wrong too.
            const std::optional<int> i = approachIndexOf(parts[1]);
            if (!i)
                return parts[0] + u":friendly|direct|threaten|recruit"_s;
            const std::size_t at = static_cast<std::size_t>(*i);
            if (parts[0] == u"approached"_s) {
                const std::optional<bool> v = boolOf(value);
                if (!v)
                    return u"approached:APPROACH=true|false"_s;
                p.approached[at] = *v;
                return QString();
            }
            // The two settings differ only in range and target array: a factor may go up to 65535,
            // a value up to 255.
            const bool factor = parts[0] == u"approach-factor"_s;
            const std::optional<int> v = intOf(value, 0, factor ? 65535 : 255);
            if (!v)
                return factor ? u"a whole number 0..65535"_s : u"a whole number 0..255"_s;
            (factor ? p.approachFactors : p.approachValues)[at] = *v;
            return QString();
        });
    if (parts.size() == 3 && parts[0] == u"approach-mod"_s)
        return withParts([&](DesireParts& p) -> QString {
            // The first name is the approach taken and the second the value it changes:
            // "approach-mod:threaten:friendly=50" sets approachMods[2][0], which halves the
            // friendly value on a first threat.
            const std::optional<int> first = approachIndexOf(parts[1], 3);
            const std::optional<int> i = approachIndexOf(parts[2]);
            const std::optional<int> v = intOf(value, 0, 255);
            if (!first || !i || !v)
                return u"approach-mod:friendly|direct|threaten:APPROACH=0..255"_s;
            p.approachMods[static_cast<std::size_t>(*first)][static_cast<std::size_t>(*i)] = *v;
            return QString();
        });
    if (parts[0] == u"said"_s && parts.size() == 3) {
        const std::optional<int> npc = intOf(parts[1], 0, 255);
        const std::optional<int> record = intOf(parts[2], 1, Records);
        const std::optional<bool> v = boolOf(value);
        if (!npc || !record || !v)
            return bad(u"said:NPC:RECORD=true|false, RECORD 1..50"_s);
        s.npcs[*npc].said[static_cast<std::size_t>(*record - 1)] = *v;
        // Only this record's mark counts as given, unlike a "said" list in JSON, which gives all
        // fifty. Setting it to false counts as given too, so it differs from not setting it.
        s.npcs[*npc].saidGiven[static_cast<std::size_t>(*record - 1)] = true;
        return {};
    }
    if ((parts[0] == u"grid"_s || parts[0] == u"holds"_s || parts[0] == u"last-spoken"_s) && parts.size() == 2) {
        const std::optional<int> npc = intOf(parts[1], 0, 255);
        const std::optional<int> v = intOf(value, 0, 1000000);
        if (!npc || !v)
            return bad(parts[0] + u":NPC=N"_s);
        // Looking the character up creates it with default values when the state does not have it
        // yet, so these settings need no earlier entry; it is done only after both numbers have
        // passed.
        NpcState& n = s.npcs[*npc];
        if (parts[0] == u"grid"_s)
            n.grid = *v;
        else if (parts[0] == u"holds"_s)
            n.inventory.append(*v);
        else
            n.lastSpokenDay = *v;
        return {};
    }
    // Reached by unknown names and by known ones with the wrong number of ':' parts.
    return bad(u"unknown setting"_s);
}

} // namespace conversation
