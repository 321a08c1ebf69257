/*
 * Turns the approach code and the action code of an NPC record into text, each through its own
 * fixed table. Three kinds of lookup share a table: one replaces the code in the caller's string,
 * one returns the text, and one returns the row's source text as a pair. They reach the table
 * through its accessor, which builds it on the first call, so no setup call is needed.
 */
#include "tables/codes.h"

#include "tables/table_texts.h"

namespace Position {
namespace {

// Approach code (byte 12) -> what the player does towards the NPC.
constexpr CodeRow kApproachCodes[] = {
    { 0, QT_TRANSLATE_NOOP("ApproachCodes", "Игрок говорит дружески или прямо, или запись получила управление от другой записи")},
    { 1, QT_TRANSLATE_NOOP("ApproachCodes", "Игрок говорит дружески")},
    { 2, QT_TRANSLATE_NOOP("ApproachCodes", "Игрок говорит прямо")},
    { 3, QT_TRANSLATE_NOOP("ApproachCodes", "Игрок угрожает НПЦ")},
    { 4, QT_TRANSLATE_NOOP("ApproachCodes", "Игрок хочет нанять НПЦ")},
    { 6, QT_TRANSLATE_NOOP("ApproachCodes", "НПЦ получает\\имеет предмет от наемника\\НПЦ")},
    {10, QT_TRANSLATE_NOOP("ApproachCodes", "Запись получила управление от другой записи\\НПЦ")},
    {13, QT_TRANSLATE_NOOP("ApproachCodes", "Игрок пытается говорить с НПЦ (враждебным)")},
    {14, QT_TRANSLATE_NOOP("ApproachCodes", "Игрок виден и НПЦ враждебен (НПЦ сам вступает в разговор)")},
    {19, QT_TRANSLATE_NOOP("ApproachCodes", "Игрок пытается говорить с НПЦ (дружеским) во время боя")},
};

// Action code (word of bytes 27-28) -> how the NPC reacts at once.
constexpr CodeRow kActionCodes[] = {
    {    0, QT_TRANSLATE_NOOP("ActionCodes", "Стандартная реакция на данное воздействие")},
    {    1, QT_TRANSLATE_NOOP("ActionCodes", "НПЦ возвращает предмет переданный наемником")},
    {    4, QT_TRANSLATE_NOOP("ActionCodes", "НПЦ вступает в отряд (бесплатно)")},
    {   21, QT_TRANSLATE_NOOP("ActionCodes", "НПЦ закрывает окно разговора (враждебная фраза друга в игре отключена)")},
    {   22, QT_TRANSLATE_NOOP("ActionCodes", "НПЦ вступает в бой (и становиться враждебен)")},
    {   23, QT_TRANSLATE_NOOP("ActionCodes", "НПЦ вступает в отряд (за деньги)")},
    {   24, QT_TRANSLATE_NOOP("ActionCodes", "НПЦ прекращает разговор и диалоговое окно закрывается")},
    {65528, QT_TRANSLATE_NOOP("ActionCodes", "НПЦ перемещается")},
};

} // namespace

const CodeTable& approachCodeTable()
{
    // Built once, on the first call. The context name has to equal the one in the rows'
    // QT_TRANSLATE_NOOP, since Qt files a translation under context and source text.
    static const CodeTable table("ApproachCodes", kApproachCodes);
    return table;
}

const CodeTable& actionCodeTable()
{
    static const CodeTable table("ActionCodes", kActionCodes);
    return table;
}

// The string is both input and output: once a row is found the number is gone, so a caller that
// still needs the code must keep a copy.
void ApproachText(QString& code)
{
    codeLookup(code, approachCodeTable());
}

void ActionText(QString& code)
{
    codeLookup(code, actionCodeTable());
}

QString approachText(int code)
{
    return codeText(code, approachCodeTable());
}

QString actionText(int code)
{
    return codeText(code, actionCodeTable());
}

TextPair approachRow(int code)
{
    return sourceRow(code, approachCodeTable());
}

// The code is the unsigned word: bytes F8 FF, low byte first, are 65528 and find the last row,
// while the same word read as signed, -8, equals no row's number.
TextPair actionRow(int code)
{
    return sourceRow(code, actionCodeTable());
}

} // namespace Position
