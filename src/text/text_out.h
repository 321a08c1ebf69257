#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <cstring>
#include <string_view>

// Texts written straight into an output buffer, in either encoding: UTF-16 for the QStrings
// of the window, UTF-8 for what corvane-tool prints. The fixed texts exist in both encodings
// from compile time on (`u"..."_tp`), so neither output converts anything at run time.

// One text in both encodings. A null pair (no UTF-16 data) stands for "no text at all",
// as for a table row that does not exist; u""_tp is an empty text, not a null one.
struct TextPair {
    QStringView utf16;
    std::string_view utf8;

    constexpr bool isNull() const { return utf16.utf16() == nullptr; }
};

namespace text_detail {

constexpr bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
constexpr bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u < 0xE000; }

// The UTF-8 form of the UTF-16 text s[0..n). With `out` null only the size is computed.
// A lone surrogate cannot be encoded; in a constant expression it stops the compilation.
constexpr std::size_t encodeUtf8(const char16_t* s, std::size_t n, char* out)
{
    std::size_t size = 0;
    const auto put = [&](unsigned v) {
        if (out)
            out[size] = static_cast<char>(static_cast<unsigned char>(v));
        ++size;
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t u = s[i];
        if (u < 0x80) {
            put(u);
        } else if (u < 0x800) {
            put(0xC0 | (u >> 6));
            put(0x80 | (u & 0x3F));
        } else if (!isHighSurrogate(u) && !isLowSurrogate(u)) {
            put(0xE0 | (u >> 12));
            put(0x80 | ((u >> 6) & 0x3F));
            put(0x80 | (u & 0x3F));
        } else {
            if (!isHighSurrogate(u) || i + 1 >= n || !isLowSurrogate(s[i + 1]))
                throw "a lone surrogate has no UTF-8 form";
            const unsigned c = 0x10000 + ((unsigned(u) - 0xD800) << 10) + (unsigned(s[i + 1]) - 0xDC00);
            ++i;
            put(0xF0 | (c >> 18));
            put(0x80 | ((c >> 12) & 0x3F));
            put(0x80 | ((c >> 6) & 0x3F));
            put(0x80 | (c & 0x3F));
        }
    }
    return size;
}

constexpr std::size_t lengthOf(const char16_t* s)
{
    std::size_t n = 0;
    while (s[n] != 0)
        ++n;
    return n;
}

template <std::size_t N>
struct Utf16Literal {
    char16_t text[N] = {};
    consteval Utf16Literal(const char16_t (&s)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = s[i];
    }
};

template <Utf16Literal S>
struct Encoded {
    static constexpr std::size_t size16 = sizeof(S.text) / sizeof(char16_t) - 1;
    static constexpr std::size_t size8 = encodeUtf8(S.text, size16, nullptr);
    static constexpr std::array<char, size8 + 1> utf8 = [] {
        std::array<char, size8 + 1> bytes{};
        encodeUtf8(S.text, size16, bytes.data());
        return bytes;
    }();
};

} // namespace text_detail

// u"Текст"_tp: the literal in both encodings, both held in static storage.
template <text_detail::Utf16Literal S>
constexpr TextPair operator""_tp()
{
    using E = text_detail::Encoded<S>;
    return {QStringView(S.text, static_cast<qsizetype>(E::size16)), std::string_view(E::utf8.data(), E::size8)};
}

// A growing output buffer of one encoding, written through a cursor: each write checks the
// room once and copies; growing is the rare, out-of-line case. Both kinds offer the same
// operations, so that one template writes either encoding.
template <class Char, class Storage>
class TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    // ASCII text only.
    void ascii(char c)
    {
        room(1);
        *cursor_++ = static_cast<Char>(c);
    }
    void ascii(std::string_view text) { asciiRaw(text.data(), text.size()); }

    // A number in decimal, as QString::number writes it.
    void number(unsigned value)
    {
        room(10); // the most digits an unsigned has
        if (value < 10) {
            *cursor_++ = static_cast<Char>('0' + value);
        } else if (value < 100) { // most numbers in a record
            cursor_[0] = static_cast<Char>('0' + value / 10);
            cursor_[1] = static_cast<Char>('0' + value % 10);
            cursor_ += 2;
        } else if (value < 1000) { // most of the rest: items, facts, quests' states
            cursor_[0] = static_cast<Char>('0' + value / 100);
            cursor_[1] = static_cast<Char>('0' + value / 10 % 10);
            cursor_[2] = static_cast<Char>('0' + value % 10);
            cursor_ += 3;
        } else {
            std::size_t n = 4;
            for (unsigned rest = value / 10000; rest != 0; rest /= 10)
                ++n;
            for (std::size_t i = n; i-- > 0; value /= 10)
                cursor_[i] = static_cast<Char>('0' + value % 10);
            cursor_ += n;
        }
    }

    // A byte as two upper-case hexadecimal digits: 0 -> "00", 255 -> "FF".
    void hexByte(unsigned value)
    {
        static constexpr char Digits[] = "0123456789ABCDEF";
        room(2);
        *cursor_++ = static_cast<Char>(Digits[(value >> 4) & 0xF]);
        *cursor_++ = static_cast<Char>(Digits[value & 0xF]);
    }

    // Characters written so far.
    qsizetype size() const { return begin_ ? cursor_ - begin_ : 0; }
    const Char* data() const { return begin_; }
    // Forgets what was written, keeps the room.
    void clear() { cursor_ = begin_; }
    // Makes sure that n more characters fit without growing.
    void reserve(qsizetype n) { room(static_cast<std::size_t>(n)); }

protected:
    template <class From>
    Q_ALWAYS_INLINE void raw(const From* text, std::size_t n)
    {
        static_assert(sizeof(From) == sizeof(Char));
        room(n);
        if (n != 0)
            std::memcpy(cursor_, text, n * sizeof(Char));
        cursor_ += n;
    }
    void asciiRaw(const char* text, std::size_t n)
    {
        if constexpr (sizeof(Char) == 1) {
            raw(text, n);
        } else {
            room(n);
            for (std::size_t i = 0; i < n; ++i)
                *cursor_++ = static_cast<Char>(text[i]);
        }
    }
    Q_ALWAYS_INLINE void room(std::size_t n)
    {
        if (static_cast<std::size_t>(end_ - cursor_) < n)
            grow(n);
    }
    Q_NEVER_INLINE void grow(std::size_t n)
    {
        const qsizetype used = size();
        const qsizetype wanted = used + static_cast<qsizetype>(n);
        qsizetype capacity = storage_.size() < 256 ? 256 : 2 * storage_.size();
        while (capacity < wanted)
            capacity *= 2;
        storage_.resize(capacity);
        begin_ = reinterpret_cast<Char*>(storage_.data());
        cursor_ = begin_ + used;
        end_ = begin_ + capacity;
    }
    // Hands the text over; the buffer starts empty again.
    Storage takeStorage()
    {
        storage_.resize(size());
        Storage taken = std::move(storage_);
        storage_ = Storage();
        begin_ = cursor_ = end_ = nullptr;
        return taken;
    }

    Storage storage_;
    Char* begin_ = nullptr;
    Char* cursor_ = nullptr;
    Char* end_ = nullptr;
};

// UTF-8 output, e.g. the lines that corvane-tool prints.
class Utf8Text : public TextBuffer<char, QByteArray> {
public:
    Q_ALWAYS_INLINE void put(TextPair text) { raw(text.utf8.data(), text.utf8.size()); }
    // A text made at run time (a translation, say): converted as it is written, as
    // QString::toUtf8 converts it.
    void put(QStringView text)
    {
        char* const start = open(3 * text.size());
        char* at = start;
        const char16_t* s = text.utf16();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = s[i];
            if (u < 0x80) {
                *at++ = static_cast<char>(u);
            } else if (u < 0x800) {
                *at++ = static_cast<char>(0xC0 | (u >> 6));
                *at++ = static_cast<char>(0x80 | (u & 0x3F));
            } else if (!text_detail::isHighSurrogate(u) && !text_detail::isLowSurrogate(u)) {
                *at++ = static_cast<char>(0xE0 | (u >> 12));
                *at++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                *at++ = static_cast<char>(0x80 | (u & 0x3F));
            } else {
                utf8(text.toUtf8()); // surrogates, paired or not: Qt's own conversion
                return;
            }
        }
        commit(at - start);
    }
    // Text that is UTF-8 already.
    void utf8(QByteArrayView text) { raw(text.data(), static_cast<std::size_t>(text.size())); }

    QByteArrayView view() const { return QByteArrayView(data(), size()); }
    QByteArray take() { return takeStorage(); }

    // Removes the last n bytes.
    void chop(qsizetype n) { cursor_ -= n; }
    // Room for n bytes at the end, to be filled by the caller; commit(k) then keeps k of them.
    char* open(qsizetype n)
    {
        room(static_cast<std::size_t>(n));
        return cursor_;
    }
    void commit(qsizetype n) { cursor_ += n; }
};

// UTF-16 output: a QString.
class Utf16Text : public TextBuffer<char16_t, QString> {
public:
    Q_ALWAYS_INLINE void put(TextPair text) { raw(text.utf16.utf16(), static_cast<std::size_t>(text.utf16.size())); }
    void put(QStringView text) { raw(text.utf16(), static_cast<std::size_t>(text.size())); }

    QString take() { return takeStorage(); }
};
