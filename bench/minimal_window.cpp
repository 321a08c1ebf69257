// The yardsticks for the editor's start-up: the least a Qt Widgets program does to put a
// main window on the screen. With --text, the one that start-up is measured against: a
// window with a menu bar (one menu) and a label, titled "Minimal text", the least a window
// that draws any text does (it loads Qt's font database, as the editor does). Without, an
// empty QMainWindow titled "Minimal". Both carry the editor's first-paint mark.
// --size WxH fixes the window's size (the editor's own at a zoom step, so that both paint as
// many pixels), --zoom PERCENT scales the font as the editor's zoom does.

#include "app/first_paint.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaintMark::installIfAsked(app);
    const QStringList args = QApplication::arguments();
    const bool text = args.contains(u"--text"_s);
    QMainWindow window;
    if (const qsizetype at = args.indexOf(u"--size"_s); at >= 0 && at + 1 < args.size()) {
        const QStringList wh = args[at + 1].split(u'x');
        if (wh.size() == 2)
            window.setFixedSize(wh[0].toInt(), wh[1].toInt());
    }
    if (const qsizetype at = args.indexOf(u"--zoom"_s); at >= 0 && at + 1 < args.size()) {
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * args[at + 1].toDouble() / 100);
        QApplication::setFont(font);
    }
    if (text) {
        window.setWindowTitle(u"Minimal text"_s);
        window.menuBar()->addMenu(u"&File"_s);
        window.setCentralWidget(new QLabel(u"Record #0"_s));
    } else {
        window.setWindowTitle(u"Minimal"_s);
    }
    window.show();
    return QApplication::exec();
}
