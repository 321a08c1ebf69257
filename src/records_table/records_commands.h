#pragma once

#include "document/npc_file.h"
#include "platform/platform.h"

#include <QByteArray>
#include <QString>

class Corvane;

// What the records window asks of the main window's state beside the table itself.

// The open document's file name as the user named it ("075.npc"; "new.npc" for a new
// document); "" while no document is open.
QString documentFileName(const Corvane& corvane);

// "Records - " + the document's file name; "Records" while no document is open.
QString recordsWindowTitle(const Corvane& corvane);

// The document's records in the CSV form of `corvane-tool dump --csv`: UTF-8, LF line ends.
QByteArray recordsCsv(const NpcDocument& document);

// "Export CSV...": asks for a file through the save dialog (the document's name with .csv
// proposed, replacing a file confirmed) and writes the CSV there as documents are written
// (writeFileSafely): on a failure the file is left as it was and the user is told why. True
// when the file was written.
bool exportRecordsCsv(const Corvane& corvane, Platform& platform);
