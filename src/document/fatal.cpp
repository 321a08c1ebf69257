/*
 * Passes the text of a fatal error to the installed handler, if there is one, and then ends the
 * process.
 */
#include "document/fatal.h"

#include <QtGlobal>

#include <cstdlib>
#include <utility>

namespace Position {
namespace {
FatalHandler& handlerSlot()
{
    static FatalHandler handler;
    return handler;
}
} // namespace

void setFatalHandler(FatalHandler handler)
{
    handlerSlot() = std::move(handler);
}

void fatal(const QString& text)
{
    if (const auto& handler = handlerSlot())
        handler(text);
    // Reached when the handler is empty or returns.
    qFatal("%s", qUtf8Printable(text));
    std::abort();
}

} // namespace Position
