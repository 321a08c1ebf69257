#pragma once

#include "document/npc_record.h"

#include <QString>

namespace flow {

// The rule of a record in words, for a node's tooltip. Placeholder until the record rules
// of the semantics are in: no text yet.
inline QString recordRuleText(const NpcRecord&)
{
    return QString();
}

} // namespace flow
