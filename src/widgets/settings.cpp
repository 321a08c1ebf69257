#include "widgets/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>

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

// The cells' fonts chosen: one "key=choice" a line.
QString cacheFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/cell-fonts"_s;
}

QMap<QString, QString> cacheEntries()
{
    QMap<QString, QString> entries;
    QFile in(cacheFile());
    if (!in.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : in.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            entries.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return entries;
}

} // namespace

bool available()
{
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

QString cellFont(const QString& key)
{
    if (!available())
        return {};
    return cacheEntries().value(key);
}

void setCellFont(const QString& key, const QString& choice)
{
    if (!available())
        return;
    QMap<QString, QString> entries = cacheEntries();
    entries.insert(key, choice);
    QByteArray text;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
        text += entry.key().toUtf8() + '=' + entry.value().toUtf8() + '\n';
    const QString file = cacheFile();
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(text);
}

} // namespace Settings
