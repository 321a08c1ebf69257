#include "tables/view_lists.h"

#include "document/hex.h"
#include "tables/codes.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

using namespace Qt::StringLiterals;

namespace {

// The two code lists are fixed texts of their own, not built from the code tables: "(0Е)"
// carries a Cyrillic Е, the last input line shows the approach code 19 in decimal, and the
// last action line shows "(00 00)" for the code 65528.
constexpr const char16_t* kInputCodeLines[] = {
    u"(00) Любое стандартное воздействие",
    u"(01) Игрок говорит дружески",
    u"(02) Игрок говорит прямо",
    u"(03) Игрок угрожает НПЦ",
    u"(04) Игрок хочет нанять НПЦ",
    u"(06) НПЦ получает\\имеет предмет от наемника\\НПЦ",
    u"(0A) Запись получила управление от другой записи\\НПЦ",
    u"(0D) Игрок пытается говорить с НПЦ (враждебным)",
    u"(0Е) Игрок виден и НПЦ враждебен (НПЦ сам вступает в разговор)",
    u"(19) Игрок пытается говорить с НПЦ (дружеским) во время боя",
};

constexpr const char16_t* kActionCodeLines[] = {
    u"(00 00) Стандартная реакция на данное воздействие",
    u"(01 00) НПЦ возвращает предмет переданный наемником",
    u"(04 00) НПЦ вступает в отряд (бесплатно)",
    u"(15 00) НПЦ вступает в бой (и уже до этого был враждебен)",
    u"(16 00) НПЦ вступает в бой (и становиться враждебен)",
    u"(17 00) НПЦ вступает в отряд (за деньги)",
    u"(18 00) НПЦ прекращает разговор и диалоговое окно закрывается",
    u"(00 00) НПЦ перемещается",
};

QStringList fixedLines(const char16_t* const* first, const char16_t* const* last)
{
    QStringList lines;
    for (auto line = first; line != last; ++line)
        lines.append(QString::fromUtf16(*line));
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

} // namespace

QStringList viewListLines(ViewList list)
{
    switch (list) {
    case ViewList::ActionCodes:
        return fixedLines(std::begin(kActionCodeLines), std::end(kActionCodeLines));
    case ViewList::InputCodes:
        return fixedLines(std::begin(kInputCodeLines), std::end(kInputCodeLines));
    case ViewList::Items:
        return numberedLines(Position::ItemCount - 1, ByteForm::LowHigh, Position::ItemNameOf);
    case ViewList::NpcNames:
        return numberedLines(Position::NpcNameCount - 1, ByteForm::OneByte, Position::NpcNameOf);
    case ViewList::QuestsGive:
        return numberedLines(Position::QuestCount - 1, ByteForm::OneByte, Position::QuestStartText);
    case ViewList::QuestsTake:
        return numberedLines(Position::QuestCount - 1, ByteForm::OneByte, Position::QuestEndText);
    case ViewList::Trigers:
        return numberedLines(Position::FactCount - 1, ByteForm::LowHigh, Position::FactText, true);
    }
    return {};
}
