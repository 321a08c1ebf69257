/*
 * Shows the phrases of the session's document as a list beside a text box, and passes what the
 * user does there to the document. The document holds the truth: an accepted change goes to it
 * first, then afterChange() redraws the widgets through refresh() and tells the owner through a
 * callback. current_ is the phrase shown, -1 when there is none, and syncing_ marks a redraw, so
 * that widget signals are not taken for user input. Opening another file and closing the window
 * both pass through settleChanges(), which can stop them.
 */
#include "widgets/phrase_editor.h"

#include "document/npc_record.h"
#include "language/language.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSplitter>

using namespace Qt::StringLiterals;

namespace {

// A message in the list: its number and its first line.
QString listLine(int message, const QString& text)
{
    // A list row holds one line, so line breaks become spaces: phrase 3 with the text "one",
    // break, "two" is listed as "3: one two".
    QString line = text;
    line.replace(u'\n', u' ');
    return QString::number(message) + u": "_s + line;
}

} // namespace

// Menus and boxes are made without texts, which setCaptions() fills in, so construction and a
// change of language share one path. refresh() comes last because it touches nearly every widget
// made here.
PhraseEditorWindow::PhraseEditorWindow(PhraseSession& session, Platform& platform, Records records, NpcPath npcPath,
                                       std::function<void()> changed, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), platform_(platform), records_(std::move(records)),
      npcPath_(std::move(npcPath)), changed_(std::move(changed))
{
    setObjectName(u"phraseEditor"_s);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    layout->setMenuBar(bar);

    QMenu* file = bar->addMenu(QString());
    fileMenu_ = file->menuAction();
    open_ = file->addAction(QString(), this, [this] { openFile(); });
    save_ = file->addAction(QString(), this, [this] { save(); });
    save_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAs_ = file->addAction(QString(), this, [this] { saveAs(); });
    file->addSeparator();
    export_ = file->addAction(QString(), this, [this] { exportForTranslators(); });
    import_ = file->addAction(QString(), this, [this] { importTranslation(); });
    file->addSeparator();
    close_ = file->addAction(QString(), this, [this] { close(); });
    QMenu* edit = bar->addMenu(QString());
    editMenu_ = edit->menuAction();
    undo_ = edit->addAction(QString(), this, [this] {
        if (const auto m = session_.document().undo()) {
            afterChange();
            // A negative result names no phrase to go to. The count is read after the undo, which
            // may have left fewer phrases: for index 5 with 5 phrases left, phrase 4 is chosen.
            if (*m >= 0)
                choose(qMin(*m, session_.document().count() - 1));
        }
    });
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = edit->addAction(QString(), this, [this] {
        if (const auto m = session_.document().redo()) {
            afterChange();
            if (*m >= 0)
                choose(*m);
        }
    });
    redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    append_ = edit->addAction(QString(), this, [this] {
        if (!session_.document().isOpen())
            return;
        // The new phrase needs its row in the list before it can be selected, hence afterChange()
        // ahead of choose(); the focus then lets the user type at once.
        const int m = session_.document().append();
        afterChange();
        choose(m);
        text_->setFocus();
    });
    append_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));

    auto* top = new QHBoxLayout;
    encodingCaption_ = new QLabel(this);
    encoding_ = new QComboBox(this);
    encoding_->setObjectName(u"phraseEncoding"_s);
    // The position of these two items matters: setCaptions() names them by index 0 and 1, and
    // refresh() selects them the same way. The encoding itself travels as the item's data.
    encoding_->addItem(QString(), QVariant::fromValue(static_cast<int>(PhraseEncoding::Russian)));
    encoding_->addItem(QString(), QVariant::fromValue(static_cast<int>(PhraseEncoding::Utf16)));
    // activated comes only from the user's choice, so the setCurrentIndex() in refresh() does not
    // set off a reading of the file.
    connect(encoding_, &QComboBox::activated, this, &PhraseEditorWindow::chooseEncoding);
    top->addWidget(encodingCaption_);
    top->addWidget(encoding_, 1);
    layout->addLayout(top);

    auto* split = new QSplitter(this);
    list_ = new QListWidget(split);
    list_->setObjectName(u"phraseList"_s);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current line; there is no phrase to show then.
        if (!syncing_ && row >= 0)
            choose(row);
    });
    text_ = new QPlainTextEdit(split);
    text_->setObjectName(u"phraseText"_s);
    // Tab moves on to the next widget instead of putting a tab character into the phrase.
    text_->setTabChangesFocus(true);
    connect(text_, &QPlainTextEdit::textChanged, this, &PhraseEditorWindow::typed);
    split->setStretchFactor(1, 2);
    layout->addWidget(split, 1);

    room_ = new QLabel(this);
    room_->setObjectName(u"phraseRoom"_s);
    refusal_ = new QLabel(this);
    refusal_->setObjectName(u"phraseRefusal"_s);
    refusal_->setWordWrap(true);
    QPalette warning = refusal_->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x00, 0x20));
    refusal_->setPalette(warning);
    layout->addWidget(room_);
    layout->addWidget(refusal_);

    resize(760, 460);
    setCaptions();
    refresh();
}

void PhraseEditorWindow::setCaptions()
{
    fileMenu_->setText(language::translate("PhraseEditor", "&Файл"));
    open_->setText(language::translate("PhraseEditor", "Открыть файл фраз..."));
    save_->setText(language::translate("PhraseEditor", "Сохранить"));
    saveAs_->setText(language::translate("PhraseEditor", "Сохранить как..."));
    export_->setText(language::translate("PhraseEditor", "Экспорт для перевода (PO, CSV, JSON)..."));
    import_->setText(language::translate("PhraseEditor", "Импорт перевода..."));
    close_->setText(language::translate("PhraseEditor", "Закрыть"));
    editMenu_->setText(language::translate("PhraseEditor", "&Правка"));
    undo_->setText(language::translate("PhraseEditor", "Отменить"));
    redo_->setText(language::translate("PhraseEditor", "Повторить"));
    append_->setText(language::translate("PhraseEditor", "Новая фраза в конце"));
    encodingCaption_->setText(language::translate("PhraseEditor", "Кодировка:"));
    encoding_->setItemText(0, language::translate("PhraseEditor", "русское издание (Windows-1251)"));
    encoding_->setItemText(1, language::translate("PhraseEditor", "другие издания (UTF-16 движка)"));
}

void PhraseEditorWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        setCaptions();
        // The window title, the room left and the list are not captions; refresh() writes them
        // again in the new language.
        refresh();
    }
}

// Brings every widget in line with the document and may be called at any time. It alters only what
// differs, so that it can run after each keystroke without disturbing the cursor or the list.
void PhraseEditorWindow::refresh()
{
    const PhraseDocument& doc = session_.document();
    syncing_ = true;
    const QSignalBlocker listBlock(list_);
    // Surplus rows go from the end, so the indexes of the others hold. takeItem() hands the item
    // over to the caller, hence the delete.
    while (list_->count() > doc.count())
        delete list_->takeItem(list_->count() - 1);
    for (int m = 0; m < doc.count(); ++m) {
        const QString line = listLine(m, doc.text(m));
        if (m < list_->count()) {
            if (list_->item(m)->text() != line)
                list_->item(m)->setText(line);
        } else {
            list_->addItem(line);
        }
    }
    // Keeps current_ within the document: with 3 phrases left, 5 becomes 2; with none left it
    // becomes -1. The next test turns -1 into 0 as soon as there is a phrase again.
    if (current_ >= doc.count())
        current_ = doc.count() - 1;
    if (current_ < 0 && doc.count() > 0)
        current_ = 0;
    list_->setCurrentRow(current_);
    {
        const QSignalBlocker textBlock(text_);
        const QString shown = current_ >= 0 ? doc.text(current_) : QString();
        // setPlainText() would put the cursor back to the start and drop the box's own undo steps.
        // While the user types, the document already has the same text, so the box is left alone.
        if (text_->toPlainText() != shown) {
            text_->setPlainText(shown);
            text_->moveCursor(QTextCursor::End); // typing goes on at the end of the phrase
        }
    }
    text_->setEnabled(current_ >= 0);
    encoding_->setCurrentIndex(doc.encoding() == PhraseEncoding::Russian ? 0 : 1);
    encoding_->setEnabled(doc.isOpen());
    save_->setEnabled(doc.isOpen());
    saveAs_->setEnabled(doc.isOpen());
    export_->setEnabled(doc.isOpen());
    import_->setEnabled(doc.isOpen());
    append_->setEnabled(doc.isOpen());
    undo_->setEnabled(doc.canUndo());
    redo_->setEnabled(doc.canRedo());
    const QString name = doc.isOpen() ? doc.fileName() : language::translate("PhraseEditor", "нет файла фраз");
    setWindowTitle(language::translate("PhraseEditor", "Фразы") + u" - "_s + name + (doc.isModified() ? u" *"_s : QString()));
    showRoom();
    // Only a failure with no document open is shown here. The label is not cleared in refresh():
    // choose() and an accepted edit do that.
    if (!doc.isOpen() && !session_.lastFailure().isEmpty())
        refusal_->setText(session_.lastFailure());
    syncing_ = false;
}

void PhraseEditorWindow::showRoom()
{
    // Measures the text in the box, not the document's copy, so the box must hold its final text
    // before this is called.
    room_->setText(current_ >= 0 ? PhraseTexts::roomLeft(session_.document().roomLeft(text_->toPlainText())) : QString());
}

void PhraseEditorWindow::showMessage(int message)
{
    // An index outside the document leaves the selection as it was; the window still comes to the
    // front.
    if (message >= 0 && message < session_.document().count())
        current_ = message;
    refresh();
    show();
    raise();
    activateWindow();
    text_->setFocus();
}

void PhraseEditorWindow::choose(int message)
{
    // Stored unchecked, as refresh() brings it into range. A refusal belongs to the phrase it was
    // given for, so it goes when another is chosen.
    current_ = message;
    refusal_->clear();
    refresh();
}

// Runs at each change of the text box. The document decides: it either takes the new text, or
// names a problem and the box is put back to the text the document holds.
void PhraseEditorWindow::typed()
{
    if (syncing_ || current_ < 0)
        return;
    PhraseDocument& doc = session_.document();
    const QString now = text_->toPlainText();
    const QString before = doc.text(current_);
    const PhraseProblem problem = doc.setText(current_, now, true);
    // The cursor stands after the inserted text, so the growth is subtracted: "abc" with X typed
    // after "a" is "aXbc", cursor 2, growth 1, which gives 1. It is computed before setPlainText()
    // moves the cursor; qBound keeps it inside the old text.
    if (problem) {
        // The text stays as it was, the cursor where the refused text began.
        const int cursorAt = text_->textCursor().position() - static_cast<int>(now.size() - before.size());
        {
            // Without the block, putting the old text back would emit textChanged and enter
            // typed() again.
            const QSignalBlocker block(text_);
            text_->setPlainText(before);
            QTextCursor cursor = text_->textCursor();
            cursor.setPosition(qBound(0, cursorAt, static_cast<int>(before.size())));
            text_->setTextCursor(cursor);
        }
        refusal_->setText(PhraseTexts::refusal(problem));
        platform_.beep();
        // This path skips refresh(), since the document did not change; only the room has to be
        // counted again for the restored text.
        showRoom();
        return;
    }
    refusal_->clear();
    afterChange();
}

void PhraseEditorWindow::afterChange()
{
    // The window is brought up to date before the callback runs, so the owner finds it in its new
    // state. The callback may be empty.
    refresh();
    if (changed_)
        changed_();
}

void PhraseEditorWindow::say(const QString& text)
{
    platform_.message(MessageIcon::Exclamation, language::translate("PhraseEditor", "Фразы"), text);
}

void PhraseEditorWindow::chooseEncoding(int index)
{
    const auto encoding = static_cast<PhraseEncoding>(encoding_->itemData(index).toInt());
    PhraseDocument& doc = session_.document();
    if (!doc.isOpen() || encoding == doc.encoding())
        return;
    // The box already shows the user's new choice; refresh() sets it back to the encoding the
    // document still has.
    if (doc.isModified()) {
        say(language::translate("PhraseEditor", "Сначала сохраните изменения: файл читается заново в другой кодировке."));
        refresh();
        return;
    }
    const PhraseRead read = session_.reopenAs(encoding);
    if (!read.ok())
        say(QDir::toNativeSeparators(doc.path()) + u":\n"_s + phraseReadFailureText(read, language::Reader::Window));
    // Runs after a failed reading too, so that the widgets and the owner show whatever state the
    // session is in now.
    afterChange();
}

void PhraseEditorWindow::openFile()
{
    // Comes before the dialog: once it returns true, the changes have been saved or dropped, and
    // the close() below loses nothing more.
    if (!settleChanges())
        return;
    const QString start = session_.document().isOpen() ? QFileInfo(session_.document().path()).path()
                                                       : QFileInfo(npcPath_ ? npcPath_() : QString()).path();
    FileDialogRequest request;
    request.title = language::translate("PhraseEditor", "Файл фраз");
    request.filter = language::translate("PhraseEditor", "Фразы|*.edt;*.EDT;*.json|Все файлы|*");
    request.folder = start;
    request.fileMustExist = true;
    const FileDialogResult chosen = platform_.openFileDialog(request);
    if (!chosen.accepted)
        return;
    const QString path = chosen.path;
    session_.document().close();
    const PhraseRead read = session_.choose(path);
    if (!read.ok())
        say(QDir::toNativeSeparators(path) + u":\n"_s + phraseReadFailureText(read, language::Reader::Window));
    // Starts at the first phrase of the new file; if no phrases were read, refresh() makes this
    // -1.
    current_ = 0;
    afterChange();
}

// Returns true only when the file was written. settleChanges() passes the result on, so a refused
// or failed save also keeps the window open and the document in place.
bool PhraseEditorWindow::save()
{
    PhraseDocument& doc = session_.document();
    PhraseDocument::Save saved = doc.save();
    // The first attempt does not overwrite a file that changed on disk; only after the user's Yes
    // is it repeated with true. The second result goes through the same check below, so its
    // failure is reported as well.
    if (saved.status == PhraseDocument::SaveStatus::ChangedOnDisk) {
        if (platform_.message(MessageIcon::Question, language::translate("PhraseEditor", "Фразы"),
                              PhraseTexts::saveFailure(saved, doc.path()), MessageButtons::YesNo)
            != MessageAnswer::Yes)
            return false;
        saved = doc.save(true);
    }
    if (saved.status != PhraseDocument::SaveStatus::Saved) {
        say(PhraseTexts::saveFailure(saved, doc.path()));
        return false;
    }
    afterChange();
    return true;
}

bool PhraseEditorWindow::saveAs()
{
    PhraseDocument& doc = session_.document();
    FileDialogRequest request;
    request.title = language::translate("PhraseEditor", "Сохранить фразы как");
    request.filter = language::translate("PhraseEditor", "Фразы|*.edt|Фразы для модов|*.edt.json");
    request.fileName = doc.path();
    request.confirmReplace = true;
    const FileDialogResult chosen = platform_.saveFileDialog(request);
    if (!chosen.accepted)
        return false;
    const QString path = chosen.path;
    const PhraseDocument::Save saved = doc.saveAs(path);
    if (saved.status != PhraseDocument::SaveStatus::Saved) {
        say(PhraseTexts::saveFailure(saved, path));
        return false;
    }
    // The document may now have another name and no unsaved changes; the title and the owner have
    // to learn of both.
    afterChange();
    return true;
}

void PhraseEditorWindow::exportForTranslators()
{
    const PhraseDocument& doc = session_.document();
    if (!doc.isOpen())
        return;
    FileDialogRequest request;
    request.title = language::translate("PhraseEditor", "Экспорт фраз");
    request.filter = language::translate("PhraseEditor", "Для переводчиков, gettext|*.po|Таблица|*.csv|Список JSON для модов|*.edt.json");
    request.fileName = QFileInfo(doc.path()).path() + u'/' + doc.fileName() + u".po"_s;
    request.confirmReplace = true;
    const FileDialogResult chosen = platform_.saveFileDialog(request);
    if (!chosen.accepted)
        return;
    const QString path = chosen.path;
    // Entries count from 1 in the order of the filter above. Entries 2 and 3 fix the format
    // whatever the name; otherwise the path's ending decides, and PO is used when it tells none.
    // With the first entry, a name ending in .csv can thus still give a table.
    const ExchangeFormat format = chosen.entry == 2   ? ExchangeFormat::Csv
                                  : chosen.entry == 3 ? ExchangeFormat::Json
                                                      : exchangeFormatOfPath(path).value_or(ExchangeFormat::Po);
    // records_ may be unset, and the export then goes without records. No afterChange() follows,
    // as exporting leaves the phrases as they are.
    const WriteResult written = doc.exportTo(path, format, records_ ? records_() : std::nullopt);
    if (!written.ok())
        say(language::translate("PhraseEditor", "Файл %1 не записан: %2").arg(QDir::toNativeSeparators(path), written.errorString));
}

void PhraseEditorWindow::importTranslation()
{
    PhraseDocument& doc = session_.document();
    if (!doc.isOpen())
        return;
    FileDialogRequest request;
    request.title = language::translate("PhraseEditor", "Импорт перевода");
    request.filter = language::translate("PhraseEditor", "Перевод|*.po;*.csv;*.json|Все файлы|*");
    request.folder = QFileInfo(doc.path()).path();
    request.fileMustExist = true;
    const FileDialogResult chosen = platform_.openFileDialog(request);
    if (!chosen.accepted)
        return;
    const QString path = chosen.path;
    const PhraseImport imported = doc.importFrom(path);
    if (!imported.ok()) {
        // At most 20 errors are listed, to keep the message box to a readable height: of 35, the
        // first 20 appear.
        say(language::translate("PhraseEditor", "Ничего не взято из %1:").arg(QDir::toNativeSeparators(path)) + u"\n"_s + imported.errors.mid(0, 20).join(u'\n'));
        return;
    }
    afterChange();
}

// True means the caller may go on: nothing was unsaved, the changes were saved, or the user gave
// them up. False means it must stop and leave the document alone.
bool PhraseEditorWindow::settleChanges()
{
    const PhraseDocument& doc = session_.document();
    if (!doc.isModified())
        return true;
    const MessageAnswer answer = platform_.message(MessageIcon::Question, language::translate("PhraseEditor", "Фразы"),
                                                   PhraseTexts::saveQuestion(doc.fileName()), MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel)
        return false;
    if (answer == MessageAnswer::Yes)
        return save();
    // Dropped: the phrases as on disk again.
    const QString path = doc.path();
    // Path and encoding are copied before close(), because doc refers to the very document being
    // closed. The encoding is passed on so that the file is read again as it was.
    const PhraseEncoding encoding = doc.encoding();
    const bool onDisk = QFileInfo::exists(path);
    session_.document().close();
    // If the file no longer exists there is nothing to read back, and the document stays closed.
    if (onDisk)
        session_.choose(path, encoding);
    afterChange();
    return true;
}

void PhraseEditorWindow::closeEvent(QCloseEvent* event)
{
    if (!settleChanges()) {
        // An ignored close event keeps the window open with its changes. The menu's close action
        // calls close() and so arrives here too.
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}
