// The yardstick of corvane-tool --version: a QtCore program built the same way that makes its
// application object and prints one line.

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hello"));
    const QByteArray line = QCoreApplication::applicationName().toUtf8() + " 0.1.0\n";
    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
    return 0;
}
