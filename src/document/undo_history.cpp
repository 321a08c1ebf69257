/*
 * Keeps a whole copy of the document for each state and an index to the present one, so undo and
 * redo only move the index.
 */
#include "document/undo_history.h"

void UndoHistory::reset(QByteArrayView bytes)
{
    states_.clear();
    states_.push_back({bytes.toByteArray(), 0});
    current_ = 0;
}

void UndoHistory::clear()
{
    states_.clear();
    current_ = 0;
}

void UndoHistory::record(QByteArrayView bytes, int record)
{
    // Without a starting state there is nothing a step could go back to.
    if (states_.empty())
        return;
    // With four states and current_ at 1, two are kept and the new one gets index 2.
    states_.resize(current_ + 1);
    states_.push_back({bytes.toByteArray(), record});
    current_ = states_.size() - 1;
}

std::optional<UndoHistory::Restore> UndoHistory::undo()
{
    if (!canUndo())
        return std::nullopt;
    // Read before the step back: the record is stored with the state its change led to.
    const int changed = states_[current_].record;
    --current_;
    return Restore{states_[current_].bytes, changed};
}

std::optional<UndoHistory::Restore> UndoHistory::redo()
{
    if (!canRedo())
        return std::nullopt;
    ++current_;
    return Restore{states_[current_].bytes, states_[current_].record};
}
