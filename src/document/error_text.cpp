#include "document/error_text.h"

using namespace Qt::StringLiterals;

namespace Position {

void ErrorText(QString& text)
{
    const QString during = u"Ошибка во время "_s;
    const QString ofFile = u" файла"_s;
    if (text == u"1"_s)
        text = u"Недопустимый ввод данных"_s;
    else if (text == u"2"_s)
        text = u"Программа вызвала неустранимую ошибку в памяти"_s;
    else if (text == u"3"_s)
        text = u"Неверный размер"_s + ofFile;
    else if (text == u"4"_s)
        text = u"FILE NOT SAVE"_s;
    else if (text == u"5"_s)
        text = u"Для определения формата файла его нужно сначала открыть!"_s;
    else if (text == u"6"_s)
        text = during + u"чтения"_s + ofFile;
    else if (text == u"7"_s)
        text = during + u"создания"_s + ofFile;
    else if (text == u"8"_s)
        text = during + u"сохранения"_s + ofFile;
}

QString errorText(ErrorCode code)
{
    QString text = QString::number(static_cast<int>(code));
    ErrorText(text);
    return text;
}

} // namespace Position
