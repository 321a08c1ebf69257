// Reading files the same way on every system and through either file layer (on Windows
// through the system's own calls): what is read, what is refused and with which reason, and a
// file that changes after it was opened. (The faults that need POSIX to be made are in
// file_access_test.cpp.)

#include "document/file_access.h"
#include "document/npc_file.h"

#include "support/npc_bytes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace testing_npc;

namespace {

class FileReading : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

// The system's own name of a device that any program may open.
QString deviceName()
{
#ifdef Q_OS_WIN
    return u"NUL"_s;
#else
    return u"/dev/null"_s;
#endif
}

TEST_F(FileReading, WhatIsAtThePathDecidesTheResult)
{
    const QByteArray whole = patternedFile();
    ASSERT_TRUE(writeFile(path(u"057.npc"_s), whole));
    ASSERT_TRUE(writeFile(path(u"long.npc"_s), whole + QByteArray(1, '\x01')));
    ASSERT_TRUE(writeFile(path(u"empty.npc"_s), {}));
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"folder.npc"_s));

    const struct {
        QString path;
        ReadStatus status;
        qint64 size;
        FileFault fault;
        QString reason;
    } cases[] = {
        {path(u"057.npc"_s), ReadStatus::Ok, 1600, FileFault::None, {}},
        // The path as the system writes it reads the same file.
        {QDir::toNativeSeparators(path(u"057.npc"_s)), ReadStatus::Ok, 1600, FileFault::None, {}},
        {path(u"long.npc"_s), ReadStatus::WrongSize, 1601, FileFault::None, {}},
        {path(u"empty.npc"_s), ReadStatus::WrongSize, 0, FileFault::None, {}},
        {path(u"missing.npc"_s), ReadStatus::ReadError, -1, FileFault::NoSuchFile, u"no such file"_s},
        {path(u"missing/057.npc"_s), ReadStatus::ReadError, -1, FileFault::NoSuchFile, u"no such file"_s},
        {path(u"057.npc/057.npc"_s), ReadStatus::ReadError, -1, FileFault::NoSuchFile, u"no such file"_s},
        {path(u"folder.npc"_s), ReadStatus::ReadError, -1, FileFault::NotRegularFile,
         u"not a regular file (a directory)"_s},
        // Refused by its type, never read: it has no length.
        {deviceName(), ReadStatus::WrongSize, 0, FileFault::NotRegularFile, u"not a regular file (a device)"_s},
        {QString(), ReadStatus::ReadError, -1, FileFault::NoSuchFile, u"no such file"_s},
    };
    // (The whole program runs once more through the portable layer: tests/CMakeLists.txt.)
    for (const auto& c : cases) {
        const NpcReadResult r = readNpcFile(c.path);
        EXPECT_EQ(r.status, c.status) << c.path.toStdString();
        EXPECT_EQ(r.size, c.size) << c.path.toStdString();
        EXPECT_EQ(r.fault, c.fault) << c.path.toStdString();
        EXPECT_EQ(r.errorString, c.reason) << c.path.toStdString();
        EXPECT_EQ(r.bytes, c.status == ReadStatus::Ok ? whole : QByteArray()) << c.path.toStdString();
    }
}

TEST_F(FileReading, ReadsAtAnyOffsetInAnyOrderAndReadsNoMoreThanAsked)
{
    const QByteArray whole = patternedFile();
    ASSERT_TRUE(writeFile(path(u"057.npc"_s), whole));
    RegularFile file(path(u"057.npc"_s));
    ASSERT_TRUE(file.isOpen()) << file.errorString().toStdString();
    EXPECT_EQ(file.size(), 1600);
    QByteArray bytes;
    ASSERT_TRUE(file.readAt(1568, 32, bytes));
    EXPECT_EQ(bytes, whole.mid(1568, 32));
    ASSERT_TRUE(file.readAt(4, 60, bytes));
    EXPECT_EQ(bytes, whole.mid(4, 60));
    ASSERT_TRUE(file.readAt(64, 32, bytes));
    EXPECT_EQ(bytes, whole.mid(64, 32));
    ASSERT_TRUE(file.readAll(bytes));
    EXPECT_EQ(bytes, whole);
    ASSERT_TRUE(file.readAt(0, 1600, bytes));
    EXPECT_EQ(bytes, whole);
    // Beyond the end: no part of it.
    EXPECT_FALSE(file.readAt(1500, 200, bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(file.errorString(), u"the file is shorter than it was when it was opened"_s);
}

TEST_F(FileReading, AFileCutShortAfterItWasOpenedIsNotTakenForWhole)
{
    const QByteArray whole = patternedFile();
    ASSERT_TRUE(writeFile(path(u"057.npc"_s), whole));
    RegularFile file(path(u"057.npc"_s));
    ASSERT_TRUE(file.isOpen()) << file.errorString().toStdString();
    ASSERT_EQ(file.size(), 1600);
    // Another program cuts it while it is open.
    QFile other(path(u"057.npc"_s));
    ASSERT_TRUE(other.open(QIODevice::ReadWrite));
    ASSERT_TRUE(other.resize(1000));
    other.close();
    QByteArray bytes;
    EXPECT_FALSE(file.readAt(0, file.size(), bytes));
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(file.errorString(), u"the file is shorter than it was when it was opened"_s);
}

TEST_F(FileReading, TheProgramsOwnFileIsReadWithinItsLimit)
{
    ASSERT_TRUE(writeFile(path(u"entry"_s), "zoom=125\n"));
    EXPECT_EQ(readOwnFile(path(u"entry"_s), 100), QByteArray("zoom=125\n"));
    EXPECT_EQ(readOwnFile(path(u"entry"_s), 4), std::nullopt);
    EXPECT_EQ(readOwnFile(path(u"missing"_s), 100), std::nullopt);
    EXPECT_EQ(readOwnFile(dir.path(), 100), std::nullopt);
    EXPECT_EQ(readOwnFile(deviceName(), 100), std::nullopt);
}

} // namespace
