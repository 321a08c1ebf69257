// View > Zoom in, Zoom out, Actual size on the real window, and the zoom remembered.

#include "editor/main_layout.h"
#include "widgets/cell_label.h"
#include "widgets/corvane_window.h"
#include "widgets/edit_dialog.h"
#include "widgets/fit_label.h"
#include "widgets/records_window.h"
#include "widgets/settings.h"
#include "widgets/text_fit.h"
#include "support/npc_bytes.h"
#include "support/settings_scope.h"
#include "support/window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class ZoomWindow : public ShownWindowTest {};

// The keys walk the steps; at each the client area, the boxes and the fonts are the
// layout's for that step, and the byte cells' font stays readable.
TEST_F(ZoomWindow, TheKeysWalkTheStepsAndTheWindowFollows)
{
    const struct {
        QKeySequence key;
        int percent;
    } steps[] = {{QKeySequence(Qt::CTRL | Qt::Key_Equal), 125}, {QKeySequence(Qt::CTRL | Qt::Key_Plus), 150},
                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), 175},  {QKeySequence(Qt::CTRL | Qt::Key_Plus), 200},
                 {QKeySequence(Qt::CTRL | Qt::Key_Plus), 200},  {QKeySequence(Qt::CTRL | Qt::Key_Minus), 175},
                 {QKeySequence(Qt::CTRL | Qt::Key_0), 100},     {QKeySequence(Qt::CTRL | Qt::Key_Minus), 100}};
    ASSERT_EQ(window.zoom().percent(), 100);
    const QFont tips = QToolTip::font();
    const auto sizeOf = [](const QFont& f) { return f.pixelSize() > 0 ? double(f.pixelSize()) : f.pointSizeF(); };
    ASSERT_GT(sizeOf(tips), 0);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.percent);
        QTest::keySequence(&window, step.key);
        ASSERT_EQ(window.zoom().percent(), step.percent);
        const MainLayout l = MainLayout::at(window.zoom());
        EXPECT_EQ(window.centralWidget()->size(), l.client);
        EXPECT_EQ(window.cellWidget(18)->geometry(), l.cells[17]);
        EXPECT_EQ(window.readingLabel()->geometry(), l.infoUser);
        EXPECT_EQ(window.helpLabel()->geometry(), l.help);
        EXPECT_EQ(window.paneLabel(2)->geometry(), l.panes[1]);
        EXPECT_EQ(window.font().pixelSize(), l.fontPixels);
        EXPECT_EQ(window.helpLabel()->font().pixelSize(), l.fontPixels);
        EXPECT_GE(window.cellWidget(1)->font().pixelSize(), l.leastPixels);
        EXPECT_GE(window.cellWidget(1)->font().pixelSize(), 9);
        EXPECT_EQ(window.zoomAction(0)->isEnabled(), step.percent < 200);
        EXPECT_EQ(window.zoomAction(1)->isEnabled(), step.percent > 100);
        // The tooltips grow with the windows.
        EXPECT_NEAR(sizeOf(QToolTip::font()), sizeOf(tips) * step.percent / 100.0, 1.0);
    }
}

// The box or circle a check box or an option draws, as its style lays it out.
QSize indicatorSize(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool radio = qobject_cast<const QRadioButton*>(&button);
    return button.style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                          &option, &button).size();
}

// The check boxes and options of every window that follows the zoom grow with it, with their
// captions still whole beside them; a window that follows no zoom (a message box) keeps the
// style's own size.
TEST_F(ZoomWindow, CheckBoxesAndOptionsGrowWithTheZoom)
{
    const QString path = dir.filePath(u"105.npc"_s);
    ASSERT_TRUE(testing_npc::writeFile(path, testing_npc::patternedFile()));
    window.openPath(path);
    window.showRecordsWindow();
    QMessageBox box;
    box.setCheckBox(new QCheckBox(u"Again"_s));
    const QSize own = indicatorSize(*box.checkBox());
    ASSERT_GT(own.width(), 4);

    for (int percent : {100, 150, 200, 125}) {
        SCOPED_TRACE(percent);
        window.setZoom(percent);
        window.sliderWidget()->setValue(2);
        QTest::mouseDClick(window.cellWidget(18), Qt::LeftButton);
        QPointer<EditDialog> editor = window.findChild<EditDialog*>();
        ASSERT_TRUE(editor);
        QCoreApplication::processEvents(); // the records window's layout takes the new sizes
        QList<QAbstractButton*> buttons;
        for (QWidget* w : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.recordsWindow()),
                           static_cast<QWidget*>(editor.data())}) {
            for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                if ((qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) && b->window() == w)
                    buttons << b;
        }
        ASSERT_EQ(buttons.size(), 4); // speech dialogs, empty records, byte and word
        const QSize grown(qRound(own.width() * percent / 100.0), qRound(own.height() * percent / 100.0));
        for (QAbstractButton* b : buttons) {
            EXPECT_EQ(indicatorSize(*b), grown) << b->text().toStdString();
            if (!b->text().isEmpty()) {
                EXPECT_TRUE(TextFit::captionFits(*b)) << b->text().toStdString();
                EXPECT_GE(b->sizeHint().width(), grown.width() + b->fontMetrics().horizontalAdvance(b->text().remove(u'&')))
                    << b->text().toStdString();
            }
        }
        EXPECT_EQ(indicatorSize(*box.checkBox()), own);
        editor->cancelButton()->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The entries in Russian, and in English once the language is switched.
TEST_F(ZoomWindow, TheEntriesSpeakTheLanguageInUse)
{
    const QStringList russian = {u"Увеличить"_s, u"Уменьшить"_s, u"Обычный размер"_s};
    const QStringList english = {u"Zoom in"_s, u"Zoom out"_s, u"Actual size"_s};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(window.zoomAction(i)->text(), russian[i]);
    window.chooseLanguage(u"en"_s);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(window.zoomAction(i)->text(), english[i]);
    window.chooseLanguage(u"ru"_s);
}

// The zoom is kept for the next run, where the program names itself; the tests' own runs,
// which do not, keep nothing.
TEST(ZoomSettings, TheZoomIsRememberedForTheNextWindow)
{
    const ConfigFolderScope config;
    ASSERT_TRUE(config.isValid());
    const QString organisation = QCoreApplication::organizationName();
    EXPECT_FALSE(Settings::available());
    {
        CorvaneWindow first;
        first.setZoom(150);
    }
    EXPECT_EQ(CorvaneWindow().zoom().percent(), 100) << "stored without a name";

    QCoreApplication::setOrganizationName(u"Corvane tests"_s);
    {
        CorvaneWindow first;
        EXPECT_EQ(first.zoom().percent(), 100);
        first.setZoom(175);
    }
    {
        CorvaneWindow second;
        EXPECT_EQ(second.zoom().percent(), 175);
        EXPECT_EQ(second.centralWidget()->size(), MainLayout::at(second.zoom()).client);
    }
    Settings::store()->setValue(u"zoom"_s, 130); // not a step: the window starts at 100 %
    EXPECT_EQ(CorvaneWindow().zoom().percent(), 100);
    Settings::store()->clear();
    QCoreApplication::setOrganizationName(organisation);
}

} // namespace
