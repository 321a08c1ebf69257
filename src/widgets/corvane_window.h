#pragma once

#include "editor/corvane.h"
#include "editor/corvane_host.h"
#include "editor/main_layout.h"
#include "editor/zoom.h"
#include "phrase_editor/phrase_session.h"
#include "widgets/qt_platform.h"

#include <QColor>
#include <QMainWindow>

#include <array>
#include <functional>
#include <vector>

class CellLabel;
class ConversationWindow;
class FolderWindow;
class FitLabel;
class QAction;
class QActionGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QSlider;
class RecordsWindow;
class FlowWindow;
class PhraseEditorWindow;

// The main window on screen: renders the state of Corvane, forwards every event to it and
// carries out its window requests. The byte editor and About are its child windows.
class CorvaneWindow : public QMainWindow, public WindowRequests {
    Q_OBJECT
public:
    // The window and its secondary windows talk to the user through the window's own Qt
    // platform, or through `platform` when one is given (the tests script it).
    explicit CorvaneWindow(Platform* platform = nullptr, QWidget* parent = nullptr);
    ~CorvaneWindow() override;

    Corvane& logic() { return corvane_; }
    Platform& platform() { return platform_; }

    // Brings every widget in line with the logic's state (signals blocked).
    void render();

    // Runs a step of the logic for another window of the editor (the records window), as the
    // window's own events do: not while a secondary window takes input, rendered afterwards.
    void runStep(const std::function<void(Corvane&)>& step);
    // View > All records: shows the records window, made on first use.
    void showRecordsWindow();
    RecordsWindow* recordsWindow() const { return records_; }
    // View > Flow: shows the flow window, made on first use (built with Graphviz only).
    void showFlowWindow();
    FlowWindow* flowWindow() const { return flow_; }
    // The phrases of the NPC file open (NNN.edt or NNN.edt.json beside it, or one chosen), and
    // their editor: shown with message `message` chosen, made on first use.
    std::optional<QStringList> phraseTexts();
    PhraseSession& phrases() { return phrases_; }
    void showPhraseEditor(int message = -1);
    PhraseEditorWindow* phraseEditor() const { return phraseEditor_; }
    // Tools > Try conversation: shows the conversation window, made on first use.
    void showConversationWindow();
    ConversationWindow* conversationWindow() const { return conversation_; }
    // Opens the file named on the command line, as File > Open... opens a chosen one.
    void openPath(const QString& path);

    // The three cell colours, from the palette.
    QColor colorOf(CellColor color) const;

    // For the tests: the widgets.
    CellLabel* cellWidget(int cell) const { return cells_[static_cast<size_t>(cell - 1)]; }
    QSlider* sliderWidget() const { return slider_; }
    QListWidget* listWidget() const { return list_; }
    QLabel* helpWidget() const;
    FitLabel* helpLabel() const { return help_; }
    FitLabel* readingLabel() const { return infoUser_; }
    FitLabel* paneLabel(int pane) const { return sbar_[static_cast<size_t>(pane - 1)]; }
    QLabel* messageNumberWidget() const;
    QLabel* messageSignWidget() const;
    QLabel* speechSwitchLabel() const;
    FitLabel* speechLabel() const { return edt_; }
    QPushButton* previousMessageButton() const { return com1_; }
    FolderWindow* folderWindow() const { return folder_; }
    // View > Language: the action that puts the language `code` in use; nullptr for none.
    QAction* languageAction(const QString& code) const;

    // View > Language: every text of the window and of its folder window in the language
    // `code` from now on; the document, the record and the marked field stay.
    void chooseLanguage(const QString& code);

    // View > Zoom in, Zoom out, Actual size: the window and its secondary windows at that
    // step from now on, and the step remembered for the next run.
    const Zoom& zoom() const { return zoom_; }
    void setZoom(int percent);
    QAction* zoomAction(int which) const { return zoomActions_[static_cast<size_t>(which)]; }

    // Where the cells, the reading, the help box and the panes stand on the screen: what a
    // secondary window opens beside, not over.
    std::vector<QRect> readingParts() const;

    // WindowRequests
    void closeMainWindow() override;
    void showByteEditor() override;
    void showAbout() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildMenus();
    // Every control's place, size and font at the zoom in use.
    void applyLayout();
    // The byte cells' font at the layout `l`: the remembered choice, confirmed by its one
    // measure unless `measure` is false, else the search's choice, which is remembered.
    QFont cellFontAt(const MainLayout& l, bool measure);
    // Runs a logic step and renders its outcome.
    template <typename F> void act(F&& step);
    // Shows a secondary window: modal to this one, which owns it.
    void showSecondary(QWidget* window);
    // The View list's selected line, -1 for none.
    int selectedListRow() const;
    // Tools > Folder...: the folder window, made on first use.
    void showFolderWindow();
    // Sets every caption again in the language in use and renders.
    void retranslate();
    // The caption `source` (marked with QT_TRANSLATE_NOOP("CorvaneWindow", ...)) in the language in use, set now and
    // again whenever the language changes.
    void caption(QAction* action, const char* source);
    void caption(QLabel* label, const char* source);

    // The logic as host of the secondary windows, with this window brought in line when
    // they take it away and give it back.
    class Host final : public CorvaneHost {
    public:
        explicit Host(CorvaneWindow& window);
        void setMainWindowEnabled(bool enabled) override;
        void focusSlider() override;

    private:
        CorvaneWindow& window_;
    };

    QtPlatform qtPlatform_;
    Platform& platform_;
    Corvane corvane_;
    Host host_;
    bool placed_ = false;
    // The cells' font was taken as remembered, without its measure, before the first paint:
    // the measure follows that paint (the cells are empty until a record is chosen).
    bool cellFontUnmeasured_ = false;
    int editedCell_ = 0; // the byte cell being double-clicked, while it opens the byte editor
    Zoom zoom_;
    std::array<QAction*, 3> zoomActions_{}; // in, out, actual size
    int listFills_ = 0; // the View command whose lines the list shows

    QSlider* slider_ = nullptr;
    FitLabel* infoLine_ = nullptr;
    FitLabel* nLine_ = nullptr;
    FitLabel* infoUser_ = nullptr;
    FitLabel* nByte_ = nullptr;
    FitLabel* help_ = nullptr;
    QListWidget* list_ = nullptr;
    FitLabel* edt_ = nullptr;
    QFrame* line1_ = nullptr;
    QCheckBox* check_ = nullptr;
    FitLabel* fix_ = nullptr;
    FitLabel* fix1_ = nullptr;
    FitLabel* message_ = nullptr;
    QPushButton* com1_ = nullptr;
    QPushButton* com2_ = nullptr;
    QPushButton* comExit_ = nullptr;
    std::array<FitLabel*, 3> sbar_{};
    std::array<CellLabel*, npc::RecordBytes> cells_{};
    std::array<std::array<QColor, 2>, npc::RecordBytes> cellColors_{}; // background and text, as last set

    QAction* nSave_ = nullptr;
    QAction* nSaveas_ = nullptr;
    QAction* nExportEngine_ = nullptr;
    QAction* nEdit_ = nullptr;
    FolderWindow* folder_ = nullptr; // a window of its own, made on first use
    QAction* nUndo_ = nullptr;
    QAction* nRedo_ = nullptr;
    RecordsWindow* records_ = nullptr; // a child window, made on first use
    FlowWindow* flow_ = nullptr;       // a child window, made on first use
    PhraseSession phrases_;
    PhraseEditorWindow* phraseEditor_ = nullptr; // a window of its own, made on first use
    ConversationWindow* conversation_ = nullptr; // a child window, made on first use
    QActionGroup* languages_ = nullptr; // View > Language, one action per language code
    std::vector<std::function<void()>> captions_; // what retranslate sets again
};
