#include "formats/printable_line.h"

#include "document/file_access.h"

using namespace Qt::StringLiterals;

namespace {

QString hexEscape(unsigned value)
{
    return u"\\x"_s + QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

// Whether the character needs an escape: a control character, or one that stands for a byte
// of a name that is not UTF-8 (U+DC80..U+DCFF).
bool mayNeedEscape(char16_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0xDC80 && c <= 0xDCFF);
}

} // namespace

QString printableLine(const QString& text)
{
    const char16_t* data = reinterpret_cast<const char16_t*>(text.constData());
    qsizetype first = 0;
    while (first < text.size() && !mayNeedEscape(data[first]))
        ++first;
    if (first == text.size())
        return text;

    QString line;
    line.reserve(text.size() + 8);
    line += QStringView(text).left(first);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = data[i];
        if (c == u'\n')
            line += u"\\n"_s;
        else if (c == u'\r')
            line += u"\\r"_s;
        else if (c == u'\t')
            line += u"\\t"_s;
        else if (c < 0x20 || c == 0x7F)
            line += hexEscape(c);
        else if (const int byte = undecodedByteAt(text, i); byte >= 0)
            line += hexEscape(unsigned(byte)); // a byte of a name that is not UTF-8
        else
            line += text[i];
    }
    return line;
}
