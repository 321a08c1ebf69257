#include "app/first_paint.h"
#include "document/fatal.h"
#include "main_window/corvane_window.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Corvane"_s);
    FirstPaintMark::installIfAsked(app);

    // A programming error: tell the user, then end at once, without a save prompt.
    Position::setFatalHandler([](const QString& text) {
        QMessageBox::critical(nullptr, u"ERROR"_s, text);
        std::_Exit(EXIT_FAILURE);
    });

    CorvaneWindow window;
    window.show();
    return QApplication::exec();
}
