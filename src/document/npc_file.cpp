/*
 * Holds an NPC file as hexadecimal text and moves it between file bytes, fifty record slots and
 * the 32 cells of the shown record. Loading turns the bytes into NpcFile, takes Kind from its
 * first digits and cuts the slots; an edit goes from the cells into one slot, and NpcFile is
 * rebuilt from the slots. NpcFile, Kind and RecordHex must therefore agree, and ShownRecord names
 * the slot that the cells will overwrite.
 */
#include "document/npc_file.h"

#include "document/hex.h"
#include "document/npc_record.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

int RecordStart(FileKind kind)
{
    return kind == FileKind::Buka ? 9 : 1;
}

int recordHexLength(FileKind kind, int record)
{
    return 2 * recordByteCount(kind, record);
}

int byteCharPosition(FileKind kind, int record, int byte)
{
    // Two digits a byte, 64 a record: byte 3 of record 2 in a Buka text is at 9 + 64 + 4 = 77.
    return RecordStart(kind) + 64 * (record - 1) + 2 * (byte - 1);
}

QString bytesToHex(QByteArrayView bytes)
{
    const auto& digits = Position::HexDigits;
    QString hex(2 * bytes.size(), Qt::Uninitialized);
    QChar* out = hex.data();
    for (const char b : bytes) {
        // A plain char may be signed; without the cast a byte such as FF could become a negative
        // index into the digits.
        const auto value = static_cast<unsigned char>(b);
        *out++ = QChar(digits[value >> 4]);
        *out++ = QChar(digits[value & 0xF]);
    }
    return hex;
}

QByteArray hexToBytes(QStringView hex)
{
    QByteArray bytes;
    bytes.reserve(hex.size() / 2);
    // The condition needs a whole pair, so an odd digit at the end is ignored.
    for (qsizetype i = 0; i + 1 < hex.size(); i += 2)
        bytes.append(static_cast<char>(Position::hexPairValue(hex.mid(i, 2))));
    return bytes;
}

FileKind kindOfHex(QStringView hex)
{
    return hex.left(8) == HeaderText ? FileKind::Buka : FileKind::Ja2Ub;
}

FileKind kindOfBytes(QByteArrayView bytes)
{
    // The size test comes first because the indexing needs four bytes; a shorter buffer counts as
    // Ja2Ub.
    return bytes.size() >= 4 && bytes[0] == 0x39 && bytes[1] == 0x00 && bytes[2] == 0x35
                   && bytes[3] == 0x00
               ? FileKind::Buka
               : FileKind::Ja2Ub;
}

QString convertHex(QStringView hex, FileKind from, FileKind to)
{
    if (from == to)
        return hex.toString();
    // Records 1 to 49 keep their numbers and contents, since Buka records start after the header;
    // record 50 loses its bytes 29 to 32.
    if (to == FileKind::Buka)
        return HeaderText + hex.left(npc::HexLength - 8);
    // Dropping the header moves record 1 to the front, and the eight zeros bring record 50 from 28
    // bytes up to 32.
    return hex.right(npc::HexLength - 8) + u"00000000"_s;
}

QByteArray convertBytes(QByteArrayView bytes, FileKind to)
{
    // convertHex's rule on the bytes themselves: four bytes are eight digits.
    const FileKind from = kindOfBytes(bytes);
    const QByteArray source = bytes.toByteArray();
    if (from == to)
        return source;
    if (to == FileKind::Buka)
        return QByteArray("\x39\x00\x35\x00", 4) + source.left(npc::FileSize - 4);
    return source.right(npc::FileSize - 4) + QByteArray(4, '\0');
}

// Needs NpcFile and Kind to be set already. The Buka slots cover the text exactly: 8 header digits
// + 49 * 64 + 56 = 3200.
void NpcDocument::Old_Data()
{
    const int start = RecordStart(Kind) - 1; // 0-based
    for (int n = 1; n <= npc::RecordCount; ++n)
        RecordHex[static_cast<size_t>(n - 1)] =
            NpcFile.mid(start + 64 * (n - 1), recordHexLength(Kind, n));
}

void NpcDocument::New_Data(const Cells& cells)
{
    // With no record shown the cells belong to no slot, and taking them would overwrite one with
    // stale text.
    if (ShownRecord == 0)
        return;
    QString joined;
    joined.reserve(64);
    for (const QString& cell : cells)
        joined += cell;
    // No more than the record has: bytes 29-32 of the short record stay absent.
    joined.truncate(recordHexLength(Kind, ShownRecord));
    QString& shown = RecordHex[static_cast<size_t>(ShownRecord - 1)];
    if (joined != shown)
        shown = joined;

    QString rebuilt;
    rebuilt.reserve(npc::HexLength);
    // The header lies in no slot, so a Buka text has to get it back here; without it all records
    // would shift by eight digits.
    if (Kind == FileKind::Buka)
        rebuilt += HeaderText;
    for (const QString& slotText : RecordHex)
        rebuilt += slotText;
    NpcFile = rebuilt;
}

void NpcDocument::loadBytes(QByteArrayView bytes)
{
    // Cells still on screen belong to the previous document; 0 keeps New_Data from putting them
    // into this one.
    ShownRecord = 0;
    NpcFile = bytesToHex(bytes);
    SavedNpcFile = NpcFile;
    // Kind must be known before Old_Data, which takes the start of record 1 and the length of
    // record 50 from it.
    Kind = kindOfHex(NpcFile);
    Old_Data();
}

void NpcDocument::makeNew()
{
    Kind = FileKind::Ja2Ub;
    NpcFile = QString(npc::HexLength, u'0');
    SavedNpcFile = NpcFile;
    Old_Data();
    ShownRecord = 0;
}

void NpcDocument::discard()
{
    NpcFile.clear();
    SavedNpcFile.clear();
}

namespace {

// The 256 cell texts "00" .. "FF" in one block, made once at compile time.
constexpr std::array<char16_t, 512> CellTexts = [] {
    std::array<char16_t, 512> texts{};
    constexpr char16_t digits[] = u"0123456789ABCDEF";
    for (int v = 0; v < 256; ++v) {
        texts[static_cast<size_t>(2 * v)] = digits[v >> 4];
        texts[static_cast<size_t>(2 * v + 1)] = digits[v & 0xF];
    }
    return texts;
}();

} // namespace

QString cellTextOf(int value)
{
    // fromRawData makes a QString that points into CellTexts without copying, which holds because
    // the table lives as long as the program. The mask keeps the offset inside it: value 10 reads
    // the two characters at 20, "0A".
    return QString::fromRawData(reinterpret_cast<const QChar*>(CellTexts.data() + 2 * (value & 0xFF)), 2);
}

Cells cellsOf(const NpcRecord& record)
{
    Cells cells;
    // Cells past record.size stay empty, which is how a short record is told from one that ends in
    // zero bytes.
    for (int b = 1; b <= record.size; ++b)
        cellAt(cells, b) = cellTextOf(byteAt(record, b));
    return cells;
}

Cells NpcDocument::cellsOfRecord(int record) const
{
    Cells cells;
    const int s = byteCharPosition(Kind, record, 1) - 1; // 0-based
    const int count = recordByteCount(Kind, record);
    const QChar* hex = NpcFile.constData();
    // The loop further down reads through a raw pointer, so the text must reach the end of the
    // record. Here mid() is used instead, which gives an empty text past the end.
    if (NpcFile.size() < s + 2 * count) { // not a whole document: what there is of the text
        for (int b = 0; b < count; ++b)
            cells[static_cast<size_t>(b)] = NpcFile.mid(s + 2 * b, 2);
        return cells;
    }
    for (int b = 0; b < count; ++b) {
        const int high = Position::hexDigitValue(hex[s + 2 * b]);
        const int low = Position::hexDigitValue(hex[s + 2 * b + 1]);
        // A cell of upper-case digits shares the constant text of its value: no string of
        // its own. Anything else is copied as the document holds it.
        if (high >= 0 && low >= 0)
            cells[static_cast<size_t>(b)] = cellTextOf(16 * high + low);
        else
            cells[static_cast<size_t>(b)] = NpcFile.mid(s + 2 * b, 2);
    }
    return cells;
}

qint64 fileSizeOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return -1;
    return info.size();
}

// The result starts as ReadError and becomes Ok after a complete read, so each early return need
// only set what differs from that.
NpcReadResult readNpcFile(const QString& path, ReadStamp stamp)
{
    NpcReadResult result;
    RegularFile file(path);
    if (!file.isOpen()) {
        result.fault = file.fault();
        result.errorString = file.errorString();
        // Something that is not a file, and not a directory either, has no length to read.
        if (file.type() == PathType::Special) {
            result.status = ReadStatus::WrongSize;
            result.size = 0;
        }
        return result;
    }
    result.size = file.size();
    // The size is checked before any content is read, so a file of the wrong length costs no more
    // than opening it.
    if (result.size != npc::FileSize) {
        result.status = ReadStatus::WrongSize;
        return result;
    }
    QByteArray bytes;
    if (!file.readAt(0, npc::FileSize, bytes)) {
        result.fault = file.fault();
        result.errorString = file.errorString();
        return result;
    }
    result.status = ReadStatus::Ok;
    // The stamp is taken from the very bytes handed to the caller, and before they are moved out
    // of the local buffer.
    if (stamp == ReadStamp::Take)
        result.stamp = stampOfContent(bytes);
    result.bytes = std::move(bytes);
    return result;
}

WriteResult writeNpcFile(const QString& path, QByteArrayView bytes)
{
    // Refused before writeFileSafely is called, so a buffer of the wrong size never reaches the
    // destination.
    if (bytes.size() != npc::FileSize) {
        WriteResult refused;
        refused.status = WriteStatus::Refused;
        refused.fault = FileFault::Other;
        refused.errorString = u"an NPC file has exactly 1600 bytes"_s;
        return refused;
    }
    return writeFileSafely(path, bytes);
}
