// The file dialogs of the Qt platform: the type list reads as the program gives it, the
// entries filter by their patterns, and a dialog starts in the folder it is asked to.

#include "widgets/qt_platform.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Fixture that drives the platform's real file dialogs without a user: a test fills a request,
// run() opens the dialog and operates it from inside, and the test compares what was seen and what
// came back.
class FileDialogs : public testing::Test {
protected:
    QTemporaryDir dir;
    QtPlatform platform;

    // What the dialog showed while it was open. The caller owns it, because the dialog is already
    // closed when run() returns.
    struct Seen {
        QStringList entries; // as the type list shows them
        int current = -1;
        QString folder;
        QStringList shownFiles; // file names the dialog lists under the current entry
    };

    // Runs the dialog; while it is open, records what it shows and then does `finish`
    // to it (rejects it when there is none).
    FileDialogResult run(const FileDialogRequest& request, bool save, Seen& seen,
                         std::function<void(QFileDialog&)> finish = {})
    {
        // Queued before the dialog opens, since the call at the end blocks until the dialog
        // closes. The zero timer then fires inside the dialog's own event loop. Capturing by
        // reference works because the locals outlive that loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Qt's own dialog gives its type list this object name. If no such list is found,
            // entries stay empty and current stays -1, so the comparisons fail.
            if (auto* types = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s)) {
                for (int i = 0; i < types->count(); ++i)
                    seen.entries << types->itemText(i);
                seen.current = types->currentIndex();
            }
            // Read before finish runs, so a finish that changes the directory does not alter the
            // recorded starting folder.
            seen.folder = dialog->directory().absolutePath();
            if (finish)
                finish(*dialog);
            else
                dialog->reject();
        });
        return save ? platform.saveFileDialog(request) : platform.openFileDialog(request);
    }

    // Creates an empty file in the temporary folder; opening for writing is enough to make it
    // exist.
    void touch(const QString& name)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(FileDialogs, TheTypeListShowsTheDescriptionsAlone)
{
    // The filter alternates description and pattern, separated by bars. The selected entry counts
    // from one, as in the request.
    struct Case { QString filter; int selected; bool save; QStringList shown; };
    const Case cases[] = {
        {u"*.npc|*.npc|все файлы (*.*)|*.*"_s, 1, false, {u"*.npc"_s, u"все файлы (*.*)"_s}},
        {u"*.npc|*.npc|все файлы (*.*)|*.*"_s, 1, true, {u"*.npc"_s, u"все файлы (*.*)"_s}},
        {u"Buka:АВ|*.npc|Ja2:eng.,UB:eng.&rus.|*.npc"_s, 2, true, {u"Buka:АВ"_s, u"Ja2:eng.,UB:eng.&rus."_s}},
        {u"Диалоги НПЦ (<3num>.edt)|*.edt|Диалоги гражданских|*edt|(<Civ+2num>.edt or <Sector>.edt)|*.edt|"
         u"Комменнтарии НПЦ (<D_+3num>.edt)|*.edt"_s,
         4, false,
         {u"Диалоги НПЦ (<3num>.edt)"_s, u"Диалоги гражданских"_s, u"(<Civ+2num>.edt or <Sector>.edt)"_s,
          u"Комменнтарии НПЦ (<D_+3num>.edt)"_s}},
    };
    for (const Case& c : cases) {
        FileDialogRequest request;
        request.title = u"CORVANE"_s;
        request.filter = c.filter;
        request.selectedEntry = c.selected;
        Seen seen;
        const FileDialogResult result = run(request, c.save, seen);
        EXPECT_FALSE(result.accepted);
        EXPECT_EQ(seen.entries, c.shown) << qPrintable(c.filter);
        // The combo box counts from zero: selected entry 4 of the last case must be index 3.
        EXPECT_EQ(seen.current, c.selected - 1) << qPrintable(c.filter);
    }
}

TEST_F(FileDialogs, TheChosenEntryAndFileComeBack)
{
    touch(u"057.npc"_s);
    touch(u"057.edt"_s);
    touch(u"readme.txt"_s);
    struct Case { QString filter; bool save; int entry; QString file; };
    // Entries 1, 3 and 4 share the pattern *.edt, so the pattern alone cannot tell which one was
    // chosen. The cases with entries 3 and 4 must still return their own numbers.
    const QString edt = u"Диалоги НПЦ (<3num>.edt)|*.edt|Диалоги гражданских|*edt|"
                        u"(<Civ+2num>.edt or <Sector>.edt)|*.edt|Комменнтарии НПЦ (<D_+3num>.edt)|*.edt"_s;
    const Case cases[] = {
        {u"*.npc|*.npc|все файлы (*.*)|*.*"_s, false, 2, u"readme.txt"_s},
        {u"*.npc|*.npc|все файлы (*.*)|*.*"_s, false, 1, u"057.npc"_s},
        {u"Buka:АВ|*.npc|Ja2:eng.,UB:eng.&rus.|*.npc"_s, true, 1, u"057.npc"_s},
        {u"Buka:АВ|*.npc|Ja2:eng.,UB:eng.&rus.|*.npc"_s, true, 2, u"057.npc"_s},
        {edt, false, 3, u"057.edt"_s},
        {edt, false, 4, u"057.edt"_s},
    };
    for (const Case& c : cases) {
        FileDialogRequest request;
        request.filter = c.filter;
        request.folder = dir.path();
        // Opening demands an existing file, which is why the files are created first; saving does
        // not.
        request.fileMustExist = !c.save;
        Seen seen;
        const FileDialogResult result = run(request, c.save, seen, [&](QFileDialog& d) {
            d.selectNameFilter(d.nameFilters().at(c.entry - 1));
            d.selectFile(dir.filePath(c.file));
            // accept() is protected in QFileDialog, so it is invoked by name through the
            // meta-object.
            QMetaObject::invokeMethod(&d, "accept"); // as the Open or Save button does
        });
        ASSERT_TRUE(result.accepted) << qPrintable(c.filter);
        EXPECT_EQ(result.entry, c.entry) << qPrintable(c.filter);
        EXPECT_EQ(result.path, dir.filePath(c.file));
        EXPECT_EQ(result.fileName, c.file);
    }
}

TEST_F(FileDialogs, ADialogStartsInItsFolderNotWhereTheLastOneWent)
{
    QDir(dir.path()).mkdir(u"one"_s);
    QDir(dir.path()).mkdir(u"two"_s);
    // canonicalPath() resolves symbolic links and returns an empty string for a missing folder, so
    // both folders are made first.
    const QString one = QDir(dir.filePath(u"one"_s)).canonicalPath();
    const QString two = QDir(dir.filePath(u"two"_s)).canonicalPath();
    FileDialogRequest request;
    request.filter = u"*.npc|*.npc"_s;

    Seen first;
    request.folder = one;
    run(request, true, first, [&](QFileDialog& d) {
        d.setDirectory(two); // the user goes elsewhere, then cancels
        d.reject();
    });
    EXPECT_EQ(first.folder, one);

    Seen second;
    // The same request again, with no finish, so the dialog is only recorded and rejected. It must
    // start in one, although the previous dialog was left in two.
    run(request, true, second);
    EXPECT_EQ(second.folder, one);

    // A full path in the name box brings its own folder.
    Seen third;
    request.fileName = two + u"/a.npc"_s;
    run(request, true, third);
    EXPECT_EQ(third.folder, two);
}

} // namespace
