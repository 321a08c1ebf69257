#pragma once

#include "text/text_out.h"

#include <QJsonValue>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <string_view>

// JSON written as it is produced, value after value, into a UTF-8 output: no document is
// built in memory. The layout is the one of QJsonDocument::toJson(QJsonDocument::Indented),
// byte for byte: four spaces a level, "key": value, ",\n" between members, an empty
// container as "[\n" + indentation + "]", and a line end after the outermost value. Members
// are written in the order they are given (QJsonObject sorts its keys, so give them sorted
// to match it). Strings are escaped as Qt escapes them: \" \\ \b \f \n \r \t, other control
// characters as \u00XX, and a lone surrogate as \uXXXX; everything else is plain UTF-8.
// Two forms beside it serve the engine's own JSON: an object on one line ({"a": 1, "b": true},
// everything in it on that line too) and an empty array as "[]".

// The inside of a JSON string, written piece by piece: each piece escaped as it needs.
class JsonText {
public:
    explicit JsonText(Utf8Text& out) : out_(out) {}

    // A text in both encodings: its UTF-8 copied as it is when nothing in it needs escaping.
    void put(TextPair text)
    {
        if (needsEscaping(text.utf8))
            escaped(text.utf8);
        else
            out_.put(text);
    }
    // A text made at run time (a translation, say), escaped as it needs.
    void put(QStringView text) { escaped(text); }
    void number(unsigned value) { out_.number(value); }
    void hexByte(unsigned value) { out_.hexByte(value); }
    // ASCII text known to hold nothing to escape (headings, digits).
    void plain(std::string_view ascii) { out_.ascii(ascii); }
    void plain(char ascii) { out_.ascii(ascii); }
    // The output itself, for text known to hold nothing to escape.
    Utf8Text& plainOutput() { return out_; }
    // Any UTF-8 text.
    void escaped(std::string_view utf8);
    // Any UTF-16 text.
    void escaped(QStringView text);
    // Whether the UTF-8 text holds a character that a JSON string escapes: '"', '\\' or a
    // control character (the bytes of a multi-byte character are all 0x80 or more).
    static constexpr bool needsEscaping(std::string_view utf8)
    {
        if (!std::is_constant_evaluated())
            return needsEscapingAtRunTime(utf8.data(), utf8.size());
        for (const char c : utf8)
            if (escapes(static_cast<unsigned char>(c)))
                return true;
        return false;
    }
    // A text known at compile time to hold nothing that needs escaping.
    void putPlain(TextPair text) { out_.put(text); }

private:
    static constexpr bool escapes(unsigned char b) { return b < 0x20 || b == '"' || b == '\\'; }
    static bool needsEscapingAtRunTime(const char* s, std::size_t n)
    {
        std::size_t i = 0;
#ifdef __SSE2__
        // Sixteen bytes at a time, the last sixteen overlapping the ones before.
        if (n >= 16) {
            const __m128i quote = _mm_set1_epi8('"');
            const __m128i backslash = _mm_set1_epi8('\\');
            const __m128i space = _mm_set1_epi8(0x20);
            const auto found = [&](std::size_t at) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + at));
                const __m128i notBelowSpace = _mm_cmpeq_epi8(_mm_max_epu8(v, space), v); // unsigned v >= 0x20
                const __m128i named = _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, backslash));
                return (_mm_movemask_epi8(named) | (~_mm_movemask_epi8(notBelowSpace) & 0xFFFF)) != 0;
            };
            for (; i + 16 < n; i += 16)
                if (found(i))
                    return true;
            return found(n - 16);
        }
#endif
        // Eight bytes at a time: a byte below 0x20, or one equal to '"' or '\\', sets its top
        // bit in the result (no other byte does).
        constexpr std::uint64_t Ones = 0x0101010101010101u;
        constexpr std::uint64_t Tops = 0x8080808080808080u;
        const auto zeroByte = [](std::uint64_t v) { return (v - Ones) & ~v & Tops; };
        for (; i + 8 <= n; i += 8) {
            std::uint64_t v;
            std::memcpy(&v, s + i, 8);
            if ((((v - 0x20 * Ones) & ~v & Tops) | zeroByte(v ^ ('"' * Ones)) | zeroByte(v ^ ('\\' * Ones))) != 0)
                return true;
        }
        for (; i < n; ++i)
            if (escapes(static_cast<unsigned char>(s[i])))
                return true;
        return false;
    }

    Utf8Text& out_;
};

class JsonWriter;

// The text of a value made of Qt's JSON types, byte for byte as QJsonDocument::toJson writes it
// (indented): what the editor and the tool write of such values.
QByteArray indentedJson(const QJsonValue& value);

class JsonWriter {
public:
    explicit JsonWriter(Utf8Text& out) : out_(out) {}

    void beginObject() { open('{', false); }
    void endObject() { close('}'); }
    void beginArray() { open('[', false); }
    void endArray() { close(']'); }
    // An object whose members, and whatever is in them, are written on one line:
    // {"a": 1, "b": {"c": true}}, and {} when it has none. endObject() closes it.
    void beginLineObject() { open('{', true); }
    // An array without elements, as "[]".
    void emptyArray()
    {
        beforeValue();
        out_.ascii("[]");
        afterValue();
    }

    // The name of the object member whose value comes next: ASCII without characters to escape.
    template <std::size_t N>
    void key(const char (&name)[N])
    {
        member();
        char* at = out_.open(N + 3);
        at[0] = '"';
        std::memcpy(at + 1, name, N - 1);
        std::memcpy(at + N, "\": ", 3);
        out_.commit(N + 3);
        afterKey_ = true;
    }
    // A name known only at run time, escaped as it needs.
    void key(QStringView name)
    {
        member();
        out_.ascii('"');
        JsonText(out_).escaped(name);
        out_.ascii("\": ");
        afterKey_ = true;
    }
    // A name known only at run time: UTF-8 text, escaped as it needs.
    void key(std::string_view name)
    {
        member();
        out_.ascii('"');
        JsonText text(out_);
        text.escaped(name);
        out_.ascii("\": ");
        afterKey_ = true;
    }

    void number(unsigned value)
    {
        beforeValue();
        out_.number(value);
        afterValue();
    }
    void boolean(bool value)
    {
        beforeValue();
        out_.ascii(value ? std::string_view("true") : std::string_view("false"));
        afterValue();
    }
    void null()
    {
        beforeValue();
        out_.ascii("null");
        afterValue();
    }
    void string(QStringView text);
    void string(TextPair text);
    // UTF-8 text.
    void string(std::string_view utf8);
    // A value made of Qt's JSON types, byte for byte as QJsonDocument::toJson writes it
    // (an object's members in QJsonObject's order, numbers in Qt's form); at most 16 levels.
    void value(const QJsonValue& v);
    // Values whose whole JSON text write(Utf8Text&) writes itself, laid out for level(): one
    // value, or in an array several elements with their ",\n" and indentation between them.
    // E.g. objects of a known shape, written from prepared pieces.
    template <class Write>
    void rawValues(Write&& write)
    {
        beforeValue();
        write(out_);
        afterValue();
    }
    // The level of the next value: the number of containers open around it. Its members
    // (if it is a container) are indented by 4 * (level() + 1) spaces, its closing bracket by
    // 4 * level().
    int level() const { return depth_; }

    // A string value whose text write(JsonText&) writes.
    template <class Write>
    void stringOf(Write&& write)
    {
        beforeValue();
        out_.ascii('"');
        JsonText text(out_);
        write(text);
        out_.ascii('"');
        afterValue();
    }

private:
    static constexpr int MaxDepth = 16;
    static constexpr int IndentWidth = 4;

    // Before a member of an object or an element of an array: ",\n" after the first one,
    // then the indentation of the level.
    void member()
    {
        bool& any = hasMembers_[static_cast<std::size_t>(depth_ - 1)];
        if (oneLine_[static_cast<std::size_t>(depth_ - 1)]) {
            if (any)
                out_.ascii(", ");
            any = true;
            return;
        }
        const int spaces = IndentWidth * depth_;
        char* at = out_.open(2 + spaces + 8);
        int n = 0;
        if (any) {
            at[0] = ',';
            at[1] = '\n';
            n = 2;
        }
        any = true;
        for (int i = 0; i < spaces; i += 8)
            std::memcpy(at + n + i, "        ", 8); // may write past the spaces, into the room
        out_.commit(n + spaces);
    }
    void beforeValue()
    {
        if (afterKey_)
            afterKey_ = false;
        else if (depth_ > 0)
            member();
    }
    void afterValue()
    {
        if (depth_ == 0)
            out_.ascii('\n');
    }
    void open(char bracket, bool oneLine)
    {
        beforeValue();
        if (depth_ == MaxDepth)
            tooDeep();
        // Inside a line, everything is on it.
        const bool line = oneLine || (depth_ > 0 && oneLine_[static_cast<std::size_t>(depth_ - 1)]);
        if (line) {
            out_.ascii(bracket);
        } else {
            char* at = out_.open(2);
            at[0] = bracket;
            at[1] = '\n';
            out_.commit(2);
        }
        oneLine_[static_cast<std::size_t>(depth_)] = line;
        hasMembers_[static_cast<std::size_t>(depth_++)] = false;
    }
    void close(char bracket)
    {
        const bool any = hasMembers_[static_cast<std::size_t>(--depth_)];
        if (oneLine_[static_cast<std::size_t>(depth_)]) {
            out_.ascii(bracket);
            afterValue();
            return;
        }
        const int spaces = IndentWidth * depth_;
        char* at = out_.open(1 + spaces + 8 + 1);
        int n = 0;
        if (any)
            at[n++] = '\n';
        for (int i = 0; i < spaces; i += 8)
            std::memcpy(at + n + i, "        ", 8);
        n += spaces;
        at[n++] = bracket;
        out_.commit(n);
        afterValue();
    }
    [[noreturn]] static void tooDeep();

    Utf8Text& out_;
    std::array<bool, MaxDepth> hasMembers_{}; // per open container: something written in it
    std::array<bool, MaxDepth> oneLine_{};    // per open container: written on one line
    int depth_ = 0;
    bool afterKey_ = false;
};
