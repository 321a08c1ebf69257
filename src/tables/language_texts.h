#pragma once

// Texts made once for each language, on their first use in it, and kept for as long as the
// program runs: a language switched to again finds them ready, and a view handed out while one
// language was in use stays valid after a switch. Safe to use from several threads.

#include "text/text_out.h"
#include "language/language.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace Position {

// Texts in both encodings over storage of their own, for output written straight from them.
class TextPairs {
public:
    TextPairs() = default;
    explicit TextPairs(const QStringList& texts);
    // Moving keeps the storage, and so the pairs' views.
    TextPairs(TextPairs&&) = default;
    TextPairs& operator=(TextPairs&&) = default;

    qsizetype size() const { return static_cast<qsizetype>(pairs_.size()); }
    // Text i; a null pair for a null text of the list.
    TextPair at(qsizetype i) const { return pairs_[static_cast<size_t>(i)]; }

private:
    QString utf16_;
    QByteArray utf8_;
    std::vector<TextPair> pairs_;
};

namespace language_detail {
std::mutex& buildLock();
}

// One T per language, made by `make` on the first get() in that language.
template <class T>
class PerLanguage {
public:
    constexpr PerLanguage() = default;
    PerLanguage(const PerLanguage&) = delete;
    PerLanguage& operator=(const PerLanguage&) = delete;

    template <class Make>
    const T& get(Make&& make) const
    {
        const int language = language::languageIndex();
        if (language >= 0 && language < Slots) {
            if (const T* made = slots_[static_cast<size_t>(language)].load(std::memory_order_acquire))
                return *made;
        }
        return build(language, make);
    }

private:
    // The first use in a language: made once, behind the lock.
    template <class Make>
    Q_NEVER_INLINE const T& build(int language, Make& make) const
    {
        const std::lock_guard<std::mutex> lock(language_detail::buildLock());
        if (language >= 0 && language < Slots) {
            std::atomic<const T*>& slot = slots_[static_cast<size_t>(language)];
            if (const T* made = slot.load(std::memory_order_relaxed))
                return *made;
            const T* made = new T(make()); // kept for the program's life
            slot.store(made, std::memory_order_release);
            return *made;
        }
        // More languages than slots: kept by language, behind the lock.
        static std::map<std::pair<const PerLanguage*, int>, const T*> more;
        const T*& made = more[{this, language}];
        if (!made)
            made = new T(make());
        return *made;
    }

    static constexpr int Slots = 8;
    mutable std::array<std::atomic<const T*>, Slots> slots_{};
};

} // namespace Position
