#pragma once

#include "document/npc_file.h"
#include "language/language.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// A script kept as text: the 50 records as CSV, and the way back from that CSV, or from the
// JSON that `corvane-tool dump --json` writes, to the 1600 bytes of the file.

// "Ja2Ub" or "Buka", as the JSON's "kind" and the tool's texts name the kinds.
QString fileKindId(FileKind kind);
// The kind of such a name; none for anything else.
std::optional<FileKind> fileKindOfId(QStringView id);

// The CSV header line: "record" and the 21 field names.
QString csvHeaderLine();

// The document as CSV lines (without line ends): the header, then one line per record 1..50
// with the record number, each byte or word field in decimal and bytes 29-32 as 8 hex digits.
// The short record 50 of a Buka document has its 20 fields and an empty last column.
QStringList recordsCsvLines(const NpcDocument& document);

// The result of building a file from text.
struct BuiltFile {
    QByteArray bytes; // the 1600 bytes, when error is empty
    FileKind kind = FileKind::Ja2Ub;
    QString error; // one line, naming the record ("Record #5") and field ("Byte 12") where there is one

    bool ok() const { return error.isEmpty(); }
};

enum class SourceForm { Json, Csv };

// JSON when the first character after any byte-order mark and white space (and the zero
// bytes of UTF-16 or UTF-32, so that such a text is refused as JSON) is "{" or "[",
// CSV otherwise.
SourceForm sourceFormOf(QByteArrayView source);

// The file from the JSON of one file's dump. The kind comes from its "kind". Each record
// takes its bytes from its fields when "fields" is not empty (a field from its "value", or
// its "bytes", or both when they agree), else from the record's own "bytes". "reading" texts
// are not read; "record" numbers and field headings, where given, must stand in their places.
// The error is in the tool's words.
BuiltFile buildFromJson(QByteArrayView json);

// The file from CSV as recordsCsvLines writes it (LF or CRLF line ends, RFC 4180 quoting),
// of the given kind. The error is in the words of `reader`: the tool's English as scripts read
// it, or the window's in the language in use; the record's name and the field's heading are
// the same for both.
BuiltFile buildFromCsv(QByteArrayView csv, FileKind kind, language::Reader reader = language::Reader::Tool);
