#include "formats/engine_json.h"

#include "formats/engine_json_record.h"
#include "formats/json_reader.h"
#include "tables/game_codes.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>

// The engine's JSON to NPC files: a first reading of the whole text for its entries, then one
// reading of each entry's records, each record's keys into its 28 field bytes.

using namespace Qt::StringLiterals;

namespace engine_json {

using namespace detail;

namespace {

// The error lines: the first ones kept, the rest counted.
class Errors {
public:
    static constexpr qsizetype Kept = json::KeptNames;

    bool full() const { return lines_.size() >= Kept; }
    void add(const QString& line)
    {
        if (full())
            ++more_;
        else
            lines_.append(line);
    }
    // The line made only when it is kept.
    template <typename Make>
    void note(Make make)
    {
        if (full())
            ++more_;
        else
            lines_.append(make());
    }
    void addCount(qsizetype n) { more_ += n; }
    void clear()
    {
        lines_.clear();
        more_ = 0;
    }
    bool empty() const { return lines_.isEmpty(); }
    QStringList lines() const { return lines_; }
    qsizetype more() const { return more_; }

private:
    QStringList lines_;
    qsizetype more_ = 0;
};

// The record's keys in the schema's order, then its object of the action.
constexpr const char16_t* ActionDataKey = u"actionData";
// What a record's reading keeps: its keys, and those of its two objects.
constexpr std::array<QStringView, 28> RecordMembers = {
    u"index", u"alreadySaid", u"eraseOnceSaid", u"sayOncePerConvo", u"requiredAnyItem", u"requiredAnyRifle",
    u"requiredItem", u"requiredGridNo", u"factMustBeTrue", u"factMustBeFalse", u"quest", u"firstDay",
    u"lastDay", u"requiredApproach", u"requiredOpinion", u"quoteNum", u"numQuotes", u"startQuest",
    u"endQuest", u"triggerClosestMerc", u"triggerSelf", u"triggerNPC", u"triggerRecord", u"setFactTrue",
    u"giftItem", u"userInterface", u"goToGridno", u"actionData",
};
constexpr std::array<QStringView, 2> QuestMembers = {u"name", u"status"};
constexpr std::array<QStringView, 3> ActionDataMembers = {u"turnToFace", u"code", u"doFirst"};

// Pairs of keys that one record cannot hold both of.
constexpr std::array<std::pair<const char16_t*, const char16_t*>, 10> Exclusive = {{
    {u"giftItem", u"userInterface"},
    {u"triggerNPC", u"triggerSelf"},
    {u"triggerNPC", u"triggerClosestMerc"},
    {u"triggerSelf", u"triggerClosestMerc"},
    {u"requiredItem", u"requiredAnyItem"},
    {u"requiredItem", u"requiredAnyRifle"},
    {u"requiredItem", u"requiredGridNo"},
    {u"requiredGridNo", u"requiredAnyItem"},
    {u"requiredGridNo", u"requiredAnyRifle"},
    {u"requiredAnyRifle", u"requiredAnyItem"},
}};

// Reads one record's keys into its fields, noting each refusal with `where` before it.
class RecordIn {
public:
    RecordIn(const json::Value& record, Errors& errors, QString where)
        : record_(record), errors_(errors), where_(std::move(where))
    {
    }

    bool failed() const { return failed_; }

    void refuse(const QString& reason)
    {
        errors_.add(where_ + reason);
        failed_ = true;
    }
    // Refusals past those the messages name.
    void refuseMore(qsizetype n)
    {
        errors_.addCount(n);
        failed_ = failed_ || n > 0;
    }

    bool has(QStringView key) const { return record_.member(key) != nullptr; }

    // A whole number lo..hi, or none (refused) when it is something else.
    std::optional<int> number(QStringView key, const json::Value& v, int lo, int hi)
    {
        if (v.type != json::Value::Type::Number || !v.integral) {
            refuse(u"\"%1\" is %2, not a whole number %3..%4"_s.arg(key, json::shown(v)).arg(lo).arg(hi));
            return std::nullopt;
        }
        if (v.integer < lo || v.integer > hi) {
            refuse(u"\"%1\" is %2, outside %3..%4"_s.arg(key, v.text).arg(lo).arg(hi));
            return std::nullopt;
        }
        return int(v.integer);
    }
    std::optional<int> number(QStringView key, int lo, int hi)
    {
        const json::Value* v = record_.member(key);
        return v ? number(key, *v, lo, hi) : std::nullopt;
    }
    // true or false; false too when absent.
    bool flag(QStringView key, const json::Value* v)
    {
        if (!v)
            return false;
        if (v->type != json::Value::Type::Bool) {
            refuse(u"\"%1\" is %2, not true or false"_s.arg(key, json::shown(*v)));
            return false;
        }
        return v->boolean;
    }
    bool flag(QStringView key) { return flag(key, record_.member(key)); }
    // A string, or none (refused) when the value is something else.
    std::optional<QString> text(QStringView key, const json::Value& v)
    {
        if (v.type != json::Value::Type::String) {
            refuse(u"\"%1\" is %2, not a name in double quotes"_s.arg(key, json::shown(v)));
            return std::nullopt;
        }
        return v.text;
    }
    std::optional<QString> text(QStringView key)
    {
        const json::Value* v = record_.member(key);
        return v ? text(key, *v) : std::nullopt;
    }
    std::optional<int> item(QStringView key)
    {
        const std::optional<QString> name = text(key);
        if (!name)
            return std::nullopt;
        const int code = codeOfName(GameCodes::items(), *name);
        if (code < 0)
            refuse(u"\"%1\": unknown item \"%2\""_s.arg(key, *name));
        return code < 0 ? std::nullopt : std::optional<int>(code);
    }
    std::optional<int> quest(QStringView key, const json::Value& v)
    {
        const std::optional<QString> name = text(key, v);
        if (!name)
            return std::nullopt;
        const int code = codeOfJsonName(GameCodes::quests(), *name);
        if (code < 0)
            refuse(u"\"%1\": unknown quest \"%2\""_s.arg(key, *name));
        return code < 0 ? std::nullopt : std::optional<int>(code);
    }
    std::optional<int> character(QStringView key, const json::Value& v)
    {
        const std::optional<QString> name = text(key, v);
        if (!name)
            return std::nullopt;
        const int code = profileOfName(*name);
        if (code < 0)
            refuse(u"\"%1\": unknown character \"%2\""_s.arg(key, *name));
        return code < 0 ? std::nullopt : std::optional<int>(code);
    }
    // Only the keys it was read for in an object inside the record.
    void onlyKeys(const json::Value& object, QStringView where)
    {
        for (const QString& name : object.otherKeys)
            refuse(u"unknown key \"%1\" in \"%2\""_s.arg(name, where));
        refuseMore(object.otherCount - object.otherKeys.size());
    }

private:
    const json::Value& record_;
    Errors& errors_;
    QString where_;
    bool failed_ = false;
};

// ---- A record's keys, group by group, into its fields ----

// The keys themselves: none unknown, none beside one it excludes, no trigger without its record.
void checkKeys(RecordIn& in, const json::Value& record)
{
    for (const QString& name : record.otherKeys)
        in.refuse(u"unknown key \"%1\""_s.arg(name));
    in.refuseMore(record.otherCount - record.otherKeys.size());
    for (const auto& [a, b] : Exclusive)
        if (in.has(a) && in.has(b))
            in.refuse(u"\"%1\" and \"%2\" exclude each other"_s.arg(QStringView(a), QStringView(b)));
    for (const char16_t* trigger : {u"triggerNPC", u"triggerSelf", u"triggerClosestMerc"})
        if (in.has(trigger) && !in.has(u"triggerRecord"))
            in.refuse(u"\"%1\" needs \"triggerRecord\""_s.arg(QStringView(trigger)));
}

// Bytes 01-02: the quote's flags.
void readFlags(RecordIn& in, Fields& f)
{
    int flags = 0;
    for (const GameCodes::NamedCode& flag : GameCodes::quoteFlags())
        if (in.flag(QString::fromLatin1(flag.jsonName)))
            flags |= flag.code;
    f.setWord(Flags, flags);
}

// Byte 09 from "quest": {"name", "status"}.
int questCondition(RecordIn& in, const json::Value& record)
{
    const json::Value* q = record.member(u"quest");
    if (!q)
        return Irrelevant;
    if (q->type != json::Value::Type::Object) {
        in.refuse(u"\"quest\" is %1, not an object with \"name\" and \"status\""_s.arg(json::shown(*q)));
        return Irrelevant;
    }
    in.onlyKeys(*q, u"quest");
    const json::Value* name = q->member(u"name");
    const json::Value* status = q->member(u"status");
    if (!name || !status)
        in.refuse(u"\"quest\" needs both \"name\" and \"status\""_s);
    std::optional<int> code;
    if (name)
        code = in.quest(u"quest.name", *name);
    int base = -1;
    if (status) {
        const std::optional<QString> s = in.text(u"quest.status", *status);
        if (s == u"INPROGRESS"_s)
            base = 0;
        else if (s == u"NOTSTARTED"_s)
            base = QuestNotStarted;
        else if (s == u"DONE"_s)
            base = QuestDone;
        else if (s)
            in.refuse(u"\"quest.status\" is \"%1\", not NOTSTARTED, INPROGRESS or DONE"_s.arg(*s));
    }
    return code && base >= 0 ? base + *code : Irrelevant;
}

// Bytes 03-13: what must hold for the record to fire (item or place, facts, quest, days,
// approach, opinion).
void readConditions(RecordIn& in, const json::Value& record, Fields& f)
{
    int required = 0;
    if (in.flag(u"requiredAnyItem"))
        required = AnyItem;
    if (in.flag(u"requiredAnyRifle"))
        required = AnyRifle;
    if (in.has(u"requiredItem"))
        required = in.item(u"requiredItem").value_or(0);
    if (in.has(u"requiredGridNo"))
        required = -in.number(u"requiredGridNo", 0, 32768).value_or(0);
    f.setWord(RequiredItem, required & 0xFFFF);

    f.setWord(FactMustBeTrue, in.number(u"factMustBeTrue", 0, 65535).value_or(NoFact));
    f.setWord(FactMustBeFalse, in.number(u"factMustBeFalse", 0, 65535).value_or(NoFact));
    f.setByte(Quest, questCondition(in, record));
    f.setByte(FirstDay, in.number(u"firstDay", 0, 255).value_or(0));
    f.setByte(LastDay, in.number(u"lastDay", 0, 255).value_or(Irrelevant));
    int approach = 0;
    if (const std::optional<QString> name = in.text(u"requiredApproach")) {
        approach = codeOfJsonName(GameCodes::approaches(), *name);
        if (approach < 0) {
            in.refuse(u"\"requiredApproach\": unknown approach \"%1\""_s.arg(*name));
            approach = 0;
        }
    }
    f.setByte(Approach, approach);
    f.setByte(Opinion, in.number(u"requiredOpinion", 0, 255).value_or(0));
}

// Bytes 14-15: what the record says.
void readSpeech(RecordIn& in, Fields& f)
{
    f.setByte(QuoteNum, in.number(u"quoteNum", 0, 255).value_or(Irrelevant));
    f.setByte(NumQuotes, in.number(u"numQuotes", 0, 255).value_or(Irrelevant));
}

// Bytes 16-17: the quests it starts and ends.
void readQuestChanges(RecordIn& in, const json::Value& record, Fields& f)
{
    for (const auto& [at, key] : {std::pair{int(StartQuest), u"startQuest"}, std::pair{int(EndQuest), u"endQuest"}}) {
        const json::Value* v = record.member(key);
        f.setByte(at, v ? in.quest(key, *v).value_or(Irrelevant) : Irrelevant);
    }
}

// Bytes 18-19: the hand-over to another record, of this character or another.
void readHandOver(RecordIn& in, const json::Value& record, Fields& f)
{
    int trigger = Irrelevant;
    if (in.flag(u"triggerClosestMerc"))
        trigger = 0;
    if (in.flag(u"triggerSelf"))
        trigger = 1;
    if (const json::Value* v = record.member(u"triggerNPC")) {
        if (const std::optional<int> p = in.character(u"triggerNPC", *v)) {
            if (*p <= 1)
                in.refuse(u"\"triggerNPC\": %1 is character %2, which byte 18 reads as %3"_s.arg(
                    v->text, QString::number(*p), *p == 0 ? u"\"triggerClosestMerc\""_s : u"\"triggerSelf\""_s));
            else
                trigger = *p;
        }
    }
    f.setByte(TriggerNpc, trigger);
    f.setByte(TriggerRecord, in.number(u"triggerRecord", 0, 255).value_or(Irrelevant));
}

// Bytes 23-24 from "giftItem" or "userInterface".
int giftOrInterface(RecordIn& in)
{
    int gift = 0;
    if (const std::optional<QString> name = in.text(u"giftItem")) {
        if (*name == u"65535"_s) {
            gift = GiftNone;
        } else {
            gift = codeOfName(GameCodes::items(), *name);
            if (gift < 0) {
                in.refuse(u"\"giftItem\": unknown item \"%1\""_s.arg(*name));
                gift = 0;
            }
        }
    }
    if (const std::optional<QString> name = in.text(u"userInterface")) {
        bool known = false;
        for (const InterfaceCode& code : InterfaceCodes)
            if (*name == QLatin1StringView(code.name)) {
                gift = code.code;
                known = true;
            }
        if (!known)
            in.refuse(u"\"userInterface\" is \"%1\", not TURN_UI_OFF, TURN_UI_ON, SPECIAL_TURN_UI_OFF or "
                      u"SPECIAL_TURN_UI_ON"_s.arg(*name));
    }
    return gift;
}

// Bytes 27-28 from "actionData": {"turnToFace" | "code", "doFirst"}.
int actionOf(RecordIn& in, const json::Value& record)
{
    const json::Value* a = record.member(ActionDataKey);
    if (!a)
        return 0;
    if (a->type != json::Value::Type::Object) {
        in.refuse(u"\"actionData\" is %1, not an object"_s.arg(json::shown(*a)));
        return 0;
    }
    in.onlyKeys(*a, u"actionData");
    const json::Value* face = a->member(u"turnToFace");
    const json::Value* code = a->member(u"code");
    if ((face != nullptr) == (code != nullptr))
        in.refuse(u"\"actionData\" needs exactly one of \"turnToFace\" and \"code\""_s);
    int action = 0;
    if (face) {
        if (const std::optional<int> p = in.character(u"actionData.turnToFace", *face)) {
            if (*p == 0 || TurnToFace + *p >= LastTurnToFace)
                in.refuse(u"\"actionData.turnToFace\": %1 is character %2; a record turns to characters "
                          u"1..%3 (500 + p)"_s.arg(face->text)
                              .arg(*p)
                              .arg(LastTurnToFace - TurnToFace - 1));
            else
                action = TurnToFace + *p;
        }
    }
    if (code && !face)
        action = in.number(u"actionData.code", *code, 0, 32767).value_or(0);
    if (in.flag(u"actionData.doFirst", a->member(u"doFirst")))
        action = -action;
    return action;
}

// Bytes 21-28: what the record does (a fact set, a gift or the interface, a move, an action).
void readEffects(RecordIn& in, const json::Value& record, Fields& f)
{
    f.setWord(SetFactTrue, in.number(u"setFactTrue", 0, 65535).value_or(NoFact));
    f.setWord(GiftItem, giftOrInterface(in));
    f.setWord(GoToGridno, in.number(u"goToGridno", 0, 65535).value_or(NoMove));
    f.setWord(ActionData, actionOf(in, record) & 0xFFFF);
}

// The fields of one JSON record (its index already read); the engine's defaults where a
// key is absent. The refusals come in the order of the keys' groups.
Fields recordFields(RecordIn& in, const json::Value& record)
{
    checkKeys(in, record);
    Fields f;
    readFlags(in, f);
    readConditions(in, record, f);
    readSpeech(in, f);
    readQuestChanges(in, record, f);
    readHandOver(in, record, f);
    readEffects(in, record, f);
    return f;
}

QString whereOf(const QString& profile, int entry)
{
    return profile.isEmpty() ? u"entry %1: "_s.arg(entry) : u"profile %1: "_s.arg(profile);
}

// An entry of the JSON whose character is known, as its first reading found it: where its
// records are, to be read when it is imported.
struct Entry {
    QString name;
    int profile = -1;
    int n = 0;
    // Its keys that are none of "profile" and "records", in order: the first ones as the
    // refusals' texts, and how many there are.
    QStringList notes;
    qsizetype noteCount = 0;
    bool hasRecords = false;
    json::Value records;              // "records" as its type, when it is no array
    qsizetype recordsAt = -1;   // where the array of "records" begins
    int recordsLine = 0;
};

struct Outline {
    QList<Entry> entries;       // of the characters asked for, each once, in order
    QStringList names;          // every character with an entry, once, in order
};

// The first reading: the JSON read whole and checked, its entries and their characters; the
// records are passed over. With `importing`, an entry given twice and the characters asked
// for in `only` are refused too, and only the entries asked for are kept. False (and the
// errors the one line of why) when the text is no JSON.
bool outline(QByteArrayView json, Errors& errors, bool importing, const QStringList& only, Outline& found,
             const ReadProgress& progress, qsizetype total, bool& cancelled)
{
    // The keys' places are kept in 31 bits; the files read are far smaller (MaxJsonBytes).
    if (json.size() >= (qsizetype(1) << 31)) {
        errors.add(u"more than 2 GiB, not the engine's scripts"_s);
        return false;
    }
    if (!json::isUtf8(json)) {
        errors.add(u"not UTF-8 text"_s);
        return false;
    }
    json::Reader scan(json, json::Comments::Taken);
    scan.skipBom();
    scan.reportTo(&progress, 0, total);
    const auto syntax = [&] {
        errors.clear();
        cancelled = scan.cancelled();
        if (!cancelled)
            errors.add(scan.error());
        return false;
    };
    if (scan.peek() != '[') {
        json::Value root;
        if (!scan.shallow(root, 0) || !scan.end())
            return syntax();
        errors.add(u"line %1: the JSON is %2, not an array of {\"profile\", \"records\"}"_s.arg(root.line).arg(json::shown(root)));
        return false;
    }
    const bool read = scan.array(0, [&](qsizetype element) {
        const int n = int(element);
        if (scan.peek() != '{') {
            if (errors.full()) {
                errors.addCount(1);
                return scan.pass(1);
            }
            json::Value v;
            if (!scan.shallow(v, 1))
                return false;
            errors.note([&]() -> QString { return whereOf({}, n) + u"%1, not an object with \"profile\" and \"records\""_s.arg(json::shown(v)); });
            return true;
        }
        Entry entry;
        entry.n = n;
        json::Value profile;
        bool hasProfile = false;
        const bool entryRead = scan.object(1, [&](const QString& key) {
            if (key == u"profile"_s) {
                hasProfile = true;
                return scan.shallow(profile, 2);
            }
            if (key == u"records"_s) {
                entry.hasRecords = true;
                if (scan.peek() == '[') {
                    entry.recordsAt = scan.pos();
                    entry.recordsLine = scan.line();
                    return scan.pass(2);
                }
                return scan.shallow(entry.records, 2);
            }
            if (entry.notes.size() < Errors::Kept)
                entry.notes << (key == u"meanwhileIndex"_s
                                    ? u"a meanwhile scene's script (\"meanwhileIndex\") is no NNN.npc file"_s
                                    : u"unknown key \"%1\""_s.arg(key));
            ++entry.noteCount;
            return scan.pass(2);
        });
        if (!entryRead)
            return false;
        if (!hasProfile || profile.type != json::Value::Type::String) {
            errors.note([&]() -> QString { return whereOf({}, n) + u"\"profile\" must be a character's internal name"_s; });
            return true;
        }
        entry.profile = profileOfName(profile.text);
        if (entry.profile < 0) {
            errors.note([&]() -> QString { return whereOf({}, n) + u"unknown character \"%1\""_s.arg(profile.text); });
            return true;
        }
        entry.name = profile.text;
        const bool seen = found.names.contains(entry.name);
        if (!seen)
            found.names << entry.name;
        if (!importing || (!only.isEmpty() && !only.contains(entry.name)))
            return true;
        bool given = false;
        for (const Entry& e : std::as_const(found.entries))
            given = given || e.profile == entry.profile;
        if (given) {
            errors.note([&]() -> QString { return whereOf(entry.name, n) + u"given twice"_s; });
            return true;
        }
        found.entries.append(std::move(entry));
        return true;
    });
    if (!read || !scan.end())
        return syntax();
    if (importing) {
        for (const QString& name : only)
            if (!found.names.contains(name))
                errors.add(profileOfName(name) < 0 ? u"--profile %1: no character has this internal name"_s.arg(name)
                                                   : u"profile %1: not in the JSON"_s.arg(name));
    }
    return true;
}

// The second reading, of one entry's records: the bytes of its file, or the refusals noted.
QByteArray entryBytes(QByteArrayView json, const Entry& entry, FileKind kind, Errors& errors,
                      const ReadProgress& progress, bool& cancelled)
{
    const QString where = whereOf(entry.name, 0);
    QByteArray bytes(npc::FileSize, '\0');
    if (kind == FileKind::Buka)
        bytes.replace(0, 4, QByteArray("\x39\x00\x35\x00", 4));
    for (const QString& note : entry.notes)
        errors.add(where + note);
    errors.addCount(entry.noteCount - entry.notes.size());
    if (entry.hasRecords && entry.recordsAt < 0) {
        errors.add(where + u"\"records\" is %1, not an array"_s.arg(json::shown(entry.records)));
        return bytes;
    }
    if (!entry.hasRecords)
        return bytes;
    json::Reader scan(json, json::Comments::Taken, entry.recordsAt, entry.recordsLine);
    scan.reportTo(&progress, json.size(), 2 * json.size());
    std::array<bool, npc::RecordCount> given{};
    const auto nested = [](QStringView key) -> std::span<const QStringView> {
        if (key == u"quest")
            return QuestMembers;
        if (key == QStringView(ActionDataKey))
            return ActionDataMembers;
        return {};
    };
    scan.peek();
    scan.array(2, [&](qsizetype r) {
        json::Value record;
        if (!scan.keptObject(record, 3, RecordMembers, nested))
            return false;
        const QString position = where + u"records[%1] (line %2): "_s.arg(r).arg(record.line);
        if (record.type != json::Value::Type::Object) {
            errors.note([&]() -> QString { return position + u"%1, not an object"_s.arg(json::shown(record)); });
            return true;
        }
        const json::Value* index = record.member(u"index");
        if (!index) {
            errors.note([&]() -> QString { return position + u"no \"index\""_s; });
            return true;
        }
        RecordIn first(record, errors, position);
        const std::optional<int> i = first.number(u"index", *index, 0, LastRecordIndex);
        if (!i)
            return true;
        RecordIn in(record, errors, where + u"record %1: "_s.arg(*i));
        if (given[size_t(*i)]) {
            in.refuse(u"index %1 given twice"_s.arg(*i));
            return true;
        }
        given[size_t(*i)] = true;
        const Fields f = recordFields(in, record);
        if (!in.failed())
            bytes.replace(fieldStart(kind, *i), FieldBytes, QByteArray(reinterpret_cast<const char*>(f.b.data()), FieldBytes));
        return true;
    });
    cancelled = scan.cancelled();
    return bytes;
}

} // namespace

ProfileList profilesIn(QByteArrayView json, const ReadProgress& progress)
{
    ProfileList list;
    Errors errors;
    Outline found;
    outline(json, errors, false, {}, found, progress, json.size(), list.cancelled);
    list.errors = errors.lines();
    list.moreErrors = errors.more();
    if (list.ok())
        list.names = found.names;
    return list;
}

ImportResult importScripts(QByteArrayView json, FileKind kind, const QStringList& only, const ReadProgress& progress)
{
    ImportResult result;
    Errors errors;
    Outline found;
    // The first reading is the first half of the way, the records the second.
    if (outline(json, errors, true, only, found, progress, 2 * json.size(), result.cancelled)) {
        for (const Entry& entry : std::as_const(found.entries)) {
            const QByteArray bytes = entryBytes(json, entry, kind, errors, progress, result.cancelled);
            if (result.cancelled)
                break;
            if (errors.empty())
                result.scripts.append({entry.profile, entry.name, bytes});
        }
    }
    result.errors = errors.lines();
    result.moreErrors = errors.more();
    if (!result.ok())
        result.scripts.clear();
    return result;
}

} // namespace engine_json
