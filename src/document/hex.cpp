/*
 * Translates between bytes and their two-digit upper-case hexadecimal texts. The pair readers all
 * go through hexPairValue, which ends in a fatal error on a character that hexDigitValue rejects,
 * lower-case letters included.
 */
#include "document/hex.h"

#include "language/language.h"
#include "document/fatal.h"

using namespace Qt::StringLiterals;

namespace Position {

int hexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

namespace {


[[noreturn]] void badPair()
{
    fatal(language::translate("Hex", "Неустранимая ошибка в Sub_DeCode(vForm) X Module(1) X Line %1").arg(29));
}

} // namespace

void PadHex2(QString& text)
{
    if (text.size() == 1)
        text.prepend(u'0');
}

QString padHex2(QString text)
{
    PadHex2(text);
    return text;
}

int hexPairValue(QStringView pair)
{
    // front() and back() need at least one character, so this test must come first.
    if (pair.isEmpty())
        badPair();
    const int high = hexDigitValue(pair.front());
    const int low = hexDigitValue(pair.back());
    if (high < 0 || low < 0)
        badPair();
    // "3A" gives 3 * 16 + 10 = 58; the single character "7" is both digits and gives 119.
    return high * 16 + low;
}

void HexPairToDec(QString& text)
{
    text = QString::number(hexPairValue(text));
}

QString hexPairToDec(QString text)
{
    HexPairToDec(text);
    return text;
}

QString byteHex(int value)
{
    const QChar pair[2] = {QChar(HexDigits[(value >> 4) & 0xF]), QChar(HexDigits[value & 0xF])};
    return QString(pair, 2);
}

int wordValue(QStringView lowPair, QStringView highPair)
{
    // Low byte first: "10" and "01" give 16 + 256 * 1 = 272.
    return hexPairValue(lowPair) + 256 * hexPairValue(highPair);
}

} // namespace Position
