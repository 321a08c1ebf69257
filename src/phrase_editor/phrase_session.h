#pragma once

#include "phrase_editor/phrase_document.h"

#include <QString>
#include <QStringList>

#include <optional>

// The phrases that go with the NPC file open in the editor: NNN.edt (any case) or NNN.edt.json
// beside NNN.npc, or a file the user chose, read in the encoding remembered for its folder.
// The records table, the phrase editor and the menu entries all see this one document.
class PhraseSession {
public:
    PhraseDocument& document() { return document_; }
    const PhraseDocument& document() const { return document_; }

    // Follows the NPC file at npcPath (empty: none): when it is another file than before, the
    // phrases beside it are opened, or none when there are none. Phrases with unsaved changes
    // are kept until they are saved or dropped. True when the document became another.
    bool follow(const QString& npcPath);
    // Opens a phrase file the user chose (in the remembered encoding of its folder, or the one
    // given, which is then remembered for the folder).
    PhraseRead choose(const QString& path, std::optional<PhraseEncoding> encoding = std::nullopt);
    // The open file again in another encoding, remembered for its folder; refused (the
    // document unchanged) while it has unsaved changes or when it cannot be read so.
    PhraseRead reopenAs(PhraseEncoding encoding);
    // A new phrase file beside the NPC file (NNN.edt), for a character that has none yet.
    bool createBeside(const QString& npcPath);

    // The texts of the messages while a phrase file is open.
    std::optional<QStringList> texts() const;
    // What the last read that failed said (empty after a read that worked).
    const QString& lastFailure() const { return lastFailure_; }

private:
    QString npcPath_;
    QString lastFailure_;
    PhraseDocument document_;
};
