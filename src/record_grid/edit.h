#pragma once

#include "document/npc_file.h"
#include "platform/platform.h"
#include "platform/window_requests.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// What the byte editor needs of the main window, and nothing more.
class EditHost : public SecondaryWindowHost {
public:
    virtual QString cellText(int cell) const = 0; // byte cell 1..32
    virtual void setCellText(int cell, const QString& text) = 0;
    virtual void showHelpOf(const QString& heading) = 0;
    // Commits the cells into the document and shows the record at the slider again.
    virtual void Read_From_File() = 0;
};

// One row of the editor's list: a word (two bytes) or a single byte of the record.
struct EditRow {
    QString text;        // "Bytes 01-02", "Byte 09", ... "Byte 32"
    int firstByte;       // 1..32
    bool word;           // two bytes, first byte low
    QString helpHeading; // the field heading whose help the row shows
};

inline constexpr int EditRowCount = 24;

// The 24 rows in list order: the word and byte fields of the record, then bytes 29..32
// one by one (they share the help of "Bytes 29-32").
const std::array<EditRow, EditRowCount>& editRows();

// The byte editor: a working copy of the shown record's 32 bytes that the user changes
// field by field, then applies to the main window's cells and document, or drops. Its
// controls are kept as plain values; EditDialog renders them and forwards events.
class Edit {
public:
    Edit(EditHost& host, Platform& platform) : host_(host), platform_(platform) {}

    // ---- controls
    QString Caption;
    QStringList List;   // the row texts
    int ListIndex = -1; // chosen row, -1 for none
    QString L_H;        // chosen field in hex
    QString L_D;        // chosen field in decimal
    QString Txt_1;      // the number to encode: digits only
    QString Txt_4;      // the encoded value: "", a byte "C8" or a word "2C 01"
    bool O_1_Value = false; // "&Byte (255)"
    bool O_2_Value = false; // "&Word (Max. 65535)"
    // The reading of the chosen field with the number being typed in place of its value (its
    // value as the working copy holds it while the box holds no number that fits the field);
    // empty while no row is chosen.
    QString Reading;
    bool Shown = false;     // between Form_Load and Form_Unload

    // ---- the record: byte b is [b - 1]
    Cells WorkBytes; // the working copy
    Cells OldBytes;  // the cells as they were at opening

    void Form_Load();
    // Closing by whatever means: the main window takes input again, its slider the focus.
    void Form_Unload();
    void Old_Data();

    void List_Click(int row);
    // The number box's text after an edit; whatever arrives, only its digits stay.
    void Txt_1_Change(const QString& text);
    void O_1_Click(); // encode as byte
    void O_2_Click(); // encode as word
    void ComApply_Click(); // "&Overwrite": the result box into the working copy
    void ComOK_Click();    // "&Apply": the working copy into the cells and the document
    void ComCl_Click();    // "Cancel": the cells as they were at opening

    // A typed character code: itself for a digit or backspace (8), else 0.
    static int Only_Num(int theParam);
    // The characters of `text` that Only_Num lets through.
    static QString digitsOnly(QStringView text);

private:
    // Reads the number box; false (after telling the user) when it holds no number.
    bool readNumber(qint64& value);
    void showRow(int row);
    void updateReading();

    EditHost& host_;
    Platform& platform_;
};
