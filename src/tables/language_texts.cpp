/*
 * Packs a list of texts into one UTF-16 and one UTF-8 buffer and builds pairs of views into them.
 * Offsets are gathered while the buffers grow and become views only once both are final. The mutex
 * serializes the first builds of all PerLanguage objects.
 */
#include "tables/language_texts.h"

namespace Position {

namespace language_detail {

// Not recursive: a make function must not start another PerLanguage build on the same thread.
std::mutex& buildLock()
{
    static std::mutex lock;
    return lock;
}

} // namespace language_detail

TextPairs::TextPairs(const QStringList& texts)
{
    struct Span {
        qsizetype at16, size16, at8, size8;
        bool null;
    };
    std::vector<Span> spans;
    spans.reserve(static_cast<size_t>(texts.size()));
    // The texts "да" and "x" get at16 0 and 2, but at8 0 and 4.
    for (const QString& text : texts) {
        const QByteArray utf8 = text.toUtf8();
        spans.push_back({utf16_.size(), text.size(), utf8_.size(), utf8.size(), text.isNull()});
        utf16_ += text;
        utf8_ += utf8;
    }
    // Never changed again: the pairs' views stay valid.
    utf16_.squeeze();
    utf8_.squeeze();
    static constexpr char16_t Empty[1] = {0};
    pairs_.reserve(spans.size());
    for (const Span& s : spans) {
        if (s.null) {
            pairs_.push_back({});
            continue;
        }
        // The empty text is still a text, not a null pair.
        const char16_t* data16 =
            s.size16 == 0 ? Empty : reinterpret_cast<const char16_t*>(utf16_.constData()) + s.at16;
        pairs_.push_back({QStringView(data16, s.size16),
                          std::string_view(utf8_.constData() + s.at8, static_cast<size_t>(s.size8))});
    }
}

} // namespace Position
