#pragma once

#include <QString>
#include <QStringView>

namespace Position {

// The sixteen upper-case hexadecimal digits, by value.
inline constexpr char16_t HexDigits[] = u"0123456789ABCDEF";

// A text of exactly one character gets a leading "0"; any other text stays as it is.
void PadHex2(QString& text);

// Two hexadecimal digits in, their value as decimal text out ("0A" -> "10", "FF" -> "255").
// The high digit is the first character, the low digit the last one, so "7" reads as "77".
// Any other character is a programming error and is reported through Position::fatal.
void HexPairToDec(QString& text);

// Value-returning forms of the two rules above.
QString padHex2(QString text);
QString hexPairToDec(QString text);

// The byte value 0..255 of a two-digit pair (same reading rule as HexPairToDec).
int hexPairValue(QStringView pair);

// The value of one upper-case hexadecimal digit "0".."9", "A".."F"; -1 for any other character.
int hexDigitValue(QChar c);

// The two-digit upper-case text of a byte value 0..255: 0 -> "00", 10 -> "0A", 255 -> "FF".
QString byteHex(int value);

// The reading of a word: first byte + 256 * second byte, from two cell texts.
int wordValue(QStringView lowPair, QStringView highPair);

} // namespace Position
