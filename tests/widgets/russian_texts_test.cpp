// The Russian interface speaks Russian: every text that the main window, the records window,
// the folder window and the flow window show, and the questions they ask, has no word in
// Latin letters but the original English captions of the main window, names (Corvane, CSV,
// Graphviz, the fields' names, file names) and the names of the game's own tables.

#include "widgets/corvane_window.h"
#include "widgets/folder_window.h"
#include "widgets/records_window.h"
#ifdef CORVANE_WITH_GRAPHVIZ
#include "widgets/flow_window.h"
#endif

#include "formats/script_text.h"
#include "records_table/record_units.h"
#include "records_table/records_table_model.h"
#include "semantics/field_table.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

#include "support/fake_platform.h"
#include "support/language_scope.h"
#include "support/npc_bytes.h"
#include "support/qstring_print.h"
#include "support/window_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// The words of the main window's English captions, which stay English in Russian, and the
// names that are no words of a language.
const QStringList FixedEnglish = {
    u"&File"_s, u"Open..."_s, u"New"_s, u"Save"_s, u"Save as"_s, u"Exit"_s, u"&View"_s, u"Show Action codes"_s,
    u"Show Input codes"_s, u"Show Items"_s, u"Show NPC Names"_s, u"Show Quests(give)"_s, u"Show Quests(take)"_s,
    u"Show Trigers"_s, u"&Tools"_s, u"Edit"_s, u"Type"_s, u"Current"_s, u"Change"_s, u"&Record"_s, u"Next"_s,
    u"Back"_s, u"&About"_s, u"Show NPC speech dialogs"_s, u"Record #"_s, u"Byte"_s, u"Bytes"_s,
    u"Click-select / Dbl. Click-edit"_s, u"Choose record (50 lines X 32 bytes)"_s, u"1600 bytes"_s,
    u"Bad record"_s, u"Record no exist"_s, u"ERROR"_s, u"CORVANE"_s,
    // The readings' own English words.
    u"Unknown byte"_s, u"Unknown bytes"_s, u"True"_s, u"False"_s,
};
const QStringList Names = {u"Corvane"_s, u"English"_s, u"CSV"_s, u"JSON"_s, u"SVG"_s, u"PNG"_s, u"Ja2Ub"_s,
                           u"Graphviz"_s, u"Buka"_s, u"Esc"_s, u"npc"_s, u"NPC"_s, u"F5"_s};

const QRegularExpression& wordPattern()
{
    static const QRegularExpression word(u"\\p{L}+"_s);
    return word;
}

bool latinOnly(const QString& word)
{
    for (const QChar c : word)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')))
            return false;
    return true;
}

QStringList wordsOf(const QString& text)
{
    QStringList words;
    for (const QRegularExpressionMatch& m : wordPattern().globalMatch(text))
        words.append(m.captured());
    return words;
}

// Every word that may stand in Latin letters in the Russian interface; `folder` names the
// files shown.
QSet<QString> allowedWords(const QString& folder)
{
    QSet<QString> allowed;
    const auto add = [&allowed](const QString& text) {
        for (const QString& w : wordsOf(text))
            allowed.insert(w);
    };
    for (const QString& t : FixedEnglish + Names)
        add(t);
    add(folder);
    for (const char16_t* name : FieldNames)
        add(QString::fromUtf16(name));
    // The fields' help texts are the original program's, with its English words (TRUE, WORD,
    // the game's file names).
    for (const Field& field : Fields)
        add(Position::fieldHelpText(field.headingText()));
    // The game's tables name items, characters, facts and quests as the game does.
    for (int i = 0; i < Position::ItemCount; ++i)
        add(Position::itemNameOf(i));
    for (int i = 0; i < Position::NpcNameCount; ++i)
        add(Position::npcNameOf(i));
    for (int i = 0; i < Position::FactCount; ++i)
        add(Position::factText(i));
    for (int i = 0; i < Position::QuestCount; ++i) {
        add(Position::questStartText(i));
        add(Position::questEndText(i));
    }
    return allowed;
}

// The words of `texts` in Latin letters that are neither allowed nor a byte's hexadecimal
// digits ("FF", "0A"), each with where it stood.
QStringList strayEnglish(const QList<ShownText>& texts, const QSet<QString>& allowed)
{
    static const QRegularExpression hexDigits(u"^[A-F]{1,2}$"_s);
    static const QRegularExpression progress(u"%[vm]"_s); // a progress bar's value and maximum
    QStringList stray;
    for (const ShownText& t : texts)
        for (const QString& w : wordsOf(QString(t.text).remove(progress)))
            if (latinOnly(w) && !allowed.contains(w) && !hexDigits.match(w).hasMatch())
                stray.append(w + u" in " + t.where + u": " + t.text);
    return stray;
}

QByteArray fixture(const QString& name)
{
    QFile file(QStringLiteral(CORVANE_FIXTURES_DIR "/flow/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 057.npc hands over to its own record 3, to 060.npc, to the closest merc and to the missing
// 061.npc; its record 4 is a trigger that no one fires; 070.npc is beside them.
class RussianInterface : public testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform platform;
    CorvaneWindow window{&platform};

    void SetUp() override
    {
        ASSERT_EQ(language::currentLanguage(), language::SourceLanguage);
        for (const QString& name : {u"057.npc"_s, u"060.npc"_s, u"070.npc"_s})
            ASSERT_TRUE(writeFile(dir.filePath(name), fixture(name)));
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        platform.openAnswers.push_back(FakePlatform::chosen(dir.filePath(u"057.npc"_s)));
        window.openPath(dir.filePath(u"057.npc"_s));
        window.logic().setSlider(1);
        window.logic().cellClick(18);
        window.render();
    }

    FolderWindow* folderWindow()
    {
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
        FolderWindow* folder = window.folderWindow();
        if (!folder)
            return nullptr;
        EXPECT_TRUE(QTest::qWaitFor([folder] { return !folder->scanning(); }, 5000));
        // Find: the records that hand over to character 60.
        folder->tabs()->setCurrentIndex(static_cast<int>(FolderList::Find));
        folder->criterionBox()->setCurrentIndex(3);
        folder->valueBox()->setText(u"60"_s);
        folder->findButton()->click();
        EXPECT_TRUE(QTest::qWaitFor([folder] { return !folder->scanning(); }, 5000));
        return folder;
    }

#ifdef CORVANE_WITH_GRAPHVIZ
    // The flow window's texts: its widgets', and what the picture draws and tips.
    QList<ShownText> flowTexts()
    {
        window.showFlowWindow();
        FlowWindow* flow = window.flowWindow();
        if (!flow)
            return {};
        flow->wholeFolderBox()->setChecked(true);
        EXPECT_TRUE(QTest::qWaitFor([flow] { return flow->isCurrent(); }, 10000));
        QList<ShownText> texts = shownTexts(*flow);
        for (const flow::FlowNode& node : flow->logic().graph().nodes) {
            texts.append({u"node label"_s, node.label});
            texts.append({u"node tooltip"_s, node.toolTip});
        }
        for (const QGraphicsItem* item : flow->view()->scene()->items()) {
            texts.append({u"picture item tooltip"_s, item->toolTip()});
            if (const auto* caption = dynamic_cast<const QGraphicsSimpleTextItem*>(item))
                texts.append({u"picture caption"_s, caption->text()});
        }
        return texts;
    }
#endif
};

TEST_F(RussianInterface, EveryWindowsTextsAreRussianButTheOriginalCaptionsAndNames)
{
    const QSet<QString> allowed = allowedWords(dir.path());
    const struct {
        const char* window;
        std::function<QList<ShownText>()> texts;
        int least; // texts it shows at least: the window was really looked at
    } windows[] = {
        {"main window", [&] { return shownTexts(window); }, 40},
        {"records window",
         [&] {
             window.showRecordsWindow();
             return window.recordsWindow() ? shownTexts(*window.recordsWindow()) : QList<ShownText>();
         },
         200},
        {"folder window",
         [&] {
             FolderWindow* folder = folderWindow();
             return folder ? shownTexts(*folder) : QList<ShownText>();
         },
         20},
#ifdef CORVANE_WITH_GRAPHVIZ
        {"flow window", [&] { return flowTexts(); }, 20},
#endif
        {"question of the hand-overs",
         [&] {
             // Record 3 moves down: record 1's hand-over to it is offered to follow.
             platform.messageAnswers.push_back(MessageAnswer::No);
             EXPECT_EQ(moveRecord(window.logic(), platform, 3, +1), QString());
             QList<ShownText> texts;
             for (const RecordedMessage& m : platform.messages) {
                 texts.append({u"message title"_s, m.title});
                 texts.append({u"message"_s, m.text});
             }
             // And the refusals of the records window.
             texts.append({u"refusal"_s, pasteRecordRows(window.logic(), platform, 50, csvHeaderLine())});
             texts.append({u"refusal"_s, moveRecord(window.logic(), platform, 50, +1)});
             return texts;
         },
         4},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        const QList<ShownText> texts = w.texts();
        EXPECT_GE(texts.size(), w.least);
        const QStringList stray = strayEnglish(texts, allowed);
        EXPECT_TRUE(stray.isEmpty()) << stray.join(u'\n').toStdString();
    }
}

// A refused paste of the records window names the record and field as the original program
// does ("Record #5", "Byte 12") and gives the reason in the window's language: in English the
// very reason that corvane-tool's build gives for such a CSV.
TEST_F(RussianInterface, RefusedPastesSayWhyInTheWindowsLanguage)
{
    const QSet<QString> allowed = allowedWords(dir.path());
    const QStringList dump = recordsCsvLines(window.logic().Document.content());
    const QString before = window.logic().Document.hex();
    // Record n's line of the dump with cells (0 is the record number) set.
    const auto row = [&](int record, const QList<std::pair<int, QString>>& cells) {
        QStringList fields = dump[record].split(u',');
        for (const auto& [column, text] : cells)
            fields[column] = text;
        return fields.join(u',');
    };
    const struct {
        const char* name;
        int first; // the record the paste begins at
        QString clipboard;
        QString russian;
        QString english;
    } cases[] = {
        {"not CSV", 1, u"5,\"1"_s, u"В буфере обмена нет записей: строка 1: поле в кавычках не закрыто"_s,
         u"The clipboard holds no records: line 1: a quoted field is not closed"_s},
        {"text after a closing quote", 1, u"\"5\"1"_s,
         u"В буфере обмена нет записей: строка 1: текст после закрывающей кавычки поля"_s,
         u"The clipboard holds no records: line 1: text after the closing quote of a field"_s},
        {"a quote inside a field", 1, u"5,1\"2"_s,
         u"В буфере обмена нет записей: строка 1: кавычка внутри поля, которое начинается не с неё"_s,
         u"The clipboard holds no records: line 1: a quote inside a field that does not begin with one"_s},
        {"a column too many", 5, dump[5] + u",0"_s,
         u"Не вставлено: Record #5: испорченный CSV: в строке 6 столбцов 23, а в заголовке 22"_s,
         u"Not pasted: Record #5: broken CSV: line 6 has 23 columns, the header 22"_s},
        {"columns missing", 5, u"5,1,2"_s, u"Не вставлено: Record #5: Bytes 05-06: нет значения"_s,
         u"Not pasted: Record #5: Bytes 05-06: missing"_s},
        {"a bad hex pair", 4, row(4, {{21, u"0000000G"_s}}),
         u"Не вставлено: Record #4: Bytes 29-32: «0000000G» - не шестнадцатеричные байты"_s,
         u"Not pasted: Record #4: Bytes 29-32: bytes \"0000000G\" are not hexadecimal"_s},
        {"hex digits too few", 4, row(4, {{21, u"000000"_s}}),
         u"Не вставлено: Record #4: Bytes 29-32: «000000» - не 8 шестнадцатеричных цифр"_s,
         u"Not pasted: Record #4: Bytes 29-32: \"000000\" is not 8 hexadecimal digits"_s},
        {"three bytes in eight characters", 4, row(4, {{21, u"1234 56 "_s}}),
         u"Не вставлено: Record #4: Bytes 29-32: «1234 56 » - 3 байта, а в поле их 4"_s,
         u"Not pasted: Record #4: Bytes 29-32: bytes \"1234 56 \" are 3 bytes, the field has 4"_s},
        {"a value out of range", 5, row(5, {{8, u"300"_s}}),
         u"Не вставлено: Record #5: Byte 12: «300» - вне диапазона от 0 до 255"_s,
         u"Not pasted: Record #5: Byte 12: \"300\" is outside 0..255"_s},
        {"a negative word", 5, row(5, {{1, u"-1"_s}}),
         u"Не вставлено: Record #5: Bytes 01-02: «-1» - вне диапазона от 0 до 65535"_s,
         u"Not pasted: Record #5: Bytes 01-02: \"-1\" is outside 0..65535"_s},
        {"not a whole number", 5, row(5, {{6, u"1.5"_s}}), u"Не вставлено: Record #5: Byte 10: «1.5» - не целое число"_s,
         u"Not pasted: Record #5: Byte 10: \"1.5\" is not a whole number"_s},
        {"an empty cell", 5, row(5, {{17, QString()}}), u"Не вставлено: Record #5: Bytes 21-22: нет значения"_s,
         u"Not pasted: Record #5: Bytes 21-22: missing"_s},
        {"the short record of a Buka file", 50, row(50, {{21, QString()}}),
         u"Не вставлено: Record #50: Bytes 29-32: нет значения (короткая запись файла Buka? она подходит только "
         u"файлу Buka)"_s,
         u"Not pasted: Record #50: Bytes 29-32: missing (a Buka file's short record? then build with --kind buka)"_s},
        {"the header of a Buka file", 1, row(1, {{1, u"57"_s}, {2, u"53"_s}}),
         u"Не вставлено: Record #1: Bytes 01-02: файл Ja2Ub не может начинаться с 39 00 35 00, заголовка файла "
         u"Buka: он читался бы как файл Buka"_s,
         u"Not pasted: Record #1: Bytes 01-02: a Ja2Ub file cannot begin with 39 00 35 00, the header of a Buka "
         u"file: it would be read as one"_s},
        {"past record 50", 49, dump[3] + u'\n' + dump[4] + u'\n' + dump[5],
         u"3 записи, начиная с записи 49, выходят за запись 50"_s, u"3 records from record 49 on go past record 50"_s},
    };
    // The English interface for the second round, Russian again whatever happens.
    struct RussianAgain {
        CorvaneWindow& window;
        ~RussianAgain() { window.chooseLanguage(language::SourceLanguage); }
    } russianAgain{window};
    for (const QString& code : {language::SourceLanguage, u"en"_s}) {
        SCOPED_TRACE(code.toStdString());
        window.chooseLanguage(code);
        window.showRecordsWindow();
        RecordsWindow* records = window.recordsWindow();
        ASSERT_NE(records, nullptr);
        QTableView* table = records->tableView();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            QGuiApplication::clipboard()->setText(c.clipboard);
            table->setFocus();
            table->setCurrentIndex(table->model()->index(RecordsTableModel::rowOfRecord(c.first), 0));
            platform.messages.clear();
            QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
            ASSERT_EQ(platform.messages.size(), 1);
            const QString shown = platform.messages.front().text;
            if (code == language::SourceLanguage) {
                EXPECT_EQ(shown, c.russian);
                // The clipboard's own text, in quotes, is the user's.
                const QString words = QString(shown).remove(QRegularExpression(u"«[^»]*»"_s));
                const QStringList stray = strayEnglish({{u"refusal"_s, words}}, allowed);
                EXPECT_TRUE(stray.isEmpty()) << stray.join(u'\n').toStdString();
            } else {
                EXPECT_EQ(shown, c.english);
            }
            EXPECT_EQ(window.logic().Document.hex(), before);
        }
    }
}

TEST_F(RussianInterface, TheCheckCanFindAnEnglishWord)
{
    // The same check on the English interface finds the texts that are English only there.
    const QSet<QString> allowed = allowedWords(dir.path());
    window.chooseLanguage(u"en"_s);
    const QStringList stray = strayEnglish(shownTexts(window), allowed);
    window.chooseLanguage(language::SourceLanguage);
    EXPECT_TRUE(stray.join(u'\n').contains(u"Undo"_s)) << stray.join(u'\n').toStdString();
}

} // namespace
