/*
 * Keeps one phrase document in step with the NPC path, and opens, re-reads or creates its file. A
 * read uses the encoding given or the one held for the folder, and its outcome goes to
 * lastFailure_. Unsaved changes stop follow, reopenAs and createBeside; choose makes no such check
 * itself.
 */
#include "phrase_editor/phrase_session.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

bool PhraseSession::follow(const QString& npcPath)
{
    if (npcPath == npcPath_)
        return false;
    npcPath_ = npcPath;
    if (document_.isModified())
        return false;
    lastFailure_.clear();
    const std::optional<QString> beside = npcPath.isEmpty() ? std::nullopt : phrasesBeside(npcPath);
    if (!beside) {
        // Going from no document to no document is not a change, so the answer depends on whether
        // one was open.
        const bool had = document_.isOpen();
        document_.close();
        return had;
    }
    const PhraseRead read = document_.open(*beside, PhraseEncodings::forFolder(QFileInfo(*beside).path()));
    if (!read.ok()) {
        lastFailure_ = phraseReadFailureText(read, language::Reader::Window);
        document_.close();
    }
    // Also true after a failed read, when the document was closed and lastFailure_ holds the
    // reason.
    return true;
}

PhraseRead PhraseSession::choose(const QString& path, std::optional<PhraseEncoding> encoding)
{
    const QString folder = QFileInfo(path).path();
    const PhraseRead read = document_.open(path, encoding ? *encoding : PhraseEncodings::forFolder(folder));
    lastFailure_ = read.ok() ? QString() : phraseReadFailureText(read, language::Reader::Window);
    // An encoding that failed to read the file is not remembered for the folder.
    if (read.ok() && encoding)
        PhraseEncodings::remember(folder, *encoding);
    return read;
}

PhraseRead PhraseSession::reopenAs(PhraseEncoding encoding)
{
    PhraseRead refused;
    if (!document_.isOpen() || document_.isModified())
        return refused;
    const QString path = document_.path();
    // Read into a second document, so a failed read leaves the open one as it was.
    PhraseDocument other;
    const PhraseRead read = other.open(path, encoding);
    lastFailure_ = read.ok() ? QString() : phraseReadFailureText(read, language::Reader::Window);
    if (read.ok()) {
        document_ = other;
        PhraseEncodings::remember(QFileInfo(path).path(), encoding);
    }
    return read;
}

bool PhraseSession::createBeside(const QString& npcPath)
{
    if (npcPath.isEmpty() || document_.isModified())
        return false;
    const QFileInfo info(npcPath);
    QString base = info.fileName();
    // "012.NPC" gives "012.edt"; a name with another ending keeps it, as "a.txt.edt".
    if (base.endsWith(u".npc"_s, Qt::CaseInsensitive))
        base.chop(4);
    document_.create(info.dir().filePath(base + u".edt"_s), PhraseEncodings::forFolder(info.path()));
    // The next follow with this path then returns at once and leaves the new document alone.
    npcPath_ = npcPath;
    return true;
}

std::optional<QStringList> PhraseSession::texts() const
{
    if (!document_.isOpen())
        return std::nullopt;
    return document_.file().texts();
}
