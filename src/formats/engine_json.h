#pragma once

#include "document/npc_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The open engine's own JSON form of the scripts (script-records-NPCs.json): an array of
// {"profile": NAME, "records": [...]}, each record an object of named keys with items,
// characters, quests and approaches by the engine's internal names, and every key left out
// that holds the engine's default. A file's record is its 28 field bytes as the game reads
// them (bytes 1-28 of the record in either kind); byte 20 and the four bytes after the fields
// (bytes 29-32, the next record's prefix in a Buka file) have no place in the JSON.

namespace engine_json {

// The characters' internal names, as "profile", "triggerNPC" and "turnToFace" give them.
// Empty for a number without one.
QString profileName(int profile);
// The number of the character of that internal name, or -1.
int profileOfName(QStringView name);

// ---- NPC files to JSON ----

struct ExportFile {
    QString label;    // the file as the messages name it ("mods/057.npc")
    int profile = -1; // the character whose script it is (the file's number)
    QByteArray bytes; // its 1600 bytes, either kind
};

enum class UnusedBytes {
    Refuse, // a record whose byte 20 or bytes 29-32 are not zero is refused
    Drop,   // those bytes are left out
};

// What to do with a record that the game runs differently from the JSON than from its .npc
// file: an interface code 65002/65003 (the engine's JSON reader, NPCQuoteInfo::deserialize,
// knows only TURN_UI_OFF and TURN_UI_ON and leaves the others as 0), or a fact above 368 in
// bytes 05-08 (kept from the JSON, dropped from the .npc file by
// ExtractNPCQuoteInfoArrayFromFile).
enum class GameDifference {
    Warn,   // written, with a warning line
    Refuse, // refused, as --strict asks
};

struct ExportResult {
    QByteArray json;      // UTF-8, when errors is empty
    QStringList errors;   // one line each: "mods/057.npc: Record #4: Bytes 03-04: ..."
    QStringList warnings; // one line each, naming the record and what the game will do

    bool ok() const { return errors.isEmpty(); }
};

// The files as one JSON array, one entry per file in the order given, records in index
// order, empty (all-zero) records left out, keys in the schema's order and only those that
// differ from the engine's defaults. A value the JSON cannot hold (a code without an
// internal name, flag bits the engine does not know, ...) is refused with its record named,
// never changed.
// A record the game runs differently from the JSON gets a warning, or is refused.
ExportResult exportScripts(const QList<ExportFile>& files, UnusedBytes unused = UnusedBytes::Refuse,
                           GameDifference difference = GameDifference::Warn);

// ---- JSON to NPC files ----

// The engine's JSON of a whole mod is some hundreds of kilobytes; a file much larger is none.
inline constexpr qint64 MaxJsonBytes = 64 * 1024 * 1024;

struct JsonFile {
    QByteArray bytes;
    QString error; // why there are none: "cannot read the file: not a regular file (a FIFO)", ...
    bool ok() const { return error.isEmpty(); }
};
// The file's bytes: only a regular file, and no more than MaxJsonBytes of it, also when it
// grows while it is read (only what it held when it was opened is read).
JsonFile readJsonFile(const QString& path);

struct ImportedScript {
    int profile = -1;
    QString profileName;
    QByteArray bytes; // 1600 bytes of the kind asked for; records not listed all zero
};

struct ImportResult {
    QList<ImportedScript> scripts; // in the order of the JSON's entries, when errors is empty
    QStringList errors;            // one line each, naming the profile and the record index:
                                   // the first 50 refusals
    qsizetype moreErrors = 0;      // and how many more there are
    bool cancelled = false;        // the progress callback stopped the reading: nothing else holds

    bool ok() const { return errors.isEmpty() && !cancelled; }
};

// Told how far a reading has come (of `total`, both in bytes of the JSON's text read); it
// answers false to stop it there.
using ReadProgress = std::function<bool(qsizetype done, qsizetype total)>;

// The characters whose scripts the JSON holds, in its order; errors when it cannot be read.
struct ProfileList {
    QStringList names;
    QStringList errors; // the first 50
    qsizetype moreErrors = 0;
    bool cancelled = false;

    bool ok() const { return errors.isEmpty() && !cancelled; }
};
ProfileList profilesIn(QByteArrayView json, const ReadProgress& progress = {});

// The NPC files of the JSON's entries (of those named in `only` when it is not empty, each of
// which must be there). `//` and `/* */` comments are accepted. Unknown keys and names, values
// out of range, an index given twice, keys that exclude each other and a trigger without its
// record are refused; any refusal leaves `scripts` empty. A value is quoted in a refusal by
// its first 40 characters at most. Memory and time grow with the JSON's size alone.
ImportResult importScripts(QByteArrayView json, FileKind kind, const QStringList& only = {},
                           const ReadProgress& progress = {});

} // namespace engine_json
