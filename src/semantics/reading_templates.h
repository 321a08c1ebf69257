#pragma once

#include "document/npc_file.h"

#include <QString>

// The readings as whole sentences with placeholders ("Предмет №_%1 <%2> должен быть у НПЦ"),
// so that a translation can put the number and the table's text where its language wants
// them. This is how a reading is made while a translation is in use; in Russian the readings
// are written straight into their text (readings.cpp), and the two give the same Russian
// text.

// A template's text in the language to use: `source` is the Russian template (UTF-8), marked
// with QT_TRANSLATE_NOOP under the context "Readings".
using ReadingTemplateText = QString (*)(const char* source);

// The reading of field `fieldIndex` (0..20, the order of Fields) of the record whose cells
// these are, from the templates as `text` gives them; the empty text for another index.
QString templateReading(int fieldIndex, const Cells& cells, ReadingTemplateText text);

// The same, with the templates in the language in use.
QString templateReading(int fieldIndex, const Cells& cells);
