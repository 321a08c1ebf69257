/*
 * Turns error codes and the file layer's English reasons into messages in the chosen language. Two
 * constant tables hold the source texts, marked for translation, and language::translate looks
 * them up at the time of the call. The value-returning errorText goes through ErrorText, and
 * saveFailedText joins a message from the first table with a reason from the second.
 */
#include "document/error_text.h"

#include "language/language.h"

using namespace Qt::StringLiterals;

namespace Position {

namespace {

// The messages of codes 1 to 8.
constexpr const char* Messages[] = {
    QT_TRANSLATE_NOOP("ErrorText", "Недопустимый ввод данных"),
    QT_TRANSLATE_NOOP("ErrorText", "Программа вызвала неустранимую ошибку в памяти"),
    QT_TRANSLATE_NOOP("ErrorText", "Неверный размер файла"),
    QT_TRANSLATE_NOOP("ErrorText", "FILE NOT SAVE"),
    QT_TRANSLATE_NOOP("ErrorText", "Для определения формата файла его нужно сначала открыть!"),
    QT_TRANSLATE_NOOP("ErrorText", "Ошибка во время чтения файла"),
    QT_TRANSLATE_NOOP("ErrorText", "Ошибка во время создания файла"),
    QT_TRANSLATE_NOOP("ErrorText", "Ошибка во время сохранения файла"),
};

// The reasons of the file layer (reasonOfError and its own), in the language of the texts.
struct Reason {
    // The lookup key. It must equal the file layer's text character for character; a wording
    // changed on one side only leaves that reason untranslated.
    const char16_t* english;
    // The source text for the translation, in the context "FileReasons" that reasonText passes.
    const char* text;
};
constexpr Reason Reasons[] = {
    {u"no such file", QT_TRANSLATE_NOOP("FileReasons", "нет такого файла")},
    {u"permission denied", QT_TRANSLATE_NOOP("FileReasons", "доступ запрещён")},
    {u"permission denied (the file is read-only)", QT_TRANSLATE_NOOP("FileReasons", "доступ запрещён (файл только для чтения)")},
    {u"not a regular file (a directory)", QT_TRANSLATE_NOOP("FileReasons", "это не файл, а папка")},
    {u"not a regular file (a FIFO)", QT_TRANSLATE_NOOP("FileReasons", "это не файл, а канал (FIFO)")},
    {u"not a regular file (a device)", QT_TRANSLATE_NOOP("FileReasons", "это не файл, а устройство")},
    {u"not a regular file (a socket)", QT_TRANSLATE_NOOP("FileReasons", "это не файл, а сокет")},
    {u"not a regular file (a symbolic link loop)", QT_TRANSLATE_NOOP("FileReasons", "это не файл, а петля символических ссылок")},
    {u"not a regular file", QT_TRANSLATE_NOOP("FileReasons", "это не обычный файл")},
    {u"file too large", QT_TRANSLATE_NOOP("FileReasons", "файл слишком большой для предела размера файлов")},
    {u"no space left on device", QT_TRANSLATE_NOOP("FileReasons", "на диске нет места")},
    {u"read-only file system", QT_TRANSLATE_NOOP("FileReasons", "файловая система только для чтения")},
    {u"the name is not valid UTF-8", QT_TRANSLATE_NOOP("FileReasons", "имя файла не в кодировке UTF-8")},
    {u"the file did not read back as written", QT_TRANSLATE_NOOP("FileReasons", "файл не прочитался так, как был записан")},
};

} // namespace

QString reasonText(const QString& reason)
{
    // Whole strings are compared, so the order of the rows does not matter. A system error text or
    // a reason with something appended finds no match and is returned unchanged.
    for (const Reason& r : Reasons)
        if (reason == QStringView(r.english))
            return language::translate("FileReasons", r.text);
    return reason;
}

QString saveFailedText(const QString& reason)
{
    const QString message = errorText(ErrorCode::SaveFailed);
    // An empty reason gives the message alone, with no trailing line break.
    return reason.isEmpty() ? message : message + u"\r\n"_s + reasonText(reason);
}

void ErrorText(QString& text)
{
    // The digit gives the index: "3" selects Messages[2]. The upper bound must follow the table's
    // size; "9", "12" and an empty text stay as they are.
    if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'8')
        text = language::translate("ErrorText", Messages[text[0].unicode() - u'1']);
}

QString errorText(ErrorCode code)
{
    // The enumerators start at 1 and have one digit, which is the form ErrorText recognises.
    QString text = QString::number(static_cast<int>(code));
    ErrorText(text);
    return text;
}

} // namespace Position
