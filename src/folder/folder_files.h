#pragma once

#include "document/npc_file.h"
#include "document/npc_record.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

// A modder's folder of NPC files, as the folder commands see it: which files it holds, how a
// file's path is written, and the records of a file read straight from its 1600 bytes.

namespace folder {

// The highest NPC number; byte 18 of a record names 0..169.
inline constexpr int LastNpc = 169;

// The names of the NPC files in `folder`: every entry whose name ends in ".npc" in any letter
// case, whatever it turns out to be (a file, a link, a FIFO, a folder named so: reading it
// tells), not those in subfolders, in name order (by character codes, so the order is the
// same everywhere: "057.NPC" before "057.npc" before "058.npc"). Empty for a folder without
// such entries or one that cannot be read.
QStringList npcFileNames(const QString& folder);

// What a folder holds for the folder commands: its NPC files as above, and the files that a
// save cut off left beside an NPC file: its new content ("057.npc.k3Jq9Z.corvane-tmp") or,
// from a write in place, a copy of its old content ("057.npc.k3Jq9Z.corvane-old").
struct FolderListing {
    bool listed = false; // false when the folder cannot be read
    QStringList npcFiles;
    QStringList leftovers;
};
FolderListing listFolder(const QString& folder);

// Whether the name ends in ".npc" in any letter case.
bool isNpcFileName(QStringView name);

// Whether `folder` can be listed: it exists, is a folder, and may be read and entered.
bool isReadableFolder(const QString& folder);

// A folder and a file name joined as the results show them: "mods" and "057.npc" give
// "mods/057.npc"; a folder already ending in "/" gets no second one.
QString joinedPath(const QString& folder, const QString& name);

// The folder that the file at `path` lies in, as links look for their targets there:
// "mods/057.npc" gives "mods", "057.npc" gives ".".
QString folderOfFile(const QString& path);

// The NPC whose file this name is: three digits and ".npc" in any letter case, the number
// 0..169 ("060.npc", "060.NPC" -> 60). None for any other name.
std::optional<int> npcNumberOfFileName(QStringView name);

// "060.npc": the name of NPC n's file as links name it.
QString npcFileName(int npc);

// The bytes of record `record` (1..50) of a 1600-byte file.
QByteArrayView recordBytes(QByteArrayView file, FileKind kind, int record);

// A record that the folder commands pass over: every byte it has is 00 (the short record 50
// of a Buka file, the game's whole 50th record, has 28).
bool isEmptyRecord(const NpcRecord& record);
bool isEmptyRecord(QByteArrayView file, FileKind kind, int record);

// The record as the byte cells would show it: two upper-case hexadecimal digits per byte,
// empty cells past a short record's end. The texts are shared constants, so this allocates
// nothing.
Cells cellsOfBytes(QByteArrayView record);

} // namespace folder
