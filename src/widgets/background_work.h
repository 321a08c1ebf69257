#pragma once

// Work that runs beside the event loop and that nothing waits for once the windows have
// closed: the flow window's layouts. Graphviz cannot be stopped midway, and Qt waits for its
// thread pool when the application ends; the program ends without that wait instead.
namespace BackgroundWork {

// Around each piece of such work, from whichever thread.
void started();
void finished();

// Whether any is running now.
bool running();

// Ends the process at once with `status` when such work is still running (its result is of
// no use any more); returns otherwise. Called once the event loop is over.
void endWithoutWaiting(int status);

} // namespace BackgroundWork
