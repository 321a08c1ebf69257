/*
 * Splices the words of a record's speech into rule text that has already been made. The record's
 * logic gives the speech as a first message and a count, those messages are looked up in the
 * phrase list, and the speech's translated wording is then searched for in the rule to find where
 * the quotes belong.
 */
#include "records_table/rule_phrases.h"

#include "language/language.h"
#include "semantics/record_logic.h"

using namespace Qt::StringLiterals;

namespace {

// A phrase as one line of the rule.
QString oneLine(QString text)
{
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return text.simplified();
}

// The place in `rule` just past `said`, when `said` is there as a whole (not "phrase 1" in
// "phrase 18"); -1 otherwise.
qsizetype pastSpeech(const QString& rule, const QString& said)
{
    for (qsizetype at = rule.indexOf(said); at >= 0; at = rule.indexOf(said, at + 1)) {
        const qsizetype end = at + said.size();
        if (end == rule.size() || !rule.at(end).isDigit())
            return end;
    }
    return -1;
}

} // namespace

QString ruleQuotingPhrases(const QString& rule, const NpcRecord& record, const QStringList& phrases)
{
    if (rule.isEmpty())
        return rule;
    const logic::RecordLogic logic = logic::recordLogic(record);
    for (const logic::Effect* e = logic.beginEffects(); e != logic.endEffects(); ++e) {
        // A count below 1 names no message. The first speech that gets past this test settles the
        // result, since each path below returns.
        if (e->step != logic::Step::Speech || e->count < 1)
            continue;
        QString quotes;
        for (int m = e->value; m < e->value + e->count; ++m)
            if (m >= 0 && m < phrases.size())
                quotes += u' ' + language::translate("RecordsTable", "«%1»").arg(oneLine(phrases.at(m)));
        // With 3 phrases and a speech of message 18 nothing has been collected, so there is
        // nothing to insert.
        if (quotes.isEmpty())
            return rule;
        // The speech as the rule says it.
        const QString said =
            e->count == 1
                ? language::translate("RecordRule", "говорит фразу %1").arg(e->value)
                : language::translate("RecordRule", "говорит фразы %1–%2").arg(e->value).arg(e->value + e->count - 1);
        // This wording has to match the rule's own, in the same language: value 18 with count 2
        // gives "18–19".
        const qsizetype at = pastSpeech(rule, said);
        if (at < 0)
            return rule + quotes;
        return rule.left(at) + quotes + rule.mid(at);
    }
    return rule;
}
