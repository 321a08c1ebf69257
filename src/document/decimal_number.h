#pragma once

// The one way a decimal number is read from a text: ASCII digits only (no sign, no space, no
// other digits), no leading zero but "0" itself, and a range. The tables, the tool's
// arguments, the folder window's value, the text build and the byte editor's number box all
// read numbers through it.

#include <QStringView>

#include <optional>

namespace decimal {

enum class Status {
    Number,     // value holds it
    NotANumber, // empty, a character other than a digit, a leading zero
    TooLarge,   // digits only, but above the limit
};

enum class LeadingZeros {
    Refused, // "007" is not a number
    Allowed, // "007" is 7, as long as the text has at most MaxDigits characters
};

// The longest text read as a number; any longer one is TooLarge, or NotANumber when it
// starts with a zero (a long run of zeros is no number, whatever follows it).
inline constexpr qsizetype MaxDigits = 9;

struct Reading {
    Status status = Status::NotANumber;
    int value = 0; // 0..limit when status is Number

    bool ok() const { return status == Status::Number; }
};

// Reads `text` as a number 0..limit; limit must stay below 10^9.
inline Reading read(QStringView text, int limit, LeadingZeros zeros = LeadingZeros::Refused);

inline Reading read(QStringView text, int limit, LeadingZeros zeros)
{
    Reading r;
    if (text.isEmpty())
        return r;
    for (const QChar c : text)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return r;
    const bool leadingZero = text.size() > 1 && text.front() == u'0';
    if (leadingZero && (zeros == LeadingZeros::Refused || text.size() > MaxDigits))
        return r;
    if (text.size() > MaxDigits) {
        r.status = Status::TooLarge;
        return r;
    }
    int value = 0;
    for (const QChar c : text)
        value = value * 10 + (c.unicode() - u'0');
    if (value > limit) {
        r.status = Status::TooLarge;
        return r;
    }
    r.status = Status::Number;
    r.value = value;
    return r;
}

// The number, when `text` is one in 0..limit.
inline std::optional<int> number(QStringView text, int limit, LeadingZeros zeros = LeadingZeros::Refused)
{
    const Reading r = read(text, limit, zeros);
    return r.ok() ? std::optional<int>(r.value) : std::nullopt;
}

} // namespace decimal
