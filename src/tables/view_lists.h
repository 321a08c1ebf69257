#pragma once

#include <QStringList>

// The seven lists of the View menu, in menu order.
enum class ViewList {
    ActionCodes, // Show Action codes
    InputCodes,  // Show Input codes
    Items,       // Show Items
    NpcNames,    // Show NPC Names
    QuestsGive,  // Show Quests(give)
    QuestsTake,  // Show Quests(take)
    Trigers,     // Show Trigers
};

// The lines of one View list, in list order.
QStringList viewListLines(ViewList list);
