#include "document/file_access.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    // The file-layer tests run once more through Qt's file classes (see tests/CMakeLists.txt).
    const char* layer = std::getenv("CORVANE_TEST_FILE_LAYER");
    if (layer && std::strcmp(layer, "portable") == 0)
        useFileLayer(FileLayer::Portable);
    return RUN_ALL_TESTS();
}
