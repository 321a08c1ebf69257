// The About window on the offscreen platform.

#include "support/corvane_fixture.h"
#include "support/language_scope.h"

#include "editor/corvane_host.h"
#include "widgets/about_window.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

// Opens a patterned file on record 7 before each test and leaves the window to the test. The
// window can delete itself on closing, so it is held by a QPointer, which turns null when that
// happens.
class AboutWindowTest : public CorvaneFixture {
protected:
    CorvaneHost host{corvane, platform};
    QPointer<AboutWindow> about;

    void SetUp() override
    {
        open(writeNpc(u"a.npc"_s, patternedFile()));
        corvane.setSlider(7);
    }
    // Deletes a window that a test left open. After one that closed itself the pointer is null,
    // and deleting null does nothing.
    void TearDown() override { delete about.data(); }

    void show()
    {
        about = new AboutWindow(host);
        about->show();
    }
    // Closing just posts the deletion. No event loop runs here to carry it out, so the posted
    // deletions are delivered by hand before the pointer is looked at.
    bool closedAndDeleted()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return about.isNull();
    }
};

TEST_F(AboutWindowTest, ABorderlessEllipseOnTopWithTheRecordInItsTitle)
{
    show();
    // The editor stays disabled while the window is open; the closing tests expect it enabled
    // again.
    EXPECT_FALSE(corvane.Enabled);
    EXPECT_EQ(about->windowTitle(), u"EDIT Record #7"_s);
    EXPECT_TRUE(about->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(about->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(about->size(), QSize(417, 357));
    EXPECT_EQ(about->picture()->geometry(), QRect(24, 8, 341, 343));
    EXPECT_EQ(about->picture()->pixmap().size(), QSize(341, 343));
    EXPECT_EQ(about->mask(), AboutWindow::shape());

    // The ellipse inscribed in (30, 20)-(360, 345).
    struct Case { QPoint point; bool inside; };
    // The centre is (195, 182.5) with half axes 165 and 162.5. The points come in pairs just
    // inside and just outside each end of the axes. (35, 25) lies within the bounding rectangle
    // but outside the ellipse: 160²/165² + 157.5²/162.5² is about 1.88, more than 1.
    const Case cases[] = {
        {{195, 182}, true},  {{31, 182}, true},   {{358, 182}, true},  {{195, 21}, true},  {{195, 343}, true},
        {{29, 182}, false},  {{361, 182}, false}, {{195, 19}, false},  {{195, 346}, false},
        {{35, 25}, false},   {{355, 340}, false}, {{0, 0}, false},     {{416, 356}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(about->mask().contains(c.point), c.inside) << c.point.x() << "," << c.point.y();

    // The emblem is a drawing, not a blank: its rim and its centre differ.
    const QImage emblem = about->picture()->pixmap().toImage();
    EXPECT_NE(emblem.pixelColor(171, 10), emblem.pixelColor(171, 100));
}

// Under the name: what the editor is, then the copyright notice with the build's years and the
// licence, each line inside the inner gold ring and readable, in either language.
TEST_F(AboutWindowTest, TheEmblemCarriesTheCopyrightNoticeInsideItsRingInEitherLanguage)
{
    const QRectF ring = AboutWindow::innerRing();
    // Half the width serves as the radius in both directions, so the inner ring is taken to be a
    // circle.
    const qreal radius = ring.width() / 2;
    const QString years = QStringLiteral(CORVANE_COPYRIGHT_YEARS);
    struct Case {
        QString language;
        QString notice;
        QString licence;
    };
    const Case cases[] = {
        {u"ru"_s, u"© "_s + years + u" разработчики Corvane"_s, u"GNU GPL, версия 3 или новее"_s},
        {u"en"_s, u"© "_s + years + u" the Corvane developers"_s, u"GNU GPL, version 3 or later"_s},
    };
    for (const Case& c : cases) {
        // The language holds while the scope lives, so the lines must be asked for after it is
        // made and within the same pass.
        const LanguageScope scope(c.language);
        const QList<AboutWindow::EmblemLine> lines = AboutWindow::emblemLines();
        // Fatal, because the lines are then read by position: name, notice, licence.
        ASSERT_EQ(lines.size(), 3) << c.language.toStdString();
        EXPECT_EQ(lines[1].text, c.notice);
        EXPECT_EQ(lines[2].text, c.licence);
        for (const AboutWindow::EmblemLine& line : lines) {
            // The circle is narrowest at the line's edge that lies farther from the centre, so
            // that edge decides the room. With a radius of 100 and an edge 60 away, the chord is 2
            // * sqrt(10000 - 3600) = 160. An edge beyond the ring makes the root NaN, and the
            // comparison fails as it should.
            const qreal farthest = std::max(std::abs(line.box.top() - ring.center().y()),
                                            std::abs(line.box.bottom() - ring.center().y()));
            const qreal chord = 2 * std::sqrt(radius * radius - farthest * farthest);
            EXPECT_LE(QFontMetricsF(line.font).horizontalAdvance(line.text), chord) << line.text.toStdString();
            // pixelSize() is -1 for a font sized in points, so this also demands that the size be
            // set in pixels.
            EXPECT_GE(line.font.pixelSize(), 8) << line.text.toStdString();
            EXPECT_TRUE(ring.contains(line.box.center())) << line.text.toStdString();
        }
        // The lines do not overlap one another.
        for (qsizetype i = 1; i < lines.size(); ++i)
            EXPECT_LE(lines[i - 1].box.bottom(), lines[i].box.top()) << i;
    }
}

TEST_F(AboutWindowTest, AKeyThatTypesOrAClickOnThePictureCloses)
{
    // The index of a way also gives the expected focus count below, so ways can be added without
    // changing the checks.
    const std::function<void(AboutWindow*)> ways[] = {
        [](AboutWindow* w) { QTest::keyClick(w, Qt::Key_A); },
        [](AboutWindow* w) { QTest::keyClick(w, Qt::Key_Return); },
        [](AboutWindow* w) { QTest::keyClick(w, Qt::Key_5); },
        [](AboutWindow* w) { QTest::mouseClick(w->picture(), Qt::LeftButton, {}, QPoint(170, 170)); },
        [](AboutWindow* w) { w->close(); }, // the system's close keys
    };
    for (size_t i = 0; i < std::size(ways); ++i) {
        show();
        // Shows that the new window disabled the editor again, so that the enabled state checked
        // later comes from this closing and not from the one before.
        ASSERT_FALSE(corvane.Enabled);
        ways[i](about);
        EXPECT_TRUE(closedAndDeleted()) << i;
        EXPECT_TRUE(corvane.Enabled) << i;
        // The count runs on through the loop, as the fixture's platform is the same throughout:
        // each closing hands the focus to the slider exactly once, giving 1 after the first way
        // and 5 after the last.
        EXPECT_EQ(platform.sliderFocus, static_cast<int>(i) + 1) << i;
    }
}

TEST_F(AboutWindowTest, KeysThatTypeNothingLeaveItOpen)
{
    show();
    // These keys carry no text, unlike the letter, the digit and Return that close the window.
    for (Qt::Key k : {Qt::Key_Shift, Qt::Key_Left, Qt::Key_F5})
        QTest::keyClick(about, k);
    QTest::mouseClick(about->picture(), Qt::RightButton, {}, QPoint(170, 170));
    // Delivers pending deletions first, so a window that had closed by mistake would be found
    // here.
    EXPECT_FALSE(closedAndDeleted());
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(corvane.Enabled);
    // The focus goes back to the slider on closing, and nothing has closed.
    EXPECT_EQ(platform.sliderFocus, 0);
}

} // namespace
