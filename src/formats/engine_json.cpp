#include "formats/engine_json.h"

#include "document/file_access.h"
#include "tables/game_codes.h"

#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace engine_json {

namespace {

// ---- The record as the game reads it: 28 field bytes ----

constexpr int FieldBytes = 28;

// Offsets of the fields in the 28 bytes (byte b of the record is offset b - 1).
enum Offset : int {
    Flags = 0,
    RequiredItem = 2,
    FactMustBeTrue = 4,
    FactMustBeFalse = 6,
    Quest = 8,
    FirstDay = 9,
    LastDay = 10,
    Approach = 11,
    Opinion = 12,
    QuoteNum = 13,
    NumQuotes = 14,
    StartQuest = 15,
    EndQuest = 16,
    TriggerNpc = 17,
    TriggerRecord = 18,
    Filler = 19,
    SetFactTrue = 20,
    GiftItem = 22,
    GoToGridno = 24,
    ActionData = 26,
};

constexpr int NoFact = 65535;
constexpr int Irrelevant = 255; // no quest, no limit, says nothing, no trigger
constexpr int NoMove = 65535;
constexpr int AnyItem = 1000;
constexpr int AnyRifle = 1001;
constexpr int GiftNone = 65535; // the one gift code the engine's JSON names by number
constexpr int QuestNotStarted = 100;
constexpr int QuestDone = 200;
constexpr int LastQuestState = 29; // q, 100 + q and 200 + q for q in 0..29
constexpr int TurnToFace = 500;    // 500 + p: turn to face character p
constexpr int LastTurnToFace = 650; // the first code past them
constexpr int LastRecordIndex = npc::RecordCount - 1;

// Bytes 23-24: the interface codes and their names.
struct InterfaceCode {
    int code;
    const char* name;
};
constexpr std::array<InterfaceCode, 4> InterfaceCodes = {{
    {65000, "TURN_UI_OFF"},
    {65001, "TURN_UI_ON"},
    {65002, "SPECIAL_TURN_UI_OFF"},
    {65003, "SPECIAL_TURN_UI_ON"},
}};

// Where the 28 field bytes of record i (0..49) begin in the file, and where its unused bytes
// 29-32 are (none for the last record of a Buka file, which ends the file).
qsizetype fieldStart(FileKind kind, int i)
{
    return (kind == FileKind::Buka ? 4 : 0) + qsizetype(npc::RecordBytes) * i;
}
bool hasTail(FileKind kind, int i)
{
    return !(kind == FileKind::Buka && i == LastRecordIndex);
}

struct Fields {
    std::array<std::uint8_t, FieldBytes> b{};

    int byte(int at) const { return b[size_t(at)]; }
    int word(int at) const { return b[size_t(at)] | (b[size_t(at + 1)] << 8); }
    int signedWord(int at) const { return std::int16_t(std::uint16_t(word(at))); }
    void setByte(int at, int v) { b[size_t(at)] = std::uint8_t(v); }
    void setWord(int at, int v)
    {
        b[size_t(at)] = std::uint8_t(v & 0xFF);
        b[size_t(at + 1)] = std::uint8_t((v >> 8) & 0xFF);
    }
};

const char* nameIn(std::span<const GameCodes::Code> table, int code)
{
    const GameCodes::Code* row = GameCodes::find(table, code);
    return row ? row->engineName : nullptr;
}
const char* jsonNameIn(std::span<const GameCodes::NamedCode> table, int code)
{
    const GameCodes::NamedCode* row = GameCodes::find(table, code);
    return row ? row->jsonName : nullptr;
}
int codeOfName(std::span<const GameCodes::Code> table, QStringView name)
{
    for (const GameCodes::Code& row : table)
        if (name == QLatin1StringView(row.engineName))
            return row.code;
    return -1;
}
int codeOfJsonName(std::span<const GameCodes::NamedCode> table, QStringView name)
{
    for (const GameCodes::NamedCode& row : table)
        if (name == QLatin1StringView(row.jsonName))
            return row.code;
    return -1;
}

QString hex2(int v)
{
    return u"%1"_s.arg(v, 2, 16, QChar(u'0')).toUpper();
}

// ---- JSON text out ----

// The members of one object on one line: {"a": 1, "b": true}.
class Line {
public:
    void member(const char* key, const QByteArray& value)
    {
        text_ += text_.isEmpty() ? "{" : ", ";
        text_ += '"';
        text_ += key;
        text_ += "\": ";
        text_ += value;
    }
    void number(const char* key, int value) { member(key, QByteArray::number(value)); }
    void name(const char* key, const char* value) { member(key, '"' + QByteArray(value) + '"'); }
    void yes(const char* key) { member(key, "true"); }
    QByteArray done() const { return text_.isEmpty() ? QByteArray("{}") : text_ + '}'; }

private:
    QByteArray text_;
};

// The last fact that ExtractNPCQuoteInfoArrayFromFile keeps in bytes 05-08 of an .npc file.
constexpr int LastLoadedFact = 368;

// Record i's fields as one JSON object; errors when a value has no form in the JSON, and a
// line in `differences` for each value the game runs otherwise from the JSON than from the file.
QByteArray recordJson(const Fields& f, int i, QStringList& errors, QStringList& differences, const QString& where)
{
    const auto refuse = [&](const QString& heading, const QString& reason) {
        errors << where + u"Record #"_s + QString::number(i + 1) + u": "_s + heading + u": "_s + reason;
    };
    const auto differs = [&](const QString& heading, const QString& reason) {
        differences << where + u"Record #"_s + QString::number(i + 1) + u": "_s + heading + u": "_s + reason;
    };

    Line line;
    line.number("index", i);

    const int flags = f.word(Flags);
    int known = 0;
    for (const GameCodes::NamedCode& flag : GameCodes::quoteFlags()) {
        known |= flag.code;
        if (flags & flag.code)
            line.yes(flag.jsonName);
    }
    if (flags & ~known)
        refuse(u"Bytes 01-02"_s, u"flag bits 0x%1 are none of the engine's"_s.arg(flags & ~known, 4, 16, QChar(u'0')));

    const int required = f.signedWord(RequiredItem);
    if (required == AnyItem) {
        line.yes("requiredAnyItem");
    } else if (required == AnyRifle) {
        line.yes("requiredAnyRifle");
    } else if (required > 0) {
        if (const char* name = nameIn(GameCodes::items(), required))
            line.name("requiredItem", name);
        else
            refuse(u"Bytes 03-04"_s, u"item %1 has no internal name"_s.arg(required));
    } else if (required < 0) {
        line.number("requiredGridNo", -required);
    }

    if (f.word(FactMustBeTrue) != NoFact)
        line.number("factMustBeTrue", f.word(FactMustBeTrue));
    if (f.word(FactMustBeFalse) != NoFact)
        line.number("factMustBeFalse", f.word(FactMustBeFalse));
    for (const auto& [at, heading, test] : {std::tuple{int(FactMustBeTrue), u"Bytes 05-06"_s, u"true"_s},
                                            std::tuple{int(FactMustBeFalse), u"Bytes 07-08"_s, u"false"_s}}) {
        if (const int fact = f.word(at); fact > LastLoadedFact && fact != NoFact)
            differs(heading, u"fact %1 is above 368: from this JSON the game tests that it is %2, from the .npc "
                             u"file it drops the condition when it loads the file"_s.arg(fact).arg(test));
    }

    if (const int quest = f.byte(Quest); quest != Irrelevant) {
        const int base = quest >= QuestDone ? QuestDone : quest >= QuestNotStarted ? QuestNotStarted : 0;
        const char* status = base == QuestDone ? "DONE" : base == QuestNotStarted ? "NOTSTARTED" : "INPROGRESS";
        const char* name = quest - base <= LastQuestState ? jsonNameIn(GameCodes::quests(), quest - base) : nullptr;
        if (name)
            line.member("quest", "{\"name\": \"" + QByteArray(name) + "\", \"status\": \"" + status + "\"}");
        else if (quest - base <= LastQuestState)
            refuse(u"Byte 09"_s, u"quest %1 has no internal name"_s.arg(quest - base));
        else
            refuse(u"Byte 09"_s, u"%1 is none of q, 100 + q, 200 + q (q 0..29) or 255"_s.arg(quest));
    }

    if (f.byte(FirstDay) != 0)
        line.number("firstDay", f.byte(FirstDay));
    if (f.byte(LastDay) != Irrelevant)
        line.number("lastDay", f.byte(LastDay));
    if (const int approach = f.byte(Approach); approach != 0) {
        if (const char* name = jsonNameIn(GameCodes::approaches(), approach))
            line.name("requiredApproach", name);
        else
            refuse(u"Byte 12"_s, u"approach %1 has no name in the engine's JSON"_s.arg(approach));
    }
    if (f.byte(Opinion) != 0)
        line.number("requiredOpinion", f.byte(Opinion));
    if (f.byte(QuoteNum) != Irrelevant)
        line.number("quoteNum", f.byte(QuoteNum));
    if (f.byte(NumQuotes) != Irrelevant)
        line.number("numQuotes", f.byte(NumQuotes));
    for (const auto& [at, key, heading] : {std::tuple{int(StartQuest), "startQuest", u"Byte 16"_s},
                                           std::tuple{int(EndQuest), "endQuest", u"Byte 17"_s}}) {
        const int quest = f.byte(at);
        if (quest == Irrelevant)
            continue;
        if (const char* name = jsonNameIn(GameCodes::quests(), quest))
            line.name(key, name);
        else
            refuse(heading, u"quest %1 has no internal name"_s.arg(quest));
    }

    const int trigger = f.byte(TriggerNpc);
    if (trigger == 0) {
        line.yes("triggerClosestMerc");
    } else if (trigger == 1) {
        line.yes("triggerSelf");
    } else if (trigger != Irrelevant) {
        if (const char* name = nameIn(GameCodes::profiles(), trigger))
            line.name("triggerNPC", name);
        else
            refuse(u"Byte 18"_s, u"character %1 has no internal name"_s.arg(trigger));
    }
    // A trigger needs its record in the JSON, even when that is the default 255.
    if (f.byte(TriggerRecord) != Irrelevant || trigger != Irrelevant)
        line.number("triggerRecord", f.byte(TriggerRecord));

    if (f.word(SetFactTrue) != NoFact)
        line.number("setFactTrue", f.word(SetFactTrue));

    if (const int gift = f.word(GiftItem); gift != 0) {
        const InterfaceCode* ui = nullptr;
        for (const InterfaceCode& code : InterfaceCodes)
            if (code.code == gift)
                ui = &code;
        if (ui) {
            line.name("userInterface", ui->name);
            if (gift > 65001)
                differs(u"Bytes 23-24"_s, u"%1: the engine's JSON reader knows only TURN_UI_OFF and TURN_UI_ON and "
                                          u"reads it as 0: from this JSON the record does nothing to the interface, "
                                          u"from the .npc file it switches it %2 (special mode)"_s
                                              .arg(QString::fromLatin1(ui->name), gift == 65002 ? u"off"_s : u"on"_s));
        } else if (gift == GiftNone)
            line.name("giftItem", "65535");
        else if (const char* name = nameIn(GameCodes::items(), gift))
            line.name("giftItem", name);
        else
            refuse(u"Bytes 23-24"_s, u"item %1 has no internal name"_s.arg(gift));
    }

    if (f.word(GoToGridno) != NoMove)
        line.number("goToGridno", f.word(GoToGridno));

    if (const int action = f.signedWord(ActionData); action != 0) {
        const int code = action < 0 ? -action : action;
        Line data;
        if (code > TurnToFace && code < LastTurnToFace) {
            if (const char* name = nameIn(GameCodes::profiles(), code - TurnToFace))
                data.name("turnToFace", name);
            else
                refuse(u"Bytes 27-28"_s, u"character %1 has no internal name"_s.arg(code - TurnToFace));
        } else if (code > 32767) {
            refuse(u"Bytes 27-28"_s, u"%1 has no form in the engine's JSON"_s.arg(action));
        } else {
            data.number("code", code);
        }
        if (action < 0)
            data.yes("doFirst");
        line.member("actionData", data.done());
    }
    return line.done();
}

// ---- JSON text in: a reader over the UTF-8 bytes that takes the engine's comments ----
//
// It keeps nothing of what it passes over: the import reads the entries and their records
// one at a time and asks it to keep only the members it knows, each value shallow (a string
// or number as a short piece of its text, an array or object as its type), so that memory
// and time grow with the input by a small constant whatever its shape. Keys are checked for
// duplicates through a hash of each object's keys.

// A string or number is kept for the messages up to this many characters, then "…".
constexpr qsizetype KeptLength = 40;
constexpr int MaxDepth = 32;

struct Value {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    int line = 0;
    bool boolean = false;
    bool integral = false; // a number written without fraction or exponent, within qint64
    qint64 integer = 0;
    QString text; // a string's value or a number as written, cut to KeptLength with "…"
    // An object's members of the keys it was read for, in order, each value shallow; and the
    // other keys, the first ones of them (as many as the messages can name) and their count.
    QList<std::pair<QString, Value>> members;
    QStringList otherKeys;
    qsizetype otherCount = 0;

    const Value* member(QStringView key) const
    {
        for (const auto& [name, value] : members)
            if (name == key)
                return &value;
        return nullptr;
    }
};

// The error lines: the first ones kept, the rest counted.
class Errors {
public:
    static constexpr qsizetype Kept = 50;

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

// The keys of one object, as UTF-8 bytes (escapes decoded), each either a piece of the input
// or of a pool of decoded keys: a table of indices, open addressing.
class KeySet {
public:
    void clear()
    {
        keys_.clear();
        pool_.clear();
        table_.clear();
    }
    // False when the key is in the set already.
    bool insert(QByteArrayView input, QByteArrayView key, bool decoded)
    {
        Key k;
        if (decoded) {
            k.start = quint32(pool_.size());
            pool_.append(key);
        } else {
            k.start = quint32(key.data() - input.data());
        }
        k.length = quint32(key.size());
        k.pooled = decoded ? 1 : 0;
        if (keys_.size() < 8) {
            for (const Key& other : keys_)
                if (bytes(input, other) == key)
                    return false;
            keys_.push_back(k);
            if (keys_.size() == 8)
                rebuild(input, 32);
            return true;
        }
        const size_t mask = table_.size() - 1;
        const quint32 hash = quint32(qHash(key));
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot slot = table_[at];
            if (slot.index == 0) {
                keys_.push_back(k);
                table_[at] = {quint32(keys_.size()), hash};
                if (keys_.size() * 2 > table_.size())
                    rebuild(input, table_.size() * 2);
                return true;
            }
            // The hash first: the keys' bytes are looked at only when it is the same.
            if (slot.hash == hash && bytes(input, keys_[slot.index - 1]) == key)
                return false;
        }
    }

private:
    // Where a key's bytes are: in the input, or (`pooled`) in the pool; texts below 2 GiB.
    struct Key {
        quint32 start;
        quint32 length : 31;
        quint32 pooled : 1;
    };
    QByteArrayView bytes(QByteArrayView input, const Key& k) const
    {
        return k.pooled ? QByteArrayView(pool_).sliced(k.start, k.length) : input.sliced(k.start, k.length);
    }
    // A place of the table: the key's number from 1 (0 for none) and its hash.
    struct Slot {
        quint32 index;
        quint32 hash;
    };
    void rebuild(QByteArrayView input, size_t size)
    {
        std::vector<Slot> old = std::move(table_);
        table_.assign(size, Slot{0, 0});
        const size_t mask = size - 1;
        const auto place = [&](quint32 index, quint32 hash) {
            size_t at = hash & mask;
            while (table_[at].index != 0)
                at = (at + 1) & mask;
            table_[at] = {index, hash};
        };
        if (old.empty()) {
            for (size_t i = 0; i < keys_.size(); ++i)
                place(quint32(i + 1), quint32(qHash(bytes(input, keys_[i]))));
        } else {
            for (const Slot& slot : old)
                if (slot.index != 0)
                    place(slot.index, slot.hash);
        }
    }

    std::vector<Key> keys_;
    QByteArray pool_;
    std::vector<Slot> table_;
};

// Whether the bytes are UTF-8 throughout, a sequence cut off at the very end included.
bool isUtf8(QByteArrayView s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        qsizetype length;
        unsigned char lo = 0x80, hi = 0xBF; // the second byte's range
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                lo = 0xA0;
            if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                lo = 0x90;
            if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        if (i + length > n || p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (qsizetype k = 2; k < length; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// A UTF-16 code unit from a \u escape, as WTF-8 (a lone surrogate as its three bytes).
void appendCodeUnit(QByteArray& out, char32_t v)
{
    if (v < 0x80) {
        out += char(v);
    } else if (v < 0x800) {
        out += char(0xC0 | (v >> 6));
        out += char(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
        out += char(0xE0 | (v >> 12));
        out += char(0x80 | ((v >> 6) & 0x3F));
        out += char(0x80 | (v & 0x3F));
    } else {
        out += char(0xF0 | (v >> 18));
        out += char(0x80 | ((v >> 12) & 0x3F));
        out += char(0x80 | ((v >> 6) & 0x3F));
        out += char(0x80 | (v & 0x3F));
    }
}

class Scanner {
public:
    // The text from `pos` on, whose line there is `line`; the whole of it is UTF-8.
    Scanner(QByteArrayView s, qsizetype pos = 0, int line = 1) : s_(s), pos_(pos), line_(line) {}

    const QString& error() const { return error_; }
    bool failed() const { return !error_.isEmpty(); }
    bool cancelled() const { return cancelled_; }

    // Told of the reading's place now and then (every 64 KiB or so), `offset` and `total`
    // added to it; a false answer stops the reading as if the text ended in an error.
    void reportTo(const ReadProgress* progress, qsizetype offset, qsizetype total)
    {
        progress_ = progress && *progress ? progress : nullptr;
        offset_ = offset;
        total_ = total;
        reported_ = pos_;
    }
    int line() const { return line_; }
    qsizetype pos() const { return pos_; }

    // White space and comments; false for a comment that does not end.
    bool skip()
    {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
                while (pos_ < s_.size() && s_[pos_] != '\n')
                    ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '*') {
                const int start = line_;
                pos_ += 2;
                for (;;) {
                    if (pos_ + 1 >= s_.size()) {
                        line_ = start;
                        return failed(u"a /* comment that does not end"_s);
                    }
                    if (s_[pos_] == '*' && s_[pos_ + 1] == '/')
                        break;
                    if (s_[pos_] == '\n')
                        ++line_;
                    ++pos_;
                }
                pos_ += 2;
            } else {
                break;
            }
        }
        return true;
    }

    // The first thing of the value here, after white space: '{', '[', or 0 for anything else
    // (and for the end, which the value's reading then reports).
    char peek()
    {
        if (!skip() || pos_ >= s_.size())
            return 0;
        const char c = s_[pos_];
        return c == '{' || c == '[' ? c : 0;
    }

    // After the document's value: only white space and comments.
    bool end()
    {
        if (!skip())
            return false;
        if (pos_ < s_.size())
            return failed(u"text after the end of the JSON"_s);
        return true;
    }

    // Any value, read and checked, nothing of it kept.
    bool pass(int depth)
    {
        if (!skip())
            return false;
        if (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == '{')
                return object(depth, [&](const QString&) { return pass(depth + 1); });
            if (c == '[')
                return array(depth, [&](qsizetype) { return pass(depth + 1); });
            if (c == '"')
                return string(nullptr, nullptr);
            if (c == '-' || (c >= '0' && c <= '9'))
                return number(nullptr);
            if (literal("true") || literal("false") || literal("null"))
                return true;
        }
        Value scalar;
        return shallow(scalar, depth);
    }

    // A value: a string or a number as a short piece of its text, an array or an object as
    // its type alone (read and checked, nothing of them kept).
    bool shallow(Value& v, int depth)
    {
        if (!skip())
            return false;
        if (pos_ >= s_.size())
            return failed(u"the JSON ends where a value should be"_s);
        v.line = line_;
        const char c = s_[pos_];
        if (c == '{') {
            v.type = Value::Type::Object;
            return object(depth, [&](const QString&) { return pass(depth + 1); });
        }
        if (c == '[') {
            v.type = Value::Type::Array;
            return array(depth, [&](qsizetype) { return pass(depth + 1); });
        }
        if (c == '"') {
            v.type = Value::Type::String;
            return string(&v.text, nullptr);
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            v.type = Value::Type::Number;
            return number(&v);
        }
        if (literal("true")) {
            v.type = Value::Type::Bool;
            v.boolean = true;
            return true;
        }
        if (literal("false")) {
            v.type = Value::Type::Bool;
            return true;
        }
        if (literal("null"))
            return true;
        return failed(u"\"%1\" where a value should be"_s.arg(characterAt(pos_)));
    }

    // An object whose members of the keys `kept` are kept (each value shallow, or for the
    // keys of `nested` an object read the same way with those keys), the other keys named.
    bool keptObject(Value& v, int depth, std::span<const QStringView> kept,
                    const std::function<std::span<const QStringView>(QStringView)>& nested = {})
    {
        if (!skip())
            return false;
        v.line = line_;
        if (pos_ >= s_.size() || s_[pos_] != '{')
            return shallow(v, depth);
        v.type = Value::Type::Object;
        return object(depth, [&](const QString& key) {
            bool known = false;
            for (const QStringView k : kept)
                known = known || key == k;
            if (!known) {
                if (v.otherKeys.size() < Errors::Kept)
                    v.otherKeys.append(key);
                ++v.otherCount;
                return pass(depth + 1);
            }
            Value member;
            const std::span<const QStringView> inner = nested ? nested(key) : std::span<const QStringView>();
            const bool read = !inner.empty() ? keptObject(member, depth + 1, inner) : shallow(member, depth + 1);
            v.members.append({key, std::move(member)});
            return read;
        });
    }

    // An object at the reading place; onMember(key) reads each member's value. A key given
    // twice is an error of the text.
    template <typename OnMember>
    bool object(int depth, OnMember onMember)
    {
        if (depth >= MaxDepth)
            return failed(u"nested too deeply"_s);
        ++pos_;
        if (!skip())
            return false;
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        KeySet& keys = keySets_[size_t(depth)];
        keys.clear();
        for (;;) {
            if (!skip())
                return false;
            if (pos_ >= s_.size() || s_[pos_] != '"')
                return failed(u"a key in double quotes expected"_s);
            QString key;
            QByteArray decoded;
            const int keyLine = line_;
            const qsizetype start = pos_ + 1;
            bool escaped = false;
            if (!string(&key, &decoded, &escaped))
                return false;
            const QByteArrayView raw = escaped ? QByteArrayView(decoded) : s_.sliced(start, pos_ - 1 - start);
            if (!keys.insert(s_, raw, escaped)) {
                line_ = keyLine;
                return failed(u"key \"%1\" given twice in one object"_s.arg(key));
            }
            if (!skip())
                return false;
            if (pos_ >= s_.size() || s_[pos_] != ':')
                return failed(u"\":\" expected after key \"%1\""_s.arg(key));
            ++pos_;
            if (!onMember(key))
                return false;
            // The member's reading may have used the key sets of deeper objects only.
            if (!skip())
                return false;
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return failed(u"\",\" or \"}\" expected"_s);
        }
    }

    // An array at the reading place; onElement(n) reads each element.
    template <typename OnElement>
    bool array(int depth, OnElement onElement)
    {
        if (depth >= MaxDepth)
            return failed(u"nested too deeply"_s);
        ++pos_;
        if (!skip())
            return false;
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (qsizetype n = 0;; ++n) {
            if (!onElement(n))
                return false;
            if (progress_ && pos_ - reported_ >= 64 * 1024) {
                reported_ = pos_;
                if (!(*progress_)(offset_ + pos_, total_)) {
                    cancelled_ = true;
                    return failed(u"cancelled"_s);
                }
            }
            if (!skip())
                return false;
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return failed(u"\",\" or \"]\" expected"_s);
        }
    }

    // The value here is to be read by the caller: true when there is one (not the end).
    bool atValue()
    {
        if (!skip())
            return false;
        if (pos_ >= s_.size())
            return failed(u"the JSON ends where a value should be"_s);
        return true;
    }

    void skipBom()
    {
        if (s_.sliced(pos_).startsWith("\xEF\xBB\xBF"))
            pos_ += 3;
    }

private:
    bool failed(const QString& what)
    {
        if (error_.isEmpty())
            error_ = u"line %1: %2"_s.arg(line_).arg(what);
        return false;
    }

    // The character (of one or more bytes) that begins at `at`.
    QString characterAt(qsizetype at) const
    {
        const auto lead = static_cast<unsigned char>(s_[at]);
        const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        return QString::fromUtf8(s_.sliced(at, std::min(length, s_.size() - at)));
    }

    bool literal(QByteArrayView word)
    {
        if (!s_.sliced(pos_).startsWith(word))
            return false;
        pos_ += word.size();
        return true;
    }

    // The value of four hexadecimal digits at `at`, or -1.
    int hexDigits(qsizetype at) const
    {
        if (at + 4 > s_.size())
            return -1;
        int v = 0;
        for (qsizetype k = at; k < at + 4; ++k) {
            const char c = s_[k];
            const int d = c >= '0' && c <= '9' ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0)
                return -1;
            v = 16 * v + d;
        }
        return v;
    }

    // A string at the reading place: its first KeptLength characters (and "…" after them
    // when there are more) into `kept`; with `whole`, all of it as UTF-8 when it holds an
    // escape (`escaped` says so; otherwise the input's bytes are the string's).
    bool string(QString* kept, QByteArray* whole, bool* escaped = nullptr)
    {
        ++pos_;
        const qsizetype contentStart = pos_;
        QByteArray keptBytes;
        qsizetype keptChars = 0;
        bool cut = false;
        bool hasEscape = false;
        const auto keep = [&](QByteArrayView bytes, qsizetype chars) {
            if (cut)
                return;
            if (keptChars + chars > KeptLength) {
                cut = true;
                return;
            }
            keptBytes += bytes;
            keptChars += chars;
        };
        for (;;) {
            if (pos_ >= s_.size())
                return failed(u"a string that does not end"_s);
            const char c = s_[pos_];
            if (c == '"') {
                ++pos_;
                break;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return failed(u"a control character inside a string"_s);
            if (c != '\\') {
                // A run of plain bytes at once.
                const qsizetype start = pos_;
                while (pos_ < s_.size() && s_[pos_] != '"' && s_[pos_] != '\\'
                       && static_cast<unsigned char>(s_[pos_]) >= 0x20)
                    ++pos_;
                const QByteArrayView run = s_.sliced(start, pos_ - start);
                if (!cut) {
                    // As much of the run as is still kept, at once.
                    qsizetype end = 0;
                    qsizetype chars = keptChars;
                    while (end < run.size()) {
                        const auto lead = static_cast<unsigned char>(run[end]);
                        const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                        const qsizetype units = length == 4 ? 2 : 1;
                        if (chars + units > KeptLength) {
                            cut = true;
                            break;
                        }
                        chars += units;
                        end += length;
                    }
                    keptBytes += run.first(end);
                    keptChars = chars;
                }
                if (whole && hasEscape)
                    *whole += run;
                continue;
            }
            if (pos_ + 1 >= s_.size())
                return failed(u"a string that does not end"_s);
            if (whole && !hasEscape)
                *whole = s_.sliced(contentStart, pos_ - contentStart).toByteArray(); // as it was up to here
            hasEscape = true;
            const char e = s_[pos_ + 1];
            pos_ += 2;
            QByteArray unit;
            switch (e) {
            case '"': unit = "\""; break;
            case '\\': unit = "\\"; break;
            case '/': unit = "/"; break;
            case 'b': unit = "\b"; break;
            case 'f': unit = "\f"; break;
            case 'n': unit = "\n"; break;
            case 'r': unit = "\r"; break;
            case 't': unit = "\t"; break;
            case 'u': {
                const int v = hexDigits(pos_);
                if (v < 0)
                    return failed(u"\\u without four hexadecimal digits"_s);
                pos_ += 4;
                char32_t code = char32_t(v);
                // A surrogate pair written as two escapes is the one character.
                if (v >= 0xD800 && v <= 0xDBFF && pos_ + 6 <= s_.size() && s_[pos_] == '\\' && s_[pos_ + 1] == 'u') {
                    const int low = hexDigits(pos_ + 2);
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        code = 0x10000 + ((char32_t(v) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
                        pos_ += 6;
                    }
                }
                appendCodeUnit(unit, code);
                keep(unit, code >= 0x10000 ? 2 : 1);
                if (whole)
                    *whole += unit;
                continue;
            }
            default:
                pos_ -= 1;
                return failed(u"unknown escape \\%1 in a string"_s.arg(characterAt(pos_)));
            }
            keep(unit, 1);
            if (whole)
                *whole += unit;
        }
        if (escaped)
            *escaped = hasEscape;
        if (kept) {
            *kept = QString::fromUtf8(keptBytes);
            if (cut)
                *kept += u'…';
        }
        return true;
    }

    // A number at the reading place; into `v` when given.
    bool number(Value* v)
    {
        const qsizetype start = pos_;
        const auto digit = [&] { return pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; };
        if (s_[pos_] == '-')
            ++pos_;
        if (!digit())
            return failed(u"a number without digits"_s);
        if (s_[pos_] == '0') {
            ++pos_;
        } else {
            while (digit())
                ++pos_;
        }
        bool whole = true;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            whole = false;
            ++pos_;
            if (!digit())
                return failed(u"a number without digits after \".\""_s);
            while (digit())
                ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
            whole = false;
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-'))
                ++pos_;
            if (!digit())
                return failed(u"a number without digits in its exponent"_s);
            while (digit())
                ++pos_;
        }
        if (!v)
            return true;
        const QByteArrayView written = s_.sliced(start, pos_ - start);
        v->text = QString::fromLatin1(written.first(std::min(written.size(), KeptLength)));
        if (written.size() > KeptLength)
            v->text += u'…';
        if (whole && written.size() <= 20) {
            bool ok = false;
            v->integer = written.toLongLong(&ok);
            v->integral = ok;
        }
        return true;
    }

    QByteArrayView s_;
    qsizetype pos_;
    int line_;
    QString error_;
    const ReadProgress* progress_ = nullptr;
    qsizetype offset_ = 0;
    qsizetype total_ = 0;
    qsizetype reported_ = 0;
    bool cancelled_ = false;
    std::array<KeySet, MaxDepth + 1> keySets_;
};

// ---- JSON records to the 28 field bytes ----

QString shown(const Value& v)
{
    switch (v.type) {
    case Value::Type::Null: return u"null"_s;
    case Value::Type::Bool: return v.boolean ? u"true"_s : u"false"_s;
    case Value::Type::Number: return v.text;
    case Value::Type::String: return u'"' + v.text + u'"';
    case Value::Type::Array: return u"an array"_s;
    case Value::Type::Object: return u"an object"_s;
    }
    return {};
}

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
    RecordIn(const Value& record, Errors& errors, QString where)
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
    std::optional<int> number(QStringView key, const Value& v, int lo, int hi)
    {
        if (v.type != Value::Type::Number || !v.integral) {
            refuse(u"\"%1\" is %2, not a whole number %3..%4"_s.arg(key, shown(v)).arg(lo).arg(hi));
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
        const Value* v = record_.member(key);
        return v ? number(key, *v, lo, hi) : std::nullopt;
    }
    // true or false; false too when absent.
    bool flag(QStringView key, const Value* v)
    {
        if (!v)
            return false;
        if (v->type != Value::Type::Bool) {
            refuse(u"\"%1\" is %2, not true or false"_s.arg(key, shown(*v)));
            return false;
        }
        return v->boolean;
    }
    bool flag(QStringView key) { return flag(key, record_.member(key)); }
    // A string, or none (refused) when the value is something else.
    std::optional<QString> text(QStringView key, const Value& v)
    {
        if (v.type != Value::Type::String) {
            refuse(u"\"%1\" is %2, not a name in double quotes"_s.arg(key, shown(v)));
            return std::nullopt;
        }
        return v.text;
    }
    std::optional<QString> text(QStringView key)
    {
        const Value* v = record_.member(key);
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
    std::optional<int> quest(QStringView key, const Value& v)
    {
        const std::optional<QString> name = text(key, v);
        if (!name)
            return std::nullopt;
        const int code = codeOfJsonName(GameCodes::quests(), *name);
        if (code < 0)
            refuse(u"\"%1\": unknown quest \"%2\""_s.arg(key, *name));
        return code < 0 ? std::nullopt : std::optional<int>(code);
    }
    std::optional<int> character(QStringView key, const Value& v)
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
    void onlyKeys(const Value& object, QStringView where)
    {
        for (const QString& name : object.otherKeys)
            refuse(u"unknown key \"%1\" in \"%2\""_s.arg(name, where));
        refuseMore(object.otherCount - object.otherKeys.size());
    }

private:
    const Value& record_;
    Errors& errors_;
    QString where_;
    bool failed_ = false;
};

// The fields of one JSON record (its index already read); the engine's defaults where a
// key is absent.
Fields recordFields(RecordIn& in, const Value& record)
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

    Fields f;
    int flags = 0;
    for (const GameCodes::NamedCode& flag : GameCodes::quoteFlags())
        if (in.flag(QString::fromLatin1(flag.jsonName)))
            flags |= flag.code;
    f.setWord(Flags, flags);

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

    int quest = Irrelevant;
    if (const Value* q = record.member(u"quest")) {
        if (q->type != Value::Type::Object) {
            in.refuse(u"\"quest\" is %1, not an object with \"name\" and \"status\""_s.arg(shown(*q)));
        } else {
            in.onlyKeys(*q, u"quest");
            const Value* name = q->member(u"name");
            const Value* status = q->member(u"status");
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
            if (code && base >= 0)
                quest = base + *code;
        }
    }
    f.setByte(Quest, quest);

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
    f.setByte(QuoteNum, in.number(u"quoteNum", 0, 255).value_or(Irrelevant));
    f.setByte(NumQuotes, in.number(u"numQuotes", 0, 255).value_or(Irrelevant));
    for (const auto& [at, key] : {std::pair{int(StartQuest), u"startQuest"}, std::pair{int(EndQuest), u"endQuest"}}) {
        const Value* v = record.member(key);
        f.setByte(at, v ? in.quest(key, *v).value_or(Irrelevant) : Irrelevant);
    }

    int trigger = Irrelevant;
    if (in.flag(u"triggerClosestMerc"))
        trigger = 0;
    if (in.flag(u"triggerSelf"))
        trigger = 1;
    if (const Value* v = record.member(u"triggerNPC")) {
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
    f.setWord(SetFactTrue, in.number(u"setFactTrue", 0, 65535).value_or(NoFact));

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
    f.setWord(GiftItem, gift);
    f.setWord(GoToGridno, in.number(u"goToGridno", 0, 65535).value_or(NoMove));

    int action = 0;
    if (const Value* a = record.member(ActionDataKey)) {
        if (a->type != Value::Type::Object) {
            in.refuse(u"\"actionData\" is %1, not an object"_s.arg(shown(*a)));
        } else {
            in.onlyKeys(*a, u"actionData");
            const Value* face = a->member(u"turnToFace");
            const Value* code = a->member(u"code");
            if ((face != nullptr) == (code != nullptr))
                in.refuse(u"\"actionData\" needs exactly one of \"turnToFace\" and \"code\""_s);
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
        }
    }
    f.setWord(ActionData, action & 0xFFFF);
    return f;
}

QString whereOf(const QString& profile, int entry)
{
    return profile.isEmpty() ? u"entry %1: "_s.arg(entry) : u"profile %1: "_s.arg(profile);
}

} // namespace

QString profileName(int profile)
{
    const char* name = nameIn(GameCodes::profiles(), profile);
    return name ? QString::fromLatin1(name) : QString();
}

int profileOfName(QStringView name)
{
    return codeOfName(GameCodes::profiles(), name);
}

ExportResult exportScripts(const QList<ExportFile>& files, UnusedBytes unused, GameDifference difference)
{
    ExportResult result;
    QByteArray json = "[";
    QList<int> profiles;
    for (qsizetype n = 0; n < files.size(); ++n) {
        const ExportFile& file = files[n];
        const QString where = file.label + u": "_s;
        const QString name = profileName(file.profile);
        if (name.isEmpty()) {
            result.errors << where + u"no character has the number %1"_s.arg(file.profile);
            continue;
        }
        if (const qsizetype before = profiles.indexOf(file.profile); before >= 0) {
            result.errors << where + u"%1 is in the output already, from %2"_s.arg(name, files[before].label);
            continue;
        }
        profiles << file.profile;
        if (file.bytes.size() != npc::FileSize) {
            result.errors << where + u"not %1 bytes"_s.arg(npc::FileSize);
            continue;
        }
        const FileKind kind = kindOfBytes(file.bytes);
        QByteArray records;
        for (int i = 0; i < npc::RecordCount; ++i) {
            Fields f;
            const qsizetype start = fieldStart(kind, i);
            for (int k = 0; k < FieldBytes; ++k)
                f.b[size_t(k)] = std::uint8_t(file.bytes[start + k]);
            const int filler = f.byte(Filler);
            f.setByte(Filler, 0);
            bool empty = true;
            for (const std::uint8_t b : f.b)
                empty = empty && b == 0;
            QByteArrayView tail;
            if (hasTail(kind, i))
                tail = QByteArrayView(file.bytes).sliced(start + FieldBytes, 4);
            if (unused == UnusedBytes::Refuse) {
                const QString record = where + u"Record #%1: "_s.arg(i + 1);
                if (filler != 0)
                    result.errors << record + u"Byte 20: %1 is not zero, and the engine's JSON has no place for it "
                                              u"(--drop-unused leaves it out)"_s.arg(hex2(filler));
                if (tail.size() == 4 && tail != QByteArrayView("\0\0\0\0", 4)) {
                    QStringList shownBytes;
                    for (const char c : tail)
                        shownBytes << hex2(std::uint8_t(c));
                    result.errors << record + u"Bytes 29-32: %1 are not zero, and the engine's JSON has no place "
                                              u"for them (--drop-unused leaves them out)"_s.arg(shownBytes.join(u' '));
                }
            }
            if (empty)
                continue;
            const QByteArray line = recordJson(
                f, i, result.errors, difference == GameDifference::Refuse ? result.errors : result.warnings, where);
            records += records.isEmpty() ? "\n" : ",\n";
            records += "            " + line;
        }
        json += n == 0 ? "\n" : ",\n";
        json += "    {\n        \"profile\": \"" + name.toLatin1() + "\",\n        \"records\": [";
        json += records.isEmpty() ? QByteArray("]") : records + "\n        ]";
        json += "\n    }";
    }
    json += files.isEmpty() ? "]\n" : "\n]\n";
    if (result.ok())
        result.json = json;
    return result;
}

namespace {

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
    Value records;              // "records" as its type, when it is no array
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
    if (!isUtf8(json)) {
        errors.add(u"not UTF-8 text"_s);
        return false;
    }
    Scanner scan(json);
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
        Value root;
        if (!scan.shallow(root, 0) || !scan.end())
            return syntax();
        errors.add(u"line %1: the JSON is %2, not an array of {\"profile\", \"records\"}"_s.arg(root.line).arg(shown(root)));
        return false;
    }
    const bool read = scan.array(0, [&](qsizetype element) {
        const int n = int(element);
        if (scan.peek() != '{') {
            if (errors.full()) {
                errors.addCount(1);
                return scan.pass(1);
            }
            Value v;
            if (!scan.shallow(v, 1))
                return false;
            errors.note([&]() -> QString { return whereOf({}, n) + u"%1, not an object with \"profile\" and \"records\""_s.arg(shown(v)); });
            return true;
        }
        Entry entry;
        entry.n = n;
        Value profile;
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
        if (!hasProfile || profile.type != Value::Type::String) {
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
        errors.add(where + u"\"records\" is %1, not an array"_s.arg(shown(entry.records)));
        return bytes;
    }
    if (!entry.hasRecords)
        return bytes;
    Scanner scan(json, entry.recordsAt, entry.recordsLine);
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
        Value record;
        if (!scan.keptObject(record, 3, RecordMembers, nested))
            return false;
        const QString position = where + u"records[%1] (line %2): "_s.arg(r).arg(record.line);
        if (record.type != Value::Type::Object) {
            errors.note([&]() -> QString { return position + u"%1, not an object"_s.arg(shown(record)); });
            return true;
        }
        const Value* index = record.member(u"index");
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

JsonFile readJsonFile(const QString& path)
{
    JsonFile read;
    RegularFile file(path);
    if (!file.isOpen()) {
        read.error = u"cannot read the file: "_s + file.errorString();
        return read;
    }
    if (file.size() > MaxJsonBytes) {
        read.error = u"more than %1 MiB, not the engine's scripts"_s.arg(MaxJsonBytes / (1024 * 1024));
        return read;
    }
    if (!file.readAt(0, file.size(), read.bytes))
        read.error = u"cannot read the file: "_s + file.errorString();
    return read;
}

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
