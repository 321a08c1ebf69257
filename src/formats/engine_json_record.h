#pragma once

#include "document/npc_file.h"
#include "tables/game_codes.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <span>

// The record as the game reads it, 28 field bytes, and the names the engine's JSON gives its
// codes: what the import and the export of the engine's JSON share.

namespace engine_json::detail {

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
inline qsizetype fieldStart(FileKind kind, int i)
{
    return (kind == FileKind::Buka ? 4 : 0) + qsizetype(npc::RecordBytes) * i;
}
inline bool hasTail(FileKind kind, int i)
{
    return !(kind == FileKind::Buka && i == LastRecordIndex);
}

struct Fields {
    std::array<std::uint8_t, FieldBytes> b{};

    int byte(int at) const { return b[size_t(at)]; }
    int word(int at) const { return b[size_t(at)] | (b[size_t(at + 1)] << 8); }
    int signedWord(int at) const { return std::int16_t(std::uint16_t(word(at))); }
    void setByte(int at, int v) { b[size_t(at)] = std::uint8_t(v); }
    // All zero: a record the script does not use.
    bool empty() const
    {
        for (const std::uint8_t v : b)
            if (v != 0)
                return false;
        return true;
    }
    void setWord(int at, int v)
    {
        b[size_t(at)] = std::uint8_t(v & 0xFF);
        b[size_t(at + 1)] = std::uint8_t((v >> 8) & 0xFF);
    }
};

inline const char* nameIn(std::span<const GameCodes::Code> table, int code)
{
    const GameCodes::Code* row = GameCodes::find(table, code);
    return row ? row->engineName : nullptr;
}
inline const char* jsonNameIn(std::span<const GameCodes::NamedCode> table, int code)
{
    const GameCodes::NamedCode* row = GameCodes::find(table, code);
    return row ? row->jsonName : nullptr;
}
inline int codeOfName(std::span<const GameCodes::Code> table, QStringView name)
{
    for (const GameCodes::Code& row : table)
        if (name == QLatin1StringView(row.engineName))
            return row.code;
    return -1;
}
inline int codeOfJsonName(std::span<const GameCodes::NamedCode> table, QStringView name)
{
    for (const GameCodes::NamedCode& row : table)
        if (name == QLatin1StringView(row.jsonName))
            return row.code;
    return -1;
}

inline QString hex2(int v)
{
    return QStringLiteral("%1").arg(v, 2, 16, QChar(u'0')).toUpper();
}

} // namespace engine_json::detail
