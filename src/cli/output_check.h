#pragma once

#include <QString>

namespace cli {

// Output that did not reach its destination (a full disk, a closed descriptor, /dev/full)
// is an error, not a success. The console notes the first failure it sees; at exit the
// check reports it, or a failure of the last flush, as one line on standard error and ends
// the process with exit status 2. Run at exit, it also covers what --help and --version
// print before they end the process.
void noteOutputFailure(const QString& reason);
// Run first: a standard descriptor that is closed gets /dev/null, so that no file the tool
// opens can take its number and receive its output; a closed standard output is noted.
void guardStandardDescriptors();
void checkStandardOutput();

} // namespace cli
