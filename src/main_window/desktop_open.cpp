// Opening a file named by the desktop: on the command line, or dropped on the window.

#include "main_window/corvane.h"

#include <QDir>
#include <QFileInfo>

bool Corvane::openPath(const QString& path)
{
    // The panes show the full path, as after the open dialog.
    const QFileInfo info(path);
    const QString full = path.isEmpty() ? path : QDir::cleanPath(info.absoluteFilePath());
    return openChosenFile(full, info.fileName()) == OpenOutcome::Opened;
}
