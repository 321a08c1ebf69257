#pragma once

#include "cli/console.h"

#include <QString>
#include <QStringList>

// corvane-tool's commands for the characters' phrases (.edt and .edt.json files): the list,
// the export for translators (PO, CSV, the .edt.json list) and the import of their texts,
// and script with the phrases quoted.

namespace cli {

struct PhraseOptions {
    QString encoding; // --encoding: "ru" (the default) or "utf16"
    QString kind;     // --kind: npc, civilian or comments; by the file's name when empty
    QString format;   // --format of export: po, csv or json; of import: by the file's name when empty
    QString output;   // --output
    QString into;     // --into of import
};

// phrases EDT..., phrases export EDT..., phrases import FILE.
int phrases(const QStringList& arguments, const PhraseOptions& options, Console& console);
// script FILE... --speech FILE|FOLDER: the rules, each followed by a tab and the phrases it says.
int scriptWithSpeech(const QStringList& files, const QString& speech, const QString& encoding, Console& console);

} // namespace cli
