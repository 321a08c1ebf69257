#pragma once

#include "cli/console.h"
#include "folder/folder_queries.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>

// The commands of corvane-tool that take files and folders of files: find, links (and check,
// declared with the other commands). A folder stands for its *.npc files in name order.

namespace cli {

// find: 1 when nothing matched (0 when something did, 2 on an error).
inline constexpr int ExitNothingMatched = 1;

// The options of find: one per criterion, and --value for --field.
const QList<QCommandLineOption>& findOptions();

// The one criterion that find's options give; BadArguments when there is none, more than one,
// or a value that the criterion's fields cannot hold.
folder::Criterion criterionOf(const QCommandLineParser& parser);

int find(const QStringList& paths, const folder::Criterion& criterion, Console& console);
int links(const QStringList& paths, Console& console);

} // namespace cli
