#include "formats/engine_json.h"

#include "formats/engine_json_record.h"
#include "tables/game_codes.h"

#include <cstdint>
#include <tuple>

// NPC files to the engine's JSON.

using namespace Qt::StringLiterals;

namespace engine_json {

using namespace detail;

namespace {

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

} // namespace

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

} // namespace engine_json
