#pragma once

#include "tables/table_texts.h"

namespace Position {

// The game's codes that the editor's own tables leave without a text, each in plain words; the
// codes in ascending order, none of them a code of the editor's table for the same field.

// Bytes 27-28: actions (a code that the action table has is not here).
const CodeTable& gameActionTable();
// Byte 12: approaches (a code that the approach table has is not here).
const CodeTable& gameApproachTable();
// Bytes 23-24: the interface codes 65000..65003 that the game takes instead of an item.
const CodeTable& gameGiftTable();
// Facts: the game's named facts at numbers without a row in the fact table.
const CodeTable& gameFactTable();

} // namespace Position
