#pragma once

#include "cli/console.h"
#include "document/npc_file.h"

#include <QStringList>

#include <optional>

// The commands of corvane-tool. Each takes the command's positional arguments and its
// option values, already checked for number, and returns the exit status.

namespace cli {

enum ExitStatus {
    ExitOk = 0,
    ExitFound = 1, // check found something, diff found a difference
    ExitError = 2, // bad arguments, a file that cannot be used, a number out of range
};

// A decimal number written with digits only (at most nine); none for anything else.
std::optional<int> parseNumber(const QString& text);
// The text in double quotes, for messages.
QString quoted(const QString& text);

// A bad argument found by a command: the message, to be shown with the command's usage.
struct BadArguments {
    QString reason;
};

// info, show and dump take one file or several; of several files each one's text comes after
// a line "==> FILE <==", as head prints them, and dump --json prints one array of documents.
int info(const QStringList& files, Console& console);
int show(const QStringList& files, const QString& record, Console& console);
int dump(const QStringList& files, bool json, Console& console);
// The rule of each record that is not empty: "Record #n", TAB, the rule.
int script(const QStringList& files, Console& console);
int list(const QString& name, Console& console);
int help(const QString& heading, Console& console);
int convert(const QString& file, const QString& to, const QString& output, Console& console);
int speech(const QString& edtFile, const QString& message, const QString& kind, Console& console);
// check, find and links take files and folders of files: folder_commands.cpp.
int check(const QStringList& paths, bool json, Console& console);

// The one error line about a file that cannot be used (not 1600 bytes, or not readable).
QString readFailureText(const QString& file, ReadStatus status, const QString& errorString, qint64 size = -1);
// "FILE: Неверный размер файла (1599 байт, а у файла NPC их 1600)", in the language of the
// texts; `size` -1 for the file's size on disk.
QString wrongSizeText(const QString& file, qint64 size = -1);

// The names that list accepts, in the View menu's order.
QStringList listNames();

// Reads an NPC file into the document for a command; on failure reports it and returns false.
bool loadNpcFile(const QString& file, NpcDocument& document, Console& console);

} // namespace cli
