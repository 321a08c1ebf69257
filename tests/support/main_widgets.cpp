#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    // The one place that puts the widget tests on the offscreen platform, however they are
    // started; a platform named in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
