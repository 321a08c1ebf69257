/*
 * Turns the bytes of NPC files into one JSON text for the engine. exportScripts() checks a file,
 * copies the fields of its records, and then has RecordOut write each record that is not empty,
 * one group of keys after another. Refusals are collected over all the files instead of stopping
 * at the first, so writing goes on after one and the text may then be incomplete. That text
 * reaches the caller only when the error list is still empty at the end.
 */
#include "formats/engine_json.h"

#include "formats/engine_json_record.h"
#include "text/json_writer.h"
#include "text/text_out.h"
#include "tables/game_codes.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <tuple>

// NPC files to the engine's JSON.

using namespace Qt::StringLiterals;

namespace engine_json {

using namespace detail;

namespace {

// The last fact that ExtractNPCQuoteInfoArrayFromFile keeps in bytes 05-08 of an .npc file.
constexpr int LastLoadedFact = 368;

// Record i's fields as one JSON object on one line, group of keys by group; errors when a
// value has no form in the JSON, and a line in `differences` for each value the game runs
// otherwise from the JSON than from the file.
class RecordOut {
public:
    // The object keeps references to everything but the index, the label in `where` included, so
    // it must not outlive the call that made it. The two lists may be one and the same.
    RecordOut(JsonWriter& line, const Fields& f, int i, QStringList& errors, QStringList& differences,
              const QString& where)
        : line_(line), f_(f), i_(i), errors_(errors), differences_(differences), where_(where)
    {
    }

    // The order of these calls is the order of the keys in the output. The index is written for
    // every record, also when it is 0, while the other keys appear only for values that are not
    // the default.
    void write()
    {
        line_.beginLineObject();
        number("index", i_);
        writeFlags();
        writeConditions();
        writeSpeech();
        writeQuestChanges();
        writeHandOver();
        writeEffects();
        line_.endObject();
    }

private:
    void refuse(const QString& heading, const QString& reason)
    {
        // Messages count records from 1 and the JSON's "index" counts from 0: index 3 is Record
        // #4.
        errors_ << where_ + u"Record #"_s + QString::number(i_ + 1) + u": "_s + heading + u": "_s + reason;
    }
    void differs(const QString& heading, const QString& reason)
    {
        differences_ << where_ + u"Record #"_s + QString::number(i_ + 1) + u": "_s + heading + u": "_s + reason;
    }
    void number(std::string_view key, int value)
    {
        line_.key(key);
        // The cast makes a negative value a huge one, so callers pass the magnitude and give the
        // sign by other means, such as a key of its own.
        line_.number(unsigned(value));
    }
    void yes(std::string_view key)
    {
        line_.key(key);
        line_.boolean(true);
    }
    void named(std::string_view key, std::string_view value)
    {
        line_.key(key);
        line_.string(value);
    }

    // Bytes 01-02: the quote's flags.
    void writeFlags()
    {
        const int flags = f_.word(Flags);
        int known = 0;
        // The loop also gathers all the bits that have a name, and what lies outside them is
        // refused. If the table held only 1 and 2, flags 5 would write the key of bit 1 and refuse
        // 0x0004.
        for (const GameCodes::NamedCode& flag : GameCodes::quoteFlags()) {
            known |= flag.code;
            if (flags & flag.code)
                yes(flag.jsonName);
        }
        if (flags & ~known)
            refuse(u"Bytes 01-02"_s, u"flag bits 0x%1 are none of the engine's"_s.arg(flags & ~known, 4, 16, QChar(u'0')));
    }

    // Bytes 03-13: what must hold for the record to fire.
    void writeConditions()
    {
        // One signed word holds two kinds of condition: a positive value is an item and a negative
        // one a grid number, so -1234 becomes "requiredGridNo": 1234. The two special values are
        // tested first, or they would be taken for one of these. Zero sets no condition and writes
        // nothing.
        const int required = f_.signedWord(RequiredItem);
        if (required == AnyItem) {
            yes("requiredAnyItem");
        } else if (required == AnyRifle) {
            yes("requiredAnyRifle");
        } else if (required > 0) {
            if (const char* name = nameIn(GameCodes::items(), required))
                named("requiredItem", name);
            else
                refuse(u"Bytes 03-04"_s, u"item %1 has no internal name"_s.arg(required));
        } else if (required < 0) {
            number("requiredGridNo", -required);
        }

        if (f_.word(FactMustBeTrue) != NoFact)
            number("factMustBeTrue", f_.word(FactMustBeTrue));
        if (f_.word(FactMustBeFalse) != NoFact)
            number("factMustBeFalse", f_.word(FactMustBeFalse));
        // Such a fact has been written above all the same; this only adds the line about the
        // difference. NoFact is skipped because it stands for no condition.
        for (const auto& [at, heading, test] : {std::tuple{int(FactMustBeTrue), u"Bytes 05-06"_s, u"true"_s},
                                                std::tuple{int(FactMustBeFalse), u"Bytes 07-08"_s, u"false"_s}}) {
            if (const int fact = f_.word(at); fact > LastLoadedFact && fact != NoFact)
                differs(heading, u"fact %1 is above 368: from this JSON the game tests that it is %2, from the .npc "
                                 u"file it drops the condition when it loads the file"_s.arg(fact).arg(test));
        }

        if (const int quest = f_.byte(Quest); quest != Irrelevant) {
            // The byte packs a status and a quest number, and the larger base is tested first
            // because its values lie above the smaller one too. So 5 is quest 5 in progress, 105
            // is quest 5 not started and 205 is quest 5 done. A byte of 150 leaves 50, which is
            // above 29 and is refused as no valid form.
            const int base = quest >= QuestDone ? QuestDone : quest >= QuestNotStarted ? QuestNotStarted : 0;
            const char* status = base == QuestDone ? "DONE" : base == QuestNotStarted ? "NOTSTARTED" : "INPROGRESS";
            const char* name = quest - base <= LastQuestState ? jsonNameIn(GameCodes::quests(), quest - base) : nullptr;
            if (name) {
                line_.key("quest");
                line_.beginLineObject();
                line_.key("name");
                line_.string(std::string_view(name));
                line_.key("status");
                line_.string(std::string_view(status));
                line_.endObject();
            } else if (quest - base <= LastQuestState) {
                refuse(u"Byte 09"_s, u"quest %1 has no internal name"_s.arg(quest - base));
            } else {
                refuse(u"Byte 09"_s, u"%1 is none of q, 100 + q, 200 + q (q 0..29) or 255"_s.arg(quest));
            }
        }

        // The two days have different defaults: 0 for the first and Irrelevant for the last.
        // Testing both against the same value would drop or add a limit.
        if (f_.byte(FirstDay) != 0)
            number("firstDay", f_.byte(FirstDay));
        if (f_.byte(LastDay) != Irrelevant)
            number("lastDay", f_.byte(LastDay));
        if (const int approach = f_.byte(Approach); approach != 0) {
            if (const char* name = jsonNameIn(GameCodes::approaches(), approach))
                named("requiredApproach", name);
            else
                refuse(u"Byte 12"_s, u"approach %1 has no name in the engine's JSON"_s.arg(approach));
        }
        if (f_.byte(Opinion) != 0)
            number("requiredOpinion", f_.byte(Opinion));
    }

    // Bytes 14-15: what the record says.
    void writeSpeech()
    {
        if (f_.byte(QuoteNum) != Irrelevant)
            number("quoteNum", f_.byte(QuoteNum));
        if (f_.byte(NumQuotes) != Irrelevant)
            number("numQuotes", f_.byte(NumQuotes));
    }

    // Bytes 16-17: the quests it starts and ends.
    void writeQuestChanges()
    {
        for (const auto& [at, key, heading] : {std::tuple{int(StartQuest), "startQuest", u"Byte 16"_s},
                                               std::tuple{int(EndQuest), "endQuest", u"Byte 17"_s}}) {
            // Here the byte is the plain quest number without a status added, so nothing is taken
            // off before the name is looked up.
            const int quest = f_.byte(at);
            if (quest == Irrelevant)
                continue;
            if (const char* name = jsonNameIn(GameCodes::quests(), quest))
                named(key, name);
            else
                refuse(heading, u"quest %1 has no internal name"_s.arg(quest));
        }
    }

    // Bytes 18-19: the hand-over to another record.
    void writeHandOver()
    {
        // 0 and 1 have keys of their own and are tested before the name table, so the characters
        // with these numbers are never written as "triggerNPC".
        const int trigger = f_.byte(TriggerNpc);
        if (trigger == 0) {
            yes("triggerClosestMerc");
        } else if (trigger == 1) {
            yes("triggerSelf");
        } else if (trigger != Irrelevant) {
            if (const char* name = nameIn(GameCodes::profiles(), trigger))
                named("triggerNPC", name);
            else
                refuse(u"Byte 18"_s, u"character %1 has no internal name"_s.arg(trigger));
        }
        // A trigger needs its record in the JSON, even when that is the default 255.
        if (f_.byte(TriggerRecord) != Irrelevant || trigger != Irrelevant)
            number("triggerRecord", f_.byte(TriggerRecord));
    }

    // Bytes 21-28: what the record does.
    void writeEffects()
    {
        if (f_.word(SetFactTrue) != NoFact)
            number("setFactTrue", f_.word(SetFactTrue));

        // The word is read unsigned because it also holds interface codes such as 65002, which
        // would be negative as a signed word. Interface codes are looked for before items, since
        // both share this field.
        if (const int gift = f_.word(GiftItem); gift != 0) {
            const InterfaceCode* ui = nullptr;
            for (const InterfaceCode& code : InterfaceCodes)
                if (code.code == gift)
                    ui = &code;
            if (ui) {
                named("userInterface", ui->name);
                // The name is written in any case; codes above 65001 also get a line, as the
                // engine's JSON reader turns them into 0.
                if (gift > 65001)
                    differs(u"Bytes 23-24"_s, u"%1: the engine's JSON reader knows only TURN_UI_OFF and TURN_UI_ON and "
                                              u"reads it as 0: from this JSON the record does nothing to the interface, "
                                              u"from the .npc file it switches it %2 (special mode)"_s
                                                  .arg(QString::fromLatin1(ui->name), gift == 65002 ? u"off"_s : u"on"_s));
            } else if (gift == GiftNone)
                named("giftItem", "65535");
            else if (const char* name = nameIn(GameCodes::items(), gift))
                named("giftItem", name);
            else
                refuse(u"Bytes 23-24"_s, u"item %1 has no internal name"_s.arg(gift));
        }

        if (f_.word(GoToGridno) != NoMove)
            number("goToGridno", f_.word(GoToGridno));

        // The sign is a flag of its own: -12 is written as code 12 with "doFirst" true. The
        // magnitude is taken first, so the tests below treat both signs alike.
        if (const int action = f_.signedWord(ActionData); action != 0) {
            const int code = action < 0 ? -action : action;
            line_.key("actionData");
            line_.beginLineObject();
            // Both ends of the range are excluded, and the distance from TurnToFace is the
            // character's number: TurnToFace + 57 names character 57.
            if (code > TurnToFace && code < LastTurnToFace) {
                if (const char* name = nameIn(GameCodes::profiles(), code - TurnToFace))
                    named("turnToFace", name);
                else
                    refuse(u"Bytes 27-28"_s, u"character %1 has no internal name"_s.arg(code - TurnToFace));
            } else if (code > 32767) {
                refuse(u"Bytes 27-28"_s, u"%1 has no form in the engine's JSON"_s.arg(action));
            } else {
                number("code", code);
            }
            if (action < 0)
                yes("doFirst");
            // The object is closed after a refusal too, so that the writer's nesting stays
            // balanced for the records that follow.
            line_.endObject();
        }
    }

    JsonWriter& line_;
    const Fields& f_;
    int i_;
    QStringList& errors_;
    QStringList& differences_;
    const QString& where_;
};

void writeRecord(JsonWriter& line, const Fields& f, int i, QStringList& errors, QStringList& differences,
                 const QString& where)
{
    RecordOut(line, f, i, errors, differences, where).write();
}

} // namespace

ExportResult exportScripts(const QList<ExportFile>& files, UnusedBytes unused, GameDifference difference)
{
    ExportResult result;
    Utf8Text out;
    JsonWriter json(out);
    // An array without entries has a writer call of its own, so the closing call at the end must
    // depend on the same condition.
    if (files.isEmpty())
        json.emptyArray();
    else
        json.beginArray();
    QList<int> profiles;
    for (const ExportFile& file : files) {
        const QString where = file.label + u": "_s;
        const QString name = profileName(file.profile);
        // A file that fails one of these checks is left before its object is begun, so it leaves
        // nothing half open in the JSON.
        if (name.isEmpty()) {
            result.errors << where + u"no character has the number %1"_s.arg(file.profile);
            continue;
        }
        if (const qsizetype before = profiles.indexOf(file.profile); before >= 0) {
            result.errors << where + u"%1 is in the output already, from %2"_s.arg(name, files[before].label);
            continue;
        }
        profiles << file.profile;
        // The copy loop below reads at fixed offsets without checks of its own, so the size must
        // be right before it runs.
        if (file.bytes.size() != npc::FileSize) {
            result.errors << where + u"not %1 bytes"_s.arg(npc::FileSize);
            continue;
        }
        const FileKind kind = kindOfBytes(file.bytes);
        // The record's fields as the JSON holds them: byte 20 has no place in it.
        std::array<Fields, npc::RecordCount> fields;
        std::array<int, npc::RecordCount> fillers{};
        bool anyRecord = false;
        // All records are read before anything of the file is written, because the writer has to
        // know whether "records" is empty when it reaches that key.
        for (int i = 0; i < npc::RecordCount; ++i) {
            Fields& f = fields[size_t(i)];
            const qsizetype start = fieldStart(kind, i);
            for (int k = 0; k < FieldBytes; ++k)
                f.b[size_t(k)] = std::uint8_t(file.bytes[start + k]);
            // Byte 20 is set aside and then cleared, so that it does not count in empty(). A
            // record with nothing but that byte set is left out of the JSON; the saved value is
            // still there for the refusal below.
            fillers[size_t(i)] = f.byte(Filler);
            f.setByte(Filler, 0);
            anyRecord = anyRecord || !f.empty();
        }

        json.beginObject();
        json.key("profile");
        json.string(QStringView(name));
        json.key("records");
        if (anyRecord)
            json.beginArray();
        else
            json.emptyArray();
        // This runs over the empty records as well, since they too may hold unused bytes that must
        // be refused.
        for (int i = 0; i < npc::RecordCount; ++i) {
            const Fields& f = fields[size_t(i)];
            const qsizetype start = fieldStart(kind, i);
            // The view stays empty for a record without a tail, and the size test below then
            // passes over it.
            QByteArrayView tail;
            if (hasTail(kind, i))
                tail = QByteArrayView(file.bytes).sliced(start + FieldBytes, 4);
            if (unused == UnusedBytes::Refuse) {
                const QString record = where + u"Record #%1: "_s.arg(i + 1);
                if (const int filler = fillers[size_t(i)]; filler != 0)
                    result.errors << record + u"Byte 20: %1 is not zero, and the engine's JSON has no place for it "
                                              u"(--drop-unused leaves it out)"_s.arg(hex2(filler));
                // The length is given because a view made from the literal alone would end at its
                // first zero byte.
                if (tail.size() == 4 && tail != QByteArrayView("\0\0\0\0", 4)) {
                    QStringList shownBytes;
                    for (const char c : tail)
                        shownBytes << hex2(std::uint8_t(c));
                    result.errors << record + u"Bytes 29-32: %1 are not zero, and the engine's JSON has no place "
                                              u"for them (--drop-unused leaves them out)"_s.arg(shownBytes.join(u' '));
                }
            }
            // With GameDifference::Refuse both parameters are the error list, so a difference
            // alone is enough to withhold the JSON.
            if (!f.empty())
                writeRecord(json, f, i, result.errors,
                            difference == GameDifference::Refuse ? result.errors : result.warnings, where);
        }
        if (anyRecord)
            json.endArray();
        json.endObject();
    }
    if (!files.isEmpty())
        json.endArray();
    // Without this test a caller could receive text in which refused values are missing. On
    // failure the JSON stays empty and the errors say why.
    if (result.ok())
        result.json = out.take();
    return result;
}

} // namespace engine_json
