#include "tables/codes.h"

#include "tables/decimal_code.h"

namespace Position {
namespace {

// Approach code (byte 12) -> what the player does towards the NPC.
constexpr CodeRow kApproachCodes[] = {
    { 0, u"Любое стандартное воздействие"},
    { 1, u"Игрок говорит дружески"},
    { 2, u"Игрок говорит прямо"},
    { 3, u"Игрок угрожает НПЦ"},
    { 4, u"Игрок хочет нанять НПЦ"},
    { 6, u"НПЦ получает\\имеет предмет от наемника\\НПЦ"},
    {10, u"Запись получила управление от другой записи\\НПЦ"},
    {13, u"Игрок пытается говорить с НПЦ (враждебным)"},
    {14, u"Игрок виден и НПЦ враждебен (НПЦ сам вступает в разговор)"},
    {19, u"Игрок пытается говорить с НПЦ (дружеским) во время боя"},
};

// Action code (word of bytes 27-28) -> how the NPC reacts at once.
constexpr CodeRow kActionCodes[] = {
    {    0, u"Стандартная реакция на данное воздействие"},
    {    1, u"НПЦ возвращает предмет переданный наемником"},
    {    4, u"НПЦ вступает в отряд (бесплатно)"},
    {   21, u"НПЦ вступает в бой (и уже до этого был враждебен)"},
    {   22, u"НПЦ вступает в бой (и становиться враждебен)"},
    {   23, u"НПЦ вступает в отряд (за деньги)"},
    {   24, u"НПЦ прекращает разговор и диалоговое окно закрывается"},
    {65528, u"НПЦ перемещается"},
};

} // namespace

void ApproachText(QString& code)
{
    codeLookup(code, kApproachCodes);
}

void ActionText(QString& code)
{
    codeLookup(code, kActionCodes);
}

QString approachText(int code)
{
    return codeText(code, kApproachCodes);
}

QString actionText(int code)
{
    return codeText(code, kActionCodes);
}

TextPair approachRow(int code)
{
    return sparseRow<kApproachCodes>(code);
}

TextPair actionRow(int code)
{
    return sparseRow<kActionCodes>(code);
}

} // namespace Position
