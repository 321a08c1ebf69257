#pragma once

#include <QString>

namespace Position {

// The eight message codes of ErrorText.
enum class ErrorCode {
    BadInput = 1,     // "Недопустимый ввод данных"
    MemoryFault = 2,  // "Программа вызвала неустранимую ошибку в памяти"
    WrongSize = 3,    // "Неверный размер файла"
    NotSaved = 4,     // "FILE NOT SAVE"
    OpenFirst = 5,    // "Для определения формата файла его нужно сначала открыть!"
    ReadFailed = 6,   // "Ошибка во время чтения файла"
    CreateFailed = 7, // "Ошибка во время создания файла"
    SaveFailed = 8,   // "Ошибка во время сохранения файла"
};

// An error code "1".."8" in, its message text out; any other text is left unchanged.
void ErrorText(QString& text);

// Value-returning form: the message of a code.
QString errorText(ErrorCode code);

// A reason that the file layer gives ("permission denied", "not a regular file (a FIFO)",
// "file too large", ...) in the language of the texts; any other reason as it is.
QString reasonText(const QString& reason);

// "Ошибка во время сохранения файла", and on the next line why, when the reason is known.
QString saveFailedText(const QString& reason);

} // namespace Position
