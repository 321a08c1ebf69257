#pragma once

#include "text/text_out.h"
#include "language/language.h"
#include "tables/language_texts.h"

#include <QString>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

// A reading's sentence: one text with the placeholders %1..%9 ("Предмет №_%1 <%2> должен быть у
// НПЦ"), marked with QT_TRANSLATE_NOOP under the context "Readings", so that a translation puts
// the numbers and the tables' texts where its language wants them. The Russian text is split at
// its placeholders at compile time (SentenceText): writing it is a fixed sequence of copies of
// known size and of the arguments, with nothing looked up. A translation is split once per
// language, on its first use in it (Sentence); writing it then copies the pieces and the
// arguments into the output, in either encoding, with nothing translated or converted.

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

namespace sentence_detail {

inline constexpr int MaxPieces = 10;

// A fixed text of a sentence (offsets into its UTF-16 and UTF-8 forms), then the argument
// `arg` (0-based; -1 for none after the last text).
struct PieceAt {
    std::size_t at16 = 0, size16 = 0, at8 = 0, size8 = 0;
    int arg = -1;
};

// The UTF-16 form of the UTF-8 text s[0..n) into out; its size. Invalid UTF-8 stops the
// compilation.
constexpr std::size_t decodeUtf8(const char* s, std::size_t n, char16_t* out)
{
    std::size_t size = 0;
    for (std::size_t i = 0; i < n;) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int more = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
        if (more < 0 || n - i <= static_cast<std::size_t>(more))
            throw "not UTF-8";
        unsigned c = more == 0 ? b : more == 1 ? (b & 0x1Fu) : more == 2 ? (b & 0x0Fu) : (b & 0x07u);
        for (int k = 1; k <= more; ++k) {
            const auto t = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((t & 0xC0) != 0x80)
                throw "not UTF-8";
            c = (c << 6) | (t & 0x3Fu);
        }
        i += static_cast<std::size_t>(more) + 1;
        if (c >= 0x10000) {
            out[size++] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out[size++] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            out[size++] = static_cast<char16_t>(c);
        }
    }
    return size;
}

} // namespace sentence_detail

// A reading's Russian sentence (UTF-8, marked for translation under "Readings") split at its
// placeholders at compile time, as splitSentence splits it at run time:
//   constexpr SentenceText ItemHeld{QT_TRANSLATE_NOOP("Readings", "Предмет №_%1 <%2> ...")};
// Written with say<ItemHeld>(out, args...).
template <std::size_t N>
struct SentenceText {
    char source[N] = {};
    char16_t utf16[N] = {};
    sentence_detail::PieceAt pieces[sentence_detail::MaxPieces] = {};
    int count = 0;

    consteval SentenceText(const char (&text)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            source[i] = text[i];
        const std::size_t size8 = N - 1;
        sentence_detail::decodeUtf8(source, size8, utf16);
        // '%' and the digits are single units in both encodings: walk both side by side.
        std::size_t from8 = 0, from16 = 0, at16 = 0;
        for (std::size_t i = 0; i < size8;) {
            const auto b = static_cast<unsigned char>(source[i]);
            if (b == '%' && i + 1 < size8 && source[i + 1] >= '1' && source[i + 1] <= '9') {
                add(from16, at16 - from16, from8, i - from8, source[i + 1] - '1');
                i += 2;
                at16 += 2;
                from8 = i;
                from16 = at16;
                continue;
            }
            const std::size_t length = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
            i += length;
            at16 += length == 4 ? 2 : 1;
        }
        add(from16, at16 - from16, from8, size8 - from8, -1);
    }

    // Fixed text i in both encodings.
    constexpr TextPair piece(int i) const
    {
        const sentence_detail::PieceAt& p = pieces[i];
        return {QStringView(utf16 + p.at16, static_cast<qsizetype>(p.size16)), std::string_view(source + p.at8, p.size8)};
    }

private:
    consteval void add(std::size_t at16, std::size_t size16, std::size_t at8, std::size_t size8, int arg)
    {
        if (count == sentence_detail::MaxPieces)
            throw "too many placeholders";
        pieces[count++] = {at16, size16, at8, size8, arg};
    }
};

// The run-time side of a SentenceText: its translations' splits.
template <const auto& S>
inline constinit Sentence translatedSentence{S.source};

template <class Out>
Q_ALWAYS_INLINE void putSentenceArg(Out& out, int number)
{
    if (number < 0) {
        out.put(u"-"_tp);
        out.number(0u - static_cast<unsigned>(number));
    } else {
        out.number(static_cast<unsigned>(number));
    }
}
template <class Out>
Q_ALWAYS_INLINE void putSentenceArg(Out& out, TextPair text)
{
    out.put(text);
}

namespace sentence_detail {

template <const auto& S, int I, class Out, class... Args>
Q_ALWAYS_INLINE void sayPiece(Out& out, const Args&... args)
{
    constexpr TextPair text = S.piece(I);
    constexpr int arg = S.pieces[I].arg;
    if constexpr (text.utf8.empty()) {
    } else if constexpr (requires { out.putPlain(text); }) {
        // JSON: whether the fixed text needs escaping is known here already.
        if constexpr (Out::needsEscaping(text.utf8))
            out.put(text);
        else
            out.putPlain(text);
    } else {
        out.put(text);
    }
    if constexpr (arg >= 0 && arg < static_cast<int>(sizeof...(Args)))
        putSentenceArg(out, std::get<static_cast<std::size_t>(arg)>(std::tie(args...)));
}

template <const auto& S, class Out, int... I, class... Args>
Q_ALWAYS_INLINE void sayPieces(Out& out, std::integer_sequence<int, I...>, const Args&... args)
{
    (sayPiece<S, I>(out, args...), ...);
}

// A translation: its pieces in its order, each followed by the argument it names. One copy
// for each kind of output and arguments, not one for each sentence.
template <class Out, class... Args>
Q_NEVER_INLINE void sayTranslated(Out& out, const Sentence& sentence, const Args&... args)
{
    for (const Sentence::Piece& piece : sentence.split().pieces) {
        out.put(piece.text);
        [[maybe_unused]] int k = 0;
        ((k++ == piece.arg ? putSentenceArg(out, args) : void()), ...);
    }
}

} // namespace sentence_detail

// Writes the sentence S in the language in use with its placeholders filled from `args`
// (numbers, TextPairs or SentenceArgs); a placeholder without an argument writes nothing.
template <const auto& S, class Out, class... Args>
Q_ALWAYS_INLINE void say(Out& out, const Args&... args)
{
    if (!language::translating()) [[likely]] {
        sentence_detail::sayPieces<S>(out, std::make_integer_sequence<int, S.count>(), args...);
        return;
    }
    sentence_detail::sayTranslated(out, translatedSentence<S>, args...);
}

// The sentence S with its arguments, in the language in use, as a text of its own.
template <const auto& S, class... Args>
QString sentenceString(const Args&... args)
{
    Utf16Text out;
    say<S>(out, args...);
    return out.take();
}
