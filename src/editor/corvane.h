#pragma once

#include "document/error_text.h"
#include "document/open_document.h"
#include "editor/speech_viewer.h"
#include "editor/view_list_box.h"
#include "platform/platform.h"
#include "platform/window_requests.h"
#include "record_grid/record_grid.h"
#include "tables/view_lists.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>
#include <vector>

// The main window's logic: the state of its controls as plain values and the procedures
// that change it. The widget (CorvaneWindow) renders this state, forwards events and carries
// out the window requests; the tests drive it directly with a scripted Platform.

// The save step's protocol: the waiting command's word in, the step's answer out.
enum class PendingAction {
    None,
    New,    // "new": File > New waits for the save step
    Open,   // "open": File > Open... waits
    Exit,   // "exit": the window is closing
    Save,   // "save": File > Save
    SaveAs, // "saveas": File > Save as
    Change, // Tools > Type > Change is about to rewrite the document's own file
    Ok,     // "OK$": the caller goes on
    Error,  // "ERROR$": the caller stops, nothing is lost
};

// Those told of every file that the editor has written.
class FileWrittenListeners {
public:
    using Listener = std::function<void(const QString& path)>;
    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void tell(const QString& path) const
    {
        for (const Listener& listener : listeners_)
            listener(path);
    }

private:
    std::vector<Listener> listeners_;
};

class Corvane {
public:
    Corvane(Platform& platform, WindowRequests& windows);

    // ---- what the shown texts are made from
    // The hint line's text.
    enum class Hint { None, Cell, Slider };
    // What a reading label shows: nothing, the text of a record that is not complete, or the
    // reading of a field in the cells of the record shown then.
    struct ReadingSource {
        enum class Kind { None, NoRecord, Field } kind = Kind::None;
        int field = -1;
        Cells cells;
    };

    // ---- fixed values, in the language in use
    static QString CellHint();   // "Click-select / Dbl. Click-edit"
    static QString ErrorTitle(); // "ERROR"

    // ---- controls
    QString L_Info_Line;                           // hint line
    QString L_NLine = QStringLiteral("Record #0"); // record number: recordCaptionOf(Slider)
    RecordGrid grid;                               // the byte cells and the marked field
    int Slider = 0;                                // 0..50
    QString SBar_1, SBar_2, SBar_3;                // size, path, file name
    QString SBar_3_ToolTip;
    ViewListBox listBox;
    SpeechViewer speech;
    bool nSave_Enabled = false;
    bool nSaveas_Enabled = false;
    bool nEdit_Enabled = false;
    bool Enabled = true; // the main window takes input

    // ---- the document: its bytes, its file, its history
    OpenDocument Document;

    // "Record #7": the caption of the record at slider position p.
    static QString recordCaptionOf(int p);
    // "1600 bytes": the size pane of an open document.
    static QString sizePaneText();
    // The message for a file of the wrong size: "Неверный размер файла", then on a second
    // line "short.npc: 1599 байт, а у файла NPC их 1600" (a reason instead of the size for
    // something that is no file at all).
    static QString wrongSizeText(const QString& fileName, qint64 size, const QString& reason = {});

    // A document is open (loaded or created).
    bool hasDocument() const { return Document.isLoaded(); }

    // ---- start-up and closing
    void Form_Load();
    // View > Language: makes `code` the language of every text and shows every text of the
    // window in it again; the document, the record, the marked field and the View list
    // stay. False, with nothing changed, when the language cannot be put in use.
    bool setLanguage(const QString& code);
    // Makes every text of the window again from what it is made of, in the language in use;
    // texts that come from the files (paths, names, the .edt message) stay as they are.
    void renderTexts();
    // The window is about to close: runs the save step; returns true to cancel the closing.
    bool Form_Unload();
    void nExit_Click();
    void ComExit_Click();

    // ---- status panes and hint line
    void clearHint(); // mouse over the bare window or a passive control
    void SBar_3_MouseMove();
    void L_Info_User_MouseMove();
    void Slider_MouseMove();

    // ---- file commands
    void nOpen_Click();
    void FileOpen();
    void nNew_Click();
    void GreatNewFile();
    void nSave_Click();
    void nSaveas_Click();

    // ---- the open engine's JSON scripts
    // File > Import engine JSON...: after the save step, one character's script from the JSON
    // (chosen when it holds several) becomes a new, unsaved document.
    void nImportEngine_Click();
    void ImportEngine();
    // File > Export engine JSON...: the document as one entry of such a JSON, written atomically.
    void nExportEngine_Click();

    // ---- opening from the desktop
    // Opens the file at `path` as File > Open... opens a chosen one (its size check and
    // messages included), without a dialog and without the save step; true when it opened.
    // A failure leaves the window as it was.
    bool openPath(const QString& path);
    // Files dropped on the window: one file is opened as Open does, after the save step;
    // several files, a folder or anything that is not a local file is refused with a beep.
    void dropUrls(const QList<QUrl>& urls);

    // ---- the folder window
    // Runs the save step as Open does, opens the file at `path`, shows record `record` (1..50)
    // and click-selects field `fieldIndex` (0..20) in it. False when the save step stopped or
    // the file could not be opened (the user has been told); a record whose cells are not live
    // (the short record of Buka) is shown with no field selected.
    bool openAtField(const QString& path, int record, int fieldIndex);
    // Told the path of every file that the editor has written (Save, Save as, Type > Change).
    FileWrittenListeners fileWritten;

    // ---- Tools
    void nEdit_Click();
    void nAbout_Click();
    void nCurrent_Click();
    void nChaing_Click();
    // Undo and Redo: the document's bytes before or after one step, and the record that the
    // step changed shown. They commit nothing and write no file.
    void nUndo_Click();
    void nRedo_Click();
    bool nUndo_Enabled() const { return Document.canUndo(); }
    bool nRedo_Enabled() const { return Document.canRedo(); }

    // ---- record navigation
    // Moves the slider as the user or the program does; a change runs the record-change handling.
    void setSlider(int position);
    void Slider_Change(); // the record-change handling for the current slider position
    void nNext_Click();
    void nBack_Click();
    void Form_KeyUp(int keyCode); // 107 keypad +, 109 keypad -
    void Read_From_File();
    bool Record_Exsist() const;   // the shown record is all zero
    bool Record_Exsist_1() const; // the shown record is complete
    bool Move_L() const;          // the cells are live
    Cells cellTexts() const { return grid.texts(); }

    // ---- byte cells (cell 1..32)
    void cellMouseMove(int cell);
    void cellClick(int cell);
    void cellDblClick(int cell);
    void Dbl_Click_All_L();
    // Shows the reading of field `fieldIndex` (0..20) in L_Info_User, with byte 14's speech step.
    void showFieldReading(int fieldIndex);
    // Marks field `fieldIndex` (0..20) of the shown record as a field changed from elsewhere:
    // selected when a field was click-selected, else highlighted as the pointer does; its
    // heading, help and reading shown.
    void markField(int fieldIndex);
    // After the cells changed under the marked field (the byte editor's Apply): its heading,
    // help, reading and byte 14's speech step made again from the cells shown now.
    void showMarkedField();

    // ---- the records table (a row chosen there is shown through setSlider)
    // Opens the byte editor on record 1..50 with field 0..20 chosen, as a double-click on
    // that cell of the records table does: the record is shown first through the normal
    // record change; a record that cannot be edited (the short record) only beeps.
    void editRecordField(int record, int fieldIndex);
    // While editRecordField opens the byte editor: the editor's row to choose; else -1.
    int EditorStartRow = -1;

    // ---- View lists
    void showViewList(ViewList list);
    void List_MouseMove();
    void List_GotFocus();
    void List_Click(int index);

    // ---- speech viewer
    void setCheck(bool ticked); // ticks or clears the box; a change runs Check_Click
    void Check_Click();
    void Read_EDT();
    void Com1_Click();
    void Com2_Click();

private:
    enum class OpenOutcome { Opened, WrongSize, Failed };

    // The save step: the command waiting for it, then its answer.
    void FileSave();
    void ForSave(OpenDocument::FileState where);
    // Save as: the dialog, then the write; false when nothing was written.
    bool SaveAs();
    // Writes the document to `path`; false when nothing was written (the user has been told).
    bool Save(const QString& path);

    // The save step for `action`: true when the command may go on. New and Open (and a
    // drop) offer to save only unsaved changes; Save and Save as always run the step.
    bool saveStep(::PendingAction action);
    // Runs the save step for `action` and then `command`, unless the step says stop.
    void saveStepThen(::PendingAction action, void (Corvane::*command)());
    // The open dialog for an NPC file: the two filter entries, an existing file only.
    static FileDialogRequest npcOpenRequest(const QString& title);
    // Open after its dialog: the size check, the reading and the new document, or the
    // message that tells why not.
    OpenOutcome openChosenFile(const QString& path);
    // Tells fileWritten that the file at `path` was written.
    void reportWritten(const QString& path);
    // After the document's bytes came back from its history: shows the record they changed.
    void showRestoredRecord(int record);
    // Before the document's own file is written: when another program has changed it since
    // it was opened or last saved, the user decides whether to replace it.
    bool mayReplaceDocumentFile(const QString& path);
    // The file at `path` read into the document: the panes named and the view reset; the
    // read's result, with the window as it was when the file could not be read.
    NpcReadResult loadDocument(const QString& path);
    // After Save or Save as: the document counts as saved, or the command stops.
    void settleSave(bool saved);
    void showError(MessageIcon icon, Position::ErrorCode code);
    // "Неверный размер файла", and on a second line the file and its size (or why it is no
    // file at all).
    void showWrongSize(const QString& path, const NpcReadResult& read);
    // Each shown text set from its source, and its source kept for renderTexts.
    void showHint(Hint hint);
    void showReading(const ReadingSource& source);
    static QString readingText(const ReadingSource& source);
    // The name pane's text for the document, and its tooltip's.
    QString namePane() const;
    void renderListTip();
    // The size, path and name panes, made from the document.
    void namePanes();
    void resetViewForNewDocument();
    void speechStepOfByte14();
    void switchSpeechOff();
    bool speechFileVanished();

    Platform& platform_;
    WindowRequests& windows_;
    ::PendingAction PendingAction = PendingAction::None;
    // The name that Save as proposes for an untitled document whose character is known (an
    // import of the engine's JSON: "097.npc"); empty for none.
    QString suggestedName_;

    Hint hint_ = Hint::None;
    ReadingSource reading_;    // of grid.L_Info_User
    ReadingSource readingTip_; // of grid.L_Info_User_ToolTip
    bool nameTip_ = false;     // SBar_3_ToolTip shows the name pane
    std::optional<ViewList> shownList_;
    // The View list line that List_ToolTip shows: the list and the line.
    std::optional<std::pair<ViewList, int>> listTip_;
};
