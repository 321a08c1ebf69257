#include "editor/corvane.h"

using namespace Qt::StringLiterals;

void Corvane::setSlider(int position)
{
    position = std::clamp(position, 0, npc::RecordCount);
    if (position == Slider)
        return;
    Slider = position;
    Slider_Change();
}

void Corvane::Slider_Change()
{
    const int p = Slider;
    L_NLine = recordCaptionOf(p);
    if (!hasDocument())
        return;
    Read_From_File();
    Document.showRecord(p);
    const bool complete = Record_Exsist_1();

    if (p == 0) {
        grid.All_L_Color_Back();
        grid.L_All_Cls();
        nEdit_Enabled = false;
        showReading({});
        grid.L_NByte = u"Byte 0"_s;
        grid.SelectionFlag = SelectionFlag::Clear;
        return;
    }
    if (!complete) {
        nEdit_Enabled = false;
        showReading({ReadingSource::Kind::NoRecord, -1, {}});
        grid.L_NByte = u"Byte 0"_s;
        grid.SelectionFlag = SelectionFlag::Clear;
        grid.All_L_Color_Back();
        return;
    }
    // A marked field keeps its marking across the change; its reading now describes the
    // new record.
    if (const int marked = grid.markedField(); marked >= 0) {
        showFieldReading(marked);
        return;
    }
    nEdit_Enabled = true;
}

void Corvane::nNext_Click()
{
    if (Slider < npc::RecordCount)
        setSlider(Slider + 1);
    else
        platform_.beep();
}

void Corvane::nBack_Click()
{
    if (Slider > 0)
        setSlider(Slider - 1);
    else
        platform_.beep();
}

void Corvane::Form_KeyUp(int keyCode)
{
    if (keyCode == 107)
        nNext_Click();
    else if (keyCode == 109)
        nBack_Click();
}

void Corvane::Read_From_File()
{
    // Cells that changed the document make one step of its history.
    Document.commitCells(cellTexts());
    if (Slider == 0)
        return;
    grid.setTexts(Document.cellsOfRecord(Slider));
}

bool Corvane::Record_Exsist() const
{
    return isAllZero(cellTexts());
}

bool Corvane::Record_Exsist_1() const
{
    // Every byte that the record has: 32, or the 28 of the short record 50 of a Buka file,
    // whose cells 29..32 stay empty.
    const int count = Slider > 0 && hasDocument() ? recordByteCount(Document.kind(), Slider) : npc::RecordBytes;
    for (int b = 1; b <= count; ++b)
        if (grid.cell(b).text.isEmpty())
            return false;
    return true;
}

bool Corvane::Move_L() const
{
    return hasDocument() && Slider != 0 && Record_Exsist_1();
}
