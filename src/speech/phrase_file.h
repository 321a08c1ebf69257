#pragma once

#include "document/file_access.h"
#include "document/file_stamp.h"
#include "language/language.h"
#include "speech/phrase_codec.h"

#include <QByteArray>
#include <QDir>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A character's phrases: the messages of an .edt file, or of its mod form NNN.edt.json (a
// JSON list of UTF-8 strings, one a message). A message keeps the bytes it was read with as
// long as its text is not changed, so that writing the file back changes only the messages
// that were edited (whatever a message held after its end mark stays).

enum class PhraseFormat {
    Edt,  // fixed-size messages of 16-bit units
    Json, // NNN.edt.json
};
// Json for a name ending in ".json" (any case), Edt otherwise.
PhraseFormat phraseFormatOfPath(const QString& path);

class PhraseFile {
public:
    PhraseFile() = default;
    PhraseFile(PhraseEncoding encoding, int messageBytes) : encoding_(encoding), messageBytes_(messageBytes) {}

    PhraseEncoding encoding() const { return encoding_; }
    int messageBytes() const { return messageBytes_; }
    int room() const { return phraseRoom(messageBytes_); }

    int count() const { return static_cast<int>(texts_.size()); }
    const QStringList& texts() const { return texts_; }
    const QString& text(int message) const { return texts_[message]; }

    // The text of a message (0 .. count()); count() appends one.
    void setText(int message, const QString& text);
    int append(const QString& text);
    // Bytes past the last whole message of an .edt file, kept as they are.
    const QByteArray& tail() const { return tail_; }

    // The .edt file's bytes. Every text must fit and be encodable (problemForEdt).
    QByteArray edtBytes() const;
    // The .edt.json text: a JSON list of the texts.
    QByteArray jsonBytes() const;

    friend bool operator==(const PhraseFile&, const PhraseFile&) = default;

    // For the reader: the texts of the messages of `original` (whole messages, then the tail),
    // or of no bytes at all (a JSON list).
    void adopt(QStringList texts, QByteArray original);

private:
    PhraseEncoding encoding_ = PhraseEncoding::Russian;
    int messageBytes_ = 480;
    QStringList texts_;
    QByteArray original_;      // the bytes read: messages whose text is unchanged are copied from it
    QList<bool> asRead_;       // per message: its bytes are those of original_
    QByteArray tail_;
};

// What keeps a text from being a message of an .edt file.
struct PhraseProblem {
    enum class Kind {
        None,
        TooLong,     // more units than the message holds
        Unencodable, // a character the encoding has no unit for
    };
    Kind kind = Kind::None;
    int message = -1;
    int units = 0;           // TooLong: the text's units
    int room = 0;            // TooLong: what the message holds
    char32_t character = 0;  // Unencodable
    qsizetype position = 0;  // Unencodable: in UTF-16 units
    PhraseEncoding encoding = PhraseEncoding::Russian;

    explicit operator bool() const { return kind != Kind::None; }
};
PhraseProblem problemOfText(QStringView text, PhraseEncoding encoding, int messageBytes, int message = -1);
// The first message of the file that cannot be written to an .edt file.
PhraseProblem problemForEdt(const PhraseFile& file);
// "message 18 is too long: 245 characters, 239 fit", "message 18: “ü” (U+00FC) is not in
// Windows-1251", in the reader's words (the message number left out when it is -1).
QString phraseProblemText(const PhraseProblem& problem, language::Reader reader = language::Reader::Tool);

struct PhraseRead {
    enum class Status {
        Ok,
        ReadError, // the file could not be read (fault, errorString)
        BadUnit,   // a unit that the encoding cannot have (message, unit, value)
        BadJson,   // not a JSON list of strings (errorString)
    };
    Status status = Status::ReadError;
    PhraseFile file;
    FileStamp stamp; // of the bytes read
    FileFault fault = FileFault::None;
    QString errorString;
    int message = -1;
    int unit = -1;
    unsigned value = 0;

    bool ok() const { return status == Status::Ok; }
};

// Reads the phrases at path: .edt.json by its name, .edt otherwise. The stamp (a SHA-256 of
// the bytes) is taken for a reader that may write the file back.
enum class PhraseStamp { Take, Skip };
PhraseRead readPhraseFile(const QString& path, PhraseEncoding encoding, int messageBytes,
                          PhraseStamp stamp = PhraseStamp::Take);
PhraseRead parseEdt(QByteArrayView bytes, PhraseEncoding encoding, int messageBytes);
PhraseRead parseEdtJson(QByteArrayView json, PhraseEncoding encoding, int messageBytes);
// Why a read failed, in the reader's words: "cannot read the file: permission denied",
// "message 3, unit 7 (0x0452) is not a Windows-1251 code: not the Russian edition's text?",
// "not a JSON list of strings: ...".
QString phraseReadFailureText(const PhraseRead& read, language::Reader reader = language::Reader::Tool);

// Writes the phrases to path (its format by name) through writeFileSafely: atomic, the old
// file intact on failure. An .edt file is refused (Refused, nothing touched) when a message
// cannot be written (problemForEdt).
struct PhraseWrite {
    WriteResult result;
    PhraseProblem problem;
    bool ok() const { return result.ok(); }
};
PhraseWrite writePhraseFile(const QString& path, const PhraseFile& file);

// The phrases beside an NPC file "NNN.npc": NNN.edt in any case, else NNN.edt.json in any
// case; none when the folder holds neither.
std::optional<QString> phrasesBeside(const QString& npcPath);

// The phrase files of one folder, listed once, to find those beside many of its NPC files.
class PhraseFolder {
public:
    explicit PhraseFolder(const QString& folderPath);
    // As phrasesBeside of the file of that name in the folder.
    std::optional<QString> beside(const QString& npcFileName) const;

private:
    QDir dir_;
    QHash<QString, QStringList> spellings_; // by the name case-folded, in name order
};
