#pragma once

// A scripted Platform for the window-logic tests: dialogs and message boxes answer from
// queues, and every call is recorded. FakeWindows records the window requests.

#include "platform/platform.h"
#include "platform/window_requests.h"

#include <QList>

#include <deque>
#include <functional>
#include <stdexcept>

// message() fills this by position, so the field order matters: swapping title and text would
// still compile.
struct RecordedMessage {
    MessageIcon icon;
    QString title;
    QString text;
    MessageButtons buttons;
};

class FakePlatform : public Platform {
public:
    std::deque<FileDialogResult> openAnswers;
    std::deque<FileDialogResult> saveAnswers;
    std::deque<MessageAnswer> messageAnswers; // for Yes/No/Cancel boxes; OK boxes need none
    std::deque<QString> folderAnswers;        // a folder's path, or empty for Cancel
    std::deque<int> itemAnswers;              // the index chosen from a list, or -1 for Cancel

    QList<FileDialogRequest> openRequests;
    QList<FileDialogRequest> saveRequests;
    QList<RecordedMessage> messages;
    QList<QString> folderRequests; // the folder each folder dialog started in
    QList<QStringList> itemRequests; // the items of each list to choose from
    int beeps = 0;
    int sliderFocus = 0;
    int hourglassOn = 0;
    int hourglassOff = 0;

    // The file name is what follows the last '/': "/tmp/a/x.npc" gives "x.npc", and a path without
    // a slash gives itself.
    static FileDialogResult chosen(const QString& path, int entry = 1)
    {
        FileDialogResult r;
        r.accepted = true;
        r.path = path;
        r.fileName = path.section(u'/', -1);
        r.entry = entry;
        return r;
    }
    static FileDialogResult cancelled() { return {}; }

    FileDialogResult openFileDialog(const FileDialogRequest& request) override
    {
        openRequests.append(request);
        if (openAnswers.empty())
            throw std::logic_error("unexpected open dialog");
        // Copied before the pop, because pop_front destroys the element that front() refers to.
        FileDialogResult r = openAnswers.front();
        openAnswers.pop_front();
        return r;
    }
    FileDialogResult saveFileDialog(const FileDialogRequest& request) override
    {
        saveRequests.append(request);
        if (saveAnswers.empty())
            throw std::logic_error("unexpected save dialog");
        FileDialogResult r = saveAnswers.front();
        saveAnswers.pop_front();
        return r;
    }
    QString folderDialog(const QString& /*title*/, const QString& folder) override
    {
        folderRequests.append(folder);
        // An empty queue differs from a queued empty string, which is returned as the Cancel
        // answer.
        if (folderAnswers.empty())
            throw std::logic_error("unexpected folder dialog");
        QString answer = folderAnswers.front();
        folderAnswers.pop_front();
        return answer;
    }
    MessageAnswer message(MessageIcon icon, const QString& title, const QString& text,
                          MessageButtons buttons) override
    {
        messages.append({icon, title, text, buttons});
        // Returns before the queue is touched: with one Yes queued, an OK box followed by a Yes/No
        // box leaves that Yes for the second.
        if (buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (messageAnswers.empty())
            throw std::logic_error("unexpected question");
        MessageAnswer a = messageAnswers.front();
        messageAnswers.pop_front();
        return a;
    }
    int chooseItem(const QString& /*title*/, const QString& /*label*/, const QStringList& items) override
    {
        itemRequests.append(items);
        if (itemAnswers.empty())
            throw std::logic_error("unexpected list to choose from");
        const int answer = itemAnswers.front();
        itemAnswers.pop_front();
        return answer;
    }
    void beep() override { ++beeps; }
    void focusSlider() override { ++sliderFocus; }
    // On and off are counted apart, so a test can tell a balanced pair (1 and 1) from no call at
    // all (0 and 0).
    void setHourglass(bool on) override { ++(on ? hourglassOn : hourglassOff); }

    // Runs the work at once; Cancel is chosen at the report numbered cancelAtReport (from 1)
    // when it is set. The labels and every report are recorded.
    int cancelAtReport = 0;
    QStringList progressLabels;
    QList<int> progressReports;
    bool runWithProgress(const QString& /*title*/, const QString& label,
                         const std::function<void(const std::function<bool(int)>&)>& work) override
    {
        progressLabels.append(label);
        bool cancelled = false;
        work([&](int percent) {
            progressReports.append(percent);
            if (cancelAtReport > 0 && progressReports.size() >= cancelAtReport)
                cancelled = true;
            return !cancelled;
        });
        return !cancelled;
    }

    // Meant for after the logic has run: false means that a dialog the test expected never asked
    // for its answer.
    bool allAnswersUsed() const
    {
        return openAnswers.empty() && saveAnswers.empty() && messageAnswers.empty() && folderAnswers.empty()
               && itemAnswers.empty();
    }
};

class FakeWindows : public WindowRequests {
public:
    int byteEditorShown = 0;
    int aboutShown = 0;
    int closeRequests = 0;
    std::function<void()> onClose; // what closing the window runs (the unload step)
    std::function<void()> onShowByteEditor;

    void closeMainWindow() override
    {
        ++closeRequests;
        // The count is already raised when the callback runs. An unset callback is skipped, since
        // calling an empty std::function throws.
        if (onClose)
            onClose();
    }
    void showByteEditor() override
    {
        ++byteEditorShown;
        if (onShowByteEditor)
            onShowByteEditor();
    }
    void showAbout() override { ++aboutShown; }
};
