#pragma once

#include "document/npc_file.h"
#include "document/npc_record.h"
#include "text/json_writer.h"
#include "text/text_out.h"

#include <QString>

// A record read as one rule: the conditions under which the game fires it, then what the
// game does, in the order it does it (turn to face, speech, the "said" mark, taking the item
// handed over, setting the fact, ending and starting quests, giving an item or an interface
// code, the action, the move, and the next record that fires). Only the parts the record
// uses are named; each code comes with its name from the tables, as the short values give
// it ("fact 24 <…>"). In the language in use, one line, ending in a full stop:
//
//   On approach 1 <Player talks friendly>, if fact 24 <…> is true and quest 1 <…> is not
//   started: says phrases 18–19, sets fact 27 <…>, gives item 68 <…>, then Record #4 of
//   character 58 <…> fires.
//
// An empty record (all its bytes 00) has no rule: the empty text. The short record 50 of a
// Buka file is read from its 28 bytes; bytes 29-32 play no part in a rule.
QString recordRule(const NpcRecord& record);
// The same from the window's 32 cell texts (two hexadecimal digits each; empty past the end
// of a short record).
QString recordRule(const Cells& cells);

// The same rule appended to an output, without a string of its own; nothing for an empty
// record.
void writeRecordRule(Utf8Text& out, const NpcRecord& record);
void writeRecordRule(JsonText& out, const NpcRecord& record);

// The rule of record `index` (0..49) of character `profile`'s script: the rule, then what the
// engine hard-codes for that character around this record (tables/engine_cases.h), each as
// " In the game: CONDITION: EFFECT (FUNCTION)."; the rule alone for a character of none.
QString recordRule(const NpcRecord& record, int profile, int index);
void writeRecordRule(Utf8Text& out, const NpcRecord& record, int profile, int index);
// The engine's cases alone, as the rule above ends in them; empty when there are none.
QString characterCasesNote(const NpcRecord& record, int profile, int index);

// A code as a rule names it, "58 <Ира>", in the language in use: the code of the field whose
// first byte is `firstCell` (3 items, 5 facts, 12 approaches, 16 quests, 18 characters, 27
// actions, …); the number alone when the tables have no name for it.
QString ruleCodeName(int firstCell, int value);
