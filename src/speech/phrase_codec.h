#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>

// The phrases of an .edt file as the game stores them: fixed-size messages of little-endian
// 16-bit units, a unit 0 ending the text, and the last unit of a message always read as 0
// (so a message of S bytes holds S / 2 - 1 characters). The engine reads a stored unit u as
// u - 1 when u > 33 and as u itself for 1..33 (so a space is stored as 32 and "!" as 34).
//
// What the unit then stands for depends on the edition:
//   Russian: a Windows-1251 code (the Russian texts were stored as Windows-1251 bytes), so
//            a unit above 0xFF cannot be one of its texts; "я" (code 0xFF) is stored 00 01.
//   Utf16:   the character's own UTF-16 unit (the other editions).

enum class PhraseEncoding {
    Russian, // Windows-1251 codes: the default, as the speech viewer reads
    Utf16,   // the engine's UTF-16 units
};

// "ru" and "utf16", as --encoding takes them; none for anything else.
std::optional<PhraseEncoding> phraseEncodingOfName(QStringView name);
QString phraseEncodingName(PhraseEncoding encoding);

// The message sizes of the speech files: 480 bytes for NPC dialogues (NNN.edt) and NPC
// comments (d_NNN.edt), 320 for civilian dialogues (civNN.edt and the sectors' A9.edt).
enum class PhraseKind { Npc, Civilian, Comments };
int phraseMessageBytes(PhraseKind kind);
// "npc", "civilian", "comments".
std::optional<PhraseKind> phraseKindOfName(QStringView name);
// The kind a file's name gives: d_NNN.edt comments, civNN.edt and a sector's name (A9.edt,
// P3.edt, ...) civilian, everything else NPC dialogues. ".json" after ".edt" is looked past.
PhraseKind phraseKindOfFileName(QStringView fileName);

// The characters a message of `messageBytes` bytes can hold: one unit is the end mark.
inline int phraseRoom(int messageBytes)
{
    return messageBytes / 2 - 1;
}
// The units a text takes (one per UTF-16 unit in both encodings).
inline int phraseUnits(QStringView text)
{
    return static_cast<int>(text.size());
}

// The first character of a text that the encoding cannot hold.
struct UnencodableCharacter {
    qsizetype position = 0; // in UTF-16 units
    char32_t character = 0;
};
std::optional<UnencodableCharacter> firstUnencodable(QStringView text, PhraseEncoding encoding);

// A character as messages name it: “ü” (U+00FC); a control character by its code alone.
QString namedCharacter(char32_t character);

// The message's bytes for a text that the encoding holds and that fits: the units, then
// zeros to the message's end.
QByteArray encodeMessage(QStringView text, PhraseEncoding encoding, int messageBytes);

// A message's text, or the first unit that cannot be the encoding's.
struct DecodedMessage {
    QString text;
    int badUnit = -1;       // index of the unit in the message, or -1
    unsigned badValue = 0;  // the stored unit
    bool ok() const { return badUnit < 0; }
};
DecodedMessage decodeMessage(QByteArrayView message, PhraseEncoding encoding);
