#pragma once

// Puts a language in use for one test and Russian back afterwards, so that the other tests of
// the program read the texts they expect.

#include "language/language.h"

#include <QString>

#include <gtest/gtest.h>

class LanguageScope {
public:
    explicit LanguageScope(const QString& code) { EXPECT_TRUE(language::useLanguage(code)) << code.toStdString(); }
    ~LanguageScope() { EXPECT_TRUE(language::useLanguage(language::SourceLanguage)); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

// Whether `text` holds a Cyrillic letter (U+0400..U+04FF).
inline bool hasCyrillic(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF)
            return true;
    return false;
}
