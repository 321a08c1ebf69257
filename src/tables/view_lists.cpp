#include "tables/view_lists.h"

#include "document/hex.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/game_texts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"
#include "tables/table_texts.h"

using namespace Qt::StringLiterals;

namespace {

// The two code lists are fixed texts of their own, not built from the code tables: "(0Е)"
// carries a Cyrillic Е, the last input line shows the approach code 19 in decimal, and the
// last action line shows "(00 00)" for the code 65528. Translations give the true bytes.
constexpr const char* kInputCodeLines[] = {
    QT_TRANSLATE_NOOP("ViewLists", "(00) Игрок говорит дружески или прямо, или запись получила управление от другой записи"),
    QT_TRANSLATE_NOOP("ViewLists", "(01) Игрок говорит дружески"),
    QT_TRANSLATE_NOOP("ViewLists", "(02) Игрок говорит прямо"),
    QT_TRANSLATE_NOOP("ViewLists", "(03) Игрок угрожает НПЦ"),
    QT_TRANSLATE_NOOP("ViewLists", "(04) Игрок хочет нанять НПЦ"),
    QT_TRANSLATE_NOOP("ViewLists", "(06) НПЦ получает\\имеет предмет от наемника\\НПЦ"),
    QT_TRANSLATE_NOOP("ViewLists", "(0A) Запись получила управление от другой записи\\НПЦ"),
    QT_TRANSLATE_NOOP("ViewLists", "(0D) Игрок пытается говорить с НПЦ (враждебным)"),
    //: Approach code 14, bytes 0E (the source has a Cyrillic Е in it)
    QT_TRANSLATE_NOOP("ViewLists", "(0Е) Игрок виден и НПЦ враждебен (НПЦ сам вступает в разговор)"),
    //: Approach code 19, byte 13 (the source shows the code in decimal)
    QT_TRANSLATE_NOOP("ViewLists", "(19) Игрок пытается говорить с НПЦ (дружеским) во время боя"),
};

constexpr const char* kActionCodeLines[] = {
    QT_TRANSLATE_NOOP("ViewLists", "(00 00) Стандартная реакция на данное воздействие"),
    QT_TRANSLATE_NOOP("ViewLists", "(01 00) НПЦ возвращает предмет переданный наемником"),
    QT_TRANSLATE_NOOP("ViewLists", "(04 00) НПЦ вступает в отряд (бесплатно)"),
    QT_TRANSLATE_NOOP("ViewLists", "(15 00) НПЦ закрывает окно разговора (враждебная фраза друга в игре отключена)"),
    QT_TRANSLATE_NOOP("ViewLists", "(16 00) НПЦ вступает в бой (и становиться враждебен)"),
    QT_TRANSLATE_NOOP("ViewLists", "(17 00) НПЦ вступает в отряд (за деньги)"),
    QT_TRANSLATE_NOOP("ViewLists", "(18 00) НПЦ прекращает разговор и диалоговое окно закрывается"),
    //: Action code 65528, bytes F8 FF (the source shows 00 00)
    QT_TRANSLATE_NOOP("ViewLists", "(00 00) НПЦ перемещается"),
};

const Position::TableTexts& inputCodeLines()
{
    static const Position::TableTexts lines("ViewLists", kInputCodeLines);
    return lines;
}

const Position::TableTexts& actionCodeLines()
{
    static const Position::TableTexts lines("ViewLists", kActionCodeLines);
    return lines;
}

QStringList fixedLines(const Position::TableTexts& texts)
{
    QStringList lines;
    lines.reserve(texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines.append(texts.text(i));
    return lines;
}

enum class ByteForm { OneByte, LowHigh };

// "№_" n " (" bytes ")   " text, for n = 0..last, text being the lookup applied to n's decimal text.
QStringList numberedLines(int last, ByteForm form, void (*lookup)(QString&), bool dropUnmatched = false)
{
    QStringList lines;
    lines.reserve(last + 1);
    for (int n = 0; n <= last; ++n) {
        const QString number = QString::number(n);
        QString text = number;
        lookup(text);
        // A number without a row comes back as itself (at most three digits here), while every
        // row's text is longer than that.
        if (dropUnmatched && text.size() < 4)
            text.clear();
        const QString bytes = form == ByteForm::OneByte
            ? Position::byteHex(n)
            : Position::byteHex(n % 256) + u' ' + Position::byteHex(n / 256);
        lines.append(u"№_"_s + number + u" ("_s + bytes + u")   "_s + text);
    }
    return lines;
}

// The game's further codes after a list's own lines, in the lines' form: "(" bytes ") " text.
QStringList withGameCodes(QStringList lines, const Position::CodeTable& game, ByteForm form)
{
    const Position::TableTexts& texts = game.texts();
    lines.reserve(lines.size() + texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const int code = game.codeAt(i);
        const QString bytes = form == ByteForm::OneByte
            ? Position::byteHex(code)
            : Position::byteHex(code % 256) + u' ' + Position::byteHex(code / 256);
        lines.append(u'(' + bytes + u") "_s + texts.text(i));
    }
    return lines;
}

// A fact's text: the fact table's row, or the game's own name of a fact without one.
void factOrGameFactText(QString& code)
{
    const QString number = code;
    Position::FactText(code);
    if (code != number)
        return;
    bool ok = false;
    const int n = number.toInt(&ok);
    const Position::CodeTable& game = Position::gameFactTable();
    const qsizetype i = ok ? game.indexOf(n) : -1;
    if (i >= 0)
        code = game.texts().text(i);
}

} // namespace

QStringList viewListLines(ViewList list)
{
    switch (list) {
    case ViewList::ActionCodes:
        return withGameCodes(fixedLines(actionCodeLines()), Position::gameActionTable(), ByteForm::LowHigh);
    case ViewList::InputCodes:
        return withGameCodes(fixedLines(inputCodeLines()), Position::gameApproachTable(), ByteForm::OneByte);
    case ViewList::Items:
        return numberedLines(Position::ItemCount - 1, ByteForm::LowHigh, Position::ItemNameOf);
    case ViewList::NpcNames:
        return numberedLines(Position::NpcNameCount - 1, ByteForm::OneByte, Position::NpcNameOf);
    case ViewList::QuestsGive:
        return numberedLines(Position::QuestCount - 1, ByteForm::OneByte, Position::QuestStartText);
    case ViewList::QuestsTake:
        return numberedLines(Position::QuestCount - 1, ByteForm::OneByte, Position::QuestEndText);
    case ViewList::Trigers:
        return numberedLines(Position::FactCount - 1, ByteForm::LowHigh, factOrGameFactText, true);
    }
    return {};
}
