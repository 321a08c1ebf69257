#pragma once

#include "conversation/conversation.h"
#include "conversation/conversation_text.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class Corvane;
class Platform;

// The Try conversation window's logic: a conversation on the main window's document (its bytes
// as they stand, unsaved edits included) and the other scripts of its folder, from a state the
// user sets up. It keeps the transcript, one line per event, each line with the record it names
// so that a click shows that record in the main window.
class ConversationWindowLogic {
public:
    explicit ConversationWindowLogic(Corvane& corvane);
    ~ConversationWindowLogic();

    // "Try conversation - 097.npc".
    QString title() const;
    // The character talked to: the number of the document's file NNN.npc; 255 for another name.
    int profile() const { return profile_; }

    // Takes the document's bytes and the folder's scripts again (the state stays).
    void refresh();

    // ---- the state
    conversation::GameState& state();
    // The facts, quests and items the document's records test (bytes 03-04, 05-08, 09), in
    // number order, and those whose number or name contains `filter` (any case).
    QList<int> testedFacts(const QString& filter = {}) const;
    QList<int> testedQuests(const QString& filter = {}) const;
    QList<int> testedItems(const QString& filter = {}) const;
    // "159 <name>" as the rules name them.
    static QString factName(int fact);
    static QString questName(int quest);
    static QString itemName(int item);

    // The item handed over on the give approach.
    int givenItem = 0;
    // The desire to talk the engine takes on `approach` from the state as it stands (the
    // number given, or computed from its parts), none where it computes none.
    std::optional<int> desireOn(int approach) const;

    // ---- the phrases said
    // A phrase file (.edt or .edt.json) for the character talked to, chosen in the platform's
    // open dialog; the phrases of the others come from NNN.edt or NNN.edt.json beside their
    // scripts. The empty text when chosen (or cancelled, nothing changed), else why not (also
    // shown in a message).
    QString chooseSpeech(Platform& platform);
    // Back to the phrases beside the script.
    void clearSpeech() { speech_.clear(); }
    const QString& speechPath() const { return speech_; }
    // The name of the file the phrases of the character talked to come from; empty for none.
    QString speechName() const;

    // ---- the steps
    struct Line {
        QString text;
        int profile = -1; // the record the line names, or -1
        int record = -1;  // 0..49
    };
    // One approach; false when nothing could be done (no document, a give with no item).
    bool approach(int code);
    void endConversation();
    void newDay();
    // The state the window opened with (from the file's marks) and an empty transcript.
    void reset();
    // Loads or saves the state (JSON); the empty text, or why not.
    QString loadState(const QString& path);
    QString saveState(const QString& path) const;

    const QList<Line>& transcript() const { return lines_; }
    // The records passed over in the last step, with their reasons.
    const QStringList& passedOver() const { return passed_; }
    // Shows the record of line `i` in the main window (another file's record opens that
    // file, after the save step). False when the line names none or it cannot be shown.
    bool clickLine(int i);

private:
    conversation::PhraseText phraseTexts();

    Corvane& corvane_;
    QString speech_;
    int profile_ = 255;
    QString folder_;
    std::unique_ptr<conversation::Scripts> scripts_;
    std::unique_ptr<conversation::Simulator> sim_;
    QList<Line> lines_;
    QStringList passed_;
};
