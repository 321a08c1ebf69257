// Every text that the windows show, read with the windows' own fonts at 100 % and at 200 %, in
// Russian and in English: the lines of the lists and tables, the panes, the captions of the
// buttons, options, labels, frames and tabs. Each is drawn at the least size of the zoom or
// larger, and is either whole in its box or cut there with its whole text in its tooltip.

#include "editor/main_layout.h"
#include "widgets/cell_label.h"
#include "widgets/corvane_window.h"
#include "widgets/edit_dialog.h"
#include "widgets/fit_label.h"
#include "widgets/folder_window.h"
#include "widgets/records_window.h"
#include "widgets/text_fit.h"
#include "support/fake_platform.h"
#include "support/language_scope.h"
#include "support/npc_bytes.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Names a control in a failure message by its window's title, its class, its object name if it has
// one, and the text it shows. One test walks many controls, and without this a failure would not
// tell which of them it means.
std::string where(const QWidget& widget, const QString& text)
{
    QString name = QString::fromLatin1(widget.metaObject()->className());
    if (!widget.objectName().isEmpty())
        name += u" "_s + widget.objectName();
    const QString line = widget.window()->windowTitle() + u" / "_s + name + u": "_s + text;
    return line.toStdString();
}

// QFont::pixelSize() gives -1 for a font that was set in points; QFontInfo gives the size of the
// font really used, so both kinds can be compared with the least size.
int pixelsOf(const QFont& font)
{
    return QFontInfo(font).pixelSize();
}

// The lines of a text and the room they take in `font`.
struct Measure {
    int widest = 0;
    int height = 0;
};
// Splits the text at its line breaks and keeps the widest line. The height is one full line plus
// one line spacing for each further line: three lines with a height of 15 and a spacing of 16 take
// 15 + 2 * 16 = 47. An empty text still counts as one line. The widget is passed so that the
// metrics are those of the device it is drawn on.
Measure measure(const QString& text, const QFont& font, const QWidget* device)
{
    const QFontMetrics fm(font, device);
    const QStringList lines = text.split(u'\n');
    Measure m;
    for (const QString& line : lines)
        m.widest = std::max(m.widest, fm.horizontalAdvance(line));
    m.height = fm.height() + static_cast<int>(lines.size() - 1) * fm.lineSpacing();
    return m;
}

// Walks the controls of one window and checks each text that it shows.
class ReadableTexts {
public:
    explicit ReadableTexts(int least) : least_(least) {}

    // Finds the kind of each visible control and hands it to the check for that kind. A control
    // gets the first check that matches, so the order of the casts matters: QHeaderView is itself
    // a QAbstractItemView and has to be asked for before it, or headings would be read as the
    // lines of a list.
    void window(QWidget& root)
    {
        QList<QWidget*> widgets = root.findChildren<QWidget*>();
        for (QWidget* w : widgets) {
            // A dialog or another window that has this one as its parent is also found among the
            // children, but is a window of its own and is left out. Hidden controls are left out
            // too, among them those on tab pages that are not in front, so a caller has to bring
            // each page up and walk the window again.
            if (w->window() != &root || !w->isVisibleTo(&root))
                continue;
            if (auto* fit = qobject_cast<FitLabel*>(w))
                fitLabel(*fit);
            else if (auto* label = qobject_cast<QLabel*>(w))
                plainLabel(*label);
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                caption(*button);
            else if (auto* frame = qobject_cast<QGroupBox*>(w))
                frameTitle(*frame);
            else if (auto* tabs = qobject_cast<QTabBar*>(w))
                tabTitles(*tabs);
            else if (auto* header = qobject_cast<QHeaderView*>(w))
                headings(*header);
            else if (auto* view = qobject_cast<QAbstractItemView*>(w))
                lines(*view);
            else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) {
                // What is typed or chosen here changes and can scroll, so only the size of the
                // font is checked, and the control does not add to the count.
                EXPECT_GE(pixelsOf(w->font()), least_) << where(*w, {});
            }
        }
    }

    // Lets the caller see that the walk met some text at all; a walk that found nothing would
    // otherwise pass.
    int checked() const { return checked_; }

private:
    // Checks the text and the font as drawn, which may differ from those that were set. The drawn
    // text must fit its box, and when it was shortened it needs the ellipsis as a sign of that and
    // the full text as its tooltip.
    void fitLabel(const FitLabel& label)
    {
        if (label.text().isEmpty())
            return;
        ++checked_;
        const std::string at = where(label, label.text());
        EXPECT_GE(label.shownFont().pixelSize(), least_) << at;
        EXPECT_TRUE(TextFit::fits(label.shownText(), label.shownFont(), label.textBox().size(), label.lines(), &label))
            << at;
        if (label.isElided()) {
            EXPECT_TRUE(label.shownText().contains(u"…"_s)) << at;
            EXPECT_EQ(label.toolTip(), label.text()) << at;
        }
    }

    void plainLabel(const QLabel& label)
    {
        // Rich text and pictures are passed over: the plain measure would count markup as visible
        // letters, and a picture has no text to measure.
        if (label.text().isEmpty() || label.textFormat() == Qt::RichText || !label.pixmap().isNull())
            return;
        ++checked_;
        const std::string at = where(label, label.text());
        EXPECT_GE(pixelsOf(label.font()), least_) << at;
        // The margin lies on both sides, hence twice. An indent that was not set is -1, which
        // would widen the box by a pixel if it were not raised to 0: a margin of 2 with no indent
        // gives 4.
        const int inset = 2 * label.margin() + std::max(0, label.indent());
        const QSizeF box = label.contentsRect().size() - QSize(inset, inset);
        const bool whole = TextFit::fits(label.text(), label.font(), box,
                                         label.wordWrap() ? TextFit::Lines::Wrap : TextFit::Lines::One, &label);
        // The tooltip has to equal the whole text here, while for table lines it is enough that it
        // contains it.
        EXPECT_TRUE(whole || label.toolTip() == label.text()) << at;
    }

    // A caption has to be whole on its button; unlike for labels and table lines, a tooltip does
    // not make up for a cut one.
    void caption(const QAbstractButton& button)
    {
        if (button.text().isEmpty())
            return;
        ++checked_;
        const std::string at = where(button, button.text());
        EXPECT_GE(pixelsOf(button.font()), least_) << at;
        EXPECT_TRUE(TextFit::captionFits(button)) << at;
    }

    void frameTitle(const QGroupBox& frame)
    {
        if (frame.title().isEmpty())
            return;
        ++checked_;
        const std::string at = where(frame, frame.title());
        EXPECT_GE(pixelsOf(frame.font()), least_) << at;
        EXPECT_LT(QFontMetrics(frame.font(), &frame).horizontalAdvance(frame.title()), frame.width()) << at;
    }

    void tabTitles(const QTabBar& tabs)
    {
        for (int i = 0; i < tabs.count(); ++i) {
            ++checked_;
            // The ampersand marks the shortcut letter and is not drawn, so it must not add to the
            // width. All the tabs are measured, not only the one in front.
            const QString text = QString(tabs.tabText(i)).remove(u'&');
            const std::string at = where(tabs, text);
            EXPECT_GE(pixelsOf(tabs.font()), least_) << at;
            EXPECT_LE(QFontMetrics(tabs.font(), &tabs).horizontalAdvance(text), tabs.tabRect(i).width()) << at;
        }
    }

    // The headings: whole in their sections, or their whole text in the tooltip.
    void headings(const QHeaderView& header)
    {
        const QAbstractItemModel* model = header.model();
        if (!model)
            return;
        // The style leaves this margin on both sides of a heading, so the text has less room than
        // the section is wide.
        const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int s = 0; s < header.count(); ++s) {
            if (header.isSectionHidden(s))
                continue;
            const QString text = model->headerData(s, header.orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            ++checked_;
            const std::string at = where(header, text);
            EXPECT_GE(pixelsOf(header.font()), least_) << at;
            const Measure m = measure(text, header.font(), &header);
            // A section's size runs along the header: it is the width of a column heading but the
            // height of a row heading. The two directions therefore swap which side is compared
            // with the section and which with the header itself.
            const bool whole = header.orientation() == Qt::Horizontal
                                   ? m.widest + margin <= header.sectionSize(s) && m.height <= header.height()
                                   : m.widest <= header.width() && m.height <= header.sectionSize(s);
            const QString tip = model->headerData(s, header.orientation(), Qt::ToolTipRole).toString();
            // A heading may be broken over lines where its tooltip has spaces: "Last\nday" is
            // looked for as "Last day".
            EXPECT_TRUE(whole || tip.contains(QString(text).replace(u'\n', u' ')))
                << at << " (" << m.widest << "+" << margin << " x " << m.height << " in " << header.sectionSize(s) << " x "
                << header.height() << ", tooltip: " << tip.toStdString() << ")";
        }
    }

    // Every line of a list or a table: whole in its cell, in a list that scrolls sideways
    // whole over its width, or else with its whole text in the tooltip.
    void lines(const QAbstractItemView& view)
    {
        const QAbstractItemModel* model = view.model();
        if (!model)
            return;
        // Both stay null for any other kind of view. Such a view then has no hidden columns to
        // skip and no sideways scrolling to fall back on.
        const auto* table = qobject_cast<const QTableView*>(&view);
        const auto* list = qobject_cast<const QListView*>(&view);
        // Qt's standard item drawing leaves the focus margin plus one pixel on each side of the
        // text, so a line as wide as its cell would already be cut.
        const int margin = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
        // Keeps the walk short in long lists: rows from the 601st on are not looked at.
        const int rows = std::min(model->rowCount(), 600);
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < model->columnCount(); ++c) {
                if (table && (table->isColumnHidden(c) || table->isRowHidden(r)))
                    continue;
                const QModelIndex index = model->index(r, c);
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty())
                    continue;
                ++checked_;
                const std::string at = where(view, text);
                // An item may bring its own font, which then is the one drawn, so both the least
                // size and the width are checked with it.
                const QVariant own = index.data(Qt::FontRole);
                const QFont font = own.isValid() ? own.value<QFont>() : view.font();
                EXPECT_GE(pixelsOf(font), least_) << at;
                const QRect cell = view.visualRect(index);
                const Measure m = measure(text, font, &view);
                if (m.height > cell.height()) {
                    ADD_FAILURE() << at << ": " << m.height << " px high in a line of " << cell.height();
                    return; // one is enough: every line of the view is as high
                }
                if (m.widest + margin <= cell.width())
                    continue;
                if (list && view.textElideMode() == Qt::ElideNone) {
                    // With no shortening, the end of a long line can be reached only by scrolling.
                    // The scroll range plus the visible width is the whole width on offer: with
                    // 200 pixels visible and a line of 260, the range has to be at least 60.
                    EXPECT_GE(view.horizontalScrollBar()->maximum() + view.viewport()->width(), m.widest) << at;
                    continue;
                }
                // A line too wide for its cell gets this far only where scrolling does not help.
                // It has to be drawn with an ellipsis, so that the reader sees that something is
                // cut, and be given whole in the tooltip.
                EXPECT_NE(view.textElideMode(), Qt::ElideNone) << at;
                EXPECT_TRUE(index.data(Qt::ToolTipRole).toString().contains(text))
                    << at << " (tooltip: " << index.data(Qt::ToolTipRole).toString().toStdString() << ")";
            }
        }
    }

    // The least size in pixels that a text may be drawn at, for the zoom of the window being
    // walked.
    int least_;
    int checked_ = 0;
};

struct Setting {
    const char* language;
    int percent;
};

// Opens the main window in one language at one zoom, on a folder made to give long texts and at
// least one row in each list of the folder window. The platform is handed to the window as a
// pointer and is declared before it, so it outlives it.
class Readability : public testing::TestWithParam<Setting> {
protected:
    QTemporaryDir dir;
    FakePlatform platform;
    std::unique_ptr<LanguageScope> language;
    std::unique_ptr<CorvaneWindow> window;

    void SetUp() override
    {
        // The language comes first, so that the window builds its texts in it from the start.
        language = std::make_unique<LanguageScope>(QString::fromLatin1(GetParam().language));
        window = std::make_unique<CorvaneWindow>(&platform);
        window->setZoom(GetParam().percent);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));

        // 057: long readings in record 1 and a link to the missing 060.npc in record 5;
        // 058: a record that never fires.
        QByteArray a = fileWithRecord(1, {{1, 2}, {13, 173}, {18, 254}, {23, 68}, {5, 0xF3}, {6, 0x01}});
        QByteArray b(npc::FileSize, '\0');
        for (const auto& [byte, value] : cleanRecord()) {
            // Record r starts at (r - 1) * 32 and bytes count from 1, so byte 18 of record 5 is at
            // 4 * 32 + 17 = 145. Record 1 of the same file keeps the long readings set above, as
            // this loop writes only from offset 128 on.
            a[4 * 32 + byte - 1] = static_cast<char>(byte == 18 ? 60 : byte == 19 ? 0 : value);
            b[6 * 32 + byte - 1] = static_cast<char>(byte == 11 ? 0 : value);
        }
        QDir(dir.path()).mkpath(u"a rather long folder of game mods/Unfinished Business/Data/NPCData"_s);
        // The deep folder with its long names makes the paths shown in the windows long too, which
        // puts the cutting and the tooltips to the test.
        folder = dir.filePath(u"a rather long folder of game mods/Unfinished Business/Data/NPCData"_s);
        ASSERT_TRUE(writeFile(folder + u"/057.npc"_s, a));
        ASSERT_TRUE(writeFile(folder + u"/058.npc"_s, b));
        window->openPath(folder + u"/057.npc"_s);
        window->logic().setSlider(1);
        window->render();
    }

    void TearDown() override
    {
        // The window goes before the language scope does, so it is no longer there when the scope
        // ends.
        window.reset();
        language.reset();
    }

    int least() const { return MainLayout::at(window->zoom()).leastPixels; }

    // Checks one window as it stands now. The least size is asked for on each call and follows the
    // main window's zoom, for the other windows as well.
    void expectReadable(QWidget& root)
    {
        QCoreApplication::processEvents(); // the layouts take their sizes
        ReadableTexts check(least());
        check.window(root);
        EXPECT_GT(check.checked(), 0);
    }

    QString folder;
};

TEST_P(Readability, TheMainWindowsListsPanesAndCaptions)
{
    // 9 pixels at 100 % and 18 at 200 %. This ties the layout's own figure to a fixed one;
    // otherwise a layout that lowered its least size would lower the bar for all the checks.
    EXPECT_EQ(least(), 9 * GetParam().percent / 100);
    // A long phrase in the speech pane, and each of the View lists.
    window->logic().speech.L_Edt =
        u"Hey, I know that face! You're the one who was asking about the mine. Listen, if you want to "
        "know more, you'll have to bring me something worth my while, and I don't mean money, "
        "I mean the good stuff from the old supply depot up north, past the river and the bridge."_s;
    window->render();
    // Counts through the enum, so it relies on the View lists having consecutive values from
    // ActionCodes to Trigers; a list added outside that range would not be checked.
    for (int list = static_cast<int>(ViewList::ActionCodes); list <= static_cast<int>(ViewList::Trigers); ++list) {
        SCOPED_TRACE(list);
        window->logic().showViewList(static_cast<ViewList>(list));
        window->render();
        expectReadable(*window);
    }
}

TEST_P(Readability, TheByteEditor)
{
    window->logic().cellMouseMove(18);
    QTest::mouseDClick(window->cellWidget(18), Qt::LeftButton);
    // The double click has to return while the editor is still open, or it could not be measured.
    // Cancel then closes it without taking over a value.
    QPointer<EditDialog> editor = window->findChild<EditDialog*>();
    ASSERT_TRUE(editor);
    expectReadable(*editor);
    editor->cancelButton()->click();
}

TEST_P(Readability, TheRecordsTable)
{
    window->showRecordsWindow();
    RecordsWindow* records = window->recordsWindow();
    ASSERT_TRUE(records);
    expectReadable(*records);
}

TEST_P(Readability, TheFolderWindowsLists)
{
    QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
    FolderWindow* lists = window->folderWindow();
    ASSERT_TRUE(lists);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !lists->scanning(); }, 5000));
    auto* tabs = lists->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    // Only the page in front counts as visible, so each tab is brought up before the walk. The
    // set-up files supply the rows: 058's record for Check, 057's link to the missing file for
    // Links, and the 60 in byte 18 for Find.
    for (const FolderList list : {FolderList::Check, FolderList::Links, FolderList::Find}) {
        SCOPED_TRACE(static_cast<int>(list));
        tabs->setCurrentIndex(static_cast<int>(list));
        if (list == FolderList::Find) { // NPC 60 in byte 18
            lists->criterionBox()->setCurrentIndex(3);
            lists->valueBox()->setText(u"60"_s);
            lists->findButton()->click();
            // Find scans in the background like the first reading, so its rows are there only once
            // the scan has ended.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !lists->scanning(); }, 5000));
        }
        // An empty table would pass the walk without a single line of it being read.
        ASSERT_GT(lists->table(list)->model()->rowCount(), 0);
        expectReadable(*lists);
    }
}

INSTANTIATE_TEST_SUITE_P(AtBothEnds, Readability,
                         testing::Values(Setting{"ru", 100}, Setting{"ru", 200}, Setting{"en", 100},
                                         Setting{"en", 200}),
                         [](const testing::TestParamInfo<Setting>& info) {
                             // Names each run after its setting, such as "ru_200". GoogleTest
                             // allows only letters, digits and underscores here, so the percent
                             // sign is left out.
                             return std::string(info.param.language) + "_" + std::to_string(info.param.percent);
                         });

} // namespace
