/*
 * Rewrites text so that it prints as one line, with control characters and undecoded bytes of file
 * names shown as escapes.
 */
#include "cli/printable.h"

#include "document/file_access.h"

using namespace Qt::StringLiterals;

namespace cli {

namespace {

QString hexEscape(unsigned value)
{
    // Two digits at least: 7 becomes \x07 and 27 becomes \x1B.
    return u"\\x"_s + QString::number(value, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

QString printableLine(const QString& text)
{
    QString line;
    line.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // The named escapes come before the general control test, which would otherwise write a
        // line feed as \x0A.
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

} // namespace cli
