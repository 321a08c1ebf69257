/*
 * Gives each quest two texts, one for when it is handed out and one for when it is taken back,
 * from two dense tables indexed by quest number. Both tables are built on first use and reached
 * through their accessors, which the lookups share. The lookups come in matching pairs for start
 * and end: replace a number's text in place, return a string, or return the source row in both
 * encodings. The start text also serves to name a quest whose state is being tested.
 */
#include "tables/quests.h"

#include "tables/table_texts.h"

namespace Position {
namespace {

// Quest number -> the quest as it is handed out.
constexpr const char* kQuestStart[] = {
    /*  0 */ QT_TRANSLATE_NOOP("QuestsGive", "Доставить письмо Мигелю"),
    /*  1 */ QT_TRANSLATE_NOOP("QuestsGive", "Повстанцам нужна провизия из Драссена"),
    /*  2 */ QT_TRANSLATE_NOOP("QuestsGive", "Награда за головы терористов"),
    /*  3 */ QT_TRANSLATE_NOOP("QuestsGive", "Босс предлагает $20,000 за Кубок"),
    /*  4 */ QT_TRANSLATE_NOOP("QuestsGive", "Босс хочет свои деньги назад"),
    /*  5 */ QT_TRANSLATE_NOOP("QuestsGive", "Найти мальчишку Джои"),
    /*  6 */ QT_TRANSLATE_NOOP("QuestsGive", "Энжел хочет, чтобы Марию спасли"),
    /*  7 */ QT_TRANSLATE_NOOP("QuestsGive", "Людям Читзены нужно вернуть Кубок"),
    /*  8 */ QT_TRANSLATE_NOOP("QuestsGive", "Отряд в плену! (и Альма не освобожденна<I-13>)"),
    /*  9 */ QT_TRANSLATE_NOOP("QuestsGive", "Отряд в плену! (и Альма освобожденна<I-13>)"),
    /* 10 */ QT_TRANSLATE_NOOP("QuestsGive", "Фермеры к востоку от Камбрии совсем охуели"),
    /* 11 */ QT_TRANSLATE_NOOP("QuestsGive", "Ученый Дейдраны сбежал!"),
    /* 12 */ QT_TRANSLATE_NOOP("QuestsGive", "Нужна видеокамера для робота"),
    /* 13 */ QT_TRANSLATE_NOOP("QuestsGive", "Альму затерроризировали Кошки-Убийцы!"),
    /* 14 */ QT_TRANSLATE_NOOP("QuestsGive", "Отшельник знает все про этих 'тварей'"),
    /* 15 */ QT_TRANSLATE_NOOP("QuestsGive", "Гигантские 'жуки' в шахтах!"),
    /* 16 */ QT_TRANSLATE_NOOP("QuestsGive", "Где-то есть пилот вертолета"),
    /* 17 */ QT_TRANSLATE_NOOP("QuestsGive", "Доставить Небесного Всадника к вертолету в Драссене"),
    /* 18 */ QT_TRANSLATE_NOOP("QuestsGive", "Нужно освободить Динамо из тюрьмы Тикса"),
    /* 19 */ QT_TRANSLATE_NOOP("QuestsGive", "Сопроводить туристов в драссенский аэропорт"),
    /* 20 */ QT_TRANSLATE_NOOP("QuestsGive", "Очевидно, Дорин жестоко обращается с детьми"),
    /* 21 */ QT_TRANSLATE_NOOP("QuestsGive", "Мечта Кайла - владеть магазинчиком кожаной галантереи"),
    /* 22 */ QT_TRANSLATE_NOOP("QuestsGive", "Шенк можеть достать топлива, если его доставить в Эстони"),
    /* 23 */ QT_TRANSLATE_NOOP("QuestsGive", "No 23 Yet|Найти и уничтожить ракеты"),
    /* 24 */ QT_TRANSLATE_NOOP("QuestsGive", "No 24 Yet|Интернет-соединение на лэптопе не работает"),
    /* 25 */ QT_TRANSLATE_NOOP("QuestsGive", "Убить Дейдрану|Убрать Кошек-Убийц со склада Бетти"),
    /* 26 */ QT_TRANSLATE_NOOP("QuestsGive", "No 26 Yet|Найти древний мушкет для Рауля"),
    /* 27 */ QT_TRANSLATE_NOOP("QuestsGive", "No 27 Yet"),
    /* 28 */ QT_TRANSLATE_NOOP("QuestsGive", "No 28 Yet"),
    /* 29 */ QT_TRANSLATE_NOOP("QuestsGive", "No 29 Yet"),
};

// Quest number -> the quest as it is taken back.
constexpr const char* kQuestEnd[] = {
    /*  0 */ QT_TRANSLATE_NOOP("QuestsTake", "Воссоединение с повстанцами"),
    /*  1 */ QT_TRANSLATE_NOOP("QuestsTake", "Отец Уокер организует снабжение провизией"),
    /*  2 */ QT_TRANSLATE_NOOP("QuestsTake", "Все террористы пойманы"),
    /*  3 */ QT_TRANSLATE_NOOP("QuestsTake", "Отдал кубок Боссу"),
    /*  4 */ QT_TRANSLATE_NOOP("QuestsTake", "С Боссом покончено"),
    /*  5 */ QT_TRANSLATE_NOOP("QuestsTake", "Джои вернулся домой"),
    /*  6 */ QT_TRANSLATE_NOOP("QuestsTake", "Мария спасена"),
    /*  7 */ QT_TRANSLATE_NOOP("QuestsTake", "Кубок возвращен"),
    /*  8 */ QT_TRANSLATE_NOOP("QuestsTake", "Узники обнаружены!"),
    /*  9 */ QT_TRANSLATE_NOOP("QuestsTake", "Допрос Дейдраны"),
    /* 10 */ QT_TRANSLATE_NOOP("QuestsTake", "Дело с фермерами решено"),
    /* 11 */ QT_TRANSLATE_NOOP("QuestsTake", "Ученый Дейдраны обнаружен"),
    /* 12 */ QT_TRANSLATE_NOOP("QuestsTake", "Отдал камеру Шизу"),
    /* 13 */ QT_TRANSLATE_NOOP("QuestsTake", "С Кошками покончено"),
    /* 14 */ QT_TRANSLATE_NOOP("QuestsTake", "Отшельник обнаружен"),
    /* 15 */ QT_TRANSLATE_NOOP("QuestsTake", "Убил королевского жука!"),
    /* 16 */ QT_TRANSLATE_NOOP("QuestsTake", "Пилот вертолета обнаружен"),
    /* 17 */ QT_TRANSLATE_NOOP("QuestsTake", "Небесный наездник работает на нас"),
    /* 18 */ QT_TRANSLATE_NOOP("QuestsTake", "Динамо больше не заключенный"),
    /* 19 */ QT_TRANSLATE_NOOP("QuestsTake", "С туристами все в порядке"),
    /* 20 */ QT_TRANSLATE_NOOP("QuestsTake", "С Дорин покончено"),
    /* 21 */ QT_TRANSLATE_NOOP("QuestsTake", "Отдал Кайлу документы на кожаную галантерею Энжела"),
    /* 22 */ QT_TRANSLATE_NOOP("QuestsTake", "Джейк продаст топлива"),
    /* 23 */ QT_TRANSLATE_NOOP("QuestsTake", "No 23 Yet|Ракеты уничтожены!"),
    /* 24 */ QT_TRANSLATE_NOOP("QuestsTake", "No 24 Yet|Интернет-соединение на лэптопе заработало"),
    /* 25 */ QT_TRANSLATE_NOOP("QuestsTake", "Дейдрана убита|Кошек больше нет"),
    /* 26 */ QT_TRANSLATE_NOOP("QuestsTake", "No 26 Yet|Мушкет продан Раулю"),
    /* 27 */ QT_TRANSLATE_NOOP("QuestsTake", "No 27 Yet"),
    /* 28 */ QT_TRANSLATE_NOOP("QuestsTake", "No 28 Yet"),
    /* 29 */ QT_TRANSLATE_NOOP("QuestsTake", "No 29 Yet"),
};

// A row's position is its quest number, so the count must match, but the check does not notice two
// rows swapped. QuestCount also bounds the codes of byte 9, where 100 + q and 200 + q stand for a
// quest's state: with 30 quests the highest is 229. From 56 quests on, 200 + 55 would collide with
// 255, which means none.
static_assert(std::size(kQuestStart) == QuestCount);
static_assert(std::size(kQuestEnd) == QuestCount);

} // namespace

const TableTexts& questStartTable()
{
    // Made once, on the first call, and thread-safe as a local static; the reference stays valid
    // for the rest of the program.
    static const TableTexts table("QuestsGive", kQuestStart);
    return table;
}

const TableTexts& questEndTable()
{
    // The separate context keeps the two sets of translations apart even where the source text is
    // the same, as with "No 27 Yet", which stands in both tables.
    static const TableTexts table("QuestsTake", kQuestEnd);
    return table;
}

void QuestStartText(QString& code)
{
    // The string is both input and output: it comes in as the decimal number and leaves as the
    // quest's text. Keep a copy of the number if it is needed afterwards.
    tableLookup(code, questStartTable());
}

void QuestEndText(QString& code)
{
    tableLookup(code, questEndTable());
}

QString questStartText(int code)
{
    // Quest 5 gives "Найти мальчишку Джои", or its translation. Byte 9 uses this text for all
    // three states, so 105 is shown as not started and 205 as done, with the same quest text after
    // the state.
    return tableText(code, questStartTable());
}

QString questEndText(int code)
{
    // The same quest 5 gives "Джои вернулся домой" here. The short values pass this function and
    // questStartText as plain pointers taking an int and returning a QString, so the two
    // signatures have to stay alike.
    return tableText(code, questEndTable());
}

TextPair questStartRow(int code)
{
    // Gives the row's own Russian text whatever language is in use, for writing straight to an
    // output; a number outside the table gives a null pair, not the number.
    return sourceRow(code, questStartTable());
}

TextPair questEndRow(int code)
{
    // Reads the end table, so it must be paired with the byte for the quest taken (17), while
    // questStartRow belongs to the quest given (16).
    return sourceRow(code, questEndTable());
}

} // namespace Position
