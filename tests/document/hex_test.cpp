/*
 * Checks the conversions between bytes and hex text and the table that turns an error code into a
 * message. The helpers that work in place overwrite the string they are given, so each table loop
 * hands them a copy and keeps the input to label a failure. Fixed values come first, then a sweep
 * of 256 byte values through the buffer conversions.
 */
#include "document/error_text.h"
#include "document/hex.h"
#include "document/npc_file.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(Hex, PadHex2PadsOnlyOneCharacterTexts)
{
    const std::pair<QString, QString> cases[] = {
        {u""_s, u""_s}, {u"7"_s, u"07"_s}, {u"AB"_s, u"AB"_s}, {u"ABC"_s, u"ABC"_s}};
    for (const auto& [in, out] : cases) {
        QString t = in;
        Position::PadHex2(t);
        EXPECT_EQ(t, out) << qPrintable(in);
    }
}

TEST(Hex, HexPairToDecReadsFirstAndLastCharacter)
{
    // A single character serves as both digits: "7" gives 7 * 16 + 7 = 119, so text meant as 7 has
    // to be padded first.
    const std::pair<QString, QString> cases[] = {
        {u"0A"_s, u"10"_s}, {u"FF"_s, u"255"_s}, {u"00"_s, u"0"_s}, {u"7"_s, u"119"_s}, {u"5E"_s, u"94"_s}};
    for (const auto& [in, out] : cases) {
        QString t = in;
        Position::HexPairToDec(t);
        EXPECT_EQ(t, out) << qPrintable(in);
    }
}

TEST(Hex, ByteTextsAreTwoUpperCaseDigits)
{
    EXPECT_EQ(Position::byteHex(0), u"00"_s);
    EXPECT_EQ(Position::byteHex(10), u"0A"_s);
    EXPECT_EQ(Position::byteHex(255), u"FF"_s);
    // The length is passed because the data starts with a zero byte, where a plain C string would
    // end.
    EXPECT_EQ(bytesToHex(QByteArray("\x00\x0a\xff", 3)), u"000AFF"_s);
}

TEST(Hex, EveryByteValueRoundTrips)
{
    QByteArray all;
    for (int v = 0; v < 256; ++v)
        all.append(static_cast<char>(v));
    const QString hex = bytesToHex(all);
    ASSERT_EQ(hex.size(), 512);
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(Position::hexPairToDec(hex.mid(2 * v, 2)), QString::number(v));
    EXPECT_EQ(hexToBytes(hex), all);
    EXPECT_EQ(hex, hex.toUpper());
}

using HexDeathTest = testing::Test;
TEST_F(HexDeathTest, ABadPairIsAFatalProgrammingError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Lower case digits are rejected too. The backslashes are there because the expected message
    // is a regular expression.
    EXPECT_DEATH(Position::hexPairToDec(u"0a"_s), "Sub_DeCode\\(vForm\\) X Module\\(1\\) X Line 29");
    EXPECT_DEATH(Position::hexPairToDec(u""_s), "Line 29");
    EXPECT_DEATH(Position::hexPairToDec(u"G0"_s), "Line 29");
}

TEST(ErrorText, EightCodesAndNothingElse)
{
    const std::pair<QString, QString> cases[] = {
        {u"1"_s, u"Недопустимый ввод данных"_s},
        {u"2"_s, u"Программа вызвала неустранимую ошибку в памяти"_s},
        {u"3"_s, u"Неверный размер файла"_s},
        {u"4"_s, u"FILE NOT SAVE"_s},
        {u"5"_s, u"Для определения формата файла его нужно сначала открыть!"_s},
        {u"6"_s, u"Ошибка во время чтения файла"_s},
        {u"7"_s, u"Ошибка во время создания файла"_s},
        {u"8"_s, u"Ошибка во время сохранения файла"_s},
        {u"0"_s, u"0"_s},
        {u"9"_s, u"9"_s},
        {u"03"_s, u"03"_s},
        {u""_s, u""_s},
    };
    // Codes match as whole text, so "03" is not "3"; an unknown code stays as it was.
    for (const auto& [code, text] : cases) {
        QString t = code;
        Position::ErrorText(t);
        EXPECT_EQ(t, text) << qPrintable(code);
    }
    EXPECT_EQ(Position::errorText(Position::ErrorCode::SaveFailed), u"Ошибка во время сохранения файла"_s);
}

} // namespace
