#pragma once

#include "cli/console.h"

#include <QStringList>

// The commands of corvane-tool. Each takes the command's positional arguments and its
// option values, already checked for number, and returns the exit status.

namespace cli {

enum ExitStatus {
    ExitOk = 0,
    ExitFound = 1, // check found something
    ExitError = 2, // bad arguments, a file that cannot be used, a number out of range
};

// A bad argument found by a command: the message, to be shown with the command's usage.
struct BadArguments {
    QString reason;
};

// info, show and dump take one file or several; of several files each one's text comes after
// a line "==> FILE <==", as head prints them, and dump --json prints one array of documents.
int info(const QStringList& files, Console& console);
int show(const QStringList& files, const QString& record, Console& console);
int dump(const QStringList& files, bool json, Console& console);
int list(const QString& name, Console& console);
int help(const QString& heading, Console& console);
int convert(const QString& file, const QString& to, const QString& output, Console& console);
int speech(const QString& edtFile, const QString& message, const QString& kind, Console& console);
int check(const QStringList& files, Console& console);

// The names that list accepts, in the View menu's order.
QStringList listNames();

} // namespace cli
