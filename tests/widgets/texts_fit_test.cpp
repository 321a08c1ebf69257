// Every text the main window and the byte editor can show fits its fixed box, measured with
// the fonts the windows really use.

#include "editor/corvane_host.h"
#include "editor/main_layout.h"
#include "widgets/corvane_window.h"
#include "widgets/cell_label.h"
#include "widgets/edit_dialog.h"
#include "widgets/fit_label.h"
#include "widgets/fonts.h"
#include "widgets/text_fit.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"
#include "language/language.h"
#include "support/corvane_fixture.h"
#include "support/fake_platform.h"
#include "support/language_scope.h"
#include "support/settings_scope.h"
#include "support/npc_bytes.h"

#include <QDir>
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QFile>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

QString hex2(int v)
{
    return QString::number(v, 16).toUpper().rightJustified(2, u'0');
}

// Every text the reading of field `f` can give: all values of its own cells (FF and FF FF,
// which some readings test for, among them) in a record of 01s, and for byte 15, which
// reads byte 14 as well, every pair of the two; and the all-zero record.
QSet<QString> readingsOfField(int f)
{
    const Field& field = Fields[static_cast<size_t>(f)];
    QSet<QString> texts;
    Cells cells;
    cells.fill(u"01"_s);
    const auto read = [&] { texts.insert(fieldReading(f, cells)); };
    if (field.width == FieldWidth::Word) {
        for (int v = 0; v < 65536; ++v) {
            cellAt(cells, field.firstCell) = hex2(v & 0xFF);
            cellAt(cells, field.firstCell + 1) = hex2(v >> 8);
            read();
        }
    } else {
        for (int b = field.firstCell; b <= field.lastCell(); ++b) {
            const QString kept = cellAt(cells, b);
            for (int v = 0; v < 256; ++v) {
                cellAt(cells, b) = hex2(v);
                if (b == 15)
                    for (int m = 0; m < 256; ++m) {
                        cellAt(cells, 14) = hex2(m);
                        read();
                    }
                else
                    read();
            }
            cellAt(cells, b) = kept;
        }
    }
    Cells zero;
    zero.fill(u"00"_s);
    texts.insert(fieldReading(f, zero)); // an all-zero record
    return texts;
}

// The readings of field `f` in the language in use, made once per language for all the
// tests that measure them.
const QSet<QString>& cachedReadingsOfField(int f)
{
    static std::map<std::pair<QString, int>, QSet<QString>> made;
    const auto key = std::make_pair(language::currentLanguage(), f);
    auto it = made.find(key);
    if (it == made.end())
        it = made.emplace(key, readingsOfField(f)).first;
    return it->second;
}

class TextsFit : public testing::Test {
protected:
    FakePlatform platform;
    CorvaneWindow window{&platform};
    QTemporaryDir dir;

    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The label's text, whole, fits its box in the size and the lines the label shows it in.
    static bool labelFits(const FitLabel& label)
    {
        return TextFit::fits(label.text(), label.shownFont(), label.textBox().size(), label.lines(), &label);
    }

    // A text a label shows is readable: at the least size of its zoom or larger, and either
    // whole in its box or cut with "…" there and whole in its tooltip.
    static void expectReadable(const FitLabel& label, int least)
    {
        const std::string text = label.text().toStdString();
        EXPECT_GE(label.shownFont().pixelSize(), least) << text;
        EXPECT_TRUE(TextFit::fits(label.shownText(), label.shownFont(), label.textBox().size(), label.lines(), &label))
            << text;
        if (label.isElided()) {
            EXPECT_TRUE(label.shownText().contains(u"…"_s)) << text;
            EXPECT_EQ(label.toolTip(), label.text());
        } else {
            EXPECT_TRUE(labelFits(label)) << text;
        }
    }

    // Every reading of every field, in the language in use, at the zoom in use, is readable in
    // the reading label: at the least size or larger, whole or cut and then whole in the
    // tooltip and on the help box's last line.
    void expectEveryReadingReadable()
    {
        FitLabel& label = *window.readingLabel();
        const QFont font = label.font();
        const int least = MainLayout::at(window.zoom()).leastPixels;
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(label.lines(), TextFit::Lines::Wrap);
        const QSizeF box = label.textBox().size();
        if (window.zoom().percent() == 100) {
            ASSERT_EQ(box.toSize(), QSize(500, 16));
        }

        int fullSize = 0, all = 0;
        QString longestCut;
        for (int f = 0; f < FieldCount; ++f) {
            const QSet<QString>& texts = cachedReadingsOfField(f);
            QString longest;
            for (const QString& text : texts) {
                ++all;
                const TextFit::Fitted fitted = TextFit::fit(text, font, box, label.lines(), &label, least);
                ASSERT_GE(fitted.font.pixelSize(), least);
                if (fitted.font.pixelSize() == font.pixelSize() && fitted.fits)
                    ++fullSize;
                if (!fitted.fits && text.size() > longestCut.size())
                    longestCut = text;
                if (text.size() > longest.size())
                    longest = text;
            }
            // The longest of the field shown in the label itself.
            label.setText(longest);
            expectReadable(label, least);
        }
        // Short readings keep the full size; the fitting shrinks only what needs it.
        EXPECT_GT(fullSize, all / 2);
        if (longestCut.isEmpty())
            return;
        // The longest reading that is cut, as the window shows it over a cell.
        window.logic().grid.L_Info_User = longestCut;
        window.logic().grid.Help = u"Help"_s;
        window.render();
        expectReadable(label, least);
        EXPECT_TRUE(label.isElided());
        EXPECT_TRUE(window.helpLabel()->text().endsWith(u"\n"_s + longestCut));
        EXPECT_FALSE(window.helpLabel()->isElided()) << longestCut.toStdString();
    }

    // Each field's help text with the longest of its field's readings that the reading label
    // cuts, on the help box's last line as the window puts it there: whole in the help box.
    void expectEveryHelpTextFitsWithItsCutReading()
    {
        FitLabel& reading = *window.readingLabel();
        const QFont font = reading.font();
        const int least = MainLayout::at(window.zoom()).leastPixels;
        FitLabel& help = *window.helpLabel();
        for (int f = 0; f < FieldCount; ++f) {
            QString longestCut;
            for (const QString& text : cachedReadingsOfField(f)) {
                const TextFit::Fitted fitted =
                    TextFit::fit(text, font, reading.textBox().size(), reading.lines(), &reading, least);
                if (!fitted.fits && text.size() > longestCut.size())
                    longestCut = text;
            }
            if (longestCut.isEmpty())
                continue;
            QString text = Position::fieldHelpText(Fields[static_cast<size_t>(f)].headingText());
            text.replace(u"\r\n"_s, u"\n"_s);
            help.setText(text + u"\n"_s + longestCut);
            expectReadable(help, least);
            EXPECT_FALSE(help.isElided()) << longestCut.toStdString();
        }
    }

    // Every help text, in the language in use, fits the help box.
    void expectEveryHelpTextFits()
    {
        FitLabel& help = *window.helpLabel();
        for (const Field& field : Fields) {
            QString text = Position::fieldHelpText(field.headingText());
            text.replace(u"\r\n"_s, u"\n"_s);
            help.setText(text);
            expectReadable(help, MainLayout::at(window.zoom()).leastPixels);
            EXPECT_FALSE(help.isElided()) << field.headingText().toStdString();
        }
    }
};

TEST_F(TextsFit, EveryReadingOfTheTablesIsReadableInTheReadingLabel)
{
    expectEveryReadingReadable();
}

TEST_F(TextsFit, EveryEnglishReadingIsReadableInTheReadingLabel)
{
    const LanguageScope english(u"en"_s);
    expectEveryReadingReadable();
}

TEST_F(TextsFit, EveryReadingIsReadableAtDoubleSize)
{
    window.setZoom(200);
    expectEveryReadingReadable();
}

TEST_F(TextsFit, EveryEnglishReadingIsReadableAtDoubleSize)
{
    const LanguageScope english(u"en"_s);
    window.setZoom(200);
    expectEveryReadingReadable();
}

TEST_F(TextsFit, ALongReadingWrapsOrShrinksAndTheTooltipKeepsItWhole)
{
    // Byte 13 over 100, byte 18 from 170 up, bytes 23-24 with the longest item name.
    QByteArray bytes = fileWithRecord(1, {{1, 2}, {13, 173}, {18, 254}, {23, 68}});
    const QString path = dir.filePath(u"105.npc"_s);
    ASSERT_TRUE(writeFile(path, bytes));
    platform.openAnswers.push_back(FakePlatform::chosen(path));
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    window.logic().setSlider(1);
    window.render();

    FitLabel& label = *window.readingLabel();
    for (int cell : {13, 18, 23}) {
        window.logic().cellMouseMove(cell);
        window.logic().L_Info_User_MouseMove();
        window.render();
        const QString reading = label.text();
        ASSERT_FALSE(reading.isEmpty());
        expectReadable(label, 9);
        EXPECT_LT(label.shownFont().pixelSize(), label.font().pixelSize()) << "too long for one line at full size";
        EXPECT_EQ(label.toolTip(), reading);
        if (label.isElided()) { // whole on the help box's last line too
            EXPECT_TRUE(window.helpLabel()->text().endsWith(reading)) << reading.toStdString();
        }
    }
}

TEST_F(TextsFit, AllHelpTextsFitTheHelpBox)
{
    expectEveryHelpTextFits();
}

TEST_F(TextsFit, AHelpTextAndTheCutReadingOfItsFieldFitTheHelpBoxTogether)
{
    expectEveryHelpTextFitsWithItsCutReading();
    const LanguageScope english(u"en"_s);
    expectEveryHelpTextFitsWithItsCutReading();
}

TEST_F(TextsFit, AllEnglishHelpTextsFitTheHelpBox)
{
    const LanguageScope english(u"en"_s);
    expectEveryHelpTextFits();
}

TEST_F(TextsFit, AllHelpTextsFitTheHelpBoxAtDoubleSize)
{
    window.setZoom(200);
    expectEveryHelpTextFits();
    const LanguageScope english(u"en"_s);
    expectEveryHelpTextFits();
}

// At every step of the zoom the cells are set in DejaVu Sans Mono at its own width, at the
// least size or larger, with a gap between bytes; the rule is real: a larger size breaks it.
TEST_F(TextsFit, HexCellsAreFixedPitchAtTheirOwnWidthWithAGapBetweenBytes)
{
    for (int step : Zoom::Steps) {
        SCOPED_TRACE(step);
        window.setZoom(step);
        std::vector<QRectF> boxes;
        for (int c = 1; c <= npc::RecordBytes; ++c)
            boxes.push_back(window.cellWidget(c)->geometry());
        const QFont font = window.cellWidget(1)->font();
        EXPECT_TRUE(QFontInfo(font).fixedPitch());
        EXPECT_EQ(QFontInfo(font).family(), u"DejaVu Sans Mono"_s);
        EXPECT_EQ(font.stretch(), 100);
        const TextFit::CellSpacing spacing = TextFit::cellSpacing(font, boxes, window.cellWidget(1));
        EXPECT_TRUE(spacing.insideCells);
        EXPECT_GE(spacing.gapInDigits, TextFit::LeastGapInDigits);
        EXPECT_GE(font.pixelSize(), MainLayout::at(window.zoom()).leastPixels);

        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + window.zoom().scaled(3));
        const TextFit::CellSpacing tight = TextFit::cellSpacing(larger, boxes, window.cellWidget(1));
        EXPECT_TRUE(tight.gapInDigits < TextFit::LeastGapInDigits || !tight.insideCells);
    }
}

// The cells' font is the first of the sizes and set widths, largest first, that the full
// measure (cellSpacing) accepts: giving a font up early never passes over one that meets the
// rule, nor takes one that breaks it. Also for a font whose digits differ in width, and for
// cells too small for any size.
TEST_F(TextsFit, CellFontIsTheLargestThatMeetsTheCellRule)
{
    std::vector<QRectF> boxes;
    for (int c = 1; c <= npc::RecordBytes; ++c)
        boxes.push_back(window.cellWidget(c)->geometry());
    std::vector<QRectF> tiny;
    for (int c = 0; c < 4; ++c)
        tiny.emplace_back(c * 6.0, 0.0, 5.0, 8.0);
    const QWidget* device = window.cellWidget(1);
    const auto meets = [&](const QFont& font, const std::vector<QRectF>& cells) {
        const TextFit::CellSpacing s = TextFit::cellSpacing(font, cells, device);
        return s.insideCells && s.gapInDigits >= TextFit::LeastGapInDigits;
    };

    const struct {
        const char* name;
        QFont base;
        const std::vector<QRectF>& cells;
    } cases[] = {{"fixed", Fonts::fixed(), boxes}, {"proportional", Fonts::ui(), boxes}, {"tiny cells", Fonts::fixed(), tiny}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QFont chosen = TextFit::cellFont(c.base, c.cells, device);
        double tallest = std::numeric_limits<double>::max();
        for (const QRectF& cell : c.cells)
            tallest = std::min(tallest, cell.height());
        // The face's own width at every size down to the least, then narrower set widths
        // at the least size.
        std::vector<std::pair<int, int>> candidates;
        for (int px = static_cast<int>(tallest); px >= TextFit::MinimumPixelSize; --px)
            candidates.emplace_back(px, 100);
        for (int stretch : {90, 80, 75})
            candidates.emplace_back(TextFit::MinimumPixelSize, stretch);
        bool found = false;
        for (const auto& [px, stretch] : candidates) {
            QFont candidate = c.base;
            candidate.setPixelSize(px);
            candidate.setStretch(stretch);
            if (meets(candidate, c.cells)) {
                EXPECT_EQ(chosen, candidate) << px << " px at " << stretch << " %";
                found = true;
                break;
            }
        }
        if (!found) {
            // None meets it: the smallest size at the narrowest set width, as before.
            EXPECT_EQ(chosen.pixelSize(), TextFit::MinimumPixelSize);
            EXPECT_EQ(chosen.stretch(), 75);
        }
    }
}

// A remembered choice of the cells' font is taken as it is when the one measure confirms it
// (the same face with the same figures, meeting the rule as it did); any difference makes the
// search run again, and what is remembered is then its choice.
TEST_F(TextsFit, RememberedCellFontIsTakenOnlyWhenItsMeasureConfirmsIt)
{
    std::vector<QRectF> boxes;
    for (int c = 1; c <= npc::RecordBytes; ++c)
        boxes.push_back(window.cellWidget(c)->geometry());
    const QWidget* device = window.cellWidget(1);
    const QFont base = Fonts::fixed();
    const QFont searched = TextFit::cellFont(base, boxes, device);

    // What the search's choice leaves remembered; and what a font two sizes larger, which
    // breaks the rule, is remembered as: taken as it is, without a search, it comes back.
    QString ofSearched;
    EXPECT_EQ(TextFit::rememberedCellFont(base, boxes, ofSearched, device), searched);
    EXPECT_EQ(ofSearched, TextFit::describedCellFont(searched, boxes, device));
    EXPECT_TRUE(ofSearched.startsWith(u"%1 %2 "_s.arg(searched.pixelSize()).arg(searched.stretch())));
    QFont larger = searched;
    larger.setPixelSize(searched.pixelSize() + 2);
    const QString ofLarger = TextFit::describedCellFont(larger, boxes, device);
    EXPECT_TRUE(ofLarger.endsWith(u" 0"_s)) << ofLarger.toStdString();
    const QStringList fields = ofLarger.split(u' ');
    ASSERT_EQ(fields.size(), 7) << ofLarger.toStdString();
    const auto changed = [&](int field, const QString& value) {
        QStringList copy = fields;
        copy[field] = value;
        return copy.join(u' ');
    };

    const struct {
        const char* name;
        QString remembered;
        QFont expected;
    } cases[] = {
        {"the search's own choice", ofSearched, searched},
        {"a confirmed choice, whatever it is", ofLarger, larger},
        {"nothing remembered", QString(), searched},
        {"another face", changed(2, QString(40, u'0')), searched},
        {"another line height", changed(3, u"99"_s), searched},
        {"other digit widths", changed(5, u"1"_s), searched},
        {"the rule measured otherwise", changed(6, u"1"_s), searched},
        {"below the least size", changed(0, u"3"_s), searched},
        {"damaged", u"12 100 x"_s, searched},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString remembered = c.remembered;
        const QFont chosen = TextFit::rememberedCellFont(base, boxes, remembered, device);
        EXPECT_EQ(chosen, c.expected);
        if (c.expected == searched) {
            EXPECT_EQ(remembered, ofSearched); // the search's choice is remembered from now on
        } else {
            EXPECT_EQ(remembered, c.remembered);
        }
    }
}

// The editor keeps the cells' choice in its cache folder between runs, where the program
// names itself; a damaged cache costs a search and is written again.
TEST(CellFontCache, TheNextWindowTakesTheRememberedFont)
{
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
#ifdef Q_OS_WIN
    // Windows keeps caches under the user's local application data, whatever XDG_CACHE_HOME
    // says: the test mode's folder stands in for a fresh one there.
    QStandardPaths::setTestModeEnabled(true);
#endif
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", cache.path().toUtf8());
    const ConfigFolderScope config;
    const QString organisation = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(u"Corvane tests"_s);
    const QString file = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/cell-fonts"_s;
#ifdef Q_OS_WIN
    QFile::remove(file);
#else
    ASSERT_TRUE(file.startsWith(cache.path()));
#endif

    const QFont first = CorvaneWindow().cellWidget(1)->font();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray entry = written.readAll();
    written.close();
    EXPECT_TRUE(entry.contains(QByteArray(QByteArray::number(first.pixelSize()) + " 100 "))) << entry.toStdString();
    EXPECT_EQ(CorvaneWindow().cellWidget(1)->font(), first);

    const auto remember = [&](const QByteArray& choice) {
        ASSERT_TRUE(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
        written.write(QByteArray(entry.left(entry.indexOf('=') + 1) + choice + '\n'));
        written.close();
    };
    const auto remembered = [&] {
        EXPECT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        written.close();
        return text;
    };
    remember("30 100 damaged");
    EXPECT_EQ(CorvaneWindow().cellWidget(1)->font(), first);
    EXPECT_EQ(remembered(), entry);

    // A choice that reads well but no longer measures so (another face here) is taken as it
    // is until the window's first paint, whose cells are empty; then its measure puts the
    // search's choice in its place, and in the cache.
    QList<QByteArray> fields = entry.trimmed().mid(entry.indexOf('=') + 1).split(' ');
    ASSERT_EQ(fields.size(), 7);
    fields[0] = QByteArray::number(first.pixelSize() + 3);
    fields[2] = QByteArray(40, '0');
    remember(fields.join(' '));
    {
        CorvaneWindow window;
        EXPECT_EQ(window.cellWidget(1)->font().pixelSize(), first.pixelSize() + 3);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.cellWidget(1)->font() == first; }));
        EXPECT_EQ(window.cellWidget(npc::RecordBytes)->font(), first);
    }
    EXPECT_EQ(remembered(), entry);

    QCoreApplication::setOrganizationName(organisation);
    qputenv("XDG_CACHE_HOME", oldCache);
#ifdef Q_OS_WIN
    QFile::remove(file);
    QStandardPaths::setTestModeEnabled(false);
#endif
}

TEST_F(TextsFit, StatusPanesElideIntoTheirTooltip)
{
    QDir(dir.path()).mkpath(u"a rather long folder of game mods/Unfinished Business/Data/NPCData"_s);
    const QString path = dir.filePath(u"a rather long folder of game mods/Unfinished Business/Data/NPCData/105.npc"_s);
    ASSERT_TRUE(writeFile(path, patternedFile()));
    platform.openAnswers.push_back(FakePlatform::chosen(path));
    QTest::keyClick(&window, Qt::Key_O, Qt::ControlModifier);
    window.render();

    FitLabel& pathPane = *window.paneLabel(2);
    EXPECT_EQ(pathPane.text(), QDir::toNativeSeparators(path)); // Z:\mods\... on Windows
    EXPECT_TRUE(pathPane.isElided());
    EXPECT_TRUE(pathPane.shownText().contains(u"…"_s));
    EXPECT_TRUE(pathPane.shownText().endsWith(u"105.npc"_s)); // the middle goes, the name stays
    EXPECT_EQ(pathPane.toolTip(), QDir::toNativeSeparators(path));

    FitLabel& namePane = *window.paneLabel(3);
    EXPECT_TRUE(namePane.text().startsWith(u"105.NPC - "_s));
    EXPECT_TRUE(namePane.isElided());
    EXPECT_EQ(namePane.toolTip(), namePane.text());

    FitLabel& sizePane = *window.paneLabel(1);
    EXPECT_EQ(sizePane.text(), u"1600 bytes"_s);
    EXPECT_FALSE(sizePane.isElided());
    EXPECT_TRUE(sizePane.toolTip().isEmpty());
}

TEST_F(TextsFit, ViewListLinesAreWholeAndScrollSideways)
{
    QTest::keyClick(&window, Qt::Key_F7, Qt::ControlModifier); // the facts: the longest lines
    QListWidget* list = window.listWidget();
    ASSERT_EQ(list->count(), 500);
    EXPECT_EQ(list->textElideMode(), Qt::ElideNone);
    const QFontMetrics fm(list->font(), list);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, fm.horizontalAdvance(list->item(i)->text()));
    ASSERT_GT(widest, list->viewport()->width());
    QApplication::processEvents();
    EXPECT_GE(list->horizontalScrollBar()->maximum() + list->viewport()->width(), widest);
}

// The captions of a window's controls fit them: labels (shrunk or cut as they do), buttons,
// options and frame titles.
void expectCaptionsFit(QWidget& root)
{
    for (FitLabel* label : root.findChildren<FitLabel*>()) {
        if (!label->text().isEmpty()) {
            EXPECT_TRUE(TextFit::fits(label->shownText(), label->shownFont(), label->textBox().size(),
                                      label->lines(), label))
                << label->text().toStdString();
        }
    }
    for (QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (!button->text().isEmpty()) {
            EXPECT_TRUE(TextFit::captionFits(*button)) << button->text().toStdString();
            EXPECT_GE(button->font().pixelSize(), 10) << button->text().toStdString();
        }
    }
    for (QGroupBox* frame : root.findChildren<QGroupBox*>())
        EXPECT_LT(QFontMetrics(frame->font(), frame).horizontalAdvance(frame->title()) + 16, frame->width());
}

TEST_F(TextsFit, EveryCaptionOfTheMainWindowFits)
{
    expectCaptionsFit(window);
    EXPECT_GE(window.font().pixelSize(), 12);
}

TEST_F(TextsFit, EveryEnglishCaptionOfTheMainWindowFits)
{
    window.chooseLanguage(u"en"_s);
    expectCaptionsFit(window);
    window.chooseLanguage(u"ru"_s);
}

// ---- the byte editor

class EditorFits : public CorvaneFixture {
protected:
    CorvaneHost host{corvane, platform};
    QPointer<EditDialog> dialog;

    void SetUp() override
    {
        open(writeNpc(u"d.npc"_s, fileWithRecord(7, {{3, 0x5E}, {4, 0x01}, {9, 0xFF}})));
        corvane.setSlider(7);
        corvane.nEdit_Click();
        dialog = new EditDialog(host, platform);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }
    void TearDown() override { delete dialog.data(); }
};

TEST_F(EditorFits, EveryEnglishCaptionFits)
{
    delete dialog.data();
    const LanguageScope english(u"en"_s);
    dialog = new EditDialog(host, platform);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    expectCaptionsFit(*dialog);
    EXPECT_EQ(dialog->windowTitle(), u"EDIT Record #7"_s);
}

TEST_F(EditorFits, EveryCaptionFitsAndTheListShowsWholeRows)
{
    expectCaptionsFit(*dialog);
    QListWidget* list = dialog->listWidget();
    const int row = list->sizeHintForRow(0);
    ASSERT_GT(row, 0);
    EXPECT_EQ(list->viewport()->height() % row, 0) << "a row cut in half";
    EXPECT_GE(list->viewport()->height() / row, 8);
    EXPECT_GE(list->font().pixelSize(), 12);
    EXPECT_LE(list->geometry().bottom(), list->parentWidget()->height());
}

TEST_F(EditorFits, ArrowKeysWalkTheListAndDigitsStillGoToTheNumberBox)
{
    QListWidget* list = dialog->listWidget();
    list->setFocus();
    // Taking the focus put the list's cursor on the first row without choosing it.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(dialog->logic().ListIndex, 1);
    EXPECT_EQ(dialog->hexLabel()->text(), u"5E 01"_s);
    EXPECT_EQ(QApplication::focusWidget(), list);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(dialog->logic().ListIndex, 4); // "Byte 09"
    EXPECT_EQ(dialog->decLabel()->text(), u"255"_s);
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_TRUE(corvane.grid.Help.startsWith(u"Byte 09"_s));

    QTest::keyClicks(list, u"2x5"_s); // the number is typed as if in the number box
    EXPECT_EQ(dialog->numberBox()->text(), u"25"_s);
    EXPECT_EQ(dialog->logic().Txt_1, u"25"_s);
    EXPECT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(dialog->logic().ListIndex, 3);

    // A row clicked with the mouse hands the focus to the number box.
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(dialog->logic().ListIndex, 1);
    EXPECT_EQ(QApplication::focusWidget(), dialog->numberBox());
}

} // namespace
