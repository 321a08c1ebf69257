// A FitLabel fits its text to the box it has now, however the box came to change: its
// geometry while hidden (no resize event reaches it until it is shown), its margin, its
// indent, a resize while shown.

#include "widgets/fit_label.h"
#include "widgets/fonts.h"
#include "widgets/text_fit.h"

#include <QFontMetricsF>
#include <QWidget>

#include <cmath>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct BoxChange {
    const char* name;
    bool shown;
    // Makes the label's text box `width` pixels wide (the label is 220 pixels square).
    std::function<void(FitLabel&, int width)> narrow;
};

class FitLabelBox : public testing::TestWithParam<BoxChange> {};

TEST_P(FitLabelBox, TheTextIsFittedToTheBoxAsItIsNow)
{
    const BoxChange& change = GetParam();
    QWidget parent;
    parent.resize(400, 300);
    auto* label = new FitLabel(&parent);
    label->setFont(Fonts::ui(12));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setElideMode(Qt::ElideRight);
    label->setGeometry(0, 0, 220, 220);
    label->setText(u"Show NPC speech dialogs"_s);
    if (change.shown)
        parent.show();

    ASSERT_EQ(label->shownFont().pixelSize(), 12) << "the text fits its wide box at its own size";
    EXPECT_FALSE(label->isElided());

    // A box the text fits at 10 pixels but not at its own 12, as this system's fonts measure it.
    const auto widthAt = [&](int pixels) {
        return static_cast<int>(std::ceil(QFontMetricsF(Fonts::ui(pixels), label).horizontalAdvance(label->text())));
    };
    int narrow = widthAt(10) + 4;
    narrow += narrow % 2;
    ASSERT_LT(narrow, widthAt(12));
    change.narrow(*label, narrow);
    ASSERT_EQ(label->textBox().width(), narrow);
    const QFont narrowed = label->shownFont();
    EXPECT_LT(narrowed.pixelSize(), 12);
    EXPECT_GE(narrowed.pixelSize(), 10);
    EXPECT_TRUE(TextFit::fits(label->text(), narrowed, label->textBox().size(), TextFit::Lines::One, label))
        << narrowed.pixelSize() << " px in " << narrow;

    change.narrow(*label, 30);
    EXPECT_TRUE(label->isElided()) << "too narrow even at the least size: cut";
    EXPECT_EQ(label->toolTip(), label->text());

    change.narrow(*label, 220);
    EXPECT_EQ(label->shownFont().pixelSize(), 12);
    EXPECT_FALSE(label->isElided());
    EXPECT_TRUE(label->toolTip().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FitLabelBox,
    testing::Values(
        BoxChange{"GeometryWhileHidden", false, [](FitLabel& l, int w) { l.setGeometry(0, 0, w, 220); }},
        BoxChange{"ResizeWhileShown", true, [](FitLabel& l, int w) { l.resize(w, 220); }},
        BoxChange{"Margin", true, [](FitLabel& l, int w) { l.setMargin((220 - w) / 2); }},
        BoxChange{"Indent", false, [](FitLabel& l, int w) { l.setIndent(220 - w); }}),
    [](const testing::TestParamInfo<BoxChange>& info) { return std::string(info.param.name); });

} // namespace
