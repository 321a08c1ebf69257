#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the editor remembers between runs: the zoom, and the records and folder windows'
// geometry and the records table's hidden columns. Nothing is read or stored unless the
// program has named its organisation and application (the editor does so at start-up; the
// tests only where they test the remembering).
namespace Settings {

bool available();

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
// file of its own in the user's cache folder, written in place: the settings' safe
// replacement waits for the disk, and a lost or damaged entry only costs a search.
QString cellFont(const QString& key);
void setCellFont(const QString& key, const QString& choice);

} // namespace Settings
