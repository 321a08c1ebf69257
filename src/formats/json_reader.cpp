/*
 * Reads JSON directly from UTF-8 bytes, moving one position and one line count through the text. A
 * value can be taken in four ways: pass() only checks it, shallow() keeps its type and scalar,
 * keptObject() keeps chosen members, and whole() builds a QJsonValue. All four share string() and
 * number() for the scalars. A failure is a false handed up through the callers, while error_ holds
 * the first one's kind, line and words. The decoding steps take multi-byte sequences as complete,
 * so the text must pass isUtf8() first, as readDocument() and the importer arrange. KeySet tells
 * whether a key was met before, storing places rather than text for keys that needed no decoding.
 */
#include "formats/json_reader.h"

#include <QHashFunctions>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace json {

namespace {

// A UTF-16 code unit from a \u escape, as WTF-8 (a lone surrogate as its three bytes).
void appendCodeUnit(QByteArray& out, char32_t v)
{
    // The value picks the length: E9 gives C3 A9, the lone surrogate D800 gives ED A0 80. One
    // escape reaches FFFF at most, so the four-byte branch serves only a joined pair.
    if (v < 0x80) {
        out += char(v);
    } else if (v < 0x800) {
        out += char(0xC0 | (v >> 6));
        out += char(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
        out += char(0xE0 | (v >> 12));
        out += char(0x80 | ((v >> 6) & 0x3F));
        out += char(0x80 | (v & 0x3F));
    } else {
        out += char(0xF0 | (v >> 18));
        out += char(0x80 | ((v >> 12) & 0x3F));
        out += char(0x80 | ((v >> 6) & 0x3F));
        out += char(0x80 | (v & 0x3F));
    }
}

// A string's text as UTF-16: UTF-8, in which a \u escape of a lone surrogate has left that
// surrogate's three bytes (ED A0..BF ..), kept as the one unit it is, as Qt's reader keeps it.
QString fromWtf8(QByteArrayView s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const qsizetype n = s.size();
    bool lone = false;
    // In UTF-8 the byte after ED is at most 9F, so A0 or more there can only be a surrogate
    // written by appendCodeUnit().
    for (qsizetype i = 0; i + 1 < n && !lone; ++i)
        lone = p[i] == 0xED && p[i + 1] >= 0xA0;
    if (!lone)
        return QString::fromUtf8(s);
    QString out;
    out.reserve(n);
    // The lead byte alone decides how many bytes are read, with no check against n: the input must
    // consist of whole sequences.
    for (qsizetype i = 0; i < n;) {
        const unsigned c = p[i];
        if (c < 0x80) {
            out += QChar(char16_t(c));
            i += 1;
        } else if (c < 0xE0) {
            out += QChar(char16_t(((c & 0x1F) << 6) | (p[i + 1] & 0x3F)));
            i += 2;
        } else if (c < 0xF0) {
            out += QChar(char16_t(((c & 0x0F) << 12) | ((p[i + 1] & 0x3F) << 6) | (p[i + 2] & 0x3F)));
            i += 3;
        } else {
            // Past FFFF one character becomes two units: F0 9F 98 80 is 1F600, stored as D83D
            // DE00.
            const char32_t v = ((c & 0x07) << 18) | ((p[i + 1] & 0x3F) << 12) | ((p[i + 2] & 0x3F) << 6) | (p[i + 3] & 0x3F);
            out += QChar(QChar::highSurrogate(v));
            out += QChar(QChar::lowSurrogate(v));
            i += 4;
        }
    }
    return out;
}

} // namespace

// Whether the bytes are UTF-8 throughout, a sequence cut off at the very end included.
bool isUtf8(QByteArrayView s)
{
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    const qsizetype n = s.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        qsizetype length;
        // Narrowed below for four leads: E0 and F0 to shut out overlong forms, ED to shut out
        // surrogates, F4 to stop at 10FFFF. C0 and C1 could only begin overlong forms and fall to
        // the final else.
        unsigned char lo = 0x80, hi = 0xBF; // the second byte's range
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            if (c == 0xE0)
                lo = 0xA0;
            if (c == 0xED)
                hi = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            if (c == 0xF0)
                lo = 0x90;
            if (c == 0xF4)
                hi = 0x8F;
        } else {
            return false;
        }
        // The length is tested first, so p[i + 1] is not read past the end; a sequence cut off
        // there makes the answer false.
        if (i + length > n || p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (qsizetype k = 2; k < length; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

// How many bytes at the end belong to a character whose rest is missing, or 0 when the last one is
// complete. For a text ending in E2 82, the step back passes 82 and finds E2, which wants 3 bytes
// and has 2, so the result is 2. Three steps are enough, as a cut character has at most three of
// its four bytes.
qsizetype cutCharacterAtEnd(QByteArrayView s)
{
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, s.size()); ++back) {
        const auto c = static_cast<unsigned char>(s[s.size() - back]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: the lead is further back
        const qsizetype length = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

// A value as the error messages quote it: scalars by their text, already shortened by string() or
// number(), containers by their type alone.
QString shown(const Value& v)
{
    switch (v.type) {
    case Value::Type::Null: return u"null"_s;
    case Value::Type::Bool: return v.boolean ? u"true"_s : u"false"_s;
    case Value::Type::Number: return v.text;
    case Value::Type::String: return u'"' + v.text + u'"';
    case Value::Type::Array: return u"an array"_s;
    case Value::Type::Object: return u"an object"_s;
    }
    return {};
}

// Adds a key, or returns false when an equal one is already there. A decoded key is copied into
// pool_; any other must be a view into `input`, because only its offset is stored. Each call
// therefore has to pass the same `input`, with offsets that fit 32 bits.
bool KeySet::insert(QByteArrayView input, QByteArrayView key, bool decoded)
{
    Key k;
    if (decoded) {
        k.start = quint32(pool_.size());
        pool_.append(key);
    } else {
        k.start = quint32(key.data() - input.data());
    }
    k.length = quint32(key.size());
    k.pooled = decoded ? 1 : 0;
    // Small objects are compared key by key without hashing. The eighth key builds the table, and
    // from then on the lookup below is used.
    if (keys_.size() < 8) {
        for (const Key& other : keys_)
            if (bytes(input, other) == key)
                return false;
        keys_.push_back(k);
        if (keys_.size() == 8)
            rebuild(input, 32);
        return true;
    }
    // The mask works only for a power of two: the size starts at 32 and doubles.
    const size_t mask = table_.size() - 1;
    const quint32 hash = quint32(qHash(key));
    // Linear probing; it ends because the table is never more than half full, so a free slot is
    // always met.
    for (size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot slot = table_[at];
        // Index 0 marks a free slot, so slots hold the key's position in keys_ plus one.
        if (slot.index == 0) {
            keys_.push_back(k);
            table_[at] = {quint32(keys_.size()), hash};
            // With 32 slots the 17th key doubles the table to 64.
            if (keys_.size() * 2 > table_.size())
                rebuild(input, table_.size() * 2);
            return true;
        }
        // The hash first: the keys' bytes are looked at only when it is the same.
        if (slot.hash == hash && bytes(input, keys_[slot.index - 1]) == key)
            return false;
    }
}

// Lays the slots out anew in a table of `size`, a power of two. The first time there are no slots
// yet, so the hashes come from the keys; later the stored hashes are reused and the key bytes are
// not read. Nothing is compared, since insert() has let in only distinct keys.
void KeySet::rebuild(QByteArrayView input, size_t size)
{
    std::vector<Slot> old = std::move(table_);
    table_.assign(size, Slot{0, 0});
    const size_t mask = size - 1;
    const auto place = [&](quint32 index, quint32 hash) {
        size_t at = hash & mask;
        while (table_[at].index != 0)
            at = (at + 1) & mask;
        table_[at] = {index, hash};
    };
    if (old.empty()) {
        for (size_t i = 0; i < keys_.size(); ++i)
            place(quint32(i + 1), quint32(qHash(bytes(input, keys_[i]))));
    } else {
        for (const Slot& slot : old)
            if (slot.index != 0)
                place(slot.index, slot.hash);
    }
}

// Checks a value and moves past it without keeping anything, going into containers with the depth
// raised by one.
bool Reader::pass(int depth)
{
    if (!skip())
        return false;
    if (pos_ < s_.size()) {
        const char c = s_[pos_];
        if (c == '{')
            return object(depth, [&](const QString&) { return pass(depth + 1); });
        if (c == '[')
            return array(depth, [&](qsizetype) { return pass(depth + 1); });
        if (c == '"')
            return string(nullptr, nullptr);
        if (c == '-' || (c >= '0' && c <= '9'))
            return number(nullptr);
        if (literal("true") || literal("false") || literal("null"))
            return true;
    }
    // Only the end of the text or a character that starts no value gets here; shallow() meets it
    // again and words the error.
    Value scalar;
    return shallow(scalar, depth);
}

// Keeps the type, the line and a scalar's content; what is inside an object or array is checked by
// pass() but dropped. `v` must come in fresh, since "null" sets no type and "false" does not write
// `boolean`.
bool Reader::shallow(Value& v, int depth)
{
    if (!skip())
        return false;
    if (pos_ >= s_.size())
        return failed(u"the JSON ends where a value should be"_s);
    // Taken after skip(), so it is the line the value itself begins on.
    v.line = line_;
    const char c = s_[pos_];
    if (c == '{') {
        v.type = Value::Type::Object;
        return object(depth, [&](const QString&) { return pass(depth + 1); });
    }
    if (c == '[') {
        v.type = Value::Type::Array;
        return array(depth, [&](qsizetype) { return pass(depth + 1); });
    }
    if (c == '"') {
        v.type = Value::Type::String;
        return string(&v.text, nullptr);
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
        v.type = Value::Type::Number;
        return number(&v);
    }
    if (literal("true")) {
        v.type = Value::Type::Bool;
        v.boolean = true;
        return true;
    }
    if (literal("false")) {
        v.type = Value::Type::Bool;
        return true;
    }
    if (literal("null"))
        return true;
    return failed(u"\"%1\" where a value should be"_s.arg(characterAt(pos_)));
}

// Keeps the members named in `kept`, each read by shallow(), unless `nested` names members to keep
// for that key: then its value is read by keptObject() in turn. The importer gets "name" and
// "status" inside "quest" this way. The inner call is given no `nested`, so selection goes one
// level down. A value that is no object is left to shallow(), and the caller must look at the
// type.
bool Reader::keptObject(Value& v, int depth, std::span<const QStringView> kept,
                        const std::function<std::span<const QStringView>(QStringView)>& nested)
{
    if (!skip())
        return false;
    v.line = line_;
    if (pos_ >= s_.size() || s_[pos_] != '{')
        return shallow(v, depth);
    v.type = Value::Type::Object;
    return object(depth, [&](const QString& key) {
        bool known = false;
        for (const QStringView k : kept)
            known = known || key == k;
        if (!known) {
            // The names stop at KeptNames but the count goes on, so a caller can report the
            // difference as further refusals.
            if (v.otherKeys.size() < KeptNames)
                v.otherKeys.append(key);
            ++v.otherCount;
            return pass(depth + 1);
        }
        Value member;
        const std::span<const QStringView> inner = nested ? nested(key) : std::span<const QStringView>();
        const bool read = !inner.empty() ? keptObject(member, depth + 1, inner) : shallow(member, depth + 1);
        // Appended even when the reading failed; the false returned next ends the whole reading.
        v.members.append({key, std::move(member)});
        return read;
    });
}

// The whole character at `at`, so that a message does not show half of one. `at` must lie inside
// the text; the length is clipped to what is left.
QString Reader::characterAt(qsizetype at) const
{
    const auto lead = static_cast<unsigned char>(s_[at]);
    const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return QString::fromUtf8(s_.sliced(at, std::min(length, s_.size() - at)));
}

// Four hexadecimal digits as a number, or -1 when fewer than four bytes are left or one is no
// digit: 00E9 gives 16 * 14 + 9 = 233.
int Reader::hexDigits(qsizetype at) const
{
    if (at + 4 > s_.size())
        return -1;
    int v = 0;
    for (qsizetype k = at; k < at + 4; ++k) {
        const char c = s_[k];
        const int d = c >= '0' && c <= '9' ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
        if (d < 0)
            return -1;
        v = 16 * v + d;
    }
    return v;
}

// Reads a string from its opening quote to just past the closing one. `kept` receives at most
// KeptLength UTF-16 units, with an ellipsis when more followed. `whole` receives the full decoded
// bytes, but only if there was an escape; otherwise it is left alone and the caller slices the
// input, which `escaped` tells it.
bool Reader::string(QString* kept, QByteArray* whole, bool* escaped)
{
    ++pos_;
    const qsizetype contentStart = pos_;
    QByteArray keptBytes;
    qsizetype keptChars = 0;
    bool cut = kept == nullptr; // nothing to keep: as if cut already
    bool hasEscape = false;
    // The first piece that does not fit closes `kept` for good, so it stays a true beginning of
    // the string and a surrogate pair is not split.
    const auto keep = [&](QByteArrayView bytes, qsizetype chars) {
        if (cut)
            return;
        if (keptChars + chars > KeptLength) {
            cut = true;
            return;
        }
        keptBytes += bytes;
        keptChars += chars;
    };
    for (;;) {
        if (pos_ >= s_.size())
            return failed(u"a string that does not end"_s);
        const char c = s_[pos_];
        if (c == '"') {
            ++pos_;
            break;
        }
        // This refuses a raw newline too, so line_ needs no counting inside strings.
        if (static_cast<unsigned char>(c) < 0x20)
            return failed(u"a control character inside a string"_s);
        if (c != '\\') {
            // A run of plain bytes at once (through locals: a char may alias the members).
            const qsizetype start = pos_;
            const char* const text = s_.data();
            const qsizetype size = s_.size();
            qsizetype at = pos_;
            while (at < size && text[at] != '"' && text[at] != '\\' && static_cast<unsigned char>(text[at]) >= 0x20)
                ++at;
            pos_ = at;
            const QByteArrayView run = s_.sliced(start, pos_ - start);
            if (!cut) {
                // As much of the run as is still kept, at once.
                qsizetype end = 0;
                qsizetype chars = keptChars;
                // Steps by whole characters, so the cut does not fall within one; a four-byte
                // character counts as two units, as it will in the QString.
                while (end < run.size()) {
                    const auto lead = static_cast<unsigned char>(run[end]);
                    const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                    const qsizetype units = length == 4 ? 2 : 1;
                    if (chars + units > KeptLength) {
                        cut = true;
                        break;
                    }
                    chars += units;
                    end += length;
                }
                keptBytes += run.first(end);
                keptChars = chars;
            }
            // Before the first escape nothing is copied; the step at that escape takes the text so
            // far in one go.
            if (whole && hasEscape)
                *whole += run;
            continue;
        }
        if (pos_ + 1 >= s_.size())
            return failed(u"a string that does not end"_s);
        // Must come before hasEscape is set: only the first escape copies the raw beginning, later
        // ones append.
        if (whole && !hasEscape)
            *whole = s_.sliced(contentStart, pos_ - contentStart).toByteArray(); // as it was up to here
        hasEscape = true;
        const char e = s_[pos_ + 1];
        pos_ += 2;
        QByteArray unit;
        switch (e) {
        case '"': unit = "\""; break;
        case '\\': unit = "\\"; break;
        case '/': unit = "/"; break;
        case 'b': unit = "\b"; break;
        case 'f': unit = "\f"; break;
        case 'n': unit = "\n"; break;
        case 'r': unit = "\r"; break;
        case 't': unit = "\t"; break;
        case 'u': {
            const int v = hexDigits(pos_);
            if (v < 0)
                return failed(u"\\u without four hexadecimal digits"_s);
            pos_ += 4;
            char32_t code = char32_t(v);
            // A surrogate pair written as two escapes is the one character.
            if (v >= 0xD800 && v <= 0xDBFF && pos_ + 6 <= s_.size() && s_[pos_] == '\\' && s_[pos_ + 1] == 'u') {
                // When no low surrogate follows, pos_ stays before the second escape. The first is
                // then kept as a lone surrogate and the next turn reads the second by itself,
                // reporting bad digits if it has them.
                const int low = hexDigits(pos_ + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    // For D83D and DE00: 10000 + F400 + 200 = 1F600, all hexadecimal.
                    code = 0x10000 + ((char32_t(v) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
                    pos_ += 6;
                }
            }
            appendCodeUnit(unit, code);
            keep(unit, code >= 0x10000 ? 2 : 1);
            if (whole)
                *whole += unit;
            // Goes on with the outer loop, past the keep() below, which would count the unit
            // again.
            continue;
        }
        default:
            // Back onto the character after the backslash, so the message can show it whole even
            // when it has several bytes.
            pos_ -= 1;
            return failed(u"unknown escape \\%1 in a string"_s.arg(characterAt(pos_)));
        }
        keep(unit, 1);
        if (whole)
            *whole += unit;
    }
    if (escaped)
        *escaped = hasEscape;
    if (kept) {
        *kept = QString::fromUtf8(keptBytes);
        if (cut)
            *kept += u'…';
    }
    return true;
}

// Reads a number by JSON's grammar; pos_ must stand on a minus sign or a digit. With `v` null it
// is only checked. `written` receives a view of the full text, which `v->text` may hold shortened.
bool Reader::number(Value* v, QByteArrayView* written)
{
    const qsizetype start = pos_;
    const auto digit = [&] { return pos_ < s_.size() && s_[pos_] >= '0' && s_[pos_] <= '9'; };
    if (s_[pos_] == '-')
        ++pos_;
    if (!digit())
        return failed(u"a number without digits"_s);
    // A leading zero is the entire integer part: of 012 only the 0 is taken, and the 12 is left
    // for the caller to trip over.
    if (s_[pos_] == '0') {
        ++pos_;
    } else {
        while (digit())
            ++pos_;
    }
    // Cleared by a fraction or an exponent, so 5.0 and 1e3 do not count as integral, whatever
    // their value.
    bool whole = true;
    if (pos_ < s_.size() && s_[pos_] == '.') {
        whole = false;
        ++pos_;
        if (!digit())
            return failed(u"a number without digits after \".\""_s);
        while (digit())
            ++pos_;
    }
    if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
        whole = false;
        ++pos_;
        if (pos_ < s_.size() && (s_[pos_] == '+' || s_[pos_] == '-'))
            ++pos_;
        if (!digit())
            return failed(u"a number without digits in its exponent"_s);
        while (digit())
            ++pos_;
    }
    const QByteArrayView text = s_.sliced(start, pos_ - start);
    if (written)
        *written = text;
    if (!v)
        return true;
    v->text = QString::fromLatin1(text.first(std::min(text.size(), KeptLength)));
    if (text.size() > KeptLength)
        v->text += u'…';
    // The longest 64-bit integer, -9223372036854775808, has 20 characters. One that overflows
    // within that length, such as 9223372036854775808, fails the conversion and stays
    // non-integral.
    if (whole && text.size() <= 20) {
        bool ok = false;
        v->integer = text.toLongLong(&ok);
        v->integral = ok;
    }
    return true;
}

// Builds the value with everything in it, recursing for members and elements. On false, `v` may
// hold a partly filled container and is not to be used.
bool Reader::whole(QJsonValue& v, int depth)
{
    if (!skip())
        return false;
    if (pos_ >= s_.size())
        return failed(u"the JSON ends where a value should be"_s);
    const char c = s_[pos_];
    if (c == '{') {
        QJsonObject object;
        // `this->` is needed because the local `object` hides the method of that name; the same
        // goes for `array` and `number` below.
        const bool read = this->object(depth, [&](const QString&) {
            const QString key = fromWtf8(wholeKey());
            QJsonValue member;
            if (!whole(member, depth + 1))
                return false;
            object.insert(key, member);
            return true;
        });
        v = object;
        return read;
    }
    if (c == '[') {
        QJsonArray array;
        const bool read = this->array(depth, [&](qsizetype) {
            QJsonValue element;
            if (!whole(element, depth + 1))
                return false;
            array.append(element);
            return true;
        });
        v = array;
        return read;
    }
    if (c == '"') {
        // string() leaves pos_ past the closing quote, so the content is pos_ - 1 - start bytes:
        // for "ab" with its quote at 10, start is 11, pos_ is 14 and the length 2.
        const qsizetype start = pos_ + 1;
        QByteArray decoded;
        bool escaped = false;
        if (!string(nullptr, &decoded, &escaped))
            return false;
        // Only an escape can make a surrogate's bytes: the input itself is UTF-8.
        v = escaped ? fromWtf8(decoded) : QString::fromUtf8(s_.sliced(start, pos_ - 1 - start));
        return true;
    }
    if (c == '-' || (c >= '0' && c <= '9')) {
        const int at = line_;
        Value number;
        QByteArrayView written;
        if (!this->number(&number, &written))
            return false;
        // Stored as a 64-bit integer, because a double is exact for every integer only up to 2^53.
        if (number.integral) {
            v = number.integer;
            return true;
        }
        bool ok = false;
        // Converted from `written`, not from number.text, which may be cut. Integers too big for
        // 64 bits come this way as well and are rounded; 1e999 does not fit a double and is
        // refused.
        const double d = written.toDouble(&ok);
        if (!ok || !std::isfinite(d)) {
            line_ = at;
            return failed(u"the number %1 is too large"_s.arg(number.text));
        }
        v = d;
        return true;
    }
    // Only true, false and null are left here; anything else makes shallow() fail with its
    // message.
    Value scalar;
    if (!shallow(scalar, depth))
        return false;
    v = scalar.type == Value::Type::Bool ? QJsonValue(scalar.boolean) : QJsonValue(QJsonValue::Null);
    return true;
}

// To be called once the root value is read: the readers stop right behind their value and do not
// look at what follows.
bool Reader::end()
{
    if (!skip())
        return false;
    if (pos_ < s_.size())
        return failed(u"text after the end of the JSON"_s);
    return true;
}

// Passes over one comment. The caller must have seen the slash and a second character after it,
// since that one is read unchecked and anything but a slash is taken as the start of a block
// comment.
bool Reader::comment()
{
    if (comments_ == Comments::Refused)
        return failed(u"a comment, which this JSON does not take"_s);
    if (s_[pos_ + 1] == '/') {
        // Stops on the newline without passing it or raising line_, so that it can still be
        // counted.
        while (pos_ < s_.size() && s_[pos_] != '\n')
            ++pos_;
        return true;
    }
    // Kept so that an unended comment is reported at the line where it opens, not at the end of
    // the text.
    const int start = line_;
    pos_ += 2;
    for (;;) {
        if (pos_ + 1 >= s_.size()) {
            line_ = start;
            return failed(u"a /* comment that does not end"_s);
        }
        if (s_[pos_] == '*' && s_[pos_ + 1] == '/')
            break;
        if (s_[pos_] == '\n')
            ++line_;
        ++pos_;
    }
    pos_ += 2;
    return true;
}

// Records a syntax error and returns false, so callers can return its result directly. Only the
// first error is kept: one noted while the calls unwind cannot replace it or a cancellation.
bool Reader::failed(const QString& what)
{
    if (error_.kind == ReadError::Kind::None) {
        error_.kind = ReadError::Kind::Syntax;
        error_.line = line_;
        error_.what = what;
    }
    return false;
}

// As failed(), but with its own kind and the key stored apart from the message, for callers that
// need the key itself.
bool Reader::twiceGiven(const QString& key)
{
    if (error_.kind == ReadError::Kind::None) {
        error_.kind = ReadError::Kind::TwiceGiven;
        error_.line = line_;
        error_.what = u"key \"%1\" given twice in one object"_s.arg(key);
        error_.key = key;
    }
    return false;
}

// Tells the progress function how far the reading is; a false from it stops the reading like an
// error, but with the kind Cancelled. offset_ places this reading within a longer job: for 1000
// bytes read twice, position 300 of the second reading is reported as 1300 of 2000.
bool Reader::report()
{
    reported_ = pos_;
    if ((*progress_)(offset_ + pos_, total_))
        return true;
    if (error_.kind == ReadError::Kind::None) {
        error_.kind = ReadError::Kind::Cancelled;
        error_.line = line_;
        error_.what = u"cancelled"_s;
    }
    return false;
}

// Reads a complete text into a QJsonValue. No value means failure, with `error` filled; a document
// that is just null does return a value, and success resets `error`.
std::optional<QJsonValue> readDocument(QByteArrayView text, Comments comments, ReadError& error)
{
    if (!isUtf8(text)) {
        error = {ReadError::Kind::Syntax, 0, u"not UTF-8 text"_s, {}};
        return std::nullopt;
    }
    Reader reader(text, comments);
    reader.skipBom();
    QJsonValue value;
    if (!reader.whole(value, 0) || !reader.end()) {
        error = reader.readError();
        return std::nullopt;
    }
    error = {};
    return value;
}

} // namespace json
