#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// The undo history of the open document: its bytes after every change, from the state it was
// opened or created in. One step is one change of the bytes, made by committing the cells of
// one record. Every step is kept until the document is replaced (1600 bytes a step).
class UndoHistory {
public:
    // What undoing or redoing a step puts back: the document's bytes and the record (1..50)
    // that the step changed.
    struct Restore {
        QByteArray bytes;
        int record = 0;
    };

    // A new document (opened, created or read again): its bytes start the history, with
    // nothing to undo or redo.
    void reset(QByteArrayView bytes);
    // No document: no history.
    void clear();

    // The cells of `record` were committed and the document's bytes are now `bytes`. A new
    // step after some undos drops the steps that could have been redone.
    void record(QByteArrayView bytes, int record);

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < states_.size(); }

    // Steps back: the bytes before the last step and the record it changed; nothing when
    // there is no step to undo.
    std::optional<Restore> undo();
    // Steps forward again over the last undone step.
    std::optional<Restore> redo();

    // Steps that can be undone and redone from here.
    int undoCount() const { return static_cast<int>(current_); }
    int redoCount() const { return states_.empty() ? 0 : static_cast<int>(states_.size() - current_ - 1); }

private:
    struct State {
        QByteArray bytes;
        int record = 0; // the record whose change led to this state; 0 for the first
    };
    std::vector<State> states_; // states_[0]: the document as opened or created
    size_t current_ = 0;        // the state the document is in
};
