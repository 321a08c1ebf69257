#include <QCoreApplication>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"corvane-tool"_s);
    QTextStream(stderr) << u"Usage: corvane-tool COMMAND [ARGUMENTS]\n"_s;
    return 2;
}
