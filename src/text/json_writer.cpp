/*
 * Turns strings and Qt JSON values into JSON text appended to a Utf8Text buffer. The string()
 * overloads go through stringOf(), which writes the quotes and hands a JsonText to the matching
 * escaping routine. value() walks a QJsonValue recursively and leaves commas, indentation and the
 * final line end to the writer's begin, end and key calls, so those must stay paired.
 * indentedJson() wraps this for a single value.
 */
#include "text/json_writer.h"

#include "document/fatal.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QMetaType>
#include <QVariant>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Takes 0 to 15 only; the digits are lower case, unlike those of Utf8Text::hexByte().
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
        // Where char is signed, bytes from 0x80 up are negative, so the comparison below needs the
        // unsigned value.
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
        // Four bytes is the longest form. The lone surrogate branch commits none of them, so its
        // output starts at the same place.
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
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written as F0 9F 98 80.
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
            // Four digits, highest first: 0xD800 gives d800.
            for (int shift = 12; shift >= 0; shift -= 4)
                out_.ascii(hexDigit((u >> shift) & 0xF));
        }
    }
}

// open() calls this before it would index past its MaxDepth arrays, so control must not come back.
void JsonWriter::tooDeep()
{
    Position::fatal(u"JSON nested too deeply"_s);
}

void JsonWriter::string(TextPair text)
{
    stringOf([&](JsonText& out) { out.put(text); });
}

void JsonWriter::string(std::string_view utf8)
{
    stringOf([&](JsonText& out) { out.escaped(utf8); });
}

void JsonWriter::string(QStringView text)
{
    stringOf([&](JsonText& out) { out.escaped(text); });
}

void JsonWriter::value(const QJsonValue& v)
{
    switch (v.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined: null(); return;
    case QJsonValue::Bool: boolean(v.toBool()); return;
    case QJsonValue::String: string(QStringView(v.toString())); return;
    case QJsonValue::Double: {
        // Qt keeps a whole number read or made as one as an integer, and writes it whole; a
        // double it writes whole up to 2^53, and shortest otherwise ("1e+20", "0.1").
        QByteArray text;
        if (v.toVariant().typeId() == QMetaType::LongLong) {
            text = QByteArray::number(v.toInteger());
        } else {
            const double d = v.toDouble();
            // NaN and infinities have no JSON number form. The 2^53 bound also keeps the cast to
            // qint64 in range.
            if (!std::isfinite(d))
                text = "null";
            else if (d == std::trunc(d) && std::abs(d) <= 9007199254740992.0)
                text = QByteArray::number(static_cast<qint64>(d));
            else
                text = QByteArray::number(d, 'g', QLocale::FloatingPointShortest);
        }
        rawValues([&](Utf8Text& out) { out.utf8(text); });
        return;
    }
    case QJsonValue::Array: {
        beginArray();
        for (const QJsonValue& element : v.toArray())
            value(element);
        endArray();
        return;
    }
    case QJsonValue::Object: {
        beginObject();
        // A named copy, because begin() and end() must come from the same object.
        const QJsonObject object = v.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            // key() sets afterKey_, so the value that follows adds no comma or indentation of its
            // own.
            key(QStringView(it.key()));
            value(it.value());
        }
        endObject();
        return;
    }
    }
}

// The result ends with a line end, even for a bare number or string, since the value is written at
// level 0.
QByteArray indentedJson(const QJsonValue& value)
{
    Utf8Text out;
    JsonWriter json(out);
    json.value(value);
    return out.take();
}
