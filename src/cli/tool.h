#pragma once

#include <QStringList>

namespace cli {

// The program's version, as --version shows it.
inline constexpr char16_t Version[] = CORVANE_VERSION;

// Runs corvane-tool on its command line (arguments[0] is the program) and returns the exit
// status: 0 success, 1 check found something, 2 an error. --help and --version print and
// end the process themselves.
int runTool(const QStringList& arguments);

} // namespace cli
