#pragma once

#include <QString>

#include <functional>

namespace Position {

// A fault that no file or key of the user can cause: a programming error. The core
// reports it here and nowhere else; the editor installs a handler that shows the text in
// a critical message box before the program ends. The handler must not return; if it
// does, the program is aborted.
using FatalHandler = std::function<void(const QString& text)>;

void setFatalHandler(FatalHandler handler);
[[noreturn]] void fatal(const QString& text);

} // namespace Position
