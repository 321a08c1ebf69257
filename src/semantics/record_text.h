#pragma once

#include "document/npc_file.h"
#include "semantics/field_table.h"

#include <QString>

#include <optional>

// A record's bytes written as the byte cells show them, for texts outside the window.

// The texts of cells firstCell..lastCell (1..32) joined by single spaces: "5E 01", "FF",
// "00 00 00 00".
QString joinedCells(const Cells& cells, int firstCell, int lastCell);

// The field's cells joined so.
QString fieldBytesText(const Field& field, const Cells& cells);

// The field's number: the byte, or the little-endian word (first byte + 256 * second byte);
// none for bytes 29-32, which are never read as a number.
std::optional<int> fieldNumber(const Field& field, const Cells& cells);

// The window shows this for a record that is not complete: the short record 50 of a Buka
// document (isShortRecord).
inline const QString NoRecordText = QStringLiteral("Record no exist");
