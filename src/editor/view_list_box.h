#pragma once

#include <QString>
#include <QStringList>

// The list box that the View menu fills.
struct ViewListBox {
    QStringList List;
    int ListIndex = -1; // selected line, -1 for none
    QString List_ToolTip;
    int Fills = 0; // View commands so far: each fills the list afresh, scrolled to its top
};
