#pragma once

#include "formats/text_out.h"
#include "language/language.h"
#include "tables/language_texts.h"

#include <QString>

#include <initializer_list>
#include <span>
#include <vector>

// A reading's sentence: one text with the placeholders %1..%9 ("Предмет №_%1 <%2> должен быть у
// НПЦ"), marked with QT_TRANSLATE_NOOP under the context "Readings", so that a translation puts
// the numbers and the tables' texts where its language wants them. Each sentence is split at
// its placeholders once per language, on its first use in it; writing it then copies the
// pieces and the arguments into the output, in either encoding, with nothing translated,
// looked up or converted.

// What fills a placeholder: a number in decimal (negative ones with a minus sign) or a text in
// both encodings (a table's row in the language in use, a sentence's piece).
struct SentenceArg {
    constexpr SentenceArg(int value) : number(value) {}
    constexpr SentenceArg(TextPair value) : text(value), isText(true) {}

    int number = 0;
    TextPair text;
    bool isText = false;
};

// One piece of a split sentence: a fixed text, then the argument `arg` (0-based; -1 for none
// after the last text).
struct SentencePiece {
    TextPair text;
    int arg;
};

struct SentenceSplit {
    Position::TextPairs texts;
    std::vector<SentencePiece> pieces;
};

// The sentence `text` (a translation, say) split at its placeholders %1..%9; a '%' not followed
// by one of those digits is text.
SentenceSplit splitSentence(const QString& text);

class Sentence {
public:
    using Piece = SentencePiece;
    using Split = SentenceSplit;

    // `source`: the Russian sentence (UTF-8), marked for translation under "Readings".
    constexpr explicit Sentence(const char* source) : source_(source) {}
    Sentence(const Sentence&) = delete;
    Sentence& operator=(const Sentence&) = delete;

    const char* source() const { return source_; }
    // The sentence in the language in use, split at its placeholders.
    const Split& split() const
    {
        return split_.get([this] { return splitSentence(language::translate("Readings", source_)); });
    }
    // The sentence with its arguments, as a text of its own.
    QString text(std::initializer_list<SentenceArg> args = {}) const;

private:
    const char* source_;
    Position::PerLanguage<Split> split_;
};

template <class Out>
void putSentenceArg(Out& out, const SentenceArg& arg)
{
    if (arg.isText) {
        out.put(arg.text);
    } else if (arg.number < 0) {
        out.put(u"-"_tp);
        out.number(0u - static_cast<unsigned>(arg.number));
    } else {
        out.number(static_cast<unsigned>(arg.number));
    }
}

// Writes `sentence` in the language in use with its placeholders filled from `args`; a
// placeholder without an argument writes nothing.
template <class Out>
void say(Out& out, const Sentence& sentence, std::initializer_list<SentenceArg> args = {})
{
    const std::span<const SentenceArg> given(args.begin(), args.size());
    for (const Sentence::Piece& piece : sentence.split().pieces) {
        out.put(piece.text);
        if (piece.arg >= 0 && static_cast<size_t>(piece.arg) < given.size())
            putSentenceArg(out, given[static_cast<size_t>(piece.arg)]);
    }
}
