/*
 * Answers two questions about the game's engine from constant tables: under which code a
 * handed-over item is compared, and which hard-coded cases apply to a character or to one of its
 * records. The item lists serve both directions, from item to code and from code back to items.
 * The cases are filtered in two steps, first by character and then by record, approach and
 * movement. Results are spans or pointers into the constant table, so they stay valid for the
 * whole run and are not to be freed; the condition and effect texts are translated only when asked
 * for.
 */
#include "tables/engine_cases.h"

#include "language/language.h"

#include <algorithm>
#include <iterator>

namespace GameCodes {
namespace {

// The guns of class RIFLECLASS or MGCLASS in the original game's weapon table: the rifles,
// assault and sniper rifles (SKS .. G11), the machine guns (MINIMI, RPK74, HK21E), the rocket
// rifles and the tank cannon. The rocket launcher (51) is a gun of its own class.
constexpr int kRifles[] = {17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 34, 35, 36, 55, 60, 65};
// Holds only the items that change their code. MONEY (219) itself needs no entry, because
// givenItemMatchedAs returns an unlisted item as it is, which gives 219 too.
constexpr int kMoney[] = {325, 326};      // SILVER, GOLD
constexpr int kAlcohol[] = {255, 256};    // WINE, BEER
// The gap at 251 is HEAD_4: it is not in the list, so it keeps its own code and does not match a
// record that asks for 249.
constexpr int kHeads[] = {250, 252, 253, 254}; // HEAD_3, HEAD_5, HEAD_6, HEAD_7

// Shared by the rows below for their function column; they have to be defined before the table,
// whose constant initialiser reads them.
constexpr const char* ReceivingItem = "NPC.cc NPCConsiderReceivingItemFromMerc";
constexpr const char* GivenMoney = "NPC.cc HandleNPCBeingGivenMoneyByPlayer";

// Row order is what callers see, as the lookups scan from top to bottom and never sort. A new row
// therefore goes beside the others of its character, after those with profile -1. The two last
// fields may be left out and then mean "no approach" and "no movement"; Kyle's row (95) writes -1
// for the approach only to reach the movement flag. Texts stay literals inside QT_TRANSLATE_NOOP,
// where Qt's lupdate tool collects them.
constexpr CharacterCase kCases[] = {
    {-1, -1, QT_TRANSLATE_NOOP("CharacterCases", "НПЦ враждебен игроку (факт FACT_NPC_IS_ENEMY), кроме Джо (#079)"),
     QT_TRANSLATE_NOOP("CharacterCases", "НПЦ не берет никаких предметов: записи с воздействием 6 не рассматриваются"), ReceivingItem},
    {-1, -1, QT_TRANSLATE_NOOP("CharacterCases", "НПЦ передают деньги, серебро или золото"),
     QT_TRANSLATE_NOOP("CharacterCases", "Игра ставит факт малой или большой суммы денег и сравнивает передачу как предмет MONEY (219)"), ReceivingItem},
    {-1, -1, QT_TRANSLATE_NOOP("CharacterCases", "НПЦ передают предмет в состоянии ниже 50"),
     QT_TRANSLATE_NOOP("CharacterCases", "Игра ставит факт 199 (иначе снимает его) до выбора записи"), ReceivingItem},
    {-1, -1, QT_TRANSLATE_NOOP("CharacterCases", "Запись передает управление наемнику (байт 18 = 00) с его фразой 64 (байт 19)"),
     QT_TRANSLATE_NOOP("CharacterCases", "После этой фразы наемника срабатывает запись 6 Мигеля (#057)"), "NPC.cc TriggerClosestMercWhoCanSeeNPC"},
    {69, -1, QT_TRANSLATE_NOOP("CharacterCases", "Винсу передают деньги, он их не ждет, а игрок ему должен"),
     QT_TRANSLATE_NOOP("CharacterCases", "Деньги идут в уплату долга, запись выбирается как обычно"), ReceivingItem, 6},
    {69, 8, QT_TRANSLATE_NOOP("CharacterCases", "Винсу передают деньги, он их не ждет и долга нет"),
     QT_TRANSLATE_NOOP("CharacterCases", "Игра берет деньги и срабатывает запись 8"), ReceivingItem},
    {69, -1, QT_TRANSLATE_NOOP("CharacterCases", "Винсу передают деньги, когда он ждет плату за лечение"),
     QT_TRANSLATE_NOOP("CharacterCases", "Хватает на лечение: запись 26 (несколько раненых) или 25 (один раненый); не хватает: запись 27"), GivenMoney, 6},
    {70, -1, QT_TRANSLATE_NOOP("CharacterCases", "Конрад отвечает игроку фразой «проваливай»"),
     QT_TRANSLATE_NOOP("CharacterCases", "Конрад становится врагом"), "NPC.cc ConverseFull"},
    {79, -1, QT_TRANSLATE_NOOP("CharacterCases", "Джо передают деньги в записи с действием NPC_ACTION_JOE_GIVEN_CASH"),
     QT_TRANSLATE_NOOP("CharacterCases", "Сумма копится; от $10000: запись 7, иначе запись 6"), GivenMoney, 6},
    {80, -1, QT_TRANSLATE_NOOP("CharacterCases", "Стиву передают деньги, он их не ждет, а игрок ему должен"),
     QT_TRANSLATE_NOOP("CharacterCases", "Деньги идут в уплату долга, запись выбирается как обычно"), ReceivingItem, 6},
    {80, 7, QT_TRANSLATE_NOOP("CharacterCases", "Стиву передают деньги, он их не ждет и долга нет"),
     QT_TRANSLATE_NOOP("CharacterCases", "Игра берет деньги и срабатывает запись 7"), ReceivingItem},
    {80, -1, QT_TRANSLATE_NOOP("CharacterCases", "Стиву передают деньги, когда он ждет плату за лечение"),
     QT_TRANSLATE_NOOP("CharacterCases", "Хватает на лечение: запись 26 (несколько раненых) или 25 (один раненый); не хватает: запись 27"), GivenMoney, 6},
    {86, -1, QT_TRANSLATE_NOOP("CharacterCases", "Боссу передают деньги, пока идет квест 4 (вернуть деньги)"),
     QT_TRANSLATE_NOOP("CharacterCases", "Меньше долга: запись 9, иначе запись 10"), GivenMoney, 6},
    {87, -1, QT_TRANSLATE_NOOP("CharacterCases", "Даррену передают деньги в записи с действием NPC_ACTION_DARREN_GIVEN_CASH"),
     QT_TRANSLATE_NOOP("CharacterCases", "Меньше $1000: запись 15; больше $5000: запись 16; иначе ставка принята: запись 17 в первый раз, потом 18 (Босс у себя дома) или 31"), ReceivingItem, 6},
    {87, 11, QT_TRANSLATE_NOOP("CharacterCases", "Начинается разговор с Дарреном, а факт 281 (правила бокса объяснены) ложен"),
     QT_TRANSLATE_NOOP("CharacterCases", "Игра снимает пометку «сказано» с записи 11"), "NPC.cc ConverseFull"},
    {87, -1, QT_TRANSLATE_NOOP("CharacterCases", "Даррену передают предмет, а он сначала говорит особую первую фразу"),
     QT_TRANSLATE_NOOP("CharacterCases", "Предмет возвращается, передача не удается"), "NPC.cc ConverseFull"},
    {89, -1, QT_TRANSLATE_NOOP("CharacterCases", "Энжелу передают деньги в записи с действием NPC_ACTION_ANGEL_GIVEN_CASH"),
     QT_TRANSLATE_NOOP("CharacterCases", "Меньше цены кожаной куртки с кевларом: запись 8; больше: запись 9; ровно: запись 10"), ReceivingItem, 6},
    {92, 0, QT_TRANSLATE_NOOP("CharacterCases", "Фрэнку передают деньги"),
     QT_TRANSLATE_NOOP("CharacterCases", "Деньги идут в кассу торговца, срабатывает запись 0"), GivenMoney},
    {95, -1, QT_TRANSLATE_NOOP("CharacterCases", "Запись Кайла перемещает его (байты 25-26)"),
     QT_TRANSLATE_NOOP("CharacterCases", "Игра дает Кайлу ключи"), "NPC.cc ConverseFull", -1, true},
    {97, -1, QT_TRANSLATE_NOOP("CharacterCases", "Небесному Всаднику передают деньги, а игрок ему должен"),
     QT_TRANSLATE_NOOP("CharacterCases", "Деньги идут и в уплату долга (кроме записи с действием 1), запись выбирается как обычно"), ReceivingItem, 6},
    {98, -1, QT_TRANSLATE_NOOP("CharacterCases", "Пабло отвечает на воздействие 19 (сектор небезопасен)"),
     QT_TRANSLATE_NOOP("CharacterCases", "Желание говорить (байт 13) игра считает как при угрозе"), "NPC.cc NPCConsiderTalking", 19},
    {107, 5, QT_TRANSLATE_NOOP("CharacterCases", "Мадам Лайле передает деньги женщина"),
     QT_TRANSLATE_NOOP("CharacterCases", "Срабатывает запись 5"), ReceivingItem},
    {107, -1, QT_TRANSLATE_NOOP("CharacterCases", "Мадам Лайле передают деньги"),
     QT_TRANSLATE_NOOP("CharacterCases", "$100/$200 (Карла свободна): запись 16; $500/$1000 (Синди): 17; $300/$600 (Бэмби): 18; $400/$800 (идет квест Марии): 19; иначе запись 25"), ReceivingItem, 6},
    {115, -1, QT_TRANSLATE_NOOP("CharacterCases", "Джерарду передают деньги в записи с действием NPC_ACTION_GERARD_GIVEN_CASH"),
     QT_TRANSLATE_NOOP("CharacterCases", "Сумма копится; от $10000: запись 12, иначе запись 11"), GivenMoney, 6},
    {120, -1, QT_TRANSLATE_NOOP("CharacterCases", "Генерал отвечает игроку фразой «проваливай»"),
     QT_TRANSLATE_NOOP("CharacterCases", "Генерал становится врагом"), "NPC.cc ConverseFull"},
    {131, -1, QT_TRANSLATE_NOOP("CharacterCases", "Вальтеру передают деньги"),
     QT_TRANSLATE_NOOP("CharacterCases", "Первый раз: запись 12, потом запись 13"), GivenMoney, 6},
    {140, -1, QT_TRANSLATE_NOOP("CharacterCases", "Киллер (#140-#145) отказывается от переданного предмета"),
     QT_TRANSLATE_NOOP("CharacterCases", "Окно разговора закрывается, киллер вступает в бой"), "NPC.cc ConverseFull"},
};

} // namespace

// The four lists have no item in common, so the order of the tests does not affect the answer.
// Examples: 24 gives 1001, 326 gives 219, 255 gives 245, 253 gives 249, while 51 and 251 come back
// unchanged.
int givenItemMatchedAs(int item)
{
    // The list is taken by reference to keep its array type; passed by value it would decay to a
    // pointer, and std::end could not find its length.
    const auto in = [item](const auto& list) { return std::find(std::begin(list), std::end(list), item) != std::end(list); };
    if (in(kRifles))
        return AnyRifle;
    if (in(kMoney))
        return Money;
    if (in(kAlcohol))
        return Alcohol;
    if (in(kHeads))
        return Head2;
    return item;
}

// The reverse of givenItemMatchedAs, drawn from the same lists, so an item added to a list changes
// both directions together. Items come out in list order, which makes the ascending result depend
// on the lists being written that way. A caller that wants everything matching 219 has to add 219
// itself to the returned 325 and 326.
std::vector<int> itemsMatchedAs(int code)
{
    const auto list = [](const auto& items) { return std::vector<int>(std::begin(items), std::end(items)); };
    switch (code) {
    case AnyRifle: return list(kRifles);
    case Money: return list(kMoney);
    case Alcohol: return list(kAlcohol);
    case Head2: return list(kHeads);
    // Also the answer for AnyItem (1000): it accepts whatever is handed over, so there is no list
    // to give.
    default: return {};
    }
}

std::span<const CharacterCase> characterCases()
{
    return kCases;
}

// A scan of the whole table, so the result keeps table order and is empty for a character without
// cases. The pointers refer to the constant rows. Passing -1 selects the rows written for every
// character, because they carry that very number.
std::vector<const CharacterCase*> characterCasesOf(int profile)
{
    std::vector<const CharacterCase*> found;
    for (const CharacterCase& c : kCases) {
        // The killers' case stands for all six of them, #140 to #145.
        const bool killer = c.profile == 140 && profile >= 140 && profile <= 145;
        // For profile 140 both tests hold, yet the row is added once; for 143 only the second
        // holds, and the same row is returned.
        if (c.profile == profile || killer)
            found.push_back(&c);
    }
    return found;
}

// Narrows the result of characterCasesOf, so the killers' rule and the table order carry over. For
// Vince (69), record 8 with approach 6 gives all three of his rows: the one naming record 8 and
// the two shown on approach 6. Record 8 with approach 1 gives just the first of these, and record
// 5 with approach 6 just the other two.
std::vector<const CharacterCase*> characterCasesOfRecord(int profile, int record, int approach, bool moves)
{
    std::vector<const CharacterCase*> found;
    for (const CharacterCase* c : characterCasesOf(profile)) {
        // Record 0 is a real record (Frank's case names it), hence >= 0. The test also stops a
        // caller's record of -1 from matching the rows that name no record.
        const bool itself = c->record >= 0 && c->record == record;
        // The sign test on onApproach keeps its default -1 from matching an approach of -1. A row
        // with no record, no approach and no movement flag, such as Conrad's (70), passes neither
        // test: it appears in characterCasesOf but not here.
        const bool general = c->record < 0 && ((c->onApproach >= 0 && c->onApproach == approach) || (c->onMove && moves));
        if (itself || general)
            found.push_back(c);
    }
    return found;
}

// The context must stay the same as in the table's QT_TRANSLATE_NOOP. The Russian text is the key
// of its translation, so rewording a row means updating the translations too.
QString caseCondition(const CharacterCase& c)
{
    return language::translate("CharacterCases", c.condition);
}

QString caseEffect(const CharacterCase& c)
{
    return language::translate("CharacterCases", c.effect);
}

} // namespace GameCodes
