#include <QApplication>
#include <QMainWindow>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Corvane"_s);
    QMainWindow window;
    window.setWindowTitle(u"Corvane"_s);
    window.resize(594, 423);
    window.show();
    return QApplication::exec();
}
