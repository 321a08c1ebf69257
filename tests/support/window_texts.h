/*
 * Walks a window and its descendants as they are at the moment of the call, so a test must bring
 * the window into the wanted state first. shownTexts pairs each non-empty string with the object
 * that holds it: widgets first, beginning with the window itself, then the actions. textsOnly
 * drops the origins for tests that compare strings alone.
 */
#pragma once

// Every text that a window shows a user, gathered from its widgets: titles, captions, labels,
// tooltips, list and combo box lines, tab captions, menu actions, the headers and cells of its
// tables. For tests that look at what a window says rather than at one control.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QStringList>
#include <QTabWidget>
#include <QWidget>

struct ShownText {
    QString where; // the widget's class and object name, for the failure message
    QString text;
};

inline QList<ShownText> shownTexts(const QWidget& window)
{
    QList<ShownText> texts;
    // Empty strings are dropped here, so the branches below can add without checking. An unnamed
    // label gives a where of "QLabel " with nothing after the space.
    const auto add = [&texts](const QObject* o, const QString& text) {
        if (!text.isEmpty())
            texts.append({QString::fromUtf8(o->metaObject()->className()) + u' ' + o->objectName(), text});
    };
    // findChildren returns descendants but not the object it is called on, so without this first
    // entry the window's own title and tooltip would be missed.
    QList<const QWidget*> widgets{&window};
    for (const QWidget* w : window.findChildren<QWidget*>())
        widgets.append(w);
    for (const QWidget* w : widgets) {
        // A widget inside another can carry a window title that nobody sees; a child dialog is a
        // window itself and does count.
        if (w->isWindow())
            add(w, w->windowTitle());
        add(w, w->toolTip());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            add(w, label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            add(w, button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            add(w, box->title());
        if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            add(w, edit->text());
            add(w, edit->placeholderText());
        }
        if (const auto* bar = qobject_cast<const QProgressBar*>(w))
            add(w, bar->format());
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                add(w, combo->itemText(i));
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(w, tabs->tabText(i));
        if (const auto* menu = qobject_cast<const QMenu*>(w))
            add(w, menu->title());
        // List widgets and tables both arrive here, since they are item views. A view without a
        // model is skipped, as the calls below would go through a null pointer.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                add(w, model->headerData(c, Qt::Horizontal).toString());
                add(w, model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString());
            }
            for (int r = 0; r < model->rowCount(); ++r) {
                add(w, model->headerData(r, Qt::Vertical, Qt::ToolTipRole).toString());
                for (int c = 0; c < model->columnCount(); ++c) {
                    add(w, model->data(model->index(r, c)).toString());
                    add(w, model->data(model->index(r, c), Qt::ToolTipRole).toString());
                }
            }
        }
    }
    // Actions are not widgets, so the loop above cannot meet them. An action without a tooltip of
    // its own falls back to its text, so it usually gives two entries.
    for (const QAction* action : window.findChildren<QAction*>()) {
        add(action, action->text());
        add(action, action->toolTip());
    }
    return texts;
}

// Keeps order and duplicates, so indexes match those of the list passed in.
inline QStringList textsOnly(const QList<ShownText>& texts)
{
    QStringList only;
    for (const ShownText& t : texts)
        only.append(t.text);
    return only;
}
