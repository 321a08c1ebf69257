// Ending while a flow layout still runs: at once, with the program's status, and with what the
// windows stored on closing written out.

#include "widgets/background_work.h"
#include "widgets/settings.h"
#include "support/child_process.h"
#include "support/settings_scope.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// endWithoutWaiting ends the process, so each case runs in a forked child and the parent judges it
// by its exit code and by the settings it left behind.
TEST(BackgroundWork, EndingWhileWorkRunsKeepsTheStatusAndTheSettings)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "the ending is watched from a forked child, POSIX only";
#else
    const ConfigFolderScope config;
    ASSERT_TRUE(config.isValid());
    const QString organisation = QCoreApplication::organizationName();
    QCoreApplication::setOrganizationName(u"Corvane work tests"_s);

    const struct {
        const char* name;
        int started;
        int finished;
    } cases[] = {{"none running", 0, 0}, {"one running", 1, 0}, {"one of two done", 2, 1}, {"both done", 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Work counts as running while more has been started than finished: 2 started and 1
        // finished still runs, 2 and 2 does not.
        const bool running = c.started > c.finished;
        // The child's codes tell the outcomes apart: 3 for a wrong running(), 42 when the process
        // was ended inside the call, 7 when the call returned.
        const testing_child::ChildExit exit = testing_child::runInChild([&] {
            for (int i = 0; i < c.started; ++i)
                BackgroundWork::started();
            for (int i = 0; i < c.finished; ++i)
                BackgroundWork::finished();
            if (BackgroundWork::running() != running)
                return 3;
            // Kept open across the ending on purpose. When the process ends inside the call this
            // object is not destroyed, so its value has to be written out by the ending itself.
            const std::unique_ptr<QSettings> open = Settings::store(); // a window's, not yet written out
            open->setValue(u"stored"_s, QString::fromLatin1(c.name));
            BackgroundWork::endWithoutWaiting(42);
            return 7; // returned: nothing was running
        });
        ASSERT_TRUE(exit.exited) << "signal " << exit.signal;
        EXPECT_EQ(exit.code, running ? 42 : 7);
        const std::unique_ptr<QSettings> written = Settings::store();
        ASSERT_TRUE(written);
        // Reads in what the child, another process, wrote to the store.
        written->sync();
        // The value is the case's own name, so one left over from the case before cannot pass for
        // it.
        EXPECT_EQ(written->value(u"stored"_s).toString(), QString::fromLatin1(c.name));
    }
    Settings::store()->clear();
    QCoreApplication::setOrganizationName(organisation);
#endif
}

} // namespace
