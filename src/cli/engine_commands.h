#pragma once

#include "cli/console.h"

#include <QString>
#include <QStringList>

// corvane-tool's commands for the open engine's JSON form of the scripts: NPC files to one
// JSON array, and such a JSON back to NPC files.

namespace cli {

// paths: NPC files named NNN.npc, or folders of them. output: the JSON file to write, or empty
// (or "-") for standard output. Nothing is written when any file or record is refused. A record
// the game runs otherwise from the JSON than from its file gets a warning line on the error
// output, or is refused when `strict`.
int exportEngine(const QStringList& paths, const QString& output, bool dropUnused, bool strict, Console& console);
// kind: "buka" or "ja2ub" as --kind gives it, or empty for ja2ub. profiles: the internal names
// of the characters to write, or empty for all of them.
int importEngine(const QString& json, const QString& outputDir, const QString& kind, const QStringList& profiles,
                 Console& console);

} // namespace cli
