// The yardsticks for the editor's start-up: the least a Qt Widgets program does to put a
// main window on the screen. With --text, the one that start-up is measured against: a
// window with a menu bar (one menu) and a label, titled "Minimal text", the least a window
// that draws any text does (it loads Qt's font database, as the editor does). Without, an
// empty QMainWindow titled "Minimal". Both carry the editor's first-paint mark.

#include "app/first_paint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    FirstPaintMark::installIfAsked(app);
    const bool text = QApplication::arguments().contains(u"--text"_s);
    QMainWindow window;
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
