/*
 * Holds one phrase file in memory with a history of whole-file snapshots, and moves it to and from
 * disk. setText, append and importFrom change file_ and then call record, which keeps
 * steps_[current_] equal to file_; undo and redo copy a neighbouring snapshot back. saved_ and
 * stamp_ describe the file as last read or written, for the modified mark and the check before
 * saving. The two namespaces at the end remember an encoding per folder and word the problems and
 * save results.
 */
#include "phrase_editor/phrase_document.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>

using namespace Qt::StringLiterals;

QString PhraseDocument::fileName() const
{
    return QFileInfo(path_).fileName();
}

PhraseRead PhraseDocument::open(const QString& path, PhraseEncoding encoding)
{
    // Read into a local first: the members are replaced together, after the read has succeeded, so
    // a failed open cannot leave a mix of two files.
    PhraseRead read = readPhraseFile(path, encoding, phraseMessageBytes(phraseKindOfFileName(QFileInfo(path).fileName())));
    if (!read.ok())
        return read;
    open_ = true;
    onDisk_ = true;
    path_ = QFileInfo(path).absoluteFilePath();
    stamp_ = read.stamp;
    file_ = read.file;
    saved_ = read.file;
    // Step 0 is the file as opened, the state that undo can go back to but not past. It belongs to
    // no message, hence -1.
    steps_.assign(1, Step{file_, -1, false});
    current_ = 0;
    return read;
}

void PhraseDocument::create(const QString& path, PhraseEncoding encoding)
{
    open_ = true;
    onDisk_ = false;
    path_ = QFileInfo(path).absoluteFilePath();
    // An empty stamp does no harm here: while onDisk_ is false neither save nor changedOnDisk
    // compares it.
    stamp_ = FileStamp{};
    file_ = PhraseFile(encoding, phraseMessageBytes(phraseKindOfFileName(QFileInfo(path).fileName())));
    saved_ = file_;
    steps_.assign(1, Step{file_, -1, false});
    current_ = 0;
}

// Assigning a fresh object also empties steps_. With current_ at 0, canUndo is false, and so is
// canRedo, since 0 + 1 is not less than 0.
void PhraseDocument::close()
{
    *this = PhraseDocument();
}

// Call this after file_ has changed, as it stores file_ as the new snapshot.
void PhraseDocument::record(int message, bool typing)
{
    // A new change ends the redo branch: with 4 steps and current_ at 1, steps 2 and 3 are
    // dropped.
    steps_.resize(current_ + 1);
    Step& last = steps_.back();
    // Typing on in the message of the step before adds to that step (never to the first).
    if (typing && current_ > 0 && last.typing && last.message == message) {
        // The snapshot is overwritten in place, so typing "a", "ab", "abc" leaves one step, and
        // one undo returns to the text before "a".
        last.file = file_;
        return;
    }
    steps_.push_back(Step{file_, message, typing});
    current_ = steps_.size() - 1;
}

PhraseProblem PhraseDocument::setText(int message, const QString& text, bool typing)
{
    // A message equal to count(), one past the last, is let through; the comparison with the old
    // text below is skipped for it, as there is none.
    if (!open_ || message < 0 || message > count())
        return {};
    if (PhraseProblem problem = problemOfText(text, encoding(), file_.messageBytes(), message))
        return problem;
    // An unchanged text makes no step, which also keeps the redo steps that record would drop.
    if (message < count() && file_.text(message) == text)
        return {};
    file_.setText(message, text);
    record(message, typing);
    return {};
}

int PhraseDocument::append(const QString& text)
{
    const int message = file_.append(text);
    // Recorded as no typing, so typing into the new message afterwards starts a step of its own.
    record(message, false);
    return message;
}

PhraseImport PhraseDocument::importFrom(const QString& source, QString* readError)
{
    PhraseImport result;
    // The caller gets the present file back in the result even when the source cannot be read.
    result.result = file_;
    const std::optional<ExchangeFormat> format = exchangeFormatOfPath(source);
    RegularFile in(source);
    QByteArray bytes;
    // The format is tested first, so a name with an unknown ending is reported as such and not as
    // a read error.
    if (!format || !in.isOpen() || !in.readAll(bytes)) {
        const QString why = !format ? language::translate("PhraseEditor", "имя файла не кончается на .po, .csv или .json")
                                    : in.errorString();
        if (readError)
            *readError = why;
        result.errors.append(why);
        return result;
    }
    result = importPhrases(bytes, *format, file_, fileName(), language::Reader::Window);
    // file_ is replaced just when no text was refused and something changed; an import without
    // effect adds no undo step.
    if (result.ok() && result.changed > 0) {
        file_ = result.result;
        record(-1, false);
    }
    return result;
}

std::optional<int> PhraseDocument::undo()
{
    if (!canUndo())
        return std::nullopt;
    // The message belongs to the step being left, so it is read before current_ moves; redo reads
    // it after moving. If step 2 changed message 7, undo from 2 to 1 and redo from 1 to 2 both
    // return 7.
    const int message = steps_[current_].message;
    --current_;
    file_ = steps_[current_].file;
    return message;
}

std::optional<int> PhraseDocument::redo()
{
    if (!canRedo())
        return std::nullopt;
    ++current_;
    file_ = steps_[current_].file;
    return steps_[current_].message;
}

bool PhraseDocument::changedOnDisk() const
{
    // The leading :: picks the free function, which this member of the same name would otherwise
    // hide.
    return open_ && onDisk_ && ::changedOnDisk(path_, stamp_);
}

PhraseDocument::Save PhraseDocument::written(const QString& path)
{
    Save save;
    save.write = writePhraseFile(path, file_);
    if (save.write.ok()) {
        save.status = SaveStatus::Saved;
        path_ = QFileInfo(path).absoluteFilePath();
        // The stamp comes from the write itself, so the next save does not take our own write for
        // another program's change. After a failed write the path, stamp and saved_ stay as they
        // were.
        stamp_ = save.write.result.stamp;
        saved_ = file_;
        onDisk_ = true;
        // Later steps start from what is on disk: no step makes it "modified" by accident.
        for (Step& s : steps_)
            s.typing = false;
    } else {
        save.status = save.write.result.status == WriteStatus::Refused ? SaveStatus::Refused : SaveStatus::Failed;
    }
    return save;
}

PhraseDocument::Save PhraseDocument::save(bool overwriteChanged)
{
    if (!open_)
        return {};
    // The comparison comes before any writing; a caller that has asked the user repeats the call
    // with overwriteChanged set.
    if (!overwriteChanged && onDisk_ && ::changedOnDisk(path_, stamp_)) {
        Save save;
        save.status = SaveStatus::ChangedOnDisk;
        return save;
    }
    return written(path_);
}

// Goes straight to the write, without the ChangedOnDisk check of save. On success later saves go
// to the new path.
PhraseDocument::Save PhraseDocument::saveAs(const QString& path)
{
    if (!open_)
        return {};
    return written(path);
}

WriteResult PhraseDocument::exportTo(const QString& path, ExchangeFormat format,
                                     const std::optional<std::array<NpcRecord, 50>>& records) const
{
    // Exports file_ as it stands, unsaved edits included. The document's path, stamp and modified
    // mark are not touched.
    const ExportedPhrases exported{fileName(), file_, records};
    const QByteArray bytes = format == ExchangeFormat::Po    ? phrasesAsPo({exported})
                             : format == ExchangeFormat::Csv ? phrasesAsCsv({exported})
                                                             : phrasesAsJson(exported);
    return writeFileSafely(path, bytes);
}

// ---- the encodings of the folders

namespace PhraseEncodings {

namespace {

QHash<QString, PhraseEncoding>& forThisRun()
{
    static QHash<QString, PhraseEncoding> remembered;
    return remembered;
}

bool settingsAvailable()
{
    return !QCoreApplication::organizationName().isEmpty() && !QCoreApplication::applicationName().isEmpty();
}

QString keyOf(const QString& folder)
{
    // A folder's path as one settings key: slashes would make groups of it.
    return u"phraseEncodings/"_s + QString::fromLatin1(QDir::cleanPath(folder).toUtf8().toBase64(QByteArray::Base64UrlEncoding));
}

} // namespace

PhraseEncoding forFolder(const QString& folder)
{
    // Cleaning gives "a/b/" and "a//b" the same key, "a/b"; remember does the same, so the two
    // agree.
    const QString clean = QDir::cleanPath(folder);
    if (const auto found = forThisRun().constFind(clean); found != forThisRun().constEnd())
        return *found;
    if (settingsAvailable()) {
        const QString name = QSettings().value(keyOf(clean)).toString();
        // A missing or unknown name in the settings gives no encoding and falls to the default
        // below.
        if (const auto encoding = phraseEncodingOfName(name))
            return *encoding;
    }
    return PhraseEncoding::Russian;
}

void remember(const QString& folder, PhraseEncoding encoding)
{
    const QString clean = QDir::cleanPath(folder);
    // Kept for the run in any case, so the choice holds even where no settings can be written.
    forThisRun().insert(clean, encoding);
    if (settingsAvailable())
        QSettings().setValue(keyOf(clean), phraseEncodingName(encoding));
}

} // namespace PhraseEncodings

// ---- texts

namespace PhraseTexts {

QString refusal(const PhraseProblem& problem)
{
    if (problem.kind == PhraseProblem::Kind::Unencodable)
        return language::translate("PhraseEditor",
                                   problem.encoding == PhraseEncoding::Russian
                                       ? QT_TRANSLATE_NOOP("PhraseEditor", "Знака %1 нет в Windows-1251 (русское издание)")
                                       : QT_TRANSLATE_NOOP("PhraseEditor", "Знак %1 не записать в единицах UTF-16 движка"))
            .arg(namedCharacter(problem.character));
    if (problem.kind == PhraseProblem::Kind::TooLong)
        return language::translate("PhraseEditor", "Слишком длинная фраза: %1 знаков, помещается %2")
            .arg(QString::number(problem.units), QString::number(problem.room));
    // Any other kind, such as that of a problem without content, gives an empty text.
    return {};
}

QString roomLeft(int left)
{
    if (left >= 0)
        return language::translateCount(
            "PhraseEditor", QT_TRANSLATE_N_NOOP("PhraseEditor", "Остался %n знак|Осталось %n знака|Осталось %n знаков"), left);
    // The count is passed as a magnitude, which the plural forms need: left = -3 gives "Лишних 3
    // знака".
    return language::translateCount(
        "PhraseEditor", QT_TRANSLATE_N_NOOP("PhraseEditor", "Лишний %n знак|Лишних %n знака|Лишних %n знаков"), -left);
}

QString saveQuestion(const QString& fileName)
{
    return language::translate("PhraseEditor", "Сохранить изменения в фразах %1?").arg(fileName);
}

QString saveFailure(const PhraseDocument::Save& save, const QString& file)
{
    const QString path = QDir::toNativeSeparators(file);
    switch (save.status) {
    case PhraseDocument::SaveStatus::Saved:
        return {};
    case PhraseDocument::SaveStatus::ChangedOnDisk:
        return language::translate("PhraseEditor", "Файл %1 изменён другой программой после чтения. Записать поверх?")
            .arg(path);
    case PhraseDocument::SaveStatus::Refused:
        // Without a problem in a message, the refusal concerns the path, and the write's own error
        // text below gives the reason.
        if (save.write.problem)
            return language::translate("PhraseEditor", "Файл %1 не записан: %2")
                .arg(path, phraseProblemText(save.write.problem, language::Reader::Window));
        [[fallthrough]];
    case PhraseDocument::SaveStatus::Failed:
        // Both values go into one arg call, so a "%2" inside the path is not taken for the second
        // place.
        return language::translate("PhraseEditor", "Файл %1 не записан: %2").arg(path, save.write.result.errorString);
    }
    return {};
}

} // namespace PhraseTexts
