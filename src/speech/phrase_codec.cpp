/*
 * Converts phrase text to and from the fixed-size messages of .edt files, and picks the message
 * kind from a name. Both directions shift units by one through storedUnit and readUnit; for
 * Russian they also map characters to Windows-1251 codes and back. encodeMessage reports no
 * errors, so a caller runs firstUnencodable and compares the length with phraseRoom first.
 * decodeMessage checks its input itself and returns the first bad unit.
 */
#include "speech/phrase_codec.h"

#include "speech/edt.h"

#include <QChar>

#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The Windows-1251 code of each character of the code page, 0 for the others.
const std::array<unsigned char, 0x10000>& windows1251Codes()
{
    // Inverts windows1251Character once, on the first call; later calls share the table. It is
    // indexed by UTF-16 unit, so lookups need no bounds check.
    static const auto table = [] {
        auto codes = std::make_unique<std::array<unsigned char, 0x10000>>();
        codes->fill(0);
        // Code 0 is left out because an entry of 0 means "no such character".
        for (int code = 1; code < 256; ++code)
            (*codes)[windows1251Character(static_cast<unsigned char>(code))] = static_cast<unsigned char>(code);
        return codes;
    }();
    return *table;
}

constexpr unsigned storedUnit(unsigned value)
{
    // 32 stays 32, 33 becomes 34, and 0xFF becomes 0x100, the bytes 00 01. 0xFFFF becomes 0x10000,
    // which no longer fits two bytes.
    return value > 32 ? value + 1 : value;
}

constexpr unsigned readUnit(unsigned stored)
{
    // Stored 33 and 34 both read as 33, but storedUnit only produces 34, so re-encoding a decoded
    // message may change its bytes.
    return stored > 33 ? stored - 1 : stored;
}

} // namespace

std::optional<PhraseEncoding> phraseEncodingOfName(QStringView name)
{
    if (name == u"ru")
        return PhraseEncoding::Russian;
    if (name == u"utf16")
        return PhraseEncoding::Utf16;
    return std::nullopt;
}

QString phraseEncodingName(PhraseEncoding encoding)
{
    return encoding == PhraseEncoding::Russian ? u"ru"_s : u"utf16"_s;
}

int phraseMessageBytes(PhraseKind kind)
{
    return kind == PhraseKind::Civilian ? 320 : 480;
}

std::optional<PhraseKind> phraseKindOfName(QStringView name)
{
    if (name == u"npc")
        return PhraseKind::Npc;
    if (name == u"civilian")
        return PhraseKind::Civilian;
    if (name == u"comments")
        return PhraseKind::Comments;
    return std::nullopt;
}

PhraseKind phraseKindOfFileName(QStringView fileName)
{
    QString name = fileName.toString().toLower();
    // The order matters: "A9.edt.json" loses ".json", then ".edt", and leaves "a9".
    if (name.endsWith(u".json"))
        name.chop(5);
    if (name.endsWith(u".edt"))
        name.chop(4);
    if (name.startsWith(u"d_"))
        return PhraseKind::Comments;
    if (name.startsWith(u"civ"))
        return PhraseKind::Civilian;
    // A sector: a row letter A..P and a column 1..16.
    if (name.size() >= 2 && name.size() <= 3 && name[0] >= u'a' && name[0] <= u'p') {
        bool number = false;
        const int column = QStringView(name).mid(1).toInt(&number);
        // A leading zero is refused, so "a01" is no sector, while "a1" and "p16" are.
        if (number && name[1] != u'0' && column >= 1 && column <= 16)
            return PhraseKind::Civilian;
    }
    return PhraseKind::Npc;
}

std::optional<UnencodableCharacter> firstUnencodable(QStringView text, PhraseEncoding encoding)
{
    const auto& codes = windows1251Codes();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        bool ok = u != 0;
        char32_t character = u;
        if (QChar::isHighSurrogate(u) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            // A pair is reported as one character at its first half's position. Windows-1251 has
            // none beyond U+FFFF, so only Utf16 accepts it.
            character = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            if (encoding == PhraseEncoding::Utf16) {
                ++i;
                continue;
            }
            ok = false;
        } else if (QChar::isSurrogate(u)) {
            ok = false; // a lone half has no character
        } else if (encoding == PhraseEncoding::Russian) {
            ok = ok && (u < 0x80 || codes[u] != 0);
        } else {
            // 0xFFFF would be stored as 00 00 and end the text early.
            ok = ok && u != 0xFFFF;
        }
        if (!ok)
            return UnencodableCharacter{i, character};
    }
    return std::nullopt;
}

QString namedCharacter(char32_t character)
{
    const QString code = u"U+"_s + QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, u'0');
    if (character > 0x10FFFF || (character >= 0xD800 && character < 0xE000) || !QChar::isPrint(character))
        return code;
    return u"“"_s + QString::fromUcs4(&character, 1) + u"” ("_s + code + u')';
}

QByteArray encodeMessage(QStringView text, PhraseEncoding encoding, int messageBytes)
{
    QByteArray bytes(messageBytes, '\0');
    const auto& codes = windows1251Codes();
    // Longer text is cut here, which keeps the last unit zero as the end mark: 480 bytes take at
    // most 239 units.
    const qsizetype n = qMin<qsizetype>(text.size(), phraseRoom(messageBytes));
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        // A character outside the code page gives 0 here, which readers take as the end of the
        // text.
        const unsigned value = encoding == PhraseEncoding::Russian && u >= 0x80 ? codes[u] : u;
        const unsigned stored = storedUnit(value);
        bytes[2 * i] = static_cast<char>(stored & 0xFF);
        bytes[2 * i + 1] = static_cast<char>(stored >> 8);
    }
    return bytes;
}

DecodedMessage decodeMessage(QByteArrayView message, PhraseEncoding encoding)
{
    DecodedMessage result;
    const qsizetype units = message.size() / 2;
    const auto* data = reinterpret_cast<const unsigned char*>(message.data());
    result.text.resize(units);
    char16_t* out = reinterpret_cast<char16_t*>(result.text.data());
    qsizetype length = 0;
    // The last unit is read as the end mark whatever it holds.
    for (qsizetype i = 0; i + 1 < units; ++i) {
        const unsigned stored = data[2 * i] | (unsigned(data[2 * i + 1]) << 8);
        if (stored == 0)
            break;
        const unsigned value = readUnit(stored);
        if (encoding == PhraseEncoding::Russian) {
            // The highest valid stored unit is 0x100, read as 0xFF. On anything larger the partial
            // text is dropped.
            if (value > 0xFF) {
                result.text.clear();
                result.badUnit = static_cast<int>(i);
                result.badValue = stored;
                return result;
            }
            out[length++] = windows1251Character(static_cast<unsigned char>(value));
        } else {
            out[length++] = static_cast<char16_t>(value);
        }
    }
    result.text.truncate(length);
    if (encoding == PhraseEncoding::Utf16) {
        // Halves of a character stand in pairs.
        const QString& t = result.text;
        // Each unit gave one character, so an index in the text is also the unit's index in the
        // message. Unlike the Russian failure, the text is kept.
        for (qsizetype i = 0; i < t.size(); ++i) {
            const char16_t u = t[i].unicode();
            if (QChar::isHighSurrogate(u) && i + 1 < t.size() && QChar::isLowSurrogate(t[i + 1].unicode())) {
                ++i;
            } else if (QChar::isSurrogate(u)) {
                result.badUnit = static_cast<int>(i);
                // Surrogates lie far above 33, so storedUnit restores exactly the value that was
                // read.
                result.badValue = storedUnit(u);
                return result;
            }
        }
    }
    return result;
}
