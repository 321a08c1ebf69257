#include "editor/main_layout.h"

namespace {

// Left edges of the 32 byte cells, in twips.
constexpr std::array<int, 32> CellLefts = {180,  440,  720,  980,  1260, 1520, 1800, 2060, 2340, 2610, 2880,
                                           3150, 3420, 3690, 3960, 4230, 4500, 4770, 5040, 5310, 5580, 5840,
                                           6120, 6380, 6660, 6920, 7200, 7450, 7740, 8000, 8240, 8480};

int cellWidthTwips(int cell)
{
    const bool wordFirst = cell <= 8 ? cell % 2 == 1 : (cell >= 21 && cell <= 28 && cell % 2 == 1);
    return (wordFirst || (cell >= 29 && cell <= 31)) ? 260 : 200;
}

} // namespace

MainLayout MainLayout::at(const Zoom& z)
{
    MainLayout l;
    l.client = {z.px(8910), z.px(6345)};
    l.slider = z.twips(-85, 0, 9100, 430);
    l.infoLine = z.twips(100, 500, 7000, 250);
    l.nLine = z.twips(6850, 500, 2000, 250);
    l.separator = QRect(0, z.px(800) - z.scaled(1), z.px(9000), z.scaled(2));
    for (int c = 1; c <= 32; ++c)
        l.cells[static_cast<size_t>(c - 1)] = z.twips(CellLefts[static_cast<size_t>(c - 1)], 950, cellWidthTwips(c), 200);
    l.infoUser = z.twips(105, 1240, 7500, 240);
    l.nByte = z.twips(7710, 1240, 1140, 240);
    l.help = z.twips(0, 1560, 8890, 1455);
    l.list = z.twips(0, 3010, 4500, 2985);
    l.edt = z.twips(4500, 3015, 4395, 2625);
    l.check = QRect(z.px(4560), z.px(5700), z.scaled(16), z.scaled(18));
    l.com1 = z.twips(8020, 5680, 370, 300);
    l.com2 = z.twips(8480, 5680, 370, 300);
    l.comExit = z.twips(120, 5640, 195, 195);
    // The panes end at the window's bottom edge (their twips reach a third of a pixel past it).
    l.panes = {z.twips(0, 5990, 900, 360), z.twips(900, 5990, 5600, 360), z.twips(6500, 5990, 2415, 360)};
    for (QRect& pane : l.panes)
        pane = pane.intersected(QRect(QPoint(0, 0), l.client));
    l.speechLeft = z.px(4800);
    l.speechTop = z.px(5730);
    l.speechHeight = z.scaled(15);
    l.speechRight = z.px(8020) - z.scaled(2);
    l.signLeftmost = z.px(7560);
    l.switchWidth = z.scaled(180);
    l.fontPixels = z.scaled(FontPixels::Ui);
    // Rounded down: the cells' face at its own width still keeps its gap at 150 %.
    l.leastPixels = FontPixels::Least * z.percent() / 100;
    return l;
}
