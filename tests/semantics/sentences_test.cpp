// A reading's sentence split at its placeholders writes, in every output, what the sentence's
// text with its arguments filled in by QString::arg would be.

#include "text/json_writer.h"
#include "text/text_out.h"
#include "semantics/reading_templates.h"

#include "support/language_scope.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray qtJsonString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(2, array.size() - 4); // ["..."]
}

// The split sentence written with `args` into each output; all of them must agree.
QString written(const Sentence::Split& split, std::initializer_list<SentenceArg> args)
{
    const auto write = [&](auto& out) {
        const std::span<const SentenceArg> given(args.begin(), args.size());
        for (const Sentence::Piece& piece : split.pieces) {
            out.put(piece.text);
            if (piece.arg >= 0 && static_cast<size_t>(piece.arg) < given.size())
                putSentenceArg(out, given[static_cast<size_t>(piece.arg)]);
        }
    };
    Utf16Text utf16;
    write(utf16);
    const QString text = utf16.take();
    Utf8Text utf8;
    write(utf8);
    EXPECT_EQ(utf8.view(), text.toUtf8());
    Utf8Text json;
    JsonText jsonText(json);
    write(jsonText);
    EXPECT_EQ(json.view(), qtJsonString(text));
    return text;
}

TEST(Sentences, SplitAtThePlaceholdersTheyWriteWhatArgWouldGive)
{
    const TextPair name = u"Глок \"17\""_tp;
    const struct {
        QString text;
        QString expected; // with 7 for %1 and the name for %2
    } cases[] = {
        {u"Предмет №_%1 <%2> должен быть у НПЦ"_s, u"Предмет №_7 <Глок \"17\"> должен быть у НПЦ"_s},
        // A translation may put the placeholders in another order, at either end, side by side.
        {u"%2 (%1)"_s, u"Глок \"17\" (7)"_s},
        {u"%1%2"_s, u"7Глок \"17\""_s},
        {u"<%2>"_s, u"<Глок \"17\">"_s},
        // A '%' without a digit 1..9 after it is text.
        {u"100% of %1, %0 and %"_s, u"100% of 7, %0 and %"_s},
        {u"Bad record"_s, u"Bad record"_s},
        {u""_s, u""_s},
        // A placeholder without an argument writes nothing.
        {u"a %3 b"_s, u"a  b"_s},
        {u"\\ and \n"_s, u"\\ and \n"_s},
    };
    for (const auto& c : cases) {
        const Sentence::Split split = splitSentence(c.text);
        EXPECT_EQ(written(split, {7, name}), c.expected) << c.text.toStdString();
    }
    // Negative numbers with their sign, the largest words and zero.
    const Sentence::Split numbers = splitSentence(u"%1 %2"_s);
    EXPECT_EQ(written(numbers, {-499, 65535}), u"-499 65535"_s);
    EXPECT_EQ(written(numbers, {0, -32768}), u"0 -32768"_s);
}

// Sentences split at compile time, with what the run-time split would make of them.
constexpr SentenceText Held{"Предмет №_%1 <%2> должен быть у НПЦ"};
constexpr SentenceText Swapped{"%2 (%1)"};
constexpr SentenceText SideBySide{"%1%2"};
constexpr SentenceText Percent{"100% of %1, %0 and %"};
constexpr SentenceText NoArgument{"a %3 b"};
constexpr SentenceText Empty{""};
constexpr SentenceText Escapes{"\\ and \n \"%1\""};
constexpr SentenceText PastThePlane{"\U0001F600 %1 \U0001F600"};
constexpr SentenceText Repeated{"Квест №_%1 <%2> (%3 = 100 + %1)"};

template <const auto& S>
void expectSplitAsAtRunTime(const TextPair& name)
{
    const QString source = QString::fromUtf8(S.source);
    const QString expected = written(splitSentence(source), {7, name, -12});
    const auto write = [&](auto& out) { say<S>(out, 7, name, -12); };
    Utf16Text utf16;
    write(utf16);
    EXPECT_EQ(utf16.take(), expected) << source.toStdString();
    Utf8Text utf8;
    write(utf8);
    EXPECT_EQ(utf8.view(), expected.toUtf8()) << source.toStdString();
    Utf8Text json;
    JsonText jsonText(json);
    write(jsonText);
    EXPECT_EQ(json.view(), qtJsonString(expected)) << source.toStdString();
}

TEST(Sentences, SplitAtCompileTimeTheyWriteWhatTheRunTimeSplitWrites)
{
    const TextPair name = u"Глок \"17\""_tp;
    expectSplitAsAtRunTime<Held>(name);
    expectSplitAsAtRunTime<Swapped>(name);
    expectSplitAsAtRunTime<SideBySide>(name);
    expectSplitAsAtRunTime<Percent>(name);
    expectSplitAsAtRunTime<NoArgument>(name);
    expectSplitAsAtRunTime<Empty>(name);
    expectSplitAsAtRunTime<Escapes>(name);
    expectSplitAsAtRunTime<PastThePlane>(name);
    expectSplitAsAtRunTime<Repeated>(name);
    EXPECT_EQ(sentenceString<Repeated>(3, name, 103), u"Квест №_3 <Глок \"17\"> (103 = 100 + 3)"_s);
    // A placeholder without its argument writes nothing.
    EXPECT_EQ(sentenceString<Held>(5), u"Предмет №_5 <> должен быть у НПЦ"_s);
}

TEST(Sentences, SplitAtCompileTimeTheyAreTranslatedWhenALanguageIsInUse)
{
    const LanguageScope english(u"en"_s);
    EXPECT_EQ(sentenceString<Held>(1, u"Glock 17"_tp), u"Item №_1 <Glock 17> must be held by the NPC"_s);
}

constinit const Sentence ItemHeld{"Предмет №_%1 <%2> должен быть у НПЦ"};

TEST(Sentences, EachLanguageHasItsOwnSplitOfTheSameSentence)
{
    const TextPair name = u"Glock 17"_tp;
    EXPECT_EQ(ItemHeld.text({1, name}), u"Предмет №_1 <Glock 17> должен быть у НПЦ"_s);
    {
        const LanguageScope english(u"en"_s);
        EXPECT_EQ(ItemHeld.text({1, name}), u"Item №_1 <Glock 17> must be held by the NPC"_s);
    }
    EXPECT_EQ(ItemHeld.text({2, name}), u"Предмет №_2 <Glock 17> должен быть у НПЦ"_s);
}

} // namespace
