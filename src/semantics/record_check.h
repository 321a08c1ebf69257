#pragma once

#include "document/npc_file.h"
#include "document/npc_record.h"

#include <QList>

// Values of a record that the game cannot use, or that keep the record from ever firing.
// Approach and action codes are not judged: the game knows many more codes than the
// built-in tables name.
//
// The rules, by field, as the game's engine runs them:
// - bytes 1-2 with a bit beyond 0001, 0002 and 0004, or 0001 without 0004 (never cleared);
// - bytes 3-4: 1000 or 1001 on an approach other than 6 (they match only an item handed over);
//   on approach 6 no item, a grid number, or an item the game matches under another code (a
//   rifle as 1001, wine as alcohol: GameCodes::givenItemMatchedAs);
// - a condition fact (bytes 5-6, 7-8) from 369 to 65534: the game drops it when it loads the
//   file; a set fact (bytes 21-22) from 500 to 65534: the game has facts 0..499, FF FF is "none";
// - byte 9: q % 100 from 30 on (the game stops with an error), 100 and 200 (they read quest 100);
// - bytes 16 and 17 from 30 to 254: quests are 0..29, FF is "none";
// - byte 10 FF or byte 11 00: the record never fires;
// - byte 13 from 101 to 254 where the game works the desire to talk out; any but FF when the
//   NPC starts the talk (approach 7); 1 to 254 where the desire stays 0; nothing on a hand-over;
// - byte 15 00 while byte 14 is not FF (byte 15 is not read when byte 14 is FF);
// - byte 18 from 170 to 254; byte 19 from 50 to 254 unless byte 18 is 00 (then it is the
//   merc's own phrase); byte 20 not 00;
// - bytes 29-32 not all 00, in a Ja2Ub file only: in a Buka file these four bytes hold the
//   first four bytes of the next record.
//
// cells: the record as NpcDocument::cellsOfRecord gives it; the short record 50 of a Buka
// file is judged on its 28 bytes. A record whose bytes are all 00 is empty and has no finding.
// Returns the indices (0..20, field-table order) of the fields with a finding.
QList<int> unusableFields(const Cells& cells, FileKind kind);
QList<int> unusableFields(const NpcRecord& record, FileKind kind);
