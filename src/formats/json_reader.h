#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The one reader of JSON text: over UTF-8 bytes, with line numbers in its errors, a key
// given twice in one object refused, and `//` and `/* */` comments taken or refused as the
// format wants.
//
// It keeps nothing of what it passes over unless asked: a reader of a large text (the
// engine's scripts) reads it element by element and keeps only the members it knows, each
// value shallow (a string or number as a short piece of its text, an array or object as its
// type), so that memory and time grow with the input by a small constant whatever its shape.
// A reader of a small document (a dump) takes it whole as a QJsonValue (readDocument). Keys
// are checked for duplicates through a hash of each object's keys.

namespace json {

// A string or number is kept for the messages up to this many characters, then "…".
inline constexpr qsizetype KeptLength = 40;
// The deepest nesting read; deeper is an error of the text.
inline constexpr int MaxDepth = 32;
// The most keys of one object that a shallow reading names beside the ones it keeps.
inline constexpr qsizetype KeptNames = 50;

enum class Comments {
    Taken,   // `//` to the line's end and `/* */` are white space
    Refused, // a comment is an error of the text
};

// Told how far a reading has come (of `total`, both in bytes of the text read); it answers
// false to stop it there.
using Progress = std::function<bool(qsizetype done, qsizetype total)>;

struct Value {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    int line = 0;
    bool boolean = false;
    bool integral = false; // a number written without fraction or exponent, within qint64
    qint64 integer = 0;
    QString text; // a string's value or a number as written, cut to KeptLength with "…"
    // An object's members of the keys it was read for, in order, each value shallow; and the
    // other keys, the first ones of them (KeptNames) and their count.
    QList<std::pair<QString, Value>> members;
    QStringList otherKeys;
    qsizetype otherCount = 0;

    const Value* member(QStringView key) const
    {
        for (const auto& [name, value] : members)
            if (name == key)
                return &value;
        return nullptr;
    }
};

// A shallow value as a message quotes it: null, true, 12, "text", an array, an object.
QString shown(const Value& v);

// Whether the bytes are UTF-8 throughout, a sequence cut off at the very end included.
bool isUtf8(QByteArrayView s);
// The bytes at the end that begin a character of more than one byte and stop short of its
// end (a text cut off inside a character): 0 to 3.
qsizetype cutCharacterAtEnd(QByteArrayView s);

// The keys of one object, as UTF-8 bytes (escapes decoded), each either a piece of the input
// or of a pool of decoded keys: a table of indices, open addressing.
class KeySet {
public:
    void clear()
    {
        keys_.clear();
        pool_.clear();
        table_.clear();
    }
    // False when the key is in the set already.
    bool insert(QByteArrayView input, QByteArrayView key, bool decoded);

private:
    // Where a key's bytes are: in the input, or (`pooled`) in the pool; texts below 2 GiB.
    struct Key {
        quint32 start;
        quint32 length : 31;
        quint32 pooled : 1;
    };
    QByteArrayView bytes(QByteArrayView input, const Key& k) const
    {
        return k.pooled ? QByteArrayView(pool_).sliced(k.start, k.length) : input.sliced(k.start, k.length);
    }
    // A place of the table: the key's number from 1 (0 for none) and its hash.
    struct Slot {
        quint32 index;
        quint32 hash;
    };
    void rebuild(QByteArrayView input, size_t size);

    std::vector<Key> keys_;
    QByteArray pool_;
    std::vector<Slot> table_;
};

// What stopped a reading.
struct ReadError {
    enum class Kind {
        None,
        Syntax,     // the text is no JSON: `what` says why
        TwiceGiven, // a key given twice in one object: `key` (cut as a kept string is)
        Cancelled,  // the progress callback said stop
    };
    Kind kind = Kind::None;
    int line = 0;
    QString what; // the reason, without the line: "a key in double quotes expected"
    QString key;

    // "line 3: a key in double quotes expected"
    QString message() const { return QStringLiteral("line ") + QString::number(line) + QStringLiteral(": ") + what; }
};

class Reader {
public:
    // The text from `pos` on, whose line there is `line`; the whole of it is UTF-8 (isUtf8).
    explicit Reader(QByteArrayView s, Comments comments, qsizetype pos = 0, int line = 1)
        : s_(s), pos_(pos), line_(line), comments_(comments)
    {
    }

    // "line N: why", as the error's message().
    QString error() const { return error_.message(); }
    const ReadError& readError() const { return error_; }
    bool failed() const { return error_.kind != ReadError::Kind::None; }
    bool cancelled() const { return error_.kind == ReadError::Kind::Cancelled; }

    // Told of the reading's place now and then (every 64 KiB or so), `offset` and `total`
    // added to it; a false answer stops the reading as if the text ended in an error.
    void reportTo(const Progress* progress, qsizetype offset, qsizetype total)
    {
        progress_ = progress && *progress ? progress : nullptr;
        offset_ = offset;
        total_ = total;
        reported_ = pos_;
    }
    int line() const { return line_; }
    qsizetype pos() const { return pos_; }

    // White space, and the comments when they are taken; false for a comment that does not
    // end, or one that is refused.
    bool skip()
    {
        while (pos_ < s_.size()) {
            const char c = s_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && (s_[pos_ + 1] == '/' || s_[pos_ + 1] == '*')) {
                if (!comment())
                    return false;
            } else {
                break;
            }
        }
        return true;
    }

    // The first thing of the value here, after white space: '{', '[', or 0 for anything else
    // (and for the end, which the value's reading then reports).
    char peek()
    {
        if (!skip() || pos_ >= s_.size())
            return 0;
        const char c = s_[pos_];
        return c == '{' || c == '[' ? c : 0;
    }

    // After the document's value: only white space and comments.
    bool end();

    // Any value, read and checked, nothing of it kept.
    bool pass(int depth);

    // A value: a string or a number as a short piece of its text, an array or an object as
    // its type alone (read and checked, nothing of them kept).
    bool shallow(Value& v, int depth);

    // An object whose members of the keys `kept` are kept (each value shallow, or for the
    // keys of `nested` an object read the same way with those keys), the other keys named.
    bool keptObject(Value& v, int depth, std::span<const QStringView> kept,
                    const std::function<std::span<const QStringView>(QStringView)>& nested = {});

    // A value whole, as QJsonDocument reads it: strings and keys whole (a lone surrogate of a
    // \u escape kept as its unit), a whole number within qint64 as an integer, any other
    // number as a double (one beyond a double's range is an error).
    bool whole(QJsonValue& v, int depth);

    // An object at the reading place; onMember(key) reads each member's value. The key is cut
    // as a kept string is; wholeKey() is all of it, while onMember runs. A key given twice is
    // an error of the text.
    template <typename OnMember>
    bool object(int depth, OnMember onMember)
    {
        if (depth >= MaxDepth)
            return failed(QStringLiteral("nested too deeply"));
        ++pos_;
        if (!skip())
            return false;
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        KeySet& keys = keySets_[size_t(depth)];
        keys.clear();
        for (;;) {
            if (!skip())
                return false;
            if (pos_ >= s_.size() || s_[pos_] != '"')
                return failed(QStringLiteral("a key in double quotes expected"));
            QString key;
            QByteArray decoded;
            const int keyLine = line_;
            const qsizetype start = pos_ + 1;
            bool escaped = false;
            if (!string(&key, &decoded, &escaped))
                return false;
            const QByteArrayView raw = escaped ? QByteArrayView(decoded) : s_.sliced(start, pos_ - 1 - start);
            if (!keys.insert(s_, raw, escaped)) {
                line_ = keyLine;
                return twiceGiven(key);
            }
            if (!skip())
                return false;
            if (pos_ >= s_.size() || s_[pos_] != ':')
                return failed(QStringLiteral("\":\" expected after key \"%1\"").arg(key));
            ++pos_;
            wholeKey_ = raw;
            if (!onMember(key))
                return false;
            // The member's reading may have used the key sets of deeper objects only.
            if (!skip())
                return false;
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return failed(QStringLiteral("\",\" or \"}\" expected"));
        }
    }
    // The key of the member whose value onMember reads, whole, as UTF-8; to be taken before
    // that value is read.
    QByteArrayView wholeKey() const { return wholeKey_; }

    // An array at the reading place; onElement(n) reads each element.
    template <typename OnElement>
    bool array(int depth, OnElement onElement)
    {
        if (depth >= MaxDepth)
            return failed(QStringLiteral("nested too deeply"));
        ++pos_;
        if (!skip())
            return false;
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (qsizetype n = 0;; ++n) {
            if (!onElement(n))
                return false;
            if (progress_ && pos_ - reported_ >= 64 * 1024 && !report())
                return false;
            if (!skip())
                return false;
            if (pos_ < s_.size() && s_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < s_.size() && s_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return failed(QStringLiteral("\",\" or \"]\" expected"));
        }
    }

    void skipBom()
    {
        if (s_.sliced(pos_).startsWith("\xEF\xBB\xBF"))
            pos_ += 3;
    }

private:
    bool failed(const QString& what);
    bool twiceGiven(const QString& key);
    bool report();
    bool comment();

    // The character (of one or more bytes) that begins at `at`.
    QString characterAt(qsizetype at) const;
    bool literal(QByteArrayView word)
    {
        if (!s_.sliced(pos_).startsWith(word))
            return false;
        pos_ += word.size();
        return true;
    }
    // The value of four hexadecimal digits at `at`, or -1.
    int hexDigits(qsizetype at) const;

    // A string at the reading place: its first KeptLength characters (and "…" after them
    // when there are more) into `kept`; with `whole`, all of it as UTF-8 when it holds an
    // escape (`escaped` says so; otherwise the input's bytes are the string's).
    bool string(QString* kept, QByteArray* whole, bool* escaped = nullptr);
    // A number at the reading place; into `v` when given, and its whole text into `written`.
    bool number(Value* v, QByteArrayView* written = nullptr);

    QByteArrayView s_;
    qsizetype pos_;
    int line_;
    Comments comments_;
    ReadError error_;
    QByteArrayView wholeKey_;
    const Progress* progress_ = nullptr;
    qsizetype offset_ = 0;
    qsizetype total_ = 0;
    qsizetype reported_ = 0;
    std::array<KeySet, MaxDepth + 1> keySets_;
};

// A small document read whole (a dump, a saved state): one value after an optional byte-order
// mark, white space (and comments when taken) around it. None, and `error` why, when the
// bytes are not UTF-8 (Kind::Syntax, line 0, "not UTF-8 text") or the text is no JSON.
std::optional<QJsonValue> readDocument(QByteArrayView text, Comments comments, ReadError& error);

} // namespace json
