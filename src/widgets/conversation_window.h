#pragma once

#include "conversation_window/conversation_window_logic.h"
#include "editor/zoom.h"

#include <QWidget>

class CorvaneWindow;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// Tools > Try conversation: the state on one side (the facts, quests and items the document's
// records test, searchable; the day, the desire to talk, the merc, the item handed over), the
// approach buttons, the transcript (a click on a record shows it in the main window), the
// records passed over with their reasons, and Reset, End conversation, New day, Load and Save
// state. Placed beside the main window.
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

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fillState();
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
};
