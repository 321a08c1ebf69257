#pragma once

#include "document/npc_file.h"
#include "document/npc_record.h"

#include <QList>

// Values of a record that the game cannot use, or that keep the record from ever firing.
// Approach and action codes are not judged: the game knows many more codes than the
// built-in tables name.
//
// The rules, by field:
// - bytes 1-2 other than 00 00, 02 00 and 04 00;
// - a trigger word (bytes 5-6, 7-8, 21-22) from 500 to 65534: the game has facts 0..499,
//   FF FF is "none";
// - byte 9 from 30 to 254, except 100..129 and 200..229, which the game reads as
//   "quest q not started" (100 + q) and "quest q done" (200 + q);
// - bytes 16 and 17 from 30 to 254: quests are 0..29, FF is "none";
// - byte 10 FF or byte 11 00: the record never fires;
// - byte 13 from 101 to 254;
// - byte 15 not 01 while byte 14 is FF, or 00 while byte 14 is not FF;
// - byte 18 from 170 to 254, byte 19 from 50 to 254, byte 20 not 00;
// - bytes 29-32 not all 00, in a Ja2Ub file only: in a Buka file these four bytes hold the
//   first four bytes of the next record.
//
// cells: the record as NpcDocument::cellsOfRecord gives it; the short record 50 of a Buka
// file is judged on its 28 bytes. A record whose bytes are all 00 is empty and has no finding.
// Returns the indices (0..20, field-table order) of the fields with a finding.
QList<int> unusableFields(const Cells& cells, FileKind kind);
QList<int> unusableFields(const NpcRecord& record, FileKind kind);
