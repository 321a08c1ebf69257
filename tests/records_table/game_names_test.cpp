// One name for each of the game's codes wherever Corvane names it: the reading, the View list,
// the choice lines of the records table's editors; the engine's JSON writes the engine's
// internal name of the same thing.

#include "records_table/record_edits.h"

#include "document/hex.h"
#include "formats/engine_json.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "tables/view_lists.h"

#include "support/language_scope.h"
#include "support/npc_bytes.h"
#include "support/qstring_print.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct NamedCode {
    int field;        // 0..20
    int value;        // the code as the field holds it
    ViewList list;    // the View list that names it
    int line;         // its line there
    QString russian;  // its name
    QString english;
    const char* json; // the engine JSON's text for it, nullptr where the JSON gives a number
};

Cells cellsWith(int field, int value)
{
    Cells cells;
    for (const auto& [b, v] : testing_npc::cleanRecord())
        cellAt(cells, b) = Position::byteHex(v);
    const Field& f = Fields[static_cast<size_t>(field)];
    cellAt(cells, f.firstCell) = Position::byteHex(value & 0xFF);
    if (f.width == FieldWidth::Word)
        cellAt(cells, f.firstCell + 1) = Position::byteHex(value >> 8);
    return cells;
}

QByteArray exported(const Cells& cells)
{
    QByteArray file(npc::FileSize, '\0');
    for (int b = 1; b <= 32; ++b)
        file[b - 1] = static_cast<char>(byteAt(cells, b));
    return engine_json::exportScripts({{u"057.npc"_s, 57, file}}).json;
}

TEST(GameNames, TheReadingTheViewListTheEditorsAndTheEngineJsonAgree)
{
    const NamedCode codes[] = {
        // the engine's item enum (Item_Types.h): old male, young female claws
        {1, 44, ViewList::Items, 44, u"Когти Старого Самца | Калико M-960A"_s, u"Old male claws | Calico M-960A"_s,
         "CREATURE_OLD_MALE_CLAWS"},
        {17, 45, ViewList::Items, 45, u"Когти Молодой Самки | H&K PSG1"_s, u"Young female claws | H&K PSG1"_s,
         "CREATURE_YOUNG_FEMALE_CLAWS"},
        {1, 115, ViewList::Items, 115, u"Топливо для огнемета | Ядро"_s, u"Flamethrower fuel | Cannonball"_s, "CLIPFLAME"},
        {13, 163, ViewList::NpcNames, 163, u"Вертолет"_s, u"Helicopter"_s, "PROF_HELICOPTER"},
        // Facts.h, CheckFact
        {2, 293, ViewList::Trigers, 293, u"Пабло жив"_s, u"Pablo is alive"_s, nullptr},
        {2, 297, ViewList::Trigers, 297, u"Тони жив"_s, u"Tony is alive"_s, nullptr},
        {3, 214, ViewList::Trigers, 214, u"Начальник тюрьмы (#102) мертв"_s, u"The warden (#102) is dead"_s, nullptr},
        {16, 157, ViewList::Trigers, 157, u"Элгин жив"_s, u"Elgin is alive"_s, nullptr},
    };
    const auto check = [&](bool english) {
        for (const NamedCode& c : codes) {
            const QString& name = english ? c.english : c.russian;
            const Cells cells = cellsWith(c.field, c.value);
            EXPECT_TRUE(fieldReading(c.field, cells).contains(name)) << fieldReading(c.field, cells);
            EXPECT_TRUE(viewListLines(c.list).at(c.line).endsWith(u")   "_s + name)) << viewListLines(c.list).at(c.line);
            bool listed = false;
            for (const CodeChoice& choice : codeChoices(c.field))
                listed = listed || (choice.code == c.value && choice.line == QString::number(c.value) + u"  "_s + name);
            EXPECT_TRUE(listed) << name;
            if (c.json && c.field != 13) {
                const QByteArray quoted = QByteArray("\"").append(c.json).append('"');
                EXPECT_TRUE(exported(cells).contains(quoted)) << c.json;
            }
        }
    };
    check(false);
    const LanguageScope english(u"en"_s);
    check(true);
    EXPECT_EQ(engine_json::profileName(163), u"PROF_HELICOPTER"_s);
}

} // namespace
