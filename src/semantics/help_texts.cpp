/*
 * Builds the help text of a record's field from its heading. Two constant tables run parallel to
 * Fields, one with a body for each field and one with an optional paragraph on the game's
 * behaviour, and each is wrapped once in a shared TableTexts. The heading is first turned into an
 * index, and that one number then picks the field's width, its body and its extra paragraph.
 * Nothing but the order of the entries ties a text to its field, so a change to Fields has to be
 * made at the same place in both tables.
 */
#include "semantics/field_table.h"

#include "tables/table_texts.h"

#include <iterator>

using namespace Qt::StringLiterals;

// The help texts of the 21 fields. The bodies are the program's own texts, character for
// character, misspellings included; the first letter of "cработывать" in the last line of
// bytes 01-02 is the Latin c, and "Bynarydata.slf\Quests.edt" holds one backslash.

namespace {

// In the order of Fields. The four lines of bytes 01-02 are joined by CR LF.
constexpr const char* Bodies[] = {
    // Bytes 01-02
    QT_TRANSLATE_NOOP("FieldHelp", "Значение этого слова (2 байта) имеет три возможных значения: 0000, 0200, 0400 и определяет как сработает запись.\r\n"
                      "00 00 - Запись будет сработывать всегда, без передачи на стандартные записи.\r\n"
                      "02 00 - Запись сработает только один раз (во всей игре!) и в дальнейшем управление передастся стандартным записям. (Пример - НПЦ дает игроку квест)\r\n"
                      "04 00 - Запись будет cработывать всегда и при повторе управление будет передаваться стандартным записям."),
    // Bytes 03-04
    QT_TRANSLATE_NOOP("FieldHelp", "От 0 до 350 - Код предмета. Используется, когда НПЦ получает какой-либо предмет. Условие будет считаться удовлетворенным, если такой предмет у НПЦ есть (неважно, только что получен, или был у него и ранее). Больший номер обозначает код индивидуального условия, которое начинает выполнять данный НПЦ. Данное слово принимает значение '00 00', если в данной записи не проверяется наличие предметов и условий."),
    // Bytes 05-06
    QT_TRANSLATE_NOOP("FieldHelp", "Номер триггера. Условие будет считаться выполненным, если триггер имеет значение TRUE. Если же данное слово имеет значение 'FF FF', то данная запись не проверяет триггеры на состояние TRUE (правда)."),
    // Bytes 07-08
    QT_TRANSLATE_NOOP("FieldHelp", "Номер триггера. Условие будет считаться выполненным, если триггер имеет значение FALSE. Если же данное слово имеет значение 'FF FF', то данная запись не проверяет триггеры на состояние FALSE (ложь)."),
    // Byte 09
    QT_TRANSLATE_NOOP("FieldHelp", "Номер квеста. Условие будет считаться выполненным, если квест с данным номером уже получен игроком. Если же данный байт имеет значение 'FF', то данная запись не проверяет наличие полученных квестов."),
    // Byte 10
    QT_TRANSLATE_NOOP("FieldHelp", "Первый день, когда данная запись может сработать. Если же данный байт имеет значение '00', то данная запись сработает с первого до последнего (см. 11 байт) дня. (!!! Естественно, если данный байт будет иметь значение'FF', то данная запись не сработает никогда)."),
    // Byte 11
    QT_TRANSLATE_NOOP("FieldHelp", "Последний день, когда данная запись может сработать. Если данный байт имеет значение 'FF', то ограничения на срабатывание данной записи нет."),
    // Byte 12
    QT_TRANSLATE_NOOP("FieldHelp", "Код воздействия. Строго определенное действие игрока по отношению к НПЦ."),
    // Byte 13
    QT_TRANSLATE_NOOP("FieldHelp", "Уровень лидерства. Данный байт обычно используется только при получении квеста/услуги от НПЦ. Он определяет минимальный уровень лидерства игрока, при котором НПЦ вступит с ним в диалог. Для записей, где НПЦ сам вступает в диалог или при стандартных ответах данный байта имеет значение '00'"),
    // Byte 14
    QT_TRANSLATE_NOOP("FieldHelp", "Номер мессаги. Номер фразы, которую скажет НПЦ, при соблюдении всех преведущих условий. Если данный байт имеет значение 'FF', то НПЦ ничего не говорит при срабатывании данной записи."),
    // Byte 15
    QT_TRANSLATE_NOOP("FieldHelp", "Кол-во мессаг. Число фраз в ответе НПЦ. которые он последовательно произнесет, начиная с номера определяемого байтом 14. (Wav-файлы находятся в ресурсных файлах NpcSpeech.slf, вместе с ними используются Gap-файлы, отвечающие за мимику. Txt-файлы в NpcData.slf в формате Edt-файлов). Если НПЦ не произносит фразу (байт 14 ='FF'), то по умолчанию байт 15 равен '01'."),
    // Byte 16
    QT_TRANSLATE_NOOP("FieldHelp", "Номер квеста. При выполнении всех преведущих условий, НПЦ может дать игроку определенный квест (Список квестов находится в файле Bynarydata.slf\\Quests.edt), Если данное число слишком велико (в файле нет квеста с таким номером), то в журнале появляется пустая строка. Если этот байт равен 'FF', то данная запись не дает никакого квеста."),
    // Byte 17
    QT_TRANSLATE_NOOP("FieldHelp", "Номер квеста. Номер квеста, который принимает НПЦ при выполнении всех условий, перечисленных выше. Если этот байт равен 'FF', то данная запись не принимает никакого квеста."),
    // Byte 18
    QT_TRANSLATE_NOOP("FieldHelp", "Номер НПЦ. Для выполнения сложных действий, возможна передача управления от одной записи к другой, причем эти записи даже не обязаны относиться к одному и тому же НПЦ. Так реализованы, например, диалоги. Данный байт определяет номер НПЦ, на записи которого передается управление. Если управление никуда не передается, то данный байт имеет значение 'FF'."),
    // Byte 19
    QT_TRANSLATE_NOOP("FieldHelp", "Номер записи. Данный байт определяет номер записи, на которую передается управление. (! первая запись в файле имеет номер 0). Если управление никуда не передается, то данный байт имеет значение 'FF'."),
    // Byte 20
    QT_TRANSLATE_NOOP("FieldHelp", "У всех существующих НПЦ во всех записях этот байт имеет значение '00'."),
    // Bytes 21-22
    QT_TRANSLATE_NOOP("FieldHelp", "Номер триггера. Если все условия необходимые данной записи выполнены, то триггер, определяемый данным словом, переводится в значение TRUE. Если же данное слово имеет значение 'FF FF', то данная запись не устанавливает никаких триггеров."),
    // Bytes 23-24
    QT_TRANSLATE_NOOP("FieldHelp", "От 0 до 350 - Код предмета. При выполнении всех условий определенных байтами 1-22 НПЦ передает игроку какой-либо предмет. Естественно данный предмет должен изначально быть в инвентаре НПЦ. Больший номер обозначает код индивидуального условия, которое заканчивает выполнять данный НПЦ. Если же данное слово имеет значение '00 00', то НПЦ не передает никаких предметов и не выполняет индивидуальных условий"),
    // Bytes 25-26
    QT_TRANSLATE_NOOP("FieldHelp", "Данное слово используется при перемещениях НПЦ, задает координаты, куда НПЦ должен переместиться в случае, когда все условия данной записи удовлетворены. Если же данное слово имеет значение 'FF FF', то данная запись не перемещает НПЦ."),
    // Bytes 27-28
    QT_TRANSLATE_NOOP("FieldHelp", "Код непосредственной реакции НПЦ. (Как стандартной так и индивидуаьной)"),
    // Bytes 29-32
    QT_TRANSLATE_NOOP("FieldHelp", "Эти байты у всех НПЦ равны '00', видимо, зарезервированы для дальнейшего использования."),
};

// The array takes its length from its initializers, so this check ties it to the field table. The
// adjacent literals of bytes 01-02 join into a single entry. A comma forgotten between two entries
// would join them in the same way, leave 20 instead of 21 and stop the build here. Only the count
// is checked: two swapped bodies would still compile and appear under each other's headings.
static_assert(std::size(Bodies) == FieldCount);

// What the game's engine does with the field, for the fields where the body above does not say
// it (JA2 Stracciatella: NPC.cc NPCConsiderQuote, NPCConsiderTalking,
// NPCConsiderReceivingItemFromMerc, NPCConsiderInitiatingConv, ConverseFull,
// TriggerClosestMercWhoCanSeeNPC, ResetOncePerConvoRecords; Interface_Dialogue.cc
// HandleNPCDoAction). A paragraph of its own after the body; nullptr for none.
constexpr const char* InTheGame[] = {
    // Bytes 01-02
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: биты складываются; пометку 0004 игра снимает в каждом новом разговоре, 0001 без 0004 - никогда."),
    // Bytes 03-04
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: меньше 0 - клетка НПЦ; 1000, 1001 - только переданный предмет (воздействие 6); переданная винтовка - всегда 1001."),
    nullptr, // Bytes 05-06
    nullptr, // Bytes 07-08
    // Byte 09
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: 0-29 - квест выполняется, 101-129 - не начат, 201-229 - выполнен; 100 и 200 читают квест 100, которого нет; 30-99, 130-199, 230-254 - ошибка игры."),
    // Byte 10
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: FE - только в новый день после того, когда НПЦ говорил в последний раз."),
    nullptr, // Byte 11
    // Byte 12
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: 0 - дружески, прямо или передача управления; записи воздействий 5, 8, 9, 11, 18 и выше 30 не срабатывают никогда."),
    // Byte 13
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: желание говорить; вне воздействий 0-4, 6, 29, 30 оно 0, у 10 не проверяется, у 7 - только FF."),
    nullptr, // Byte 14
    nullptr, // Byte 15
    nullptr, // Byte 16
    nullptr, // Byte 17
    // Byte 18
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: 00 - случайный наемник, который видит НПЦ, говорит свою фразу (байт 19), окно разговора закрывается; 01 - сам НПЦ."),
    // Byte 19
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: после байта 18 = 00 - номер фразы наемника, не записи (после фразы 64 срабатывает запись 6 Мигеля)."),
    nullptr, // Byte 20
    nullptr, // Bytes 21-22
    // Bytes 23-24
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: 65000-65003 - интерфейс, 65004-65535 - ничего."),
    nullptr, // Bytes 25-26
    // Bytes 27-28
    QT_TRANSLATE_NOOP("FieldHelp", "В игре: со знаком; от -1 до -499 - действие перед перемещением (F8 FF - действие 8); 500 + p - поворот к p после речи, -(500 + p) - до речи; 650 - ничего."),
    nullptr, // Bytes 29-32
};

// The nullptr entries count here as well, and they are what keeps the later paragraphs in place.
// Byte 12 has index 7; if the nullptr of byte 11 were dropped, the paragraph of byte 12 would
// slide to index 6 and be taken for byte 11. As with the bodies, a wrong order passes this check.
static_assert(std::size(InTheGame) == FieldCount);

// The type words and the headings are English in every language.
QString typeWord(FieldWidth width)
{
    // The words start with a space because they are appended straight to the heading: "Byte 09"
    // becomes "Byte 09 as BYTE". The switch has no default, so a compiler that warns about
    // unhandled enumerators can point here when FieldWidth gains a value.
    switch (width) {
    case FieldWidth::Word:
        return u" as WORD"_s;
    case FieldWidth::Byte:
        return u" as BYTE"_s;
    case FieldWidth::Bytes4:
        return u" as BYTES"_s;
    }
    // Reached only for a value outside the three enumerators; the heading then gets no type word.
    return QString();
}

} // namespace

namespace Position {

const TableTexts& fieldHelpBodies()
{
    // Made on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that hold on to it. C++ guarantees that concurrent first calls construct
    // it only once. The context "FieldHelp" has to be the one in the QT_TRANSLATE_NOOP marks
    // above: those only mark the literals for extraction and leave them untranslated in the array.
    static const TableTexts texts("FieldHelp", Bodies);
    return texts;
}

const TableTexts& fieldHelpInTheGame()
{
    // Built in the same way and under the same context as the bodies, but this table has gaps: a
    // caller should ask hasRow() before it takes a text, as FieldHelpText does.
    static const TableTexts texts("FieldHelp", InTheGame);
    return texts;
}

// Works in place: the string is the lookup key on entry and the first line of the result on
// return. A finished help text is no longer a bare heading, so passing it in a second time changes
// nothing.
void FieldHelpText(QString& text)
{
    // The lookup has to come before the text is extended, because the heading is the only thing
    // that says which field is meant.
    const int index = fieldIndexOfHeading(text);
    // The -1 for an unknown heading must not get any further: cast to size_t it would become a
    // huge index far outside Fields.
    if (index < 0)
        return;
    // The entry is needed only for its width; the texts are fetched by the same index from their
    // own tables.
    const Field& field = Fields[static_cast<size_t>(index)];
    // The four-line body of bytes 01-02 stands directly under the heading line; every
    // other body follows an empty line.
    const QString lineBreak = index == 0 ? u"\r\n"_s : u"\r\n\r\n"_s;
    // For "Byte 09" this gives "Byte 09 as BYTE", an empty line and the body. Index 0 gives "Bytes
    // 01-02 as WORD" with its body on the very next line. The paragraph appended below gets a
    // single CR LF, so it starts on a new line without an empty one before it; for byte 11, which
    // has no such paragraph, the text ends with the body.
    text = text + typeWord(field.width) + lineBreak + fieldHelpBodies().text(index);
    // What the game does with the field, a paragraph of its own.
    if (fieldHelpInTheGame().hasRow(index))
        text += u"\r\n"_s + fieldHelpInTheGame().text(index);
}

// The same conversion for callers that want a result instead of a changed argument. Text that is
// not a field heading comes back as it was, so a caller cannot tell an unknown heading from the
// result unless it compares the two.
QString fieldHelpText(const QString& heading)
{
    // The copy is what FieldHelpText extends; the caller's string is const and keeps the bare
    // heading, which can be used for another lookup.
    QString text = heading;
    FieldHelpText(text);
    return text;
}

} // namespace Position
