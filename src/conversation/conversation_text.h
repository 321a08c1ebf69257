#pragma once

#include "conversation/conversation.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// A step of a conversation in words, in the language in use: the transcript's lines, the
// reason each record was passed over, and the same as JSON.

namespace conversation {

// The text of phrase `phrase` of character `profile`, or the empty text when it is not known
// (no .edt beside the script).
using PhraseText = std::function<QString(int profile, int phrase)>;

// "Record #4" of the character talked to, "Record #4 of 058.npc" of another.
QString recordName(int profile, int record, int mainProfile);

// Why the engine passed over a record: "quest 6 <…> is not in progress".
QString reasonText(const logic::Verdict& verdict, const logic::Situation& seen);

// The lines of one event (most events have one; the desire from its parts shows its working
// on the lines after the first).
QStringList eventLines(const Event& event, int mainProfile, const PhraseText& phraseText = {});

// The step's lines: the approach, what fired and what it did, the hand-overs, then the records
// passed over, each with its reason (consecutive empty records in one line).
QStringList transcriptLines(const StepResult& step, const PhraseText& phraseText = {});

// The step as a JSON object: approach, fired records, phrases (with their texts when known),
// events as lines, passed-over records with their reasons.
QJsonObject stepJson(const StepResult& step, const PhraseText& phraseText = {});

// The lines of the steps that are no approach: ending the conversation, a new day.
QString conversationEndedLine();
QString newDayLine(int day);

} // namespace conversation
