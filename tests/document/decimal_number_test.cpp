// The one reading of decimal numbers: digits only, no sign, no space, no leading zero but "0"
// itself (or leading zeros, where a caller allows them), and a range.

#include "document/decimal_number.h"
#include "tables/decimal_code.h"

#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using decimal::LeadingZeros;
using decimal::Status;

namespace {

TEST(DecimalNumber, DigitsOnlyWithoutLeadingZerosAndWithinTheRange)
{
    const struct {
        QString text;
        int limit;
        Status strict;
        Status zerosAllowed;
        int value; // when a number
    } cases[] = {
        {u"0"_s, 255, Status::Number, Status::Number, 0},
        {u"7"_s, 255, Status::Number, Status::Number, 7},
        {u"255"_s, 255, Status::Number, Status::Number, 255},
        {u"256"_s, 255, Status::TooLarge, Status::TooLarge, 0},
        {u"65535"_s, 65535, Status::Number, Status::Number, 65535},
        {u"999999999"_s, 999'999'999, Status::Number, Status::Number, 999'999'999},
        {u"1000000000"_s, 999'999'999, Status::TooLarge, Status::TooLarge, 0},
        {u"99999999999"_s, 65535, Status::TooLarge, Status::TooLarge, 0},
        {u"007"_s, 255, Status::NotANumber, Status::Number, 7},
        {u"00"_s, 255, Status::NotANumber, Status::Number, 0},
        {u"000000255"_s, 255, Status::NotANumber, Status::Number, 255},
        // A long run of zeros is no number, not a number out of range.
        {u"0000000001"_s, 255, Status::NotANumber, Status::NotANumber, 0},
        {u"00000000000000000000001"_s, 65535, Status::NotANumber, Status::NotANumber, 0},
        {u""_s, 255, Status::NotANumber, Status::NotANumber, 0},
        {u"+7"_s, 255, Status::NotANumber, Status::NotANumber, 0},
        {u"-0"_s, 255, Status::NotANumber, Status::NotANumber, 0},
        {u"-1"_s, 255, Status::NotANumber, Status::NotANumber, 0},
        {u" 7"_s, 255, Status::NotANumber, Status::NotANumber, 0},
        {u"7 "_s, 255, Status::NotANumber, Status::NotANumber, 0},
        {u"1.5"_s, 255, Status::NotANumber, Status::NotANumber, 0},
        {u"1e3"_s, 65535, Status::NotANumber, Status::NotANumber, 0},
        {u"٣"_s, 255, Status::NotANumber, Status::NotANumber, 0},  // an Arabic-Indic digit
        {u"７"_s, 255, Status::NotANumber, Status::NotANumber, 0}, // a full-width digit
    };
    for (const auto& c : cases) {
        const decimal::Reading strict = decimal::read(c.text, c.limit);
        const decimal::Reading padded = decimal::read(c.text, c.limit, LeadingZeros::Allowed);
        EXPECT_EQ(strict.status, c.strict) << c.text.toStdString();
        EXPECT_EQ(padded.status, c.zerosAllowed) << c.text.toStdString();
        if (strict.ok()) {
            EXPECT_EQ(strict.value, c.value) << c.text.toStdString();
        }
        if (padded.ok()) {
            EXPECT_EQ(padded.value, c.value) << c.text.toStdString();
        }
        // The tables' lookup key is the strict reading.
        EXPECT_EQ(Position::decimalCode(c.text, c.limit), strict.ok() ? c.value : -1) << c.text.toStdString();
        EXPECT_EQ(decimal::number(c.text, c.limit), strict.ok() ? std::optional<int>(c.value) : std::nullopt);
    }
}

} // namespace
