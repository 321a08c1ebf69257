#pragma once

#include "document/npc_file.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

class Corvane;

// Editing a cell of the records table in place: which editor a field gets, the codes its
// choice box offers, reading what the user typed, and committing it into the document as one
// step of the main window (the same commit as the byte editor's Apply).

enum class CellEditorKind {
    Choice, // a field whose codes have names: a searchable list of "code  name" lines
    Number, // a plain number in the field's range
    Hex,    // byte 20 and bytes 29-32: the bytes themselves, in hexadecimal
};

// The editor of field 0..20.
CellEditorKind cellEditorKind(int fieldIndex);

// The largest number field 0..20 holds: 255 for a byte, 65535 for a word (0 for bytes 29-32).
int fieldLimit(int fieldIndex);

// One line of a choice box: the code, its line "code  name", and what typed text is matched
// against (the line and, where the game names the code too, the game's own name).
struct CodeChoice {
    int code = 0;
    QString line;
    QString search;
};

// The choices of a Choice field, in the language in use: the codes of the editor's own list
// first, then the game's further codes; empty for the other fields.
const std::vector<CodeChoice>& codeChoices(int fieldIndex);

// Whether `typed` picks out `choice`: a number matches the codes that start with it, a text
// the lines that contain it, case aside. Empty text matches every line.
bool choiceMatches(const CodeChoice& choice, QStringView typed);

// The text an editor of field 0..20 starts with for the cells of a record: the choice line
// of the field's code (or its number, when the code has no line), the number, or the hex bytes.
QString cellEditText(int fieldIndex, const Cells& cells);

// The outcome of reading an edit: the field's new cells, or why the text was refused.
struct CellEditValue {
    QStringList bytes; // the field's bytes in hex, first byte first; empty when refused
    QString refusal;   // the reason, in the language in use; empty when accepted

    bool ok() const { return refusal.isEmpty(); }
};

// Reads the text of field 0..20's editor. A Choice field takes a choice line, a number in its
// range, or a name that picks out one line; a Number field a number in its range (digits only,
// no leading zero); a Hex field its bytes as two hex digits each, spaces between them allowed.
CellEditValue readCellEdit(int fieldIndex, const QString& text);

// Why record 1..50 of the document takes no edit in place; empty when it does. The short record
// 50 of a Buka file takes one in its bytes 01-28, as in the byte editor.
QString recordEditRefusal(const NpcDocument& document, int record);

// Takes the edited text into field 0..20 of record 1..50: the record becomes the shown one
// through the normal record change, its cells take the value and are committed, making one
// step of the document's history (none when nothing changed); the main window's reading then
// shows that field. Refused, nothing is written and the reason comes back; "" when taken.
QString commitCellEdit(Corvane& corvane, int record, int fieldIndex, const QString& text);
