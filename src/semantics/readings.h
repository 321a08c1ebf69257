#pragma once

#include "text/json_writer.h"
#include "document/npc_file.h"
#include "document/npc_record.h"
#include "text/text_out.h"

#include <QString>

// The one-line reading of a field's value in the current record, for L_Info_User. Each
// reading is a pure function of the 32 cell texts of the shown record (cells of two
// upper-case hexadecimal digits, as the window holds them), or of the same record's bytes;
// an all-zero record (isAllZero) reads "Bad record". The speech step of byte 14 belongs to
// the window, not to the reading. Each case of a reading is one sentence with placeholders,
// in the language in use (reading_templates.h).

QString Info_For_Bytes_1_2(const Cells& cells);
QString Info_For_Bytes_3_4(const Cells& cells);
QString Info_For_Bytes_5_6(const Cells& cells);
QString Info_For_Bytes_7_8(const Cells& cells);
QString Info_For_Byte_9(const Cells& cells);
QString Info_For_Byte_10(const Cells& cells);
QString Info_For_Byte_11(const Cells& cells);
QString Info_For_Byte_12(const Cells& cells);
QString Info_For_Byte_13(const Cells& cells);
QString Info_For_Byte_14(const Cells& cells);
QString Info_For_Byte_15(const Cells& cells);
QString Info_For_Byte_16(const Cells& cells);
QString Info_For_Byte_17(const Cells& cells);
QString Info_For_Byte_18(const Cells& cells);
QString Info_For_Byte_19(const Cells& cells);
QString Info_For_Byte_20(const Cells& cells);
QString Info_For_Bytes_21_22(const Cells& cells);
QString Info_For_Bytes_23_24(const Cells& cells);
QString Info_For_Bytes_25_26(const Cells& cells);
QString Info_For_Bytes_27_28(const Cells& cells);
QString Info_For_Bytes_29_32(const Cells& cells);

// The reading of field `fieldIndex` (0..20, the order of Fields in field_table.h); the
// empty text for any other index.
QString fieldReading(int fieldIndex, const Cells& cells);
QString fieldReading(int fieldIndex, const NpcRecord& record);

// The same text appended to an output, without a string of its own. fieldIndex 0..20.
void writeFieldReading(Utf8Text& out, int fieldIndex, const NpcRecord& record);
void writeFieldReading(Utf16Text& out, int fieldIndex, const NpcRecord& record);
void writeFieldReading(JsonText& out, int fieldIndex, const NpcRecord& record);

// The text shown for an all-zero record: the source text, and the text in the language in use.
inline const QString BadRecordText = QStringLiteral("Bad record");
QString badRecordText();
