// Text in both encodings and the buffers that the tool's output is written into.

#include "text/text_out.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

// Copies the UTF-8 half into a QByteArray with its length given, so the comparison does not depend
// on a terminating zero.
QByteArray utf8Of(TextPair text)
{
    return QByteArray(text.utf8.data(), qsizetype(text.utf8.size()));
}

TEST(TextPair, LiteralsCarryTheirUtf8FormMadeAtCompileTime)
{
    // The samples cover one, two, three and four bytes per character, along with escapes in the
    // literal, since those are the cases a compile-time conversion has to tell apart.
    const struct {
        TextPair pair;
        QString text;
    } cases[] = {
        {u""_tp, QString()},
        {u"Record no exist"_tp, u"Record no exist"_s},
        {u"Данная запись не сработает никогда!"_tp, u"Данная запись не сработает никогда!"_s},
        {u"№_"_tp, u"№_"_s},                         // three-byte character
        {u"макс. № НПЦ (см. Bynarydata\\Prof.dat)"_tp, u"макс. № НПЦ (см. Bynarydata\\Prof.dat)"_s},
        {u"say \"hi\""_tp, u"say \"hi\""_s},
        {u"tab\there"_tp, u"tab\there"_s},
        {u"\U0001F600 past the first plane"_tp, u"\U0001F600 past the first plane"_s}, // a surrogate pair
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.pair.utf16, c.text);
        EXPECT_EQ(utf8Of(c.pair), c.text.toUtf8()) << c.text.toStdString();
        // Holds for the empty literal too: it is a text of length zero, whereas a default TextPair
        // below is no text at all.
        EXPECT_FALSE(c.pair.isNull());
    }
    EXPECT_TRUE(TextPair().isNull());
}

TEST(TextBuffers, BothEncodingsGetTheSameTextAndGrowAsNeeded)
{
    Utf8Text utf8;
    Utf16Text utf16;
    QString expected;
    // Enough to make both grow several times.
    for (unsigned i = 0; i < 3000; ++i) {
        // Scatters numbers of different lengths in a repeatable order: i = 1 gives 7919 and i = 13
        // gives 102947 % 100003 = 2944. The largest product, 2999 * 7919, stays far below the
        // limit of a 32-bit unsigned.
        const unsigned n = i * 7919u % 100003u;
        // Generic, so that both buffers get exactly the same calls and a difference can come only
        // from the buffers.
        const auto write = [&](auto& out) {
            out.put(u"Тригер №_"_tp);
            out.number(n);
            out.ascii(' ');
            out.hexByte(i & 0xFF);
            out.ascii(std::string_view("\t"));
        };
        write(utf8);
        write(utf16);
        // Builds the same line with Qt. The byte is two upper-case hex digits with a leading zero:
        // i = 10 gives "0A", and i = 256 wraps round to "00".
        expected += u"Тригер №_"_s + QString::number(n) + u' '
                    + QString::number(i & 0xFF, 16).toUpper().rightJustified(2, u'0') + u'\t';
    }
    EXPECT_EQ(utf8.view(), expected.toUtf8());
    EXPECT_EQ(utf16.take(), expected);

    // Numbers at the edges of their fast paths, as QString::number writes them.
    for (const unsigned n : {0u, 9u, 10u, 99u, 100u, 255u, 999u, 1000u, 9999u, 10000u, 65535u, 4294967295u}) {
        Utf8Text out;
        out.number(n);
        EXPECT_EQ(out.view(), QByteArray::number(qulonglong(n))) << n;
    }
}

TEST(TextBuffers, TextsMadeAtRunTimeAreConvertedAsToUtf8ConvertsThem)
{
    // A QString may hold half of a surrogate pair. The halves here stand in the middle and at the
    // end, where a converter that looks ahead for the second half could read too far.
    QString lone = u"a"_s;
    lone += QChar(0xD800); // a high surrogate without its other half
    lone += u"b"_s;
    lone += QChar(0xDC00); // and a low one
    QString endsHigh = u"Ж"_s;
    endsHigh += QChar(0xD83D);
    // U+07FF is the last character of two UTF-8 bytes, U+0800 the first of three and U+FFFF the
    // last of three.
    const QString texts[] = {QString(), u"ascii only"_s, u"Тригер №_5 <Глок \"17\">"_s, u"\u07FF\u0800\uFFFF"_s,
                             u"\U0001F600 past the first plane"_s, lone, endsHigh};
    for (const QString& text : texts) {
        Utf8Text out;
        // The brackets show that a text is appended without disturbing what stands before it, and
        // that writing goes on correctly after it, even after one ending in half a pair.
        out.put(u"<"_tp);
        out.put(QStringView(text));
        out.put(u">"_tp);
        EXPECT_EQ(out.view(), QByteArray("<" + text.toUtf8() + ">")) << text.toStdString();
    }
}

TEST(TextBuffers, ClearKeepsTheRoomAndTakeHandsTheTextOver)
{
    Utf8Text out;
    out.put(u"Byte 09"_tp);
    out.clear();
    EXPECT_EQ(out.size(), 0);
    out.put(u"Тригер"_tp);
    out.chop(2); // the last letter: two bytes
    // chop counts bytes of UTF-8 while chopped counts UTF-16 units, so two bytes there match one
    // letter here.
    EXPECT_EQ(out.view(), u"Тригер"_s.chopped(1).toUtf8());
    const QByteArray taken = out.take();
    EXPECT_EQ(taken, u"Тригер"_s.chopped(1).toUtf8());
    // Taking the text leaves the buffer empty but usable, and the next put starts a new text
    // instead of continuing the old one.
    EXPECT_EQ(out.size(), 0);
    out.put(u"again"_tp);
    EXPECT_EQ(out.view(), QByteArrayView("again"));
}

} // namespace
