// The byte editor and the About window, opened from the main window.

#include "widgets/about_window.h"
#include "widgets/corvane_window.h"
#include "widgets/edit_dialog.h"
#include "widgets/folder_window.h"
#include "widgets/cell_label.h"
#include "widgets/fit_label.h"
#include "widgets/window_zoom.h"

#include <QApplication>
#include <QLineEdit>

CorvaneWindow::Host::Host(CorvaneWindow& window)
    : CorvaneHost(window.corvane_, window.platform_), window_(window)
{
}

void CorvaneWindow::Host::setMainWindowEnabled(bool enabled)
{
    CorvaneHost::setMainWindowEnabled(enabled);
    window_.render(); // a disabled slider cannot take the focus
}

void CorvaneWindow::Host::focusSlider()
{
    window_.activateWindow();
    CorvaneHost::focusSlider();
}

void CorvaneWindow::showSecondary(QWidget* window)
{
    // The main window stays enabled for Qt (its children would be disabled with it); the
    // modality keeps its input away while its controls show that it is disabled.
    window->setWindowModality(Qt::WindowModal);
    window->show();
    window->raise();
    window->activateWindow();
}

namespace {

// The byte editor's row for byte cell `cell`: the row of the field or byte it belongs to.
int editRowOfCell(int cell)
{
    const auto& rows = editRows();
    for (int r = 0; r < EditRowCount; ++r) {
        const EditRow& row = rows[static_cast<size_t>(r)];
        if (row.firstByte == cell || (row.word && row.firstByte + 1 == cell))
            return r;
    }
    return -1;
}

} // namespace

std::vector<QRect> CorvaneWindow::readingParts() const
{
    const auto global = [](const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    QRect row = global(cells_.front()).united(global(cells_.back()));
    row = row.united(global(infoUser_)).united(global(nByte_));
    std::vector<QRect> parts = {row, global(help_)};
    for (const FitLabel* pane : sbar_)
        parts.push_back(global(pane));
    return parts;
}

void CorvaneWindow::showByteEditor()
{
    auto* dialog = new EditDialog(host_, platform_, this);
    WindowZoom::scaleFixedLayout(*dialog, zoom_);
    // Opened on a field: the records table's cell, the byte cell double-clicked, or the
    // field marked in the main window (Tools > Edit); its row chosen, the number box ready.
    int row = corvane_.EditorStartRow;
    if (row < 0 && editedCell_ > 0)
        row = editRowOfCell(editedCell_);
    if (row < 0)
        row = corvane_.grid.markedField();
    if (row >= 0 && row < EditRowCount) {
        dialog->logic().List_Click(row);
        dialog->render();
        dialog->numberBox()->setFocus(Qt::OtherFocusReason);
        dialog->numberBox()->selectAll();
    }
    connect(dialog, &EditDialog::edited, this, [this] { render(); });
    showSecondary(dialog);
}

void CorvaneWindow::showAbout()
{
    auto* about = new AboutWindow(host_, this);
    about->applyZoom(zoom_);
    showSecondary(about);
}

void CorvaneWindow::closeMainWindow()
{
    close();
}

void CorvaneWindow::showFolderWindow()
{
    if (!folder_) {
        folder_ = new FolderWindow(corvane_, platform_, this);
        folder_->applyZoom(zoom_);
        connect(folder_, &FolderWindow::mainWindowChanged, this, [this] { render(); });
        corvane_.fileWritten.add([this](const QString& path) { folder_->fileWritten(path); });
    }
    folder_->openOnDocument();
}
