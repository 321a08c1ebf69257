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
#include "semantics/field_table.h"
#include "tables/facts.h"
#include "tables/items.h"
#include "tables/npc_names.h"
#include "tables/quests.h"

#include "support/fake_platform.h"
#include "support/language_scope.h"
#include "support/npc_bytes.h"
#include "support/window_texts.h"

#include <QApplication>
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
const QStringList Names = {u"Corvane"_s, u"English"_s, u"CSV"_s, u"JSON"_s, u"SVG"_s, u"PNG"_s,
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
