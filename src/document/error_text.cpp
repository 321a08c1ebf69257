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

} // namespace

void ErrorText(QString& text)
{
    if (text.size() == 1 && text[0] >= u'1' && text[0] <= u'8')
        text = language::translate("ErrorText", Messages[text[0].unicode() - u'1']);
}

QString errorText(ErrorCode code)
{
    QString text = QString::number(static_cast<int>(code));
    ErrorText(text);
    return text;
}

} // namespace Position
