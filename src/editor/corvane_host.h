#pragma once

#include "record_grid/edit.h"

class Corvane;

// The main window's logic as the host of its secondary windows: the byte editor works on
// its cells, About only takes the window away for a while.
class CorvaneHost : public EditHost {
public:
    CorvaneHost(Corvane& corvane, Platform& platform) : corvane_(corvane), platform_(platform) {}

    QString recordCaption() const override;
    void setMainWindowEnabled(bool enabled) override;
    void focusSlider() override;

    QString cellText(int cell) const override;
    void setCellText(int cell, const QString& text) override;
    void showHelpOf(const QString& heading) override;
    void Read_From_File() override;

private:
    Corvane& corvane_;
    Platform& platform_;
};
