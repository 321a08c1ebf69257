/*
 * Maps each remembered preference to its own QSettings key. The getters and setters go through
 * read and write, which both ask available() first, so callers need no check of their own: a
 * getter then gives its fallback and a setter does nothing.
 */
#include "widgets/settings.h"

#include <QCoreApplication>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace Settings {

namespace {

QVariant read(const QString& key, const QVariant& fallback = {})
{
    if (!available())
        return fallback;
    return QSettings().value(key, fallback);
}

void write(const QString& key, const QVariant& value)
{
    if (available())
        QSettings().setValue(key, value);
}

} // namespace

bool available()
{
    // A QSettings made without arguments finds its storage by these two names, so both must be
    // set.
    return !QCoreApplication::organizationName().isEmpty() && !QCoreApplication::applicationName().isEmpty();
}

int zoomPercent()
{
    return read(u"zoom"_s, 100).toInt();
}

void setZoomPercent(int percent)
{
    write(u"zoom"_s, percent);
}

QByteArray windowGeometry(const QString& window)
{
    return read(window + u"/geometry"_s).toByteArray();
}

void setWindowGeometry(const QString& window, const QByteArray& geometry)
{
    write(window + u"/geometry"_s, geometry);
}

QList<int> hiddenColumns()
{
    QList<int> columns;
    // With nothing stored, the invalid QVariant converts to an empty list, so no column counts as
    // hidden.
    for (const QVariant& v : read(u"records/hiddenColumns"_s).toList())
        columns.append(v.toInt());
    return columns;
}

void setHiddenColumns(const QList<int>& columns)
{
    QVariantList list;
    for (int c : columns)
        list.append(c);
    write(u"records/hiddenColumns"_s, list);
}

bool showBytes()
{
    return read(u"records/showBytes"_s, false).toBool();
}

void setShowBytes(bool on)
{
    write(u"records/showBytes"_s, on);
}

} // namespace Settings
