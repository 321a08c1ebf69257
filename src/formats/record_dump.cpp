#include "formats/record_dump.h"

#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "semantics/record_rule.h"

#include <QByteArray>

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string_view>

namespace {

// The headings of the field table as ASCII, made at compile time, each in a block of 16
// bytes: the heading and a TAB, then room that a line copies along and overwrites.
struct AsciiHeading {
    std::array<char, 16> text{};
    std::size_t size = 0; // without the TAB
    constexpr std::string_view view() const { return std::string_view(text.data(), size); }
};

constexpr std::array<AsciiHeading, FieldCount> Headings = [] {
    std::array<AsciiHeading, FieldCount> headings{};
    for (std::size_t i = 0; i < FieldCount; ++i) {
        const char16_t* h = Fields[i].heading;
        AsciiHeading& a = headings[i];
        for (; h[a.size] != 0; ++a.size) {
            if (h[a.size] >= 0x80 || a.size + 2 > a.text.size())
                throw "a field heading must be short ASCII";
            a.text[a.size] = static_cast<char>(h[a.size]);
        }
        a.text[a.size] = '\t';
    }
    return headings;
}();

// "00 " .. "FF ": each byte's two digits and a space, four bytes apart.
constexpr std::array<char, 4 * 256> HexAndSpace = [] {
    std::array<char, 4 * 256> texts{};
    constexpr char digits[] = "0123456789ABCDEF";
    for (std::size_t v = 0; v < 256; ++v) {
        texts[4 * v] = digits[v >> 4];
        texts[4 * v + 1] = digits[v & 0xF];
        texts[4 * v + 2] = ' ';
    }
    return texts;
}();

// The fields that a record has: all 21, or the 20 of bytes 01-28 of the short record 50 of a
// Buka file (the game's whole 50th record), which has no bytes 29-32.
int fieldsOf(const NpcRecord& record)
{
    return record.size < npc::RecordBytes ? FieldCount - 1 : FieldCount;
}

// Bytes first..last (1..32) as the cells show them, joined by single spaces.
void joinedBytes(Utf8Text& out, const NpcRecord& record, int first, int last)
{
    const int count = last - first + 1;
    char* at = out.open(3 * count + 1);
    for (int b = first; b <= last; ++b) {
        std::memcpy(at, HexAndSpace.data() + 4 * byteAt(record, b), 4); // the fourth byte is overwritten next
        at += 3;
    }
    out.commit(3 * count - 1);
}

} // namespace

TextPair kindId(FileKind kind)
{
    return kind == FileKind::Buka ? u"Buka"_tp : u"Ja2Ub"_tp;
}

void writeRecordLines(Utf8Text& out, const NpcFileView& file, int n)
{
    const NpcRecord record = file.record(n);
    out.ascii("Record #");
    out.number(static_cast<unsigned>(n));
    out.ascii('\n');
    for (int i = 0; i < fieldsOf(record); ++i) {
        const Field& field = Fields[static_cast<std::size_t>(i)];
        const AsciiHeading& heading = Headings[static_cast<std::size_t>(i)];
        std::memcpy(out.open(16), heading.text.data(), 16); // the heading, its TAB and what follows
        out.commit(static_cast<qsizetype>(heading.size + 1));
        joinedBytes(out, record, field.firstCell, field.lastCell());
        out.ascii('\t');
        writeFieldReading(out, i, record);
        out.ascii('\n');
    }
}

void writeDumpText(Utf8Text& out, const NpcFileView& file)
{
    for (int n = 1; n <= npc::RecordCount; ++n) {
        writeRecordLines(out, file, n);
        out.ascii('\n');
    }
}

void writeScriptLines(Utf8Text& out, const NpcFileView& file, int profile)
{
    for (int n = 1; n <= npc::RecordCount; ++n) {
        const NpcRecord record = file.record(n);
        if (record.presentBytesZero())
            continue;
        out.ascii("Record #");
        out.number(static_cast<unsigned>(n));
        out.ascii('\t');
        writeRecordRule(out, record, profile, n - 1);
        out.ascii('\n');
    }
}

namespace {

// The constant text of the 21 field objects of a record at one level, laid out as JsonWriter
// lays out an array of objects:
//   {\n I1 "bytes": "BYTES",\n I1 "heading": "H",\n I1 "reading": "READING",\n I1 "value": VALUE\n I0 },\n I0 {...
// with I0 the objects' indentation and I1 their members'. A dump writes 1050 such objects;
// from these pieces each takes three copies besides its bytes, reading and value, instead
// of some thirty small writes.
class FieldObjectPieces {
public:
    explicit FieldObjectPieces(int level)
    {
        const QByteArray i0(4 * level, ' ');
        const QByteArray i1 = i0 + "    ";
        const QByteArray open = "{\n" + i1 + "\"bytes\": \"";
        const QByteArray close = "\n" + i0 + "}";
        QByteArray text;
        std::array<qsizetype, 2 * FieldCount + 2> ends{};
        std::size_t k = 0;
        for (int i = 0; i < FieldCount; ++i) {
            text += i == 0 ? open : close + ",\n" + i0 + open;
            ends[k++] = text.size();
            const std::string_view h = Headings[static_cast<std::size_t>(i)].view();
            text += "\",\n" + i1 + "\"heading\": \"" + QByteArray(h.data(), qsizetype(h.size())) + "\",\n" + i1
                    + "\"reading\": \"";
            ends[k++] = text.size();
        }
        text += "\",\n" + i1 + "\"value\": ";
        ends[k++] = text.size();
        text += close;
        ends[k++] = text.size();
        text_ = text; // no change from here on: the views below stay valid
        qsizetype start = 0;
        for (std::size_t j = 0; j < k; ++j) {
            pieces_[j] = std::string_view(text_.constData() + start, static_cast<std::size_t>(ends[j] - start));
            start = ends[j];
        }
    }
    // Before field i's bytes: the end of the field before it, then up to the bytes' opening quote.
    std::string_view beforeBytes(int field) const { return pieces_[2 * static_cast<std::size_t>(field)]; }
    // From the bytes' closing quote up to the quote that opens the reading.
    std::string_view afterBytes(int field) const { return pieces_[2 * static_cast<std::size_t>(field) + 1]; }
    // From the reading's closing quote up to the value.
    std::string_view afterReading() const { return pieces_[2 * FieldCount]; }
    // After the last value, up to and with its "}".
    std::string_view close() const { return pieces_[2 * FieldCount + 1]; }

private:
    QByteArray text_;
    std::array<std::string_view, 2 * FieldCount + 2> pieces_;
};

// Copies `text` to `at` and returns the end.
char* copied(char* at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
}

} // namespace

void writeDumpJson(JsonWriter& json, QStringView fileName, const NpcFileView& file)
{
    json.beginObject();
    json.key("file");
    json.string(fileName);
    json.key("kind");
    json.string(kindId(file.kind()));
    json.key("records");
    json.beginArray();
    std::optional<FieldObjectPieces> pieces; // for the level of the field objects, once known
    for (int n = 1; n <= npc::RecordCount; ++n) {
        const NpcRecord record = file.record(n);
        json.beginObject();
        json.key("bytes");
        json.stringOf([&](JsonText& out) {
            Utf8Text& plain = out.plainOutput();
            char* at = plain.open(2 * record.size + 2);
            for (int b = 1; b <= record.size; ++b, at += 2)
                std::memcpy(at, HexAndSpace.data() + 4 * byteAt(record, b), 2);
            plain.commit(2 * record.size);
        });
        json.key("fields");
        json.beginArray();
        {
            if (!pieces)
                pieces.emplace(json.level());
            json.rawValues([&](Utf8Text& out) {
                for (int i = 0; i < fieldsOf(record); ++i) {
                    const Field& field = Fields[static_cast<std::size_t>(i)];
                    // Up to the reading in one go: the end of the field before, "{", the
                    // bytes, the heading.
                    const std::string_view beforeBytes = pieces->beforeBytes(i);
                    const std::string_view afterBytes = pieces->afterBytes(i);
                    char* at = out.open(qsizetype(beforeBytes.size() + afterBytes.size()) + 3 * field.cellCount);
                    char* const start = at;
                    at = copied(at, beforeBytes);
                    for (int b = field.firstCell; b <= field.lastCell(); ++b, at += 3)
                        std::memcpy(at, HexAndSpace.data() + 4 * byteAt(record, b), 3);
                    at = copied(at - 1, afterBytes); // over the last byte's space
                    out.commit(at - start);

                    JsonText reading(out);
                    writeFieldReading(reading, i, record);

                    out.ascii(pieces->afterReading());
                    switch (field.width) {
                    case FieldWidth::Byte: out.number(static_cast<unsigned>(byteAt(record, field.firstCell))); break;
                    case FieldWidth::Word: out.number(static_cast<unsigned>(wordAt(record, field.firstCell))); break;
                    case FieldWidth::Bytes4: out.ascii("null"); break;
                    }
                }
                out.ascii(pieces->close());
            });
        }
        json.endArray();
        json.key("record");
        json.number(static_cast<unsigned>(n));
        json.key("rule");
        json.stringOf([&](JsonText& out) { writeRecordRule(out, record); });
        json.endObject();
    }
    json.endArray();
    json.endObject();
}
