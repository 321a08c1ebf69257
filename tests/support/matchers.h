#pragma once

// Matchers for the window-logic tests.

#include "support/fake_platform.h"

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const RecordedMessage& m, std::ostream* os)
{
    static const char* const icons[] = {"Critical", "Exclamation", "Question", "Information"};
    *os << "{" << icons[static_cast<int>(m.icon)] << ", \"" << m.title.toStdString() << "\", \""
        << m.text.toStdString() << "\"" << (m.buttons == MessageButtons::YesNoCancel ? ", Yes/No/Cancel" : m.buttons == MessageButtons::YesNo ? ", Yes/No" : "") << "}";
}

// This message box was shown: its icon, title and text.
MATCHER_P3(ShownMessage, icon, title, text, "")
{
    return arg.icon == icon && arg.title == title && arg.text == text;
}

