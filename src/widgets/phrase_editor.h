#pragma once

#include "phrase_editor/phrase_session.h"
#include "platform/platform.h"

#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
struct NpcRecord;

// The phrase editor: the messages of the phrase file that goes with the NPC file (a list), the
// chosen one as multi-line text, the room left as you type, and a line that names a character
// the file's encoding cannot hold when one is typed or pasted (the text stays as it was).
// A window of its own with its own File menu (open, save, save as, the translators' export and
// import) and Edit menu (undo, redo, a new phrase at the end); closing it with unsaved changes
// asks first.
class PhraseEditorWindow final : public QWidget {
    Q_OBJECT
public:
    using Records = std::function<std::optional<std::array<NpcRecord, 50>>()>;
    using NpcPath = std::function<QString()>;

    // `records` gives the records of the NPC file open in the main window (for the
    // translators' comments), `npcPath` its path (for a new phrase file beside it); `changed`
    // is called after every change of the phrases, so that the other windows show them.
    // Dialogs, messages and the beep go through `platform` (the main window's).
    PhraseEditorWindow(PhraseSession& session, Platform& platform, Records records, NpcPath npcPath,
                       std::function<void()> changed, QWidget* parent = nullptr);

    // Shows the window with message `message` chosen (the first when it has none).
    void showMessage(int message);
    // Brings the list, the text and the captions in line with the document.
    void refresh();

    // The File menu's entries, also from the main window.
    void openFile();
    bool save();
    bool saveAs();
    void exportForTranslators();
    void importTranslation();
    // Asks to save unsaved changes: false when the user cancels.
    bool settleChanges();

    // For the tests.
    QListWidget* messageList() const { return list_; }
    QPlainTextEdit* textEdit() const { return text_; }
    QLabel* roomLabel() const { return room_; }
    QLabel* refusalLabel() const { return refusal_; }
    QComboBox* encodingBox() const { return encoding_; }
    int currentMessage() const { return current_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setCaptions();
    void choose(int message);
    void typed();
    void showRoom();
    void afterChange();
    void chooseEncoding(int index);
    void say(const QString& text);

    PhraseSession& session_;
    Platform& platform_;
    Records records_;
    NpcPath npcPath_;
    std::function<void()> changed_;
    QListWidget* list_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QLabel* room_ = nullptr;
    QLabel* refusal_ = nullptr;
    QLabel* encodingCaption_ = nullptr;
    QComboBox* encoding_ = nullptr;
    QAction* fileMenu_ = nullptr;
    QAction* editMenu_ = nullptr;
    QAction* open_ = nullptr;
    QAction* save_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* export_ = nullptr;
    QAction* import_ = nullptr;
    QAction* close_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    QAction* append_ = nullptr;
    int current_ = -1;
    bool syncing_ = false;
};
