#pragma once

#include "document/npc_file.h"
#include "semantics/field_table.h"

#include <QString>

#include <array>

// The record grid of the main window: the 32 byte cells, whose texts are the editing buffer
// of the shown record and whose colours mark a field, and the marked field's heading, help
// text and reading.

enum class CellColor { ColorNormal, ColorHover, ColorSelected };

struct ByteCell {
    QString text;
    CellColor color = CellColor::ColorNormal;
};

// Set while a field is click-selected.
enum class SelectionFlag { Clear, Set };

struct RecordGrid {
    std::array<ByteCell, npc::RecordBytes> cells; // L_1 .. L_32
    QString L_NByte = QStringLiteral("Byte 0");   // heading of the marked field
    QString Help;        // help text of the marked field, made from HelpHeading
    QString HelpHeading; // the heading whose help Help shows; "" for none
    QString L_Info_User;                          // reading of the marked field
    QString L_Info_User_ToolTip;
    ::SelectionFlag SelectionFlag = SelectionFlag::Clear;

    // Cell b (1..32).
    ByteCell& cell(int b) { return cells[static_cast<size_t>(b - 1)]; }
    const ByteCell& cell(int b) const { return cells[static_cast<size_t>(b - 1)]; }
    Cells texts() const;
    void setTexts(const Cells& texts);

    // Every cell plain; every cell empty.
    void All_L_Color_Back();
    void L_All_Cls();
    void colorField(const Field& field, CellColor color);
    // The field marked across a record change: its first cell highlighted or its second cell
    // (the same cell for a single byte) selected; -1 for none.
    int markedField() const;
    // Marks a field: its heading and help text shown.
    void showHeading(const Field& field);
    // Shows the help text of a heading ("" for none); makes it again in the language in use.
    void showHelpOf(const QString& heading);
    void renderHelp();
};
