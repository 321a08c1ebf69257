#pragma once

#include "document/npc_file.h"
#include "platform/platform.h"

#include <QList>
#include <QMap>
#include <QString>

class Corvane;

// Whole records as units in the records table: copied as rows of the tool's CSV dump, pasted
// back over records, duplicated, cleared and moved. Each change is one step of the document's
// history, and the main window shows the record it changed.

// The records (1..50, any order; each once, in record order) as CSV text: the header line of
// `corvane-tool dump --csv`, then each record's row as the dump writes it; LF line ends.
QString recordRowsCsv(const NpcDocument& document, QList<int> records);

// The character whose script file the document is: NNN of a file named NNN.npc (0..255);
// -1 for any other name.
int ownCharacterOf(const QString& fileName);

// Whether bytes 18-19 of `cells` hand over to a record of this same character's file: byte 18
// is 01 (the character itself) or the file's own character `ownCharacter`; the record it
// names (1..50, from byte 19 counted from 0), or 0 when it names none of this file.
int ownHandOverOf(const Cells& cells, int ownCharacter);

// The document's text with every hand-over to this file's records rewritten as `moved` says
// (old record -> new record, 1..50); the other bytes as they are.
QString withHandOversMoved(const NpcDocument& document, int ownCharacter, const QMap<int, int>& moved);

// The commands. Each returns "" when done (or when nothing was there to do), otherwise the
// reason it did nothing, in the language in use.

// Pastes CSV rows (a header line optional) over the records from `first` on, in order; the
// rows are read as `corvane-tool build` reads a dump. A row that came from another record
// moves it: when hand-overs in the file point at those records, the user is asked (Yes/No,
// No keeping the bytes) whether they follow.
QString pasteRecordRows(Corvane& corvane, Platform& platform, int first, const QString& csv);
// Copies the record into the next empty record after it.
QString duplicateRecord(Corvane& corvane, int record);
// Sets every byte of the records to 00, as one step.
QString clearRecords(Corvane& corvane, const QList<int>& records);
// Cut: the records' rows as recordRowsCsv gives them into `rows`, then the records cleared as
// clearRecords does, as one step. When the clearing is refused, `rows` is left as it was.
QString cutRecords(Corvane& corvane, const QList<int>& records, QString& rows);
// Swaps the record with the one above (-1) or below (+1); the hand-overs offered as for a paste.
QString moveRecord(Corvane& corvane, Platform& platform, int record, int step);
