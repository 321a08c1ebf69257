#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// What the editor remembers between runs: the zoom, and the records and folder windows'
// geometry and the records table's hidden columns. Nothing is read or stored unless the
// program has named its organisation and application (the editor does so at start-up; the
// tests only where they test the remembering).
//
// On Unix the settings are the file settingsFile() names (~/.config/Corvane/Corvane.conf).
// It is looked at before anything reads it: a regular file of a sane size, or a symbolic link
// to one (kept by a dotfile manager: the link stays, and the file it leads to is replaced as
// QSettings replaces its files), or nothing yet. Anything else there (a FIFO, a device, a link
// to one, a dangling link, a folder, a file far too large) is neither read nor written: the
// program runs with the defaults for the rest of the run, and says so once on standard error.
// On Windows they are in the registry.
namespace Settings {

bool available();

// The file of the settings on Unix (empty elsewhere, and without the program's names).
QString settingsFile();

// The store to read and write them through, or none (not available, or its file is not to be
// used). QSettings writes what it was given when it is destroyed.
std::unique_ptr<QSettings> store();

// Writes out what any store of this run was given and has not written yet.
void sync();

int zoomPercent(); // 100 when nothing is remembered
void setZoomPercent(int percent);

// A window's geometry as QWidget::saveGeometry gives it; empty when nothing is remembered.
QByteArray windowGeometry(const QString& window);
void setWindowGeometry(const QString& window, const QByteArray& geometry);

// The records table: the columns the user hid (their field numbers), and whether it shows bytes.
QList<int> hiddenColumns();
void setHiddenColumns(const QList<int>& columns);
bool showBytes();
void setShowBytes(bool on);

// The byte cells' font chosen for the cells and screen that `key` stands for, as
// TextFit::rememberedCellFont describes it; empty when nothing is remembered. It is kept in a
// file of the program's own in the user's cache folder (cellFontFile()), read only when it is
// a regular file of a sane size and no link, and replaced whole, never through a link and
// never in place, without waiting for the disk: a lost or damaged entry only costs a search.
QString cellFont(const QString& key);
void setCellFont(const QString& key, const QString& choice);
QString cellFontFile();

} // namespace Settings
