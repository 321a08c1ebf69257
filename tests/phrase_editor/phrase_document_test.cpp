/*
 * Tests phrase documents, and the session that pairs them with NPC files, on real files in
 * temporary folders. The fixture writes and opens a two-message .edt file; a test edits it in
 * memory and then reads the outcome back from disk or through a second document. Expected bytes
 * come from encodeMessage itself, so the tests check which messages are written, not the encoding.
 * Remembered encodings are kept per folder outside the document and session objects, so a fresh
 * folder keeps the tests apart.
 */
#include "phrase_editor/phrase_document.h"
#include "phrase_editor/phrase_session.h"

#include "support/child_process.h"
#include "support/language_scope.h"
#include "support/qstring_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Joins the messages with no header or separator, so message n starts at n * 480: message 2 of a
// three-message file begins at byte 960.
QByteArray edtOf(const QStringList& texts, PhraseEncoding encoding = PhraseEncoding::Russian)
{
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += encodeMessage(text, encoding, 480);
    return bytes;
}

// A file that cannot be opened gives a marker text, not an empty array, so a missing file is not
// mistaken for one of zero length.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

class PhraseEditing : public testing::Test {
protected:
    void SetUp() override
    {
        edt = dir.filePath(u"057.edt"_s);
        ASSERT_TRUE(writeAll(edt, edtOf({u"Привет"_s, u"Пока"_s})));
        ASSERT_TRUE(doc.open(edt, PhraseEncoding::Russian).ok());
    }
    // Hidden names are listed too, so a temporary file left by a failed save shows up even if its
    // name starts with a dot.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); }

    QTemporaryDir dir;
    QString edt;
    PhraseDocument doc;
};

TEST_F(PhraseEditing, ARefusedCharacterIsNamedAndChangesNothing)
{
    const PhraseProblem refused = doc.setText(0, u"Привет, Grüße"_s, true);
    ASSERT_EQ(refused.kind, PhraseProblem::Kind::Unencodable);
    EXPECT_EQ(refused.character, char32_t(0xFC));
    EXPECT_EQ(PhraseTexts::refusal(refused), u"Знака “ü” (U+00FC) нет в Windows-1251 (русское издание)"_s);
    {
        LanguageScope english(u"en"_s);
        EXPECT_EQ(PhraseTexts::refusal(refused), u"The character “ü” (U+00FC) is not in Windows-1251 (the Russian edition)"_s);
    }
    EXPECT_EQ(doc.text(0), u"Привет"_s);
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.canUndo());

    // A message of 480 bytes has 240 two-byte units, and 239 of them can hold text, so 240
    // characters are one too many and the room left is -1.
    const PhraseProblem tooLong = doc.setText(1, QString(240, u'я'));
    EXPECT_EQ(tooLong.kind, PhraseProblem::Kind::TooLong);
    EXPECT_EQ(PhraseTexts::refusal(tooLong), u"Слишком длинная фраза: 240 знаков, помещается 239"_s);
    EXPECT_EQ(doc.roomLeft(QString(240, u'я')), -1);
    EXPECT_EQ(PhraseTexts::roomLeft(doc.roomLeft(u"Пока"_s)), u"Осталось 235 знаков"_s);
    EXPECT_EQ(PhraseTexts::roomLeft(1), u"Остался 1 знак"_s);
    EXPECT_EQ(PhraseTexts::roomLeft(-3), u"Лишних 3 знака"_s);
}

TEST_F(PhraseEditing, TypingIsOneStepAndUndoBringsTheSavedStateBack)
{
    // The true argument marks typing: successive typed changes to one message merge into a single
    // undo step. A false result means the text was taken.
    for (const QString& typed : {u"Привет!"_s, u"Привет!!"_s, u"Привет!!!"_s})
        EXPECT_FALSE(doc.setText(0, typed, true));
    EXPECT_TRUE(doc.isModified());
    // Typing in another message starts a new step, so the five changes up to the append make three
    // steps.
    EXPECT_FALSE(doc.setText(1, u"До встречи"_s, true));
    const int added = doc.append(u"Новая"_s);
    EXPECT_EQ(added, 2);

    EXPECT_EQ(doc.undo(), 2);
    EXPECT_EQ(doc.count(), 2);
    EXPECT_EQ(doc.undo(), 1);
    EXPECT_EQ(doc.text(1), u"Пока"_s);
    EXPECT_EQ(doc.undo(), 0); // the three keystrokes at once
    EXPECT_EQ(doc.text(0), u"Привет"_s);
    // Modified is judged against the saved state and not by whether edits took place, so undoing
    // back to it clears the flag and redo sets it again.
    EXPECT_FALSE(doc.isModified());
    EXPECT_FALSE(doc.undo());
    EXPECT_EQ(doc.redo(), 0);
    EXPECT_EQ(doc.text(0), u"Привет!!!"_s);
    EXPECT_TRUE(doc.isModified());

    // A new change drops what could have been redone.
    doc.setText(1, u"Другая"_s);
    // Two undone steps, message 1's typed text and the appended message, could still be redone
    // until the line above.
    EXPECT_FALSE(doc.canRedo());
}

TEST_F(PhraseEditing, SavedExactlyAndOnlyTheEditedMessageIsNew)
{
    doc.setText(1, u"Пока, наёмник"_s);
    doc.append(u"Ещё"_s);
    const PhraseDocument::Save saved = doc.save();
    ASSERT_EQ(saved.status, PhraseDocument::SaveStatus::Saved) << saved.write.result.errorString;
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(readAll(edt), edtOf({u"Привет"_s, u"Пока, наёмник"_s, u"Ещё"_s}));
    PhraseDocument again;
    ASSERT_TRUE(again.open(edt, PhraseEncoding::Russian).ok());
    EXPECT_EQ(again.file().texts(), doc.file().texts());

    // Save as the mod's JSON list: the document now belongs to it.
    const QString json = dir.filePath(u"057.edt.json"_s);
    ASSERT_EQ(doc.saveAs(json).status, PhraseDocument::SaveStatus::Saved);
    EXPECT_EQ(doc.path(), json);
    PhraseDocument fromJson;
    ASSERT_TRUE(fromJson.open(json, PhraseEncoding::Utf16).ok());
    EXPECT_EQ(fromJson.file().texts(), doc.file().texts());
}

TEST_F(PhraseEditing, AFileChangedBehindTheEditorsBackIsNotOverwrittenUnasked)
{
    doc.setText(0, u"Мой текст"_s);
    const QByteArray theirs = edtOf({u"Их текст"_s});
    ASSERT_TRUE(writeAll(edt, theirs));
    EXPECT_TRUE(doc.changedOnDisk());
    const PhraseDocument::Save refused = doc.save();
    EXPECT_EQ(refused.status, PhraseDocument::SaveStatus::ChangedOnDisk);
    EXPECT_EQ(readAll(edt), theirs);
    EXPECT_TRUE(doc.isModified());
    EXPECT_EQ(PhraseTexts::saveFailure(refused, edt),
              u"Файл "_s + QDir::toNativeSeparators(edt) + u" изменён другой программой после чтения. Записать поверх?"_s);
    // Saving with true goes ahead over the foreign file and writes the whole document, so message
    // 1, absent from their version, is back on disk.
    ASSERT_EQ(doc.save(true).status, PhraseDocument::SaveStatus::Saved);
    EXPECT_EQ(readAll(edt), edtOf({u"Мой текст"_s, u"Пока"_s}));
    EXPECT_FALSE(doc.changedOnDisk());
}

#ifdef Q_OS_UNIX
TEST_F(PhraseEditing, WriteFaultsKeepTheOldFileAndTheChanges)
{
    const QByteArray old = readAll(edt);
    // With these 20 the document has 22 messages, 22 * 480 = 10560 bytes, far over the child's
    // limit of 1000, so the save cannot complete.
    for (int m = 0; m < 20; ++m)
        doc.append(u"Фраза %1"_s.arg(m));
    const QStringList before = entries();
    testing_child::ChildLimits limits;
    limits.fileSizeLimit = 1000;
    // The size limit is confined to a child process, so this one can still write files. A failed
    // expectation in the child would not count here, so the lambda reports through its exit code:
    // 0 only if the save failed with the right text and the document stayed modified.
    const testing_child::ChildExit child = testing_child::runInChild(
        [&] {
            const PhraseDocument::Save s = doc.save();
            const bool reported = s.status == PhraseDocument::SaveStatus::Failed
                                  && PhraseTexts::saveFailure(s, edt).endsWith(u"file too large"_s);
            return reported && doc.isModified() ? 0 : 1;
        },
        limits);
    EXPECT_EQ(child.code, 0);
    EXPECT_EQ(readAll(edt), old);
    EXPECT_EQ(entries(), before);

    // A FIFO is not opened as a phrase file, and the document stays as it was.
    const QString fifo = dir.filePath(u"058.edt"_s);
    // Opening a FIFO for reading normally blocks until a writer appears, so a document that tried
    // it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const PhraseRead read = doc.open(fifo, PhraseEncoding::Russian);
    EXPECT_EQ(read.status, PhraseRead::Status::ReadError);
    EXPECT_EQ(doc.path(), edt);
    EXPECT_EQ(doc.count(), 22);
    // Saved as the FIFO: refused, nothing waits on it.
    EXPECT_EQ(doc.saveAs(fifo).status, PhraseDocument::SaveStatus::Refused);
    EXPECT_EQ(doc.path(), edt);
}
#endif

TEST_F(PhraseEditing, ATranslationIsTakenAsOneStep)
{
    const QString po = dir.filePath(u"de.po"_s);
    ASSERT_TRUE(writeAll(po, "msgctxt \"057.edt #0\"\nmsgid \"Привет\"\nmsgstr \"Hallo\"\n\n"
                             "msgctxt \"057.edt #1\"\nmsgid \"Пока\"\nmsgstr \"Tschüss\"\n"));
    // Not in Windows-1251: nothing taken, the line named.
    const PhraseImport refused = doc.importFrom(po);
    EXPECT_EQ(refused.errors, QStringList{u"строка 7: фраза 1: знака “ü” (U+00FC) нет в Windows-1251"_s});
    EXPECT_FALSE(doc.isModified());

    ASSERT_TRUE(writeAll(po, QByteArray(readAll(po)).replace("Tschüss", "Tschuess")));
    const PhraseImport taken = doc.importFrom(po);
    ASSERT_TRUE(taken.ok()) << taken.errors.join(u'\n');
    EXPECT_EQ(doc.file().texts(), (QStringList{u"Hallo"_s, u"Tschuess"_s}));
    // The import changed both messages in one step, so undo has no single index to give and
    // returns -1.
    EXPECT_EQ(doc.undo(), -1);
    EXPECT_EQ(doc.file().texts(), (QStringList{u"Привет"_s, u"Пока"_s}));
}

TEST(PhraseEncodingsTest, RememberedPerFolder)
{
    QTemporaryDir a;
    QTemporaryDir b;
    EXPECT_EQ(PhraseEncodings::forFolder(a.path()), PhraseEncoding::Russian);
    PhraseEncodings::remember(a.path() + u"/"_s, PhraseEncoding::Utf16);
    EXPECT_EQ(PhraseEncodings::forFolder(a.path()), PhraseEncoding::Utf16);
    EXPECT_EQ(PhraseEncodings::forFolder(b.path()), PhraseEncoding::Russian);
    PhraseEncodings::remember(a.path(), PhraseEncoding::Russian);
    EXPECT_EQ(PhraseEncodings::forFolder(a.path()), PhraseEncoding::Russian);
}

TEST(PhraseSessionTest, FollowsTheNpcFileAndKeepsUnsavedPhrases)
{
    QTemporaryDir dir;
    const QString npc57 = dir.filePath(u"057.npc"_s);
    const QString npc58 = dir.filePath(u"058.npc"_s);
    // The upper-case suffix must be found for 057.npc even where file names are case-sensitive.
    ASSERT_TRUE(writeAll(dir.filePath(u"057.EDT"_s), edtOf({u"раз"_s})));
    ASSERT_TRUE(writeAll(dir.filePath(u"058.edt.json"_s), "[\"one\", \"two\"]"));
    PhraseSession session;
    EXPECT_FALSE(session.texts());
    EXPECT_TRUE(session.follow(npc57));
    EXPECT_EQ(session.texts(), QStringList{u"раз"_s});
    EXPECT_FALSE(session.follow(npc57));
    EXPECT_TRUE(session.follow(npc58));
    EXPECT_EQ(session.texts(), (QStringList{u"one"_s, u"two"_s}));

    // Unsaved phrases stay while another NPC file is opened.
    session.document().setText(0, u"uno"_s);
    EXPECT_FALSE(session.follow(npc57));
    EXPECT_EQ(session.texts(), (QStringList{u"uno"_s, u"two"_s}));
    // Another encoding is refused while there are changes.
    EXPECT_FALSE(session.reopenAs(PhraseEncoding::Utf16).ok());
    EXPECT_EQ(session.texts(), (QStringList{u"uno"_s, u"two"_s}));

    // An NPC file without phrases: none, until they are made beside it.
    session.document().close();
    const QString npc59 = dir.filePath(u"059.npc"_s);
    EXPECT_FALSE(session.follow(npc59));
    EXPECT_FALSE(session.texts());
    ASSERT_TRUE(session.createBeside(npc59));
    EXPECT_EQ(session.document().path(), dir.filePath(u"059.edt"_s));
    EXPECT_FALSE(session.document().isModified()); // nothing in it yet: nothing to ask about
    session.document().append(u"Новая"_s);
    EXPECT_TRUE(session.document().isModified());
    ASSERT_EQ(session.document().save().status, PhraseDocument::SaveStatus::Saved);
    EXPECT_EQ(readAll(dir.filePath(u"059.edt"_s)), edtOf({u"Новая"_s}));
}

TEST(PhraseSessionTest, AnotherEncodingIsReadAgainAndRememberedForTheFolder)
{
    QTemporaryDir dir;
    const QString edt = dir.filePath(u"060.edt"_s);
    // Units are stored one above the character's code: Ω is U+03A9, so the file holds 0x03AA, the
    // value named in the failure below.
    ASSERT_TRUE(writeAll(edt, edtOf({u"Ωmega"_s}, PhraseEncoding::Utf16)));
    PhraseSession session;
    // Read as the Russian edition's, the units say they are not.
    EXPECT_EQ(session.choose(edt).status, PhraseRead::Status::BadUnit);
    EXPECT_TRUE(session.lastFailure().startsWith(u"фраза 0, единица 0 (0x03AA)"_s)) << session.lastFailure();
    // A successful choice with a named encoding stores Utf16 for the folder; later the session
    // finds 060.edt and reads it without being told.
    ASSERT_TRUE(session.choose(edt, PhraseEncoding::Utf16).ok());
    EXPECT_EQ(session.texts(), QStringList{u"Ωmega"_s});
    EXPECT_EQ(PhraseEncodings::forFolder(dir.path()), PhraseEncoding::Utf16);
    // The next file of that folder opens in it.
    session.document().close();
    EXPECT_TRUE(session.follow(dir.filePath(u"060.npc"_s)));
    EXPECT_EQ(session.document().encoding(), PhraseEncoding::Utf16);
}

} // namespace
