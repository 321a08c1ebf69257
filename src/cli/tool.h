#pragma once

#include <QStringList>

namespace cli {

// The program's version, as --version shows it.
inline constexpr char16_t Version[] = CORVANE_VERSION;

// What --version prints: the name and version on the first line, then the copyright notice.
inline constexpr char16_t VersionText[] =
    u"corvane-tool " CORVANE_VERSION u"\n"
    u"Copyright (C) " CORVANE_COPYRIGHT_YEARS u" the Corvane developers\n"
    u"License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    u"This is free software: you are free to change and redistribute it.\n"
    u"There is NO WARRANTY, to the extent permitted by law.\n";

// Runs corvane-tool on its command line (arguments[0] is the program) and returns the exit
// status: 0 success, 1 check found something, 2 an error. --help and --version print and
// end the process themselves.
int runTool(const QStringList& arguments);

} // namespace cli
