#include "formats/json_reader.h"

#include "formats/engine_json.h"
#include "formats/script_text.h"

#include "support/qstring_print.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A value as compact JSON text: what build quotes in its messages, and a way to see an
// integer and a double apart.
QByteArray compact(const QJsonValue& value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
}

// Both readers of the one reader: the engine JSON's import (comments taken) and build (comments
// refused), each with its own words around the reader's line and reason.
TEST(JsonReader, MalformedTextIsRefusedWithItsLineByBothOfItsReaders)
{
    const struct {
        const char* name;
        QByteArray text;
        QString engine; // import-engine's first error
        QString build;  // build's error
    } cases[] = {
        {"a comma before the end of an object", "[{\"profile\": \"BLOOD\",\n \"records\": [{\"index\": 1,}]}]",
         u"line 2: a key in double quotes expected"_s, u"broken JSON: line 2: a key in double quotes expected"_s},
        {"a key twice", "[\n{\"kind\": 1,\n \"kind\": 2}]", u"line 3: key \"kind\" given twice in one object"_s,
         u"broken JSON: line 3: \"kind\" is given twice in one object"_s},
        {"a key twice, once escaped", "[{\"kind\": 1, \"\\u006bind\": 2}]",
         u"line 1: key \"kind\" given twice in one object"_s, u"broken JSON: line 1: \"kind\" is given twice in one object"_s},
        {"the same key in an inner object is another key", "[{\"a\": {\"a\": 1}, \"b\": 2,\n\"a\": 3}]",
         u"line 2: key \"a\" given twice in one object"_s, u"broken JSON: line 2: \"a\" is given twice in one object"_s},
        {"a string that does not end", "[\n\n\"abc", u"line 3: a string that does not end"_s,
         u"broken JSON: line 3: a string that does not end"_s},
        {"no comma between elements", "[1\n 2]", u"line 2: \",\" or \"]\" expected"_s,
         u"broken JSON: line 2: \",\" or \"]\" expected"_s},
        {"no colon after a key", "[{\"a\" 1}]", u"line 1: \":\" expected after key \"a\""_s,
         u"broken JSON: line 1: \":\" expected after key \"a\""_s},
        {"no comma between members", "[{\"a\": 1\n\n \"b\": 2}]", u"line 3: \",\" or \"}\" expected"_s,
         u"broken JSON: line 3: \",\" or \"}\" expected"_s},
        {"a word that is no literal", "[tru]", u"line 1: \"t\" where a value should be"_s,
         u"broken JSON: line 1: \"t\" where a value should be"_s},
        {"a letter of two bytes", "[\nж]", u"line 2: \"ж\" where a value should be"_s,
         u"broken JSON: line 2: \"ж\" where a value should be"_s},
        {"a leading zero", "[01]", u"line 1: \",\" or \"]\" expected"_s, u"broken JSON: line 1: \",\" or \"]\" expected"_s},
        {"a sign alone", "[-]", u"line 1: a number without digits"_s, u"broken JSON: line 1: a number without digits"_s},
        {"a point without digits", "[1.]", u"line 1: a number without digits after \".\""_s,
         u"broken JSON: line 1: a number without digits after \".\""_s},
        {"an exponent without digits", "[1e+]", u"line 1: a number without digits in its exponent"_s,
         u"broken JSON: line 1: a number without digits in its exponent"_s},
        {"an unknown escape", "[\"a\\x\"]", u"line 1: unknown escape \\x in a string"_s,
         u"broken JSON: line 1: unknown escape \\x in a string"_s},
        {"a short \\u", "[\"\\u12\"]", u"line 1: \\u without four hexadecimal digits"_s,
         u"broken JSON: line 1: \\u without four hexadecimal digits"_s},
        {"a tab inside a string", "[\"a\tb\"]", u"line 1: a control character inside a string"_s,
         u"broken JSON: line 1: a control character inside a string"_s},
        {"text after the value", "[1]\n\nx", u"line 3: text after the end of the JSON"_s,
         u"broken JSON: line 3: text after the end of the JSON"_s},
        {"the end where a value should be", "[\n\n", u"line 3: the JSON ends where a value should be"_s,
         u"broken JSON: line 3: the JSON ends where a value should be"_s},
        {"nested too deeply", QByteArray(40, '[') + QByteArray(40, ']'), u"line 1: nested too deeply"_s,
         u"broken JSON: line 1: nested too deeply"_s},
        // The engine's files carry comments; a dump has none.
        {"a // comment", "[// the first\n1]", u"entry 0: 1, not an object with \"profile\" and \"records\""_s,
         u"broken JSON: line 1: a comment, which this JSON does not take"_s},
        {"a /* comment */ after a line", "[\n/* one */ 1]", u"entry 0: 1, not an object with \"profile\" and \"records\""_s,
         u"broken JSON: line 2: a comment, which this JSON does not take"_s},
        {"a /* comment that does not end", "[\n/* never ends\n1]", u"line 2: a /* comment that does not end"_s,
         u"broken JSON: line 2: a comment, which this JSON does not take"_s},
        {"a // inside a string is no comment", "[\"//\",\n x]", u"line 2: \"x\" where a value should be"_s,
         u"broken JSON: line 2: \"x\" where a value should be"_s},
        // Cut inside a character: the engine's file is refused as not UTF-8; a dump cut short
        // is read up to there, and the reader names the line where it ends.
        {"cut inside a character", "[\n\"аб\xD0", u"not UTF-8 text"_s, u"broken JSON: line 2: a string that does not end"_s},
        {"a byte that is no UTF-8", "[\"\xFF\"]", u"not UTF-8 text"_s, u"broken JSON: not UTF-8 text"_s},
    };
    for (const auto& c : cases) {
        const engine_json::ImportResult imported = engine_json::importScripts(c.text, FileKind::Ja2Ub);
        ASSERT_FALSE(imported.errors.isEmpty()) << c.name;
        EXPECT_EQ(imported.errors.front(), c.engine) << c.name;
        EXPECT_TRUE(imported.scripts.isEmpty()) << c.name;

        ASSERT_EQ(sourceFormOf(c.text), SourceForm::Json) << c.name;
        const BuiltFile built = buildFromJson(c.text);
        EXPECT_EQ(built.error, c.build) << c.name;
        EXPECT_TRUE(built.bytes.isEmpty()) << c.name;
    }
}

// A document read whole is the value Qt's own reader makes of the same text: build takes the
// dumps it took before, numbers in the same form (a whole number as an integer, any other as a
// double), strings and keys whole, whatever their length and escapes.
TEST(JsonReader, ADocumentReadWholeIsTheValueQtReadsFromTheSameText)
{
    const QByteArray longKey(60, 'k');
    const QByteArray longText = QByteArray(100, 'x') + "\\n" + QByteArray(100, 'y');
    const QByteArray texts[] = {
        "{}",
        "[]",
        " \r\n\t[ 1 , 2 ]\n",
        "\xEF\xBB\xBF{\"a\": 1}",
        "[0, -0, 12, -12, 1.5, -2.25e-3, 1e3, 1E+2, 9223372036854775807, -9223372036854775808, "
        "9223372036854775808, 123456789012345678901234567890]",
        "[true, false, null, [null], {\"n\": null}]",
        "[\"\", \"plain\", \"\\\"\\\\\\/\\b\\f\\n\\r\\t\", \"\\u00e9\\u0416\", \"\\ud83d\\ude00\", \"жёлтый 😀\"]",
        "{\"" + longKey + "\": \"" + longText + "\", \"\\u006b\": [], \"b\": {\"a\": {\"a\": 0}}}",
        "{\"records\": [{\"bytes\": \"" + QByteArray(64, '0') + "\", \"record\": 1}]}",
        // A lone surrogate stays the UTF-16 unit it is, in a string and in a key.
        "[\"a\\ud800b\", \"\\udc00\", \"\\ud83d\", {\"\\udc01\": 1}]",
    };
    for (const QByteArray& text : texts) {
        QJsonParseError qtError;
        const QJsonDocument qt = QJsonDocument::fromJson(text, &qtError);
        ASSERT_EQ(qtError.error, QJsonParseError::NoError) << text.constData();
        const QJsonValue expected = qt.isArray() ? QJsonValue(qt.array()) : QJsonValue(qt.object());

        json::ReadError error;
        const std::optional<QJsonValue> read = json::readDocument(text, json::Comments::Refused, error);
        ASSERT_TRUE(read.has_value()) << text.constData() << ": " << error.message().toStdString();
        EXPECT_EQ(error.kind, json::ReadError::Kind::None);
        EXPECT_EQ(compact(*read), compact(expected)) << text.constData();
        EXPECT_EQ(*read, expected) << text.constData();
    }
}

TEST(JsonReader, CommentsAreWhiteSpaceOnlyWhereTheyAreTaken)
{
    const QByteArray text = "// a file's note\n{\"a\": /* one */ 1, // the first\n \"b\": \"/* no comment */\"}\n/**/";
    json::ReadError error;
    const std::optional<QJsonValue> taken = json::readDocument(text, json::Comments::Taken, error);
    ASSERT_TRUE(taken.has_value()) << error.message().toStdString();
    EXPECT_EQ(compact(*taken), QByteArray("[{\"a\":1,\"b\":\"/* no comment */\"}]"));

    EXPECT_FALSE(json::readDocument(text, json::Comments::Refused, error).has_value());
    EXPECT_EQ(error.kind, json::ReadError::Kind::Syntax);
    EXPECT_EQ(error.message(), u"line 1: a comment, which this JSON does not take"_s);
}

// The error says what it is, so that each reader words it its own way; a long key is quoted
// by a piece, as a kept string is.
TEST(JsonReader, AKeyGivenTwiceIsAnErrorOfItsOwnKindWithTheKeyCut)
{
    const QByteArray key(json::KeptLength + 10, 'q');
    const QByteArray text = "{\"" + key + "\": 1,\n\n\"" + key + "\": 2}";
    json::ReadError error;
    ASSERT_FALSE(json::readDocument(text, json::Comments::Taken, error).has_value());
    EXPECT_EQ(error.kind, json::ReadError::Kind::TwiceGiven);
    EXPECT_EQ(error.line, 3);
    EXPECT_EQ(error.key, QString(json::KeptLength, u'q') + u'…');

    const BuiltFile built = buildFromJson(text);
    EXPECT_EQ(built.error, u"broken JSON: line 3: \""_s + error.key + u"\" is given twice in one object"_s);
}

TEST(JsonReader, ANumberBeyondADoubleIsRefusedWithItsLine)
{
    json::ReadError error;
    EXPECT_FALSE(json::readDocument("[\n1e999]", json::Comments::Refused, error).has_value());
    EXPECT_EQ(error.message(), u"line 2: the number 1e999 is too large"_s);
}

TEST(JsonReader, ACutCharacterAtTheEndIsCountedOnlyWhenItIsCut)
{
    const struct {
        QByteArray text;
        qsizetype cut;
    } cases[] = {
        {"", 0},       {"a", 0},          {"\xD0", 1},         {"\xD0\xB6", 0},     {"a\xE2\x82", 2},
        {"\xE2\x82\xAC", 0}, {"\xF0\x9F\x98", 3}, {"\xF0\x9F\x98\x80", 0}, {"\x82", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(json::cutCharacterAtEnd(c.text), c.cut) << c.text.toHex().constData();
}

} // namespace
