#pragma once

#include "document/npc_file.h"
#include "semantics/record_logic.h"

#include <QList>
#include <QString>

#include <array>
#include <bitset>
#include <functional>
#include <set>
#include <utility>
#include <vector>

// Records that can never fire and codes that stop or break the game, found from the records'
// logic before the game runs. Every finding follows what the engine does (TacticalAI/NPC.cc:
// NPCConsiderTalking, NPCConsiderQuote, NPCConsiderReceivingItemFromMerc, TriggerNPCRecord;
// Strategic/Quests.cc), and a record is called unreachable only when nothing the game does
// can fire it: a record that a hand-over of the folder or a call of the engine's own code
// fires is reachable, whatever its approach.

namespace reach {

// One character's script: the logic of its 50 records, and which of them are not empty.
struct Script {
    int profile = -1; // the character (the file's number), -1 when the name gives none
    std::array<logic::RecordLogic, npc::RecordCount> records{};
    std::array<bool, npc::RecordCount> present{};
};

// The script of `profile` from a 1600-byte file (either kind).
Script scriptOf(QByteArrayView bytes, int profile);
// The same made in `script`, whatever it held (a script of its own reused file after file, so
// that its 22 KB are neither cleared nor copied each time).
void makeScript(Script& script, QByteArrayView bytes, int profile);

// The character that a file name NNN.npc stands for (0..255), or -1.
int profileOfFileName(const QString& fileName);

// The scripts of one folder, by character.
class FolderScripts {
public:
    void add(Script script);
    // The script of a 1600-byte file, made in its place.
    void add(QByteArrayView bytes, int profile);
    const Script* script(int profile) const;
    // Whether some record of the folder hands over to record `record` of `profile`.
    bool handedOver(int profile, int record) const;

private:
    void noteHandOvers(const Script& script);
    Script& slot(int profile);
    // The scripts in one block, as added; slots_[profile] is the index + 1 of its script, 0
    // for none. A folder's scripts are thousands of records: one block is made and freed at
    // once rather than a piece per character.
    std::vector<Script> scripts_;
    std::array<std::uint16_t, 256> slots_{};
    std::bitset<256 * 256> handedOver_; // character * 256 + record, that some record hands over to
};

// Whether the engine's own code fires record `record` (0..49) of `profile` (a call such as
// TriggerNPCRecord(MARIA, 8)); none known when empty.
using EngineCalls = std::function<bool(int profile, int record)>;

enum class Severity : std::uint8_t { Warning, Error };

struct Finding {
    int record = 0;   // 0..49
    int field = 0;    // the field's index in Fields
    Severity severity = Severity::Warning;
    QString text;     // in the language in use
    bool neverFires = false; // the record itself can never fire (not only something it does)
};

// The reason of a hand-over-only record that nothing hands over to, in the language in use.
QString unreachedHandOverText();

// What is found in `script`, in record order, then field order. `folder` holds the scripts
// of its folder (it may hold `script` itself); `engine` the engine's own calls.
QList<Finding> scriptFindings(const Script& script, const FolderScripts& folder, const EngineCalls& engine = {});

} // namespace reach
