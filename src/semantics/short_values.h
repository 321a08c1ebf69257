#pragma once

#include "document/npc_file.h"

#include <QString>

// The short decoded value of a field, for places that show many fields at once (the records
// table, a folder of files) where the one-line readings would not fit: the number, followed
// by the name that a built-in table gives it, or a word for the special values of the field
// table:
// - "нет" ("none"): nothing tested, given, set, handed, said or moved; control passes nowhere
//   (an item word 00 00, a trigger word FF FF, the FF of bytes 9, 14, 16, 17, 18, 19, a move
//   target FF FF);
// - "никогда" ("never"): the record never fires (byte 10 FF, byte 11 00);
// - "любой" ("any"): no limit (byte 10 00, byte 11 FF, byte 13 00).
// A table without the code, a number beyond a table and the fields without special values
// give the number alone ("7", "65535"); bytes 29-32, never read as a number, give "".
// Examples: "350 Имячко", "нет", "0 (Record #1)", "65528 НПЦ перемещается".
//
// The value is the field's alone: unlike the readings, an all-zero record is not singled out
// (a caller that shows empty records differently decides so itself). cells: the record's 32
// cell texts; the field's own cells must hold two hexadecimal digits each.
QString shortFieldValue(int fieldIndex, const Cells& cells);
