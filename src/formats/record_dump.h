#pragma once

#include "text/json_writer.h"
#include "document/npc_record.h"
#include "text/text_out.h"

#include <QStringView>

// The records of an NPC file as corvane-tool prints them, written straight from the file's
// bytes into UTF-8 output.

// show: "Record #n", then one line per field: heading, TAB, the field's bytes as the cells
// show them ("5E 01"), TAB, its reading. The short record 50 of a Buka file, the game's whole
// 50th record, has the lines of its fields of bytes 01-28 and none for bytes 29-32. Every line
// ends in "\n".
void writeRecordLines(Utf8Text& out, const NpcFileView& file, int record);

// dump: the lines of every record, each record followed by an empty line.
void writeDumpText(Utf8Text& out, const NpcFileView& file);

// dump --json: the file as one JSON object, members in QJsonObject's order:
//   {"file": name, "kind": "Ja2Ub" | "Buka", "records": [record 1 .. record 50]}
//   record: {"bytes": hex digits of the record, "fields": [field ...], "record": n,
//           "rule": the record's rule (record_rule.h), "" for an empty record}; the short
//           record's "bytes" are its 28, its "fields" those of bytes 01-28
//   field:  {"bytes": "5E 01", "heading": "Bytes 03-04", "reading": ..., "value": number | null}
// `value` is the byte or the little-endian word, null for bytes 29-32.
void writeDumpJson(JsonWriter& json, QStringView fileName, const NpcFileView& file);

// script: the rule of every record that is not empty, one line each: "Record #n", TAB, the
// rule.
// `profile`: the character whose script it is (-1 none known), for the engine's own cases.
void writeScriptLines(Utf8Text& out, const NpcFileView& file, int profile = -1);

// The kind's name in the JSON: "Ja2Ub" or "Buka".
TextPair kindId(FileKind kind);
