// Opening a file named by the desktop: on the command line, or dropped on the window.

#include "editor/corvane.h"

#include <QDir>
#include <QFileInfo>

bool Corvane::openPath(const QString& path)
{
    // The panes show the full path, as after the open dialog.
    const QFileInfo info(path);
    const QString full = path.isEmpty() ? path : QDir::cleanPath(info.absoluteFilePath());
    return openChosenFile(full) == OpenOutcome::Opened;
}

void Corvane::dropUrls(const QList<QUrl>& urls)
{
    if (urls.size() != 1 || !urls.front().isLocalFile() || QFileInfo(urls.front().toLocalFile()).isDir()) {
        platform_.beep();
        return;
    }
    if (!saveStep(PendingAction::Open))
        return;
    openPath(urls.front().toLocalFile());
}
