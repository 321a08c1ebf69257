#include "formats/engine_json.h"

#include "document/file_access.h"
#include "tables/game_codes.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <utility>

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

// Record i's fields as one JSON object; errors when a value has no form in the JSON.
QByteArray recordJson(const Fields& f, int i, QStringList& errors, const QString& where)
{
    const auto refuse = [&](const QString& heading, const QString& reason) {
        errors << where + u"Record #"_s + QString::number(i + 1) + u": "_s + heading + u": "_s + reason;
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
        if (ui)
            line.name("userInterface", ui->name);
        else if (gift == GiftNone)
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

// ---- JSON text in: a small reader that takes the engine's comments ----

struct Node {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    int line = 0;
    bool boolean = false;
    bool integral = false; // a number written without fraction or exponent, within qint64
    qint64 integer = 0;
    QString text; // a string's value, or a number as written
    QList<Node> elements;
    QList<std::pair<QString, Node>> members;

    const Node* member(QStringView key) const
    {
        for (const auto& [name, value] : members)
            if (name == key)
                return &value;
        return nullptr;
    }
};

class Reader {
public:
    explicit Reader(const QString& text) : s_(text) {}

    std::optional<Node> document()
    {
        if (s_.startsWith(QChar(0xFEFF)))
            ++pos_;
        Node root;
        if (!value(root, 0))
            return std::nullopt;
        if (!skip())
            return std::nullopt;
        if (pos_ < s_.size())
            return fail(u"text after the end of the JSON"_s);
        return root;
    }
    const QString& error() const { return error_; }

private:
    static constexpr int MaxDepth = 32;

    std::nullopt_t fail(const QString& what)
    {
        if (error_.isEmpty())
            error_ = u"line %1: %2"_s.arg(line_).arg(what);
        return std::nullopt;
    }
    bool failed(const QString& what)
    {
        fail(what);
        return false;
    }

    // White space and comments; false for a comment that does not end.
    bool skip()
    {
        while (pos_ < s_.size()) {
            const QChar c = s_[pos_];
            if (c == u'\n') {
                ++line_;
                ++pos_;
            } else if (c == u' ' || c == u'\t' || c == u'\r') {
                ++pos_;
            } else if (c == u'/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == u'/') {
                while (pos_ < s_.size() && s_[pos_] != u'\n')
                    ++pos_;
            } else if (c == u'/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == u'*') {
                const int start = line_;
                pos_ += 2;
                for (;;) {
                    if (pos_ + 1 >= s_.size()) {
                        line_ = start;
                        return failed(u"a /* comment that does not end"_s);
                    }
                    if (s_[pos_] == u'*' && s_[pos_ + 1] == u'/')
                        break;
                    if (s_[pos_] == u'\n')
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

    bool literal(QStringView word)
    {
        if (QStringView(s_).mid(pos_, word.size()) != word)
            return false;
        pos_ += word.size();
        return true;
    }

    bool value(Node& node, int depth)
    {
        if (!skip())
            return false;
        if (pos_ >= s_.size())
            return failed(u"the JSON ends where a value should be"_s);
        node.line = line_;
        const QChar c = s_[pos_];
        if (c == u'{' || c == u'[') {
            if (depth == MaxDepth)
                return failed(u"nested too deeply"_s);
            return c == u'{' ? object(node, depth) : array(node, depth);
        }
        if (c == u'"') {
            node.type = Node::Type::String;
            return string(node.text);
        }
        if (c == u'-' || (c >= u'0' && c <= u'9'))
            return number(node);
        if (literal(u"true")) {
            node.type = Node::Type::Bool;
            node.boolean = true;
            return true;
        }
        if (literal(u"false")) {
            node.type = Node::Type::Bool;
            return true;
        }
        if (literal(u"null"))
            return true;
        return failed(u"\"%1\" where a value should be"_s.arg(c));
    }

    bool object(Node& node, int depth)
    {
        node.type = Node::Type::Object;
        ++pos_;
        if (!skip())
            return false;
        if (pos_ < s_.size() && s_[pos_] == u'}') {
            ++pos_;
            return true;
        }
        for (;;) {
            if (!skip())
                return false;
            if (pos_ >= s_.size() || s_[pos_] != u'"')
                return failed(u"a key in double quotes expected"_s);
            QString key;
            const int keyLine = line_;
            if (!string(key))
                return false;
            if (node.member(key)) {
                line_ = keyLine;
                return failed(u"key \"%1\" given twice in one object"_s.arg(key));
            }
            if (!skip())
                return false;
            if (pos_ >= s_.size() || s_[pos_] != u':')
                return failed(u"\":\" expected after key \"%1\""_s.arg(key));
            ++pos_;
            Node member;
            if (!value(member, depth + 1))
                return false;
            node.members.append({key, std::move(member)});
            if (!skip())
                return false;
            if (pos_ < s_.size() && s_[pos_] == u',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == u'}') {
                ++pos_;
                return true;
            }
            return failed(u"\",\" or \"}\" expected"_s);
        }
    }

    bool array(Node& node, int depth)
    {
        node.type = Node::Type::Array;
        ++pos_;
        if (!skip())
            return false;
        if (pos_ < s_.size() && s_[pos_] == u']') {
            ++pos_;
            return true;
        }
        for (;;) {
            Node element;
            if (!value(element, depth + 1))
                return false;
            node.elements.append(std::move(element));
            if (!skip())
                return false;
            if (pos_ < s_.size() && s_[pos_] == u',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == u']') {
                ++pos_;
                return true;
            }
            return failed(u"\",\" or \"]\" expected"_s);
        }
    }

    // The value of four hexadecimal digits at `at`, or -1.
    int hexDigits(qsizetype at) const
    {
        if (at + 4 > s_.size())
            return -1;
        int v = 0;
        for (qsizetype k = at; k < at + 4; ++k) {
            const char16_t c = s_[k].unicode();
            const int d = c >= u'0' && c <= u'9' ? c - u'0'
                          : c >= u'a' && c <= u'f' ? c - u'a' + 10
                          : c >= u'A' && c <= u'F' ? c - u'A' + 10
                                                   : -1;
            if (d < 0)
                return -1;
            v = 16 * v + d;
        }
        return v;
    }

    bool string(QString& out)
    {
        ++pos_;
        for (;;) {
            if (pos_ >= s_.size())
                return failed(u"a string that does not end"_s);
            const QChar c = s_[pos_++];
            if (c == u'"')
                return true;
            if (c.unicode() < 0x20)
                return failed(u"a control character inside a string"_s);
            if (c != u'\\') {
                out += c;
                continue;
            }
            if (pos_ >= s_.size())
                return failed(u"a string that does not end"_s);
            const QChar e = s_[pos_++];
            switch (e.unicode()) {
            case u'"': out += u'"'; break;
            case u'\\': out += u'\\'; break;
            case u'/': out += u'/'; break;
            case u'b': out += u'\b'; break;
            case u'f': out += u'\f'; break;
            case u'n': out += u'\n'; break;
            case u'r': out += u'\r'; break;
            case u't': out += u'\t'; break;
            case u'u': {
                const int v = hexDigits(pos_);
                if (v < 0)
                    return failed(u"\\u without four hexadecimal digits"_s);
                pos_ += 4;
                out += QChar(char16_t(v));
                break;
            }
            default:
                return failed(u"unknown escape \\%1 in a string"_s.arg(e));
            }
        }
    }

    bool number(Node& node)
    {
        node.type = Node::Type::Number;
        const qsizetype start = pos_;
        const auto digit = [&] { return pos_ < s_.size() && s_[pos_] >= u'0' && s_[pos_] <= u'9'; };
        if (s_[pos_] == u'-')
            ++pos_;
        if (!digit())
            return failed(u"a number without digits"_s);
        if (s_[pos_] == u'0') {
            ++pos_;
        } else {
            while (digit())
                ++pos_;
        }
        bool whole = true;
        if (pos_ < s_.size() && s_[pos_] == u'.') {
            whole = false;
            ++pos_;
            if (!digit())
                return failed(u"a number without digits after \".\""_s);
            while (digit())
                ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == u'e' || s_[pos_] == u'E')) {
            whole = false;
            ++pos_;
            if (pos_ < s_.size() && (s_[pos_] == u'+' || s_[pos_] == u'-'))
                ++pos_;
            if (!digit())
                return failed(u"a number without digits in its exponent"_s);
            while (digit())
                ++pos_;
        }
        node.text = s_.mid(start, pos_ - start);
        if (whole) {
            bool ok = false;
            node.integer = node.text.toLongLong(&ok);
            node.integral = ok;
        }
        return true;
    }

    const QString& s_;
    qsizetype pos_ = 0;
    int line_ = 1;
    QString error_;
};

// The JSON as a tree, or the one line that says why it is not JSON.
std::optional<Node> parse(QByteArrayView json, QString& error)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(json);
    if (decoder.hasError()) {
        error = u"not UTF-8 text"_s;
        return std::nullopt;
    }
    Reader reader(text);
    std::optional<Node> root = reader.document();
    if (!root)
        error = reader.error();
    return root;
}

// ---- JSON records to the 28 field bytes ----

QString shown(const Node& v)
{
    switch (v.type) {
    case Node::Type::Null: return u"null"_s;
    case Node::Type::Bool: return v.boolean ? u"true"_s : u"false"_s;
    case Node::Type::Number: return v.text;
    case Node::Type::String: return u'"' + v.text + u'"';
    case Node::Type::Array: return u"an array"_s;
    case Node::Type::Object: return u"an object"_s;
    }
    return {};
}

// The record's keys in the schema's order.
constexpr std::array<const char16_t*, 27> RecordKeys = {
    u"index", u"alreadySaid", u"eraseOnceSaid", u"sayOncePerConvo", u"requiredAnyItem", u"requiredAnyRifle",
    u"requiredItem", u"requiredGridNo", u"factMustBeTrue", u"factMustBeFalse", u"quest", u"firstDay",
    u"lastDay", u"requiredApproach", u"requiredOpinion", u"quoteNum", u"numQuotes", u"startQuest",
    u"endQuest", u"triggerClosestMerc", u"triggerSelf", u"triggerNPC", u"triggerRecord", u"setFactTrue",
    u"giftItem", u"userInterface", u"goToGridno",
};
constexpr const char16_t* ActionDataKey = u"actionData";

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
    RecordIn(const Node& record, QStringList& errors, QString where)
        : record_(record), errors_(errors), where_(std::move(where))
    {
    }

    bool failed() const { return failed_; }

    void refuse(const QString& reason)
    {
        errors_ << where_ + reason;
        failed_ = true;
    }

    bool has(QStringView key) const { return record_.member(key) != nullptr; }

    // A whole number lo..hi, or none (refused) when it is something else.
    std::optional<int> number(QStringView key, const Node& v, int lo, int hi)
    {
        if (v.type != Node::Type::Number || !v.integral) {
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
        const Node* v = record_.member(key);
        return v ? number(key, *v, lo, hi) : std::nullopt;
    }
    // true or false; false too when absent.
    bool flag(QStringView key, const Node* v)
    {
        if (!v)
            return false;
        if (v->type != Node::Type::Bool) {
            refuse(u"\"%1\" is %2, not true or false"_s.arg(key, shown(*v)));
            return false;
        }
        return v->boolean;
    }
    bool flag(QStringView key) { return flag(key, record_.member(key)); }
    // A string, or none (refused) when the value is something else.
    std::optional<QString> text(QStringView key, const Node& v)
    {
        if (v.type != Node::Type::String) {
            refuse(u"\"%1\" is %2, not a name in double quotes"_s.arg(key, shown(v)));
            return std::nullopt;
        }
        return v.text;
    }
    std::optional<QString> text(QStringView key)
    {
        const Node* v = record_.member(key);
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
    std::optional<int> quest(QStringView key, const Node& v)
    {
        const std::optional<QString> name = text(key, v);
        if (!name)
            return std::nullopt;
        const int code = codeOfJsonName(GameCodes::quests(), *name);
        if (code < 0)
            refuse(u"\"%1\": unknown quest \"%2\""_s.arg(key, *name));
        return code < 0 ? std::nullopt : std::optional<int>(code);
    }
    std::optional<int> character(QStringView key, const Node& v)
    {
        const std::optional<QString> name = text(key, v);
        if (!name)
            return std::nullopt;
        const int code = profileOfName(*name);
        if (code < 0)
            refuse(u"\"%1\": unknown character \"%2\""_s.arg(key, *name));
        return code < 0 ? std::nullopt : std::optional<int>(code);
    }
    // Only these keys in an object inside the record.
    void onlyKeys(const Node& object, QStringView where, std::initializer_list<QStringView> keys)
    {
        for (const auto& [name, value] : object.members) {
            bool known = false;
            for (QStringView key : keys)
                known = known || name == key;
            if (!known)
                refuse(u"unknown key \"%1\" in \"%2\""_s.arg(name, where));
        }
    }

private:
    const Node& record_;
    QStringList& errors_;
    QString where_;
    bool failed_ = false;
};

// The fields of one JSON record (its index already read); the engine's defaults where a
// key is absent.
Fields recordFields(RecordIn& in, const Node& record)
{
    for (const auto& [name, value] : record.members) {
        bool known = name == QStringView(ActionDataKey);
        for (const char16_t* key : RecordKeys)
            known = known || name == QStringView(key);
        if (!known)
            in.refuse(u"unknown key \"%1\""_s.arg(name));
    }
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
    if (const Node* q = record.member(u"quest")) {
        if (q->type != Node::Type::Object) {
            in.refuse(u"\"quest\" is %1, not an object with \"name\" and \"status\""_s.arg(shown(*q)));
        } else {
            in.onlyKeys(*q, u"quest", {u"name", u"status"});
            const Node* name = q->member(u"name");
            const Node* status = q->member(u"status");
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
        const Node* v = record.member(key);
        f.setByte(at, v ? in.quest(key, *v).value_or(Irrelevant) : Irrelevant);
    }

    int trigger = Irrelevant;
    if (in.flag(u"triggerClosestMerc"))
        trigger = 0;
    if (in.flag(u"triggerSelf"))
        trigger = 1;
    if (const Node* v = record.member(u"triggerNPC")) {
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
    if (const Node* a = record.member(ActionDataKey)) {
        if (a->type != Node::Type::Object) {
            in.refuse(u"\"actionData\" is %1, not an object"_s.arg(shown(*a)));
        } else {
            in.onlyKeys(*a, u"actionData", {u"turnToFace", u"code", u"doFirst"});
            const Node* face = a->member(u"turnToFace");
            const Node* code = a->member(u"code");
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

ExportResult exportScripts(const QList<ExportFile>& files, UnusedBytes unused)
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
            const QByteArray line = recordJson(f, i, result.errors, where);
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

// The entries of the JSON that are to be read, each with its profile number; refusals
// noted in `errors`.
struct Entry {
    const Node* node;
    QString name;
    int profile;
};

std::optional<Node> entriesOf(QByteArrayView json, QStringList& errors)
{
    QString error;
    std::optional<Node> root = parse(json, error);
    if (!root) {
        errors << error;
        return std::nullopt;
    }
    if (root->type != Node::Type::Array) {
        errors << u"line %1: the JSON is %2, not an array of {\"profile\", \"records\"}"_s.arg(root->line).arg(shown(*root));
        return std::nullopt;
    }
    return root;
}

// The profile's name of an entry, checked; empty (with the refusal noted) when it has none.
QString entryProfile(const Node& entry, int n, QStringList& errors)
{
    if (entry.type != Node::Type::Object) {
        errors << whereOf({}, n) + u"%1, not an object with \"profile\" and \"records\""_s.arg(shown(entry));
        return {};
    }
    const Node* profile = entry.member(u"profile");
    if (!profile || profile->type != Node::Type::String) {
        errors << whereOf({}, n) + u"\"profile\" must be a character's internal name"_s;
        return {};
    }
    if (profileOfName(profile->text) < 0) {
        errors << whereOf({}, n) + u"unknown character \"%1\""_s.arg(profile->text);
        return {};
    }
    return profile->text;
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

ProfileList profilesIn(QByteArrayView json)
{
    ProfileList list;
    const std::optional<Node> root = entriesOf(json, list.errors);
    if (!root)
        return list;
    for (qsizetype n = 0; n < root->elements.size(); ++n) {
        const QString name = entryProfile(root->elements[n], int(n), list.errors);
        if (!name.isEmpty() && !list.names.contains(name))
            list.names << name;
    }
    return list;
}

ImportResult importScripts(QByteArrayView json, FileKind kind, const QStringList& only)
{
    ImportResult result;
    QStringList& errors = result.errors;
    const std::optional<Node> root = entriesOf(json, errors);
    if (!root)
        return result;

    QList<Entry> entries;
    QStringList seen;
    for (qsizetype n = 0; n < root->elements.size(); ++n) {
        const Node& entry = root->elements[n];
        const QString name = entryProfile(entry, int(n), errors);
        if (name.isEmpty())
            continue;
        if (!only.isEmpty() && !only.contains(name))
            continue;
        if (seen.contains(name)) {
            errors << whereOf(name, int(n)) + u"given twice"_s;
            continue;
        }
        seen << name;
        entries.append({&entry, name, profileOfName(name)});
    }
    for (const QString& name : only)
        if (!seen.contains(name))
            errors << (profileOfName(name) < 0 ? u"--profile %1: no character has this internal name"_s.arg(name)
                                               : u"profile %1: not in the JSON"_s.arg(name));

    for (const Entry& entry : entries) {
        const QString where = whereOf(entry.name, 0);
        QByteArray bytes(npc::FileSize, '\0');
        if (kind == FileKind::Buka)
            bytes.replace(0, 4, QByteArray("\x39\x00\x35\x00", 4));
        for (const auto& [key, value] : entry.node->members) {
            if (key == u"meanwhileIndex"_s)
                errors << where + u"a meanwhile scene's script (\"meanwhileIndex\") is no NNN.npc file"_s;
            else if (key != u"profile"_s && key != u"records"_s)
                errors << where + u"unknown key \"%1\""_s.arg(key);
        }
        const Node* records = entry.node->member(u"records");
        if (records && records->type != Node::Type::Array) {
            errors << where + u"\"records\" is %1, not an array"_s.arg(shown(*records));
            continue;
        }
        std::array<bool, npc::RecordCount> given{};
        for (qsizetype r = 0; records && r < records->elements.size(); ++r) {
            const Node& record = records->elements[r];
            const QString position = where + u"records[%1] (line %2): "_s.arg(r).arg(record.line);
            if (record.type != Node::Type::Object) {
                errors << position + u"%1, not an object"_s.arg(shown(record));
                continue;
            }
            const Node* index = record.member(u"index");
            if (!index) {
                errors << position + u"no \"index\""_s;
                continue;
            }
            RecordIn first(record, errors, position);
            const std::optional<int> i = first.number(u"index", *index, 0, LastRecordIndex);
            if (!i)
                continue;
            RecordIn in(record, errors, where + u"record %1: "_s.arg(*i));
            if (given[size_t(*i)]) {
                in.refuse(u"index %1 given twice"_s.arg(*i));
                continue;
            }
            given[size_t(*i)] = true;
            const Fields f = recordFields(in, record);
            if (in.failed())
                continue;
            bytes.replace(fieldStart(kind, *i), FieldBytes,
                          QByteArray(reinterpret_cast<const char*>(f.b.data()), FieldBytes));
        }
        result.scripts.append({entry.profile, entry.name, bytes});
    }
    if (!errors.isEmpty())
        result.scripts.clear();
    return result;
}

} // namespace engine_json
