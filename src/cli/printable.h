#pragma once

#include "formats/printable_line.h"

namespace cli {

using ::printableLine;

} // namespace cli
