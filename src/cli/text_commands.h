#pragma once

#include "cli/console.h"

#include <QString>

// corvane-tool's commands for scripts kept as text: the CSV dump, building a file from its
// JSON or CSV dump, and the field-by-field comparison of two files.

namespace cli {

int dumpCsv(const QString& file, Console& console);
// kind: "buka" or "ja2ub" as --kind gives it, or empty when not given.
int build(const QString& source, const QString& output, const QString& kind, Console& console);
// 0 when A and B are of one kind and equal field for field, 1 when they differ, 2 on an error.
int diff(const QString& a, const QString& b, Console& console);

} // namespace cli
