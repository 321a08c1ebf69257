#pragma once

#include "conversation_window/conversation_window_logic.h"
#include "editor/zoom.h"

#include <QWidget>

class CorvaneWindow;
class QCheckBox;
class QComboBox;
class QTableWidget;
class QTabWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// Tools > Try conversation: the state on one side (the facts, quests and items the document's
// records test, searchable; the day, the desire to talk, the merc, the item handed over; on a
// second tab the desire's parts), the approach buttons (each with the desire the engine takes
// on it), the transcript (a click on a record shows it in the main window), the records passed
// over with their reasons, the phrase file of the character talked to, and Reset, End
// conversation, New day, Load and Save state. Placed beside the main window.
class ConversationWindow final : public QWidget {
    Q_OBJECT
public:
    explicit ConversationWindow(CorvaneWindow& main);
    ~ConversationWindow() override;

    ConversationWindowLogic& logic() { return logic_; }
    void applyZoom(const Zoom& zoom);
    // Shows the window on the main window's document, beside it the first time.
    void openOnDocument();
    // The state's widgets and the transcript from the logic.
    void render();
    void retranslate();

    // For the tests.
    QListWidget* transcriptList() const { return transcript_; }
    QPushButton* approachButton(int code) const;
    QCheckBox* desireFromPartsBox() const { return fromParts_; }
    QSpinBox* desirePartBox(const char* key) const;
    QTableWidget* approachTable() const { return approachTable_; }
    QPushButton* speechButton() const { return speech_; }
    QLabel* speechLabel() const { return speechName_; }
    QTabWidget* stateTabs() const { return tabs_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillState();
    void fillParts();
    void showDesires();
    void takeParts();
    void takeState();
    void runApproach(int code);

    CorvaneWindow& main_;
    ConversationWindowLogic logic_;
    bool placed_ = false;
    bool filling_ = false;
    QLabel* dayLabel_;
    QLabel* desireLabel_;
    QLabel* mercLabel_;
    QLabel* itemLabel_;
    QLabel* passedLabel_;
    QSpinBox* day_;
    QSpinBox* desire_;
    QSpinBox* merc_;
    QSpinBox* item_;
    QLineEdit* search_;
    QTreeWidget* state_;
    QListWidget* transcript_;
    QListWidget* passed_;
    std::vector<std::pair<int, QPushButton*>> approaches_;
    QPushButton* reset_;
    QPushButton* end_;
    QPushButton* newDay_;
    QPushButton* load_;
    QPushButton* save_;
    QTabWidget* tabs_;
    QCheckBox* fromParts_;
    QCheckBox* feelingGood_;
    QLabel* partsHint_;
    std::vector<std::pair<QLabel*, QSpinBox*>> parts_;
    QTableWidget* approachTable_;
    QLabel* speechTitle_;
    QLabel* speechName_;
    QPushButton* speech_;
    QPushButton* speechBeside_;
};
