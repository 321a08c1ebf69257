// The one JSON writer's forms beside the ones the dump writes: Qt's own values written as
// QJsonDocument writes them, and the engine's lines.

#include "text/json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Runs one value through a fresh writer. The writer puts its text into out, so the bytes are taken
// from the buffer and not from the writer.
QByteArray written(const QJsonValue& value)
{
    Utf8Text out;
    JsonWriter json(out);
    json.value(value);
    return out.take();
}

// QJsonDocument's indented form is the reference here, so indentation, key order, escapes, number
// forms and the final newline are compared together as bytes.
TEST(JsonWriter, QtValuesAreWrittenByteForByteAsQJsonDocumentWritesThem)
{
    // The values sit where number formatting changes: past 32 bits, at both ends of qint64, around
    // 2^53 (9007199254740992), above which a double cannot hold each integer, and at negative
    // zero. NaN and infinity have no JSON form, and Qt writes null for them.
    const QJsonArray numbers{0, -1, 255, qint64(4294967296), std::numeric_limits<qint64>::max(),
                             std::numeric_limits<qint64>::min(), 1.5, -2.25, 0.1, 1e-7, 3.0, -0.0,
                             100000000.0, 123456789012.0, 2.5e15, 9007199254740992.0, 9007199254740994.0, 1e20,
                             1e300, std::nan(""), std::numeric_limits<double>::infinity()};
    // The keys are given out of order because QJsonObject sorts them. One key needs escaping
    // itself, and the empty object and array are nested so that their own layout is compared too.
    const QJsonObject nested{
        {u"b"_s, 1},
        {u"a"_s, QJsonObject()},
        {u"é"_s, QJsonArray()},
        {u"Z"_s, u"x"_s},
        {u"q\"k\n"_s, QJsonArray{QJsonArray{QJsonObject{{u"d"_s, QJsonValue::Null}}}, true, false}},
    };
    // Covers the short escapes, control characters without one, a character outside the first
    // plane, and surrogates without their other half, which have no valid UTF-8 form.
    const QJsonArray strings{u""_s, u"plain"_s, u"\"\\/\b\f\n\r\t\x01\x1f"_s, u"Тригер 😀"_s,
                             QString(QString(QChar(0xD800)) + u"a"_s), QString(QChar(0xDC00))};
    const QJsonValue documents[] = {QJsonArray(), QJsonObject(), numbers, nested, strings,
                                    QJsonObject{{u"list"_s, strings}, {u"numbers"_s, numbers}, {u"n"_s, nested}}};
    for (const QJsonValue& v : documents) {
        // A QJsonDocument is built from an array or an object, so the samples above are limited to
        // those two at the top level.
        const QByteArray expected = v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Indented)
                                                : QJsonDocument(v.toObject()).toJson(QJsonDocument::Indented);
        EXPECT_EQ(written(v), expected);
    }
}

// Mixes both layouts in one document: containers opened the plain way break lines and indent by
// four spaces, while a line object keeps whatever is opened inside it on its own line.
TEST(JsonWriter, ALineObjectKeepsAllOfItOnItsLineAndAnEmptyArrayIsTwoBrackets)
{
    Utf8Text out;
    JsonWriter json(out);
    json.beginArray();
    json.beginObject();
    json.key("profile");
    json.string(std::string_view("BLOOD"));
    json.key("records");
    json.beginArray();
    json.beginLineObject();
    json.key("index");
    json.number(0);
    // Keys come as a literal, a UTF-8 view and a UTF-16 view. The quote in this one must be
    // escaped just as in a string value.
    json.key(std::string_view("say\"Once"));
    json.boolean(true);
    json.key(QStringView(u"жук"));
    json.boolean(false);
    json.key("quest");
    json.beginLineObject();
    json.key("name");
    json.string(std::string_view("a\\b"));
    json.key("list");
    // The same call that broke lines for "records" must give "[1, null]" here, because a line
    // object is still open around it.
    json.beginArray();
    json.number(1);
    json.null();
    json.endArray();
    json.endObject();
    json.key("none");
    json.beginLineObject();
    json.endObject();
    // Closes the record itself; the call before it closed "none". From here on the line layout
    // ends, and the next element starts a new line.
    json.endObject();
    json.beginLineObject();
    json.endObject();
    json.endArray();
    json.key("more");
    // Writes both brackets at once, so no endArray follows. The endObject below closes the outer
    // object, not an array.
    json.emptyArray();
    json.endObject();
    json.emptyArray();
    json.endArray();
    EXPECT_EQ(out.view(), QByteArrayView("[\n"
                                         "    {\n"
                                         "        \"profile\": \"BLOOD\",\n"
                                         "        \"records\": [\n"
                                         "            {\"index\": 0, \"say\\\"Once\": true, \"жук\": false, "
                                         "\"quest\": {\"name\": \"a\\\\b\", \"list\": [1, null]}, \"none\": {}},\n"
                                         "            {}\n"
                                         "        ],\n"
                                         "        \"more\": []\n"
                                         "    },\n"
                                         "    []\n"
                                         "]\n"));

    Utf8Text alone;
    JsonWriter nothing(alone);
    nothing.emptyArray();
    // An empty array as the whole document still gets the closing newline that a finished document
    // ends with.
    EXPECT_EQ(alone.view(), QByteArrayView("[]\n"));
}

} // namespace
