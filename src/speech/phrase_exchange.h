#pragma once

#include "document/npc_record.h"
#include "language/language.h"
#include "speech/phrase_file.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A character's phrases handed to translators and taken back: PO (gettext's format, which
// Poedit, Weblate and Lokalize read), CSV, and the .edt.json list.
//
// PO: one entry per message that holds text, its context "057.edt #18" naming the file and
// the message, a translator's comment naming the records of the NPC file beside that say it
// and the rule under which they do, the text as msgid and an empty msgstr for the
// translation. Taken back, an entry's msgstr becomes the message's text; an entry without
// one (or marked fuzzy) leaves its message as it is.
// CSV: "file,message,text,said by", one row per message; taken back, each row's text is
// its message's text.
// JSON: the .edt.json list (one file only); taken back, element i is message i.

enum class ExchangeFormat { Po, Csv, Json };
// "po", "csv", "json".
std::optional<ExchangeFormat> exchangeFormatOfName(QStringView name);
// By the file's name: .po and .pot PO, .csv CSV, .json JSON; none for another.
std::optional<ExchangeFormat> exchangeFormatOfPath(const QString& path);

struct ExportedPhrases {
    QString name;                              // the file's name, as the context gives it ("057.edt")
    PhraseFile phrases;
    std::optional<std::array<NpcRecord, 50>> records; // of the NPC file beside, when there is one
};

// The records (1..50) that say message m: byte 14 names it or a phrase before it that byte
// 15's count reaches (a count of 0 counts as 1).
QList<int> recordsSaying(const std::array<NpcRecord, 50>& records, int message);

QByteArray phrasesAsPo(const QList<ExportedPhrases>& files);
QByteArray phrasesAsCsv(const QList<ExportedPhrases>& files);
QByteArray phrasesAsJson(const ExportedPhrases& file);

// The phrases of `into` with the texts of a PO, CSV or JSON text: `intoName` picks the
// entries of that file name (any case) when the text holds several files' (one file's are
// taken whatever its name). Every problem is found, each "line N: ...", and then nothing
// is taken.
struct PhraseImport {
    PhraseFile result;
    QStringList errors;  // "line 14: message 18: too long: 250 characters, 239 fit"
    int changed = 0;     // messages whose text changed, appended ones included
    bool ok() const { return errors.isEmpty(); }
};
PhraseImport importPhrases(QByteArrayView source, ExchangeFormat format, const PhraseFile& into,
                           const QString& intoName, language::Reader reader = language::Reader::Tool);
