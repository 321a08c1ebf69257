#pragma once

#include "document/npc_file.h"

#include <QStringList>

// Two NPC files compared field by field, as lines of tab-separated columns:
// - when the kinds differ, first "Kind", A's kind and B's kind ("Ja2Ub", "Buka");
// - then, in record and field order, one line for each field whose bytes differ: "Record #N",
//   the field's heading, its bytes in A and in B as the byte cells show them, and B's reading;
// - a record that is the short record 50 of a Buka file on either side is compared whole:
//   "Record #50", "28 bytes", the record's bytes on each side and an empty reading.
// No lines: the files are of one kind and equal field for field.
QStringList fileDiffLines(const NpcDocument& a, const NpcDocument& b);
