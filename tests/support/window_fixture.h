#pragma once

// A test on the real main window, shown and active, over a scripted platform, with a
// temporary folder for the files it opens and saves.

#include "support/fake_platform.h"
#include "widgets/corvane_window.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

class ShownWindowTest : public testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform platform;
    CorvaneWindow window{&platform};

    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};
