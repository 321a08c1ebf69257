#include "widgets/window_zoom.h"

#include "editor/placement.h"
#include "widgets/corvane_window.h"
#include "widgets/fit_label.h"
#include "widgets/zoom_style.h"

#include <QApplication>
#include <QLayout>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

namespace WindowZoom {

namespace {

QFont scaledFont(QFont font, const Zoom& zoom)
{
    if (font.pixelSize() > 0)
        font.setPixelSize(zoom.scaled(font.pixelSize()));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoom.factor());
    return font;
}

// Controls placed by hand: not in a layout, and not a part that a control places itself
// (a list's viewport and scroll bars).
bool placedByHand(const QWidget& widget, const QWidget& window)
{
    const QWidget* parent = widget.parentWidget();
    // A layout would overwrite any geometry set here.
    if (parent && parent->layout() && parent->layout()->indexOf(&widget) >= 0)
        return false;
    for (const QWidget* up = parent; up && up != &window; up = up->parentWidget())
        if (up->inherits("QAbstractScrollArea"))
            return false;
    return !widget.isWindow();
}

} // namespace

void followInIndicators(QWidget& window, const Zoom& zoom)
{
    if (ZoomStyle::percentOf(&window) != zoom.percent()) {
        ZoomStyle::install();
        window.setProperty(ZoomStyle::Property, zoom.percent());
        // The controls keep the sizes they measured: they measure again on a change of style.
        QList<QWidget*> controls = window.findChildren<QWidget*>();
        controls.prepend(&window);
        for (QWidget* control : controls) {
            if (control->window() != &window)
                continue;
            QEvent changed(QEvent::StyleChange);
            QCoreApplication::sendEvent(control, &changed);
        }
    }
    // Tooltips are the application's, shown by every window: they take the windows' zoom (after
    // the style, whose installing sets the application's fonts for each kind of control again).
    static const QFont unzoomedTips = QToolTip::font();
    const QFont tips = scaledFont(unzoomedTips, zoom);
    if (QToolTip::font() != tips)
        QToolTip::setFont(tips);
}

void scaleFixedLayout(QWidget& window, const Zoom& zoom)
{
    followInIndicators(window, zoom);
    if (zoom.percent() == 100)
        return;
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(zoom.scaled(window.size()));
    if (window.testAttribute(Qt::WA_SetFont))
        window.setFont(scaledFont(window.font(), zoom));
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() != &window)
            continue;
        if (child->testAttribute(Qt::WA_SetFont))
            child->setFont(scaledFont(child->font(), zoom));
        if (auto* label = qobject_cast<FitLabel*>(child))
            label->setLeastPixelSize(zoom.scaled(TextFit::MinimumPixelSize));
        if (placedByHand(*child, window))
            child->setGeometry(zoom.scaled(child->geometry()));
    }
}

QFont applicationFont(const Zoom& zoom)
{
    return scaledFont(QApplication::font(), zoom);
}

namespace {

// Moves the main window to where `request`'s window has room beside it, when it has none
// where the main window stands and another place on the screen gives it some; `request`
// then describes the main window where it stands now. True when it moved.
bool moveMainAside(QWidget& main, Placement::Request& request)
{
    const std::optional<QPoint> to = Placement::mainPlaceForRoom(request);
    if (!to)
        return false;
    const QPoint by = *to - request.main.topLeft();
    main.move(main.pos() + by);
    request.main.translate(by);
    for (QRect& part : request.keepClear)
        part.translate(by);
    return true;
}

} // namespace

bool placeBesideMain(QWidget& window, QSize frameless, QSize minimum)
{
    auto* main = qobject_cast<CorvaneWindow*>(window.parentWidget());
    if (!main)
        return false;
    const QScreen* screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    if (frameless.isEmpty())
        frameless = window.size();
    if (minimum.isEmpty())
        minimum = frameless;
    // The window manager frames the new window as it frames the main one.
    const QRect mainFrame = main->frameGeometry();
    const QSize frame = mainFrame.size() - main->geometry().size();
    Placement::Request request;
    request.available = screen->availableGeometry();
    request.main = mainFrame;
    request.keepClear = main->readingParts();
    request.preferred = frameless + frame;
    request.minimum = minimum + frame;
    moveMainAside(*main, request);
    const QRect placed = Placement::place(request);
    window.resize(placed.size() - frame);
    window.move(placed.topLeft());
    return true;
}

void placeAgainBesideMain(QWidget& main, const QList<QWidget*>& windows)
{
    auto* corvane = qobject_cast<CorvaneWindow*>(&main);
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    if (!corvane || !screen)
        return;
    QList<QWidget*> open;
    for (QWidget* w : windows)
        if (w && w->isVisible())
            open.append(w);
    // A window may not take the size it is given (its least size grew with its font): then
    // the windows are placed once more with the sizes they took.
    for (int pass = 0; pass < 2 && !open.isEmpty(); ++pass) {
        std::vector<Placement::OpenWindow> frames;
        for (QWidget* w : open) {
            if (w->layout())
                w->layout()->activate(); // its least size at its new font
            const QSize frame = w->frameGeometry().size() - w->geometry().size();
            const QSize least = w->minimumSize().expandedTo(w->minimumSizeHint()).boundedTo(w->size());
            frames.push_back({w->frameGeometry(), least + frame});
        }
        QRect mainFrame = main.frameGeometry();
        std::vector<QRect> keepClear = corvane->readingParts();
        std::vector<QRect> placed = Placement::placeAgain(screen->availableGeometry(), mainFrame, keepClear, frames);
        // A window with no room beside the main window where it stands: the main window moves
        // aside when that gives it some, and the windows are placed again (a few times at most).
        for (int moves = 0, i = 0; moves < 4 && i < static_cast<int>(placed.size()); ++i) {
            if (!placed[static_cast<size_t>(i)].intersects(mainFrame))
                continue;
            Placement::Request request;
            request.available = screen->availableGeometry();
            request.main = mainFrame;
            request.keepClear = keepClear;
            request.preferred = frames[static_cast<size_t>(i)].frame.size();
            request.minimum = frames[static_cast<size_t>(i)].minimum;
            request.taken.assign(placed.begin(), placed.begin() + i);
            if (moveMainAside(*corvane, request)) {
                ++moves;
                mainFrame = request.main;
                keepClear = request.keepClear;
                placed = Placement::placeAgain(screen->availableGeometry(), mainFrame, keepClear, frames);
                i = -1;
            }
        }
        bool taken = true;
        for (qsizetype i = 0; i < open.size(); ++i) {
            const QRect& now = frames[static_cast<size_t>(i)].frame;
            const QRect& to = placed[static_cast<size_t>(i)];
            if (to == now)
                continue;
            QWidget* w = open[i];
            w->resize(to.size() - (now.size() - w->geometry().size()));
            w->move(to.topLeft());
            taken = taken && w->frameGeometry() == to;
        }
        if (taken)
            return;
    }
}

} // namespace WindowZoom
