#pragma once

#include "document/npc_file.h"
#include "document/npc_record.h"

#include <QString>

// The report of Tools > Type > Current on the open document, kept apart from the window so
// that the command-line tool prints the very same text.

// The kind's name in the report: "JA2-eng. & UB-any ver." or "Агония Власти.".
QString kindReportName(FileKind kind);

// Records that hold data: records 1..49 whose slot is not all "0", and record 50 as well in a
// Ja2Ub document. The short record 50 of a Buka document is never counted.
int recordsExist(const NpcDocument& document);

// "Bad last record" when the short record 50 of a Buka document holds a non-zero byte;
// the empty text otherwise, and always for Ja2Ub.
QString lastRecordNote(const NpcDocument& document);

// "Type: " + kind name + " Records exist: " + count + " " + note. With an empty note the text
// ends in one space.
QString fileInfoText(const NpcDocument& document);

// The same three for a file's bytes, as they would be once loaded into the document.
int recordsExist(const NpcFileView& file);
QString lastRecordNote(const NpcFileView& file);
QString fileInfoText(const NpcFileView& file);
