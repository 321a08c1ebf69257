/*
 * Lets the user change one record field by field on a working copy. Opening takes the cells into
 * two copies, one to work on and one to go back to. A chosen row supplies the field, the typed
 * number is encoded into a result box, and Overwrite moves that result into the working copy. The
 * main window's cells are written only on Apply or Cancel, and only Apply goes on to commit them
 * to the document. Every way of closing ends in Form_Unload, which gives the main window its input
 * back.
 */
#include "record_grid/edit.h"

#include "document/decimal_number.h"
#include "document/error_text.h"
#include "document/hex.h"
#include "language/language.h"
#include "semantics/field_table.h"
#include "semantics/readings.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// ---- the rows

const std::array<EditRow, EditRowCount>& editRows()
{
    // Built once, on the first call. The field table and EditRowCount have to agree: a word or
    // byte field takes one row, a four-byte field one row for each of its bytes.
    static const std::array<EditRow, EditRowCount> rows = [] {
        std::array<EditRow, EditRowCount> r{};
        size_t i = 0;
        for (const Field& f : Fields) {
            const QString heading = f.headingText();
            switch (f.width) {
            case FieldWidth::Word: r[i++] = {heading, f.firstCell, true, heading}; break;
            case FieldWidth::Byte: r[i++] = {heading, f.firstCell, false, heading}; break;
            case FieldWidth::Bytes4:
                for (int b = f.firstCell; b <= f.lastCell(); ++b)
                    r[i++] = {u"Byte "_s + QString::number(b), b, false, heading};
                break;
            }
        }
        return r;
    }();
    return rows;
}

// ---- opening and closing

void Edit::Form_Load()
{
    Caption = language::translate("Edit", "EDIT %1").arg(host_.recordCaption());
    List.clear();
    for (const EditRow& row : editRows())
        List << row.text;
    ListIndex = -1;
    Reading.clear();
    Old_Data();
    L_H.clear();
    L_D.clear();
    Txt_1.clear();
    Txt_4.clear();
    O_1_Value = O_2_Value = false;
    Shown = true;
}

void Edit::Old_Data()
{
    for (int b = 1; b <= npc::RecordBytes; ++b)
        OldBytes[static_cast<size_t>(b - 1)] = host_.cellText(b);
    WorkBytes = OldBytes;
}

void Edit::Form_Unload()
{
    // A second call does nothing, so a close that follows Apply or Cancel does not move the focus
    // again.
    if (!Shown)
        return;
    Shown = false;
    host_.setMainWindowEnabled(true);
    host_.focusSlider();
}

// ---- the list

void Edit::showRow(int row)
{
    const EditRow& r = editRows()[static_cast<size_t>(row)];
    const QString& first = cellAt(WorkBytes, r.firstByte);
    if (r.word) {
        // The bytes are shown in record order, low byte first: "2C 01" stands beside 300, which is
        // 44 + 1 * 256.
        L_H = first + u' ' + cellAt(WorkBytes, r.firstByte + 1);
        L_D = QString::number(wordAt(WorkBytes, r.firstByte));
    } else {
        L_H = first;
        L_D = QString::number(byteAt(WorkBytes, r.firstByte));
    }
}

void Edit::updateReading()
{
    if (ListIndex < 0) {
        Reading.clear();
        return;
    }
    const EditRow& r = editRows()[static_cast<size_t>(ListIndex)];
    int field = 0;
    // Finds the last field that starts at or before the row's byte, which relies on Fields being
    // in cell order. The row of byte 31 thus ends at the field that starts at byte 29.
    while (field + 1 < FieldCount && Fields[static_cast<size_t>(field + 1)].firstCell <= r.firstByte)
        ++field;
    // The typed number goes into a copy, so a preview never changes the working bytes.
    Cells cells = WorkBytes;
    // At most six digits are a number worth looking at; a longer one fits no field.
    const int limit = r.word ? 65535 : 255;
    if (!Txt_1.isEmpty() && Txt_1.size() <= 6) {
        const int v = Txt_1.toInt();
        // A number too big for the field leaves the stored value in the reading: 300 is ignored on
        // a byte row, but on a word row it gives 2C and 01.
        if (v <= limit) {
            cellAt(cells, r.firstByte) = Position::byteHex(v % 256);
            if (r.word)
                cellAt(cells, r.firstByte + 1) = Position::byteHex(v / 256);
        }
    }
    Reading = fieldReading(field, cells);
}

void Edit::List_Click(int row)
{
    if (row < 0 || row >= EditRowCount)
        return;
    // Bytes 29-32 of the short record 50 of a Buka file are not there: nothing to change.
    if (cellAt(WorkBytes, editRows()[static_cast<size_t>(row)].firstByte).isEmpty()) {
        platform_.beep();
        return;
    }
    ListIndex = row;
    showRow(row);
    host_.showHelpOf(editRows()[static_cast<size_t>(row)].helpHeading);
    O_1_Value = O_2_Value = false;
    updateReading();
}

// ---- the number box and the encoding

int Edit::Only_Num(int theParam)
{
    return (theParam >= '0' && theParam <= '9') || theParam == 8 ? theParam : 0;
}

QString Edit::digitsOnly(QStringView text)
{
    QString digits;
    // Only_Num passes backspace as a key, but it is no character to keep in the text, so it is
    // left out here.
    for (QChar c : text)
        if (c != QChar(8) && Only_Num(c.unicode()) != 0)
            digits += c;
    return digits;
}

void Edit::Txt_1_Change(const QString& text)
{
    Txt_1 = digitsOnly(text);
    updateReading();
}

bool Edit::readNumber(qint64& value)
{
    // Any run of digits is a number, leading zeros and all (they are dropped first, so a long
    // run of them is no different); past a billion every value encodes alike (too big).
    constexpr int Saturated = 1'000'000'000;
    QStringView digits(Txt_1);
    // The last digit stays even if it is zero: "007" becomes "7" and "000" becomes "0".
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    const decimal::Reading number = decimal::read(digits, Saturated - 1);
    if (number.status == decimal::Status::NotANumber) {
        platform_.message(MessageIcon::Critical, language::translate("Corvane", "ERROR"),
                          Position::errorText(Position::ErrorCode::BadInput));
        return false;
    }
    // A number too large to read becomes a billion, which is over both the byte and the word
    // limit, so the callers need only their usual range test.
    value = number.ok() ? number.value : Saturated;
    return true;
}

void Edit::O_1_Click()
{
    qint64 v = 0;
    if (Txt_1.isEmpty()) {
        platform_.beep();
    } else if (readNumber(v)) {
        if (v <= 255) {
            Txt_4 = Position::byteHex(static_cast<int>(v));
        } else {
            platform_.beep();
            // The old result is cleared so that Overwrite cannot put in a value that does not
            // belong to the number in the box.
            Txt_4.clear();
        }
    }
    // Neither option stays chosen; a click encodes once, like a button.
    O_1_Value = O_2_Value = false;
}

void Edit::O_2_Click()
{
    qint64 v = 0;
    if (Txt_1.isEmpty()) {
        platform_.beep();
    } else if (readNumber(v)) {
        if (v <= 65535) {
            // For 300 the high byte is 1 and the low byte 300 - 256 = 44, written low first as "2C
            // 01".
            const int high = static_cast<int>(v / 256);
            const int low = static_cast<int>(v - 256 * high);
            Txt_4 = Position::byteHex(low) + u' ' + Position::byteHex(high);
        } else {
            Txt_4.clear();
        }
    }
    O_1_Value = O_2_Value = false;
}

// ---- Overwrite, Apply, Cancel

void Edit::ComApply_Click()
{
    if (Txt_4.isEmpty()) {
        platform_.beep();
        return;
    }
    if (ListIndex < 0)
        return;
    const EditRow& r = editRows()[static_cast<size_t>(ListIndex)];
    const auto at = [&](int b) -> QString& { return WorkBytes[static_cast<size_t>(b - 1)]; };
    if (r.word) {
        // The length of the result tells its kind: five characters are a word such as "2C 01", two
        // are a byte. Without this test a word result on a byte row would put five characters into
        // one cell.
        if (Txt_4.size() != 5) {
            platform_.message(MessageIcon::Exclamation, language::translate("Edit", "EDIT"),
                              language::translate("Edit", "Can`t overwrite current Word as Byte"));
            return;
        }
        at(r.firstByte) = Txt_4.left(2);
        at(r.firstByte + 1) = Txt_4.right(2);
    } else {
        if (Txt_4.size() != 2) {
            platform_.message(MessageIcon::Exclamation, language::translate("Edit", "EDIT"),
                              language::translate("Edit", "Can`t overwrite current Byte as Word"));
            return;
        }
        at(r.firstByte) = Txt_4;
    }
    showRow(ListIndex);
    updateReading();
}

void Edit::ComOK_Click()
{
    for (int b = 1; b <= npc::RecordBytes; ++b)
        host_.setCellText(b, WorkBytes[static_cast<size_t>(b - 1)]);
    host_.setMainWindowEnabled(true);
    // Has to follow the loop, since it commits whatever the cells hold at that moment.
    host_.Read_From_File();
    Form_Unload();
}

void Edit::ComCl_Click()
{
    // Puts the texts from opening back into the cells without a commit, so the document is not
    // touched.
    for (int b = 1; b <= npc::RecordBytes; ++b)
        host_.setCellText(b, OldBytes[static_cast<size_t>(b - 1)]);
    host_.setMainWindowEnabled(true);
    Form_Unload();
}
