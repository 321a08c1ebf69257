/*
 * Finds the words for a field's code in the code tables, trying the editor's own table before the
 * game's where both may know the code.
 */
#include "semantics/readings_names.h"

#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/game_texts.h"

namespace ReadingNames {

namespace {

TextPair row(const Position::CodeTable& table, int code)
{
    return table.texts().shownPair(table.indexOf(code));
}

} // namespace

TextPair fact(int fact)
{
    // The editor's fact table is indexed by the fact number itself; the game's table is searched
    // by code through row().
    const TextPair own = Position::factTable().shownPair(fact);
    return own.isNull() ? row(Position::gameFactTable(), fact) : own;
}

TextPair approach(int code)
{
    const TextPair own = row(Position::approachCodeTable(), code);
    return own.isNull() ? gameApproach(code) : own;
}

TextPair gameApproach(int code)
{
    return row(Position::gameApproachTable(), code);
}

TextPair tableAction(int word)
{
    return row(Position::actionCodeTable(), word);
}

TextPair gameAction(int code)
{
    return row(Position::gameActionTable(), code);
}

TextPair gift(int word)
{
    return row(Position::gameGiftTable(), word);
}

} // namespace ReadingNames
