#pragma once

#include "semantics/never_fires.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

// What the records' logic finds in the open document (records that can never fire, codes that
// stop or break the game), for the records table's marks: its bytes as they stand, unsaved
// changes included, judged within the NNN.npc files of its folder other than its own, as
// `check` judges a file within its folder. The folder's files are read once and kept until a
// file of that folder is written (fileWritten) or another folder is asked for; the
// document's own file is never read, its bytes are the document's.
class RecordFindings {
public:
    // The findings of the document `bytes` (1600 bytes of either kind; nothing for any other
    // size), in record order, then field order, in the language in use. `folder` is the
    // folder of its file, "" for an untitled document, which is judged alone; `fileName`
    // tells its character (NNN.npc) and so the engine's own calls that fire its records.
    // Asked again with the same document, folder and language, the answer kept is given.
    const QList<reach::Finding>& findings(const QString& folder, const QString& fileName, QByteArrayView bytes);

    // The file at `path` was written: when it lies in the folder kept, that folder is read
    // again when next asked for.
    void fileWritten(const QString& path);

    // How many times a folder has been read, for those who check that it is kept.
    int folderReads() const { return folderReads_; }

private:
    QString folder_;                              // the folder whose scripts are kept
    int excluded_ = -1;                           // the character left out of them: the document's own
    std::shared_ptr<reach::FolderScripts> others_; // none until read
    int folderReads_ = 0;

    // The last answer and what it was made from.
    QByteArray bytes_;
    QString fileName_;
    int language_ = -1;
    bool made_ = false;
    QList<reach::Finding> findings_;
};

// A character number that no file of a folder has and no record can hand over to (byte 18
// names 0..254; FF is "no one"), for a document whose name tells no character: its records
// still hand over to one another (byte 18 = 01) and are judged so.
inline constexpr int UnknownCharacter = 255;
