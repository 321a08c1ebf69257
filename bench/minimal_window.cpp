// The yardstick for the editor's start-up: the least a Qt Widgets program does to put a
// main window on the screen, an empty QMainWindow titled "Minimal".
//
// With --text the window also shows one menu and one line of text, titled "Minimal text":
// the least a window that draws any text does, which includes loading Qt's font database.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
