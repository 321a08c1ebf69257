#include "widgets/background_work.h"

#include "widgets/settings.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace BackgroundWork {

namespace {
std::atomic<int> pieces{0};
}

void started()
{
    ++pieces;
}

void finished()
{
    --pieces;
}

bool running()
{
    return pieces.load() > 0;
}

void endWithoutWaiting(int status)
{
    if (!running())
        return;
    // What the windows stored on closing is written out; nothing else is pending.
    Settings::sync();
    std::fflush(nullptr);
    std::_Exit(status);
}

} // namespace BackgroundWork
