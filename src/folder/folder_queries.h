#pragma once

#include "document/npc_file.h"
#include "language/language.h"
#include "semantics/field_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <functional>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>

// The three questions asked of a folder of NPC files, one file at a time: which fields hold a
// value (find), which values the game cannot use (check), and whether the records that hand
// control to another NPC land on a record that exists (links). Each answer is a list of
// results in file order, then record order, then field-table order.

namespace folder {

// How much a finding of check weighs: what the game cannot use or never fires (a warning),
// or what stops or breaks the game (an error). The record check's findings leave it None and
// weigh by their field (severityOf).
enum class Severity : std::uint8_t { None, Warning, Error };

// One line of an answer: a field of a record of a file, and what is said about it.
struct FolderResult {
    QString file; // the file's path as the user gave it, or its folder joined with its name
    int record;   // 1..50, as the main window numbers records
    int field;    // 0..20, the index in Fields
    QString text; // find and check: the field's reading; links: what is wrong with the link
    Severity severity = Severity::None;

    QString heading() const { return Fields[static_cast<size_t>(field)].headingText(); }
    bool operator==(const FolderResult&) const = default;
};

// --- find

enum class CriterionKind { Item, Fact, Quest, Npc, Message, Approach, Action, Field };

// The criteria in the order the tool's usage lists them, with the tool's option names.
struct CriterionName {
    CriterionKind kind;
    const char16_t* option; // "item", ... "field"
};
inline constexpr CriterionName CriterionNames[] = {
    {CriterionKind::Item, u"item"},         {CriterionKind::Fact, u"fact"},
    {CriterionKind::Quest, u"quest"},       {CriterionKind::Npc, u"npc"},
    {CriterionKind::Message, u"message"},   {CriterionKind::Approach, u"approach"},
    {CriterionKind::Action, u"action"},     {CriterionKind::Field, u"field"},
};

// What to look for: a value in the fields of a kind, or (Field) in one field.
struct Criterion {
    CriterionKind kind = CriterionKind::Item;
    int value = 0;
    int field = -1; // Field only: the field's index in Fields
};

// The quest numbers that byte 9 also holds in the game's "not started" (100 + q) and "done"
// (200 + q) forms.
inline constexpr int LastQuest = 29;

// The fields that a criterion looks at, in field-table order:
// item: bytes 03-04, 23-24; fact: bytes 05-06, 07-08, 21-22; quest: bytes 09, 16, 17;
// npc: byte 18; message: byte 14; approach: byte 12; action: bytes 27-28; field: that field.
// Empty for a Field criterion on bytes 29-32 or without a field, which cannot be searched.
QList<int> criterionFields(const Criterion& criterion);

// The largest value that the criterion's fields can hold: 65535 for words, 255 for bytes;
// -1 when it has no field to search.
int criterionLimit(const Criterion& criterion);

// Whether field `field` (0..20) holding `value` answers the criterion. For quest, byte 9 also
// answers as 100 + q and 200 + q when q <= 29.
bool criterionMatches(const Criterion& criterion, int field, int value);

// The fields of the records of `bytes` (a 1600-byte file) that answer the criterion, each
// with its reading as `show` prints it. Empty records (all 00, or the short record 50 of a
// Buka file) are not searched.
QList<FolderResult> findInRecords(const QString& file, QByteArrayView bytes, const Criterion& criterion);

// --- check

// Whether check's results carry their readings, or leave them empty for a caller that writes
// them itself from the file's bytes (writeFieldReading).
enum class CheckTexts { Made, Left };

// Texts kept once: equal texts handed out by shared() are one string. A scan of many files
// says the same readings again and again; its results then hold a few thousand strings
// instead of one each.
class TextPool {
public:
    QString shared(QStringView text);
    qsizetype size() const { return static_cast<qsizetype>(texts_.size()); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(QStringView text) const noexcept
        {
            return std::hash<std::u16string_view>()(std::u16string_view(text.utf16(), static_cast<std::size_t>(text.size())));
        }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };
    std::unordered_set<QString, Hash, Equal> texts_;
};

// What `corvane-tool check` reports for a 1600-byte file: the fields that the record check
// (unusableFields) flags, each with its reading. The short record 50 of a Buka file is
// judged on its 28 bytes. With a pool, the readings are taken from it (and added to it).
QList<FolderResult> checkRecords(const QString& file, QByteArrayView bytes, CheckTexts texts = CheckTexts::Made,
                                 TextPool* pool = nullptr);

// The weight of one of check's results.
Severity severityOf(const FolderResult& result);

// The engine's own calls that fire a fixed record of a character, for check's reasoning
// about records that nothing hands over to.
const std::function<bool(int profile, int record)>& engineCalls();

// --- links

// What a record's folder holds for NPC n: whether there is a file NNN.npc (any letter case of
// the extension), and, when it could be read, its 1600 bytes.
struct LinkTarget {
    bool exists = false;
    std::optional<QByteArray> bytes; // none when the file could not be read or is not 1600 bytes
};
using TargetLookup = std::function<LinkTarget(int npc)>;

// The links of the records of `bytes` that do not land. Byte 18 = 00 (the closest merc who sees
// the NPC says a phrase of its own) lands always; 01 (the NPC itself) lands on record r + 1 of
// this same file, "Record #(r + 1) of this file is empty" on byte 19 when that is empty. For
// every other record whose byte 18 is an NPC number n (2..169): "no NNN.npc in this folder" on byte 18 when the lookup finds
// no file; otherwise, when byte 19 is a record number r (0..49) and the target could be read,
// "Record #(r + 1) of NNN.npc is empty" on byte 19 when record r + 1 of that file is empty.
// Those are the tool's texts; a window's are in the language in use.
QList<FolderResult> linksOfRecords(const QString& file, QByteArrayView bytes, const TargetLookup& target,
                                   language::Reader reader = language::Reader::Tool);

// The finding texts of links.
QString missingTargetText(int npc, language::Reader reader = language::Reader::Tool);
QString emptyTargetText(int npc, int targetRecord, language::Reader reader = language::Reader::Tool);
// The line for a hand-over to the character itself (byte 18 = 01) whose record is empty.
QString emptyOwnRecordText(int targetRecord, language::Reader reader = language::Reader::Tool);

} // namespace folder

Q_DECLARE_TYPEINFO(folder::FolderResult, Q_RELOCATABLE_TYPE);
