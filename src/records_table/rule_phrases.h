#pragma once

#include "document/npc_record.h"

#include <QString>
#include <QStringList>

// A record's rule with the words it says: each phrase that the rule names by its number
// ("says phrase 18", "says phrases 18–19") is quoted right after it, from the character's
// phrases (message n is phrases[n]), in the language in use:
//
//   On approach 1 <…>: says phrase 18 «Welcome to Drassen.», sets fact 27 <…>.
//
// A message that the phrases do not hold is not quoted; line breaks inside a phrase become
// spaces. The rule itself (recordRule) is left as it is: the quotes are put into its text.
// Should the rule not name the speech where it is looked for, the quotes follow the rule.
QString ruleQuotingPhrases(const QString& rule, const NpcRecord& record, const QStringList& phrases);
