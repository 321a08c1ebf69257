/*
 * Cuts a sentence at its placeholders into the pieces that say() writes with the arguments between
 * them.
 */
#include "semantics/reading_templates.h"

#include "language/language.h"

#include <QStringList>

SentenceSplit splitSentence(const QString& text)
{
    // Fixed texts and the argument after each, then the pairs over the fixed texts.
    QStringList texts;
    std::vector<int> args;
    // "a%1b" gives the texts "a", "b" and args 0, -1; "%12" is placeholder 1, then the text "2".
    qsizetype from = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const char16_t next = text[i + 1].unicode();
        if (text[i] != u'%' || next < u'1' || next > u'9')
            continue;
        texts.append(text.mid(from, i - from));
        args.push_back(next - u'1');
        from = i + 2;
        ++i;
    }
    texts.append(text.mid(from));
    args.push_back(-1);
    // TextPairs is handed empty strings here, never null ones.
    for (QString& t : texts)
        if (t.isNull())
            t = QStringLiteral("");

    Sentence::Split split{Position::TextPairs(texts), {}};
    split.pieces.reserve(args.size());
    // Each text was pushed with one arg, so one index fits both.
    for (size_t i = 0; i < args.size(); ++i)
        split.pieces.push_back({split.texts.at(static_cast<qsizetype>(i)), args[i]});
    return split;
}

QString Sentence::text(std::initializer_list<SentenceArg> args) const
{
    Utf16Text out;
    say(out, *this, args);
    return out.take();
}
