#pragma once

#include "conversation/conversation.h"

#include <QJsonObject>
#include <QString>

// The game state of a conversation as a small JSON file, so that it can be kept and shared
// (docs/conversation.md describes it):
//
//   {"day": 3, "desire": 60, "merc": 5,
//    "facts": {"159": true}, "quests": {"17": "in-progress"},
//    "npcs": {"97": {"said": [1, 4], "lastSpokenDay": 2, "inventory": [219], "grid": 12345}},
//    "interface": {"off": false, "special": 0}}
//
// The desire to talk is either that one number or, instead of it, its parts ("desireParts":
// {"opinion": 10, "loyalty": 60, "attachment": 50, "leadership": 70, "approachValues":
// {"friendly": 60, ...}, ...}), then computed per approach as the engine computes it.
//
// Records are counted as the window counts them (Record #1 .. #50). Every key may be left out.

namespace conversation {

QJsonObject stateToJson(const GameState& state);
// The state a JSON object describes; on a fault, the empty optional and `error` says what.
std::optional<GameState> stateFromJson(const QJsonObject& json, QString* error);

// One setting as the tool's --set gives it: fact:N=true|false, quest:N=not-started|in-progress|
// done, day=N, desire=N, merc=N, said:NPC:R=true|false, grid:NPC=N, holds:NPC=ITEM; the desire's
// parts opinion=N, loyalty=N, attachment=N, leadership=N, strength=N, life=N, life-max=N,
// bleeding=N, deadliness=N, feeling-good=BOOL, approach-value:APPROACH=N,
// approach-factor:APPROACH=N, approach-mod:FIRST:APPROACH=N, approached:APPROACH=BOOL (setting
// one takes the desire from its parts; desire=N takes the number again). The empty text when
// it is applied, else the reason.
QString applySetting(GameState& state, const QString& setting);

QString questStateName(QuestState state);
std::optional<QuestState> questStateOfName(const QString& name);

} // namespace conversation
