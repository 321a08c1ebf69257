#pragma once

#include "document/file_stamp.h"
#include "speech/phrase_exchange.h"
#include "speech/phrase_file.h"

#include <QString>

#include <optional>
#include <vector>

// The phrase file open in the phrase editor: a document of its own beside the NPC file, with
// its own undo steps, its modified mark and its save question. Every change is one step;
// typing on in the same message adds to the step before it. A text the file's encoding
// cannot hold, or one longer than the message, is refused whole, with the character named.
// Saving goes through the file layer as NPC files do (atomic, the old file intact on any
// fault) and refuses to overwrite a file that another program changed since it was read,
// unless told to.
class PhraseDocument {
public:
    bool isOpen() const { return open_; }
    const QString& path() const { return path_; }
    // The file's name, for titles and the PO's contexts.
    QString fileName() const;
    const PhraseFile& file() const { return file_; }
    PhraseEncoding encoding() const { return file_.encoding(); }
    int count() const { return file_.count(); }
    const QString& text(int message) const { return file_.text(message); }

    // Opens the phrase file at path (its message size by its name); the document stays as it
    // was when it cannot be read.
    PhraseRead open(const QString& path, PhraseEncoding encoding);
    // A new phrase file that is not on disk yet: written first by save().
    void create(const QString& path, PhraseEncoding encoding);
    void close();

    // ---- editing
    // The text of a message; refused (the problem, nothing changed) when it cannot be stored.
    // `typing`: part of a run of typing in that message, added to the step before it.
    PhraseProblem setText(int message, const QString& text, bool typing = false);
    // A new message at the end: its number.
    int append(const QString& text = QString());
    // The texts of a PO, CSV or JSON file (exchange format by its name), as one step; nothing
    // taken when any is refused (the errors then name their lines).
    PhraseImport importFrom(const QString& source, QString* readError = nullptr);
    // What is left of the message's room with this text in it (negative when too long).
    int roomLeft(QStringView text) const { return file_.room() - phraseUnits(text); }

    bool canUndo() const { return current_ > 0; }
    bool canRedo() const { return current_ + 1 < steps_.size(); }
    // The message the step changed (or -1 for several); none when there is nothing to undo.
    std::optional<int> undo();
    std::optional<int> redo();

    // A new file counts as changed once it has a message.
    bool isModified() const { return open_ && (onDisk_ ? file_.texts() != saved_.texts() : file_.count() > 0); }

    // ---- saving
    enum class SaveStatus {
        Saved,
        ChangedOnDisk, // another program changed the file since: nothing written
        Refused,       // a message cannot be written (problem), or the path is no regular file
        Failed,        // the write failed: the file is as it was
    };
    struct Save {
        SaveStatus status = SaveStatus::Failed;
        PhraseWrite write;
    };
    Save save(bool overwriteChanged = false);
    // Written to path (.edt or .edt.json by its name), the document belongs to it.
    Save saveAs(const QString& path);
    // The phrases for translators, written atomically; the write's result.
    WriteResult exportTo(const QString& path, ExchangeFormat format,
                         const std::optional<std::array<NpcRecord, 50>>& records) const;
    bool changedOnDisk() const;

private:
    struct Step {
        PhraseFile file;
        int message = -1;
        bool typing = false;
    };
    void record(int message, bool typing);
    Save written(const QString& path);

    bool open_ = false;
    bool onDisk_ = false; // the file is there as last read or written
    QString path_;
    FileStamp stamp_;
    PhraseFile file_;
    PhraseFile saved_;
    std::vector<Step> steps_;
    size_t current_ = 0;
};

// The encoding last chosen for the phrase files of a folder, remembered between runs where
// the program has named its organisation (the settings), for the run otherwise. The Russian
// edition's when nothing is remembered.
namespace PhraseEncodings {
PhraseEncoding forFolder(const QString& folder);
void remember(const QString& folder, PhraseEncoding encoding);
} // namespace PhraseEncodings

// The phrase editor's texts in the language in use.
namespace PhraseTexts {
// "Знака “ü” (U+00FC) нет в Windows-1251", "Слишком длинная фраза: 245 знаков, помещается 239".
QString refusal(const PhraseProblem& problem);
// "Осталось 12 знаков" / "На 3 знака больше, чем помещается".
QString roomLeft(int left);
// The save question on close: "Сохранить изменения в фразах 057.edt?"
QString saveQuestion(const QString& fileName);
// The reason a save did not happen.
QString saveFailure(const PhraseDocument::Save& save, const QString& path);
} // namespace PhraseTexts
