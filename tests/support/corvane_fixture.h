#pragma once

// The main window's logic over a scripted platform and real files in a temporary folder.

#include "editor/corvane.h"
#include "support/fake_platform.h"
#include "support/npc_bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class CorvaneFixture : public testing::Test {
protected:
    QTemporaryDir dir;
    FakePlatform platform;
    FakeWindows windows;
    Corvane corvane{platform, windows};

    QString path(const QString& name) const { return dir.filePath(name); }

    QString writeNpc(const QString& name, const QByteArray& bytes)
    {
        const QString p = path(name);
        EXPECT_TRUE(testing_npc::writeFile(p, bytes));
        return p;
    }

    void open(const QString& filePath)
    {
        platform.openAnswers.push_back(FakePlatform::chosen(filePath));
        corvane.nOpen_Click();
    }

    QString cellText(int cell) const { return corvane.grid.cell(cell).text; }
    CellColor cellColor(int cell) const { return corvane.grid.cell(cell).color; }

    // The colours of cells 1..32 as one text: '.' normal, 'h' highlighted, 's' selected.
    QString colors() const
    {
        QString s;
        for (const ByteCell& c : corvane.grid.cells)
            s += c.color == CellColor::ColorNormal ? u'.' : c.color == CellColor::ColorHover ? u'h' : u's';
        return s;
    }
};
