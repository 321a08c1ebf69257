#pragma once

#include "cli/console.h"
#include "document/npc_file.h"

#include <QStringList>

// The commands of corvane-tool. Each takes the command's positional arguments and its
// option values, already checked for number, and returns the exit status.

namespace cli {

enum ExitStatus {
    ExitOk = 0,
    ExitFound = 1, // check found something, diff found a difference
    ExitError = 2, // bad arguments, a file that cannot be used, a number out of range
};

// A bad argument found by a command: the message, to be shown with the command's usage.
struct BadArguments {
    QString reason;
};

int info(const QString& file, Console& console);
int show(const QString& file, const QString& record, Console& console);
int dump(const QString& file, bool json, Console& console);
int list(const QString& name, Console& console);
int help(const QString& heading, Console& console);
int convert(const QString& file, const QString& to, const QString& output, Console& console);
int speech(const QString& edtFile, const QString& message, const QString& kind, Console& console);
// check, find and links take files and folders of files: folder_commands.cpp.
int check(const QStringList& paths, Console& console);

// The one error line about a file that cannot be used (not 1600 bytes, or not readable).
QString readFailureText(const QString& file, ReadStatus status, const QString& errorString, qint64 size = -1);

// The names that list accepts, in the View menu's order.
QStringList listNames();

// Reads an NPC file into the document for a command; on failure reports it and returns false.
bool loadNpcFile(const QString& file, NpcDocument& document, Console& console);

} // namespace cli
