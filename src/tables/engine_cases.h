#pragma once

// What the game's engine does on its own beyond the bytes of a record: how it matches an item
// handed to an NPC (approach 6), and the cases it hard-codes for single characters. Data from
// the engine's source (JA2 Stracciatella), each row naming the function it comes from.

#include <QString>

#include <span>
#include <vector>

namespace GameCodes {

// Items that NPCConsiderReceivingItemFromMerc (NPC.cc) matches under another code.
inline constexpr int AnyItem = 1000;  // ACCEPT_ANY_ITEM: any item handed over
inline constexpr int AnyRifle = 1001; // ANY_RIFLE: a rifle or machine gun handed over
inline constexpr int Money = 219;     // MONEY, also SILVER (325) and GOLD (326)
inline constexpr int Alcohol = 245;   // ALCOHOL, also WINE (255) and BEER (256)
inline constexpr int Head2 = 249;     // HEAD_2, also HEAD_3 (250) and HEAD_5..HEAD_7 (252..254)

// The code under which the engine compares an item handed to the NPC with bytes 03-04: 1001
// for the rifles and machine guns of the game's weapon table (the guns of class RIFLECLASS or
// MGCLASS, the rocket launcher excepted), MONEY for silver and gold, ALCOHOL for wine and beer,
// HEAD_2 for the terrorists' heads but Slay's (HEAD_4), the item itself otherwise. The weapon
// classes are those of the original game's data.
int givenItemMatchedAs(int item);
// The items that givenItemMatchedAs turns into `code` (1001, MONEY, ALCOHOL, HEAD_2), ascending;
// `code` itself is not among them.
std::vector<int> itemsMatchedAs(int code);

// One case the engine hard-codes for a character (or for every character, profile -1).
struct CharacterCase {
    int profile;           // the character (profiles()), -1 for every character
    int record;            // the record of that character's script it concerns, -1 for none in particular
    const char* condition; // when it applies (Russian source text, context "CharacterCases")
    const char* effect;    // what the engine does then (Russian source text, context "CharacterCases")
    const char* function;  // the engine's file and function ("NPC.cc NPCConsiderReceivingItemFromMerc")
    // Where a case of no record in particular shows in the character's rules: on the records of
    // this approach (6: the items handed over), on the records that move the NPC; nowhere else.
    int onApproach = -1;
    bool onMove = false;
};

// Every case, ordered by character (the cases for every character first).
std::span<const CharacterCase> characterCases();
// The cases of one character, in table order, without those for every character.
std::vector<const CharacterCase*> characterCasesOf(int profile);
// The cases of one character that concern its record `record` (0..49): those of that record,
// and those of no record in particular that show on a record of approach `approach`, or on a
// record that moves the NPC (`moves`).
std::vector<const CharacterCase*> characterCasesOfRecord(int profile, int record, int approach, bool moves);
// A case's condition and effect in the language in use.
QString caseCondition(const CharacterCase& c);
QString caseEffect(const CharacterCase& c);

} // namespace GameCodes
