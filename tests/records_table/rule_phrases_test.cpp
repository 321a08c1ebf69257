// The rule's column quotes the phrases the record says, after their numbers, while the rule
// itself stays as recordRule makes it.

#include "records_table/rule_phrases.h"
#include "records_table/records_table_model.h"

#include "semantics/record_rule.h"
#include "support/language_scope.h"
#include "support/npc_bytes.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A record on approach 1 that says `count` phrases from `first` (bytes 14 and 15).
NpcRecord sayingRecord(int first, int count)
{
    QByteArray bytes = QByteArray::fromHex("00000000FFFFFFFFFF00FF01000001FFFFFFFF00FFFF0000FFFF000000000000");
    bytes[13] = static_cast<char>(first);
    bytes[14] = static_cast<char>(count);
    return recordOfCells(testing_npc::documentOf(bytes + QByteArray(npc::FileSize - 32, '\0')).cellsOfRecord(1));
}

QStringList numbered(int count)
{
    QStringList texts;
    for (int m = 0; m < count; ++m)
        texts << u"текст %1"_s.arg(m);
    return texts;
}

TEST(RulePhrases, ThePhrasesAreQuotedAfterTheirNumbers)
{
    QStringList withBreaks = numbered(4);
    withBreaks[2] = u"Первая строка,\r\nвторая\tстрока "_s;
    const struct {
        const char* name;
        NpcRecord record;
        QStringList phrases;
        QString said;   // the speech as the rule says it
        QString quoted; // and as the column says it
    } cases[] = {
        {"one phrase", sayingRecord(18, 1), numbered(20), u"говорит фразу 18"_s, u"говорит фразу 18 «текст 18»"_s},
        {"a range", sayingRecord(1, 3), numbered(4), u"говорит фразы 1–3"_s,
         u"говорит фразы 1–3 «текст 1» «текст 2» «текст 3»"_s},
        {"a range past the file's end: only the phrases there", sayingRecord(2, 4), numbered(4),
         u"говорит фразы 2–5"_s, u"говорит фразы 2–5 «текст 2» «текст 3»"_s},
        {"line breaks and tabs become spaces", sayingRecord(2, 1), withBreaks, u"говорит фразу 2"_s,
         u"говорит фразу 2 «Первая строка, вторая строка»"_s},
        {"no such phrase: nothing quoted", sayingRecord(7, 1), numbered(4), u"говорит фразу 7"_s,
         u"говорит фразу 7"_s},
        {"no phrases known", sayingRecord(0, 1), QStringList(), u"говорит фразу 0"_s, u"говорит фразу 0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString rule = recordRule(c.record);
        ASSERT_TRUE(rule.contains(c.said)) << rule;
        QString expected = rule;
        expected.replace(c.said, c.quoted);
        EXPECT_EQ(ruleQuotingPhrases(rule, c.record, c.phrases), expected);
    }
}

TEST(RulePhrases, InEnglishTheQuotesAreEnglish)
{
    LanguageScope english(u"en"_s);
    const NpcRecord record = sayingRecord(18, 2);
    const QString rule = recordRule(record);
    ASSERT_TRUE(rule.contains(u"says phrases 18–19"_s)) << rule;
    QString expected = rule;
    expected.replace(u"says phrases 18–19"_s, u"says phrases 18–19 “текст 18” “текст 19”"_s);
    EXPECT_EQ(ruleQuotingPhrases(rule, record, numbered(20)), expected);
}

// "phrase 1" is not found inside "phrase 18"; a rule that does not say the speech where it is
// looked for gets the quotes at its end; a record that says nothing is left alone.
TEST(RulePhrases, TheSpeechIsFoundAsAWholeOrTheQuotesFollowTheRule)
{
    const NpcRecord one = sayingRecord(1, 1);
    EXPECT_EQ(ruleQuotingPhrases(u"… говорит фразу 18, затем говорит фразу 1."_s, one, numbered(20)),
              u"… говорит фразу 18, затем говорит фразу 1 «текст 1»."_s);
    EXPECT_EQ(ruleQuotingPhrases(u"Правило без речи."_s, one, numbered(20)), u"Правило без речи. «текст 1»"_s);
    EXPECT_EQ(ruleQuotingPhrases(QString(), one, numbered(20)), QString());
    // Byte 14 FF, or byte 15 = 00 (ConverseFull says byte 15 phrases): nothing is said.
    for (const NpcRecord& silent : {sayingRecord(0xFF, 1), sayingRecord(3, 0)}) {
        const QString rule = recordRule(silent);
        EXPECT_EQ(ruleQuotingPhrases(rule, silent, numbered(20)), rule);
    }
}

// In the table: the rule's cell and its tooltip quote the phrases while they are known; without
// them the cell is the rule as recordRule makes it.
TEST(RulePhrases, TheRulesColumnQuotesThePhrasesOfTheCharacter)
{
    QByteArray bytes(npc::FileSize, '\0');
    const NpcRecord record = sayingRecord(2, 1);
    for (int b = 0; b < 32; ++b)
        bytes[32 * 4 + b] = static_cast<char>(byteAt(record, b + 1));
    RecordsTableModel model;
    model.refresh(testing_npc::documentOf(bytes));
    const int row = 4;
    const QString rule = recordRule(record);
    EXPECT_EQ(model.cellText(row, RecordsTableModel::RuleColumn), rule);
    model.setPhrases(numbered(3));
    QString quoted = rule;
    quoted.replace(u"говорит фразу 2"_s, u"говорит фразу 2 «текст 2»"_s);
    EXPECT_EQ(model.cellText(row, RecordsTableModel::RuleColumn), quoted);
    EXPECT_EQ(model.cellToolTip(row, RecordsTableModel::RuleColumn), quoted);
    model.setPhrases(QStringList{u"а"_s, u"б"_s, u"в"_s});
    EXPECT_EQ(model.cellText(row, RecordsTableModel::RuleColumn), QString(rule).replace(u"фразу 2"_s, u"фразу 2 «в»"_s));
    model.setPhrases(std::nullopt);
    EXPECT_EQ(model.cellText(row, RecordsTableModel::RuleColumn), rule);
    // recordRule itself is as it was.
    EXPECT_EQ(recordRule(record), rule);
}

} // namespace
