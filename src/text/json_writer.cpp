#include "text/json_writer.h"

#include "document/fatal.h"

using namespace Qt::StringLiterals;

namespace {

char hexDigit(unsigned v)
{
    return static_cast<char>(v < 10 ? '0' + v : 'a' + v - 10);
}

void escapedAscii(Utf8Text& out, unsigned char c)
{
    switch (c) {
    case '"': out.ascii("\\\""); return;
    case '\\': out.ascii("\\\\"); return;
    case '\b': out.ascii("\\b"); return;
    case '\f': out.ascii("\\f"); return;
    case '\n': out.ascii("\\n"); return;
    case '\r': out.ascii("\\r"); return;
    case '\t': out.ascii("\\t"); return;
    default: break;
    }
    if (c < 0x20) {
        out.ascii("\\u00");
        out.ascii(hexDigit(c >> 4));
        out.ascii(hexDigit(c & 0xF));
    } else {
        out.ascii(static_cast<char>(c));
    }
}

} // namespace

void JsonText::escaped(std::string_view utf8)
{
    for (const char c : utf8) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80)
            out_.ascii(c); // part of a multi-byte character: as it is
        else
            escapedAscii(out_, b);
    }
}

void JsonText::escaped(QStringView text)
{
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i];
        if (u < 0x80) {
            escapedAscii(out_, static_cast<unsigned char>(u));
            continue;
        }
        char* at = out_.open(4);
        if (u < 0x800) {
            at[0] = static_cast<char>(0xC0 | (u >> 6));
            at[1] = static_cast<char>(0x80 | (u & 0x3F));
            out_.commit(2);
        } else if (!text_detail::isHighSurrogate(u) && !text_detail::isLowSurrogate(u)) {
            at[0] = static_cast<char>(0xE0 | (u >> 12));
            at[1] = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            at[2] = static_cast<char>(0x80 | (u & 0x3F));
            out_.commit(3);
        } else if (text_detail::isHighSurrogate(u) && i + 1 < n && text_detail::isLowSurrogate(s[i + 1])) {
            const unsigned c = 0x10000 + ((unsigned(u) - 0xD800) << 10) + (unsigned(s[i + 1]) - 0xDC00);
            ++i;
            at[0] = static_cast<char>(0xF0 | (c >> 18));
            at[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            at[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            at[3] = static_cast<char>(0x80 | (c & 0x3F));
            out_.commit(4);
        } else {
            // A surrogate without its other half has no UTF-8 form.
            out_.ascii("\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                out_.ascii(hexDigit((u >> shift) & 0xF));
        }
    }
}

void JsonWriter::tooDeep()
{
    Position::fatal(u"JSON nested too deeply"_s);
}

void JsonWriter::string(TextPair text)
{
    stringOf([&](JsonText& out) { out.put(text); });
}

void JsonWriter::string(QStringView text)
{
    stringOf([&](JsonText& out) { out.escaped(text); });
}
