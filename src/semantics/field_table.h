#pragma once

#include "tables/table_texts.h"

#include <QString>

#include <array>

// The 21 fields of a record, in record order. The grid, the record navigation, the byte
// editor and the command-line tool all walk this one table.

enum class FieldWidth {
    Word,  // two bytes, little-endian: first byte + 256 * second byte
    Byte,  // one byte
    Bytes4 // bytes 29-32, never read as a number
};

struct Field {
    const char16_t* heading; // "Bytes 01-02", "Byte 09", ... "Bytes 29-32"
    int firstCell;           // 1..32
    int cellCount;           // 2, 1 or 4
    FieldWidth width;

    constexpr int lastCell() const { return firstCell + cellCount - 1; }
    QString headingText() const { return QString::fromUtf16(heading); }
};

inline constexpr int FieldCount = 21;

inline constexpr std::array<Field, FieldCount> Fields = {{
    {u"Bytes 01-02", 1, 2, FieldWidth::Word},
    {u"Bytes 03-04", 3, 2, FieldWidth::Word},
    {u"Bytes 05-06", 5, 2, FieldWidth::Word},
    {u"Bytes 07-08", 7, 2, FieldWidth::Word},
    {u"Byte 09", 9, 1, FieldWidth::Byte},
    {u"Byte 10", 10, 1, FieldWidth::Byte},
    {u"Byte 11", 11, 1, FieldWidth::Byte},
    {u"Byte 12", 12, 1, FieldWidth::Byte},
    {u"Byte 13", 13, 1, FieldWidth::Byte},
    {u"Byte 14", 14, 1, FieldWidth::Byte},
    {u"Byte 15", 15, 1, FieldWidth::Byte},
    {u"Byte 16", 16, 1, FieldWidth::Byte},
    {u"Byte 17", 17, 1, FieldWidth::Byte},
    {u"Byte 18", 18, 1, FieldWidth::Byte},
    {u"Byte 19", 19, 1, FieldWidth::Byte},
    {u"Byte 20", 20, 1, FieldWidth::Byte},
    {u"Bytes 21-22", 21, 2, FieldWidth::Word},
    {u"Bytes 23-24", 23, 2, FieldWidth::Word},
    {u"Bytes 25-26", 25, 2, FieldWidth::Word},
    {u"Bytes 27-28", 27, 2, FieldWidth::Word},
    {u"Bytes 29-32", 29, 4, FieldWidth::Bytes4},
}};

// The fields' names, in the order of Fields: the column names of a record in CSV.
inline constexpr std::array<const char16_t*, FieldCount> FieldNames = {
    u"FireMode",     u"RequiredItem", u"TrueTrigger", u"FalseTrigger",  u"QuestReceived", u"FirstDay",
    u"LastDay",      u"ApproachCode", u"Leadership",  u"MessageNumber", u"MessageCount",  u"QuestGiven",
    u"QuestTaken",   u"NextNpc",      u"NextRecord",  u"ZeroByte",      u"SetTrigger",    u"HandedItem",
    u"MoveTarget",   u"ActionCode",   u"Reserved",
};

// Index (0..20) of the field that holds cell 1..32.
constexpr int fieldIndexOfCell(int cell)
{
    for (int i = 0; i < FieldCount; ++i)
        if (cell >= Fields[static_cast<size_t>(i)].firstCell && cell <= Fields[static_cast<size_t>(i)].lastCell())
            return i;
    return -1;
}

// Index of the field with this heading, or -1.
int fieldIndexOfHeading(const QString& heading);

namespace Position {
// A field heading in, the field's help text out: heading, type word, line break, body.
// Any text that is not exactly one of the 21 headings is left unchanged.
void FieldHelpText(QString& text);
QString fieldHelpText(const QString& heading);
// The bodies of the 21 help texts, in the order of Fields.
const TableTexts& fieldHelpBodies();
// The paragraph "В игре: ..." that follows the body: what the game's engine does with the
// field; rows only for the fields that have one.
const TableTexts& fieldHelpInTheGame();
} // namespace Position
