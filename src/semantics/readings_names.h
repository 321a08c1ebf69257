#pragma once

#include "text/text_out.h"

// What a field's code means in plain words, in the language in use, in both encodings: the
// editor's own table's row where it has one, otherwise the game's meaning (tables/game_texts.h);
// the null pair when neither knows the code. The readings, the short values and the rules name
// the codes by these.
namespace ReadingNames {

// A fact (bytes 05-06, 07-08, 21-22), 0..499.
TextPair fact(int fact);
// An approach (byte 12).
TextPair approach(int code);
// The game's own meaning of an approach that the editor's table leaves without a row.
TextPair gameApproach(int code);
// An action code (bytes 27-28) as the editor's table has it (65528 among them).
TextPair tableAction(int word);
// The game's own meaning of a positive action code (1..32767) beyond the editor's table,
// 500 (turn to the nearest merc) and 650 among them; not the turns 501..649 to one character.
TextPair gameAction(int code);
// An interface code given instead of an item (bytes 23-24, 65000..65003).
TextPair gift(int word);

// The signed value of a word that the game reads as signed (bytes 03-04, 27-28).
constexpr int signedWord(int word)
{
    return word >= 0x8000 ? word - 0x10000 : word;
}

// The character that an action turns the NPC to face before speaking: p for the codes 501..649
// (500 + p), -1 for any other code.
constexpr int faceCharacter(int code)
{
    return code > 500 && code < 650 ? code - 500 : -1;
}

// How the game treats byte 13 (the desire to talk) of a record with approach `approach`:
// NPCConsiderTalking works the desire out for the approaches 1-4 (and so for 0, 29 and 30, which
// match them) and CalcDesireToTalk for an item handed over (6); NPCConsiderQuote never tests it
// on a hand-over (10); when the NPC starts a talk (7) and on every other approach the desire
// stays 0 (Pablo's approach 19 excepted, worked out as a threat).
enum class Desire { WorkedOut, NotChecked, NpcStarts, Zero };
constexpr Desire desireOn(int approach)
{
    switch (approach) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 29: case 30:
        return Desire::WorkedOut;
    case 10:
        return Desire::NotChecked;
    case 7:
        return Desire::NpcStarts;
    default:
        return Desire::Zero;
    }
}

} // namespace ReadingNames
