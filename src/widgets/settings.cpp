#include "widgets/settings.h"

#include "document/error_text.h"
#include "document/file_access.h"
#include "language/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace Settings {

namespace {

// What the editor keeps is some hundreds of bytes; a file far larger is none of its own.
constexpr qint64 MaxFileBytes = 1024 * 1024;

#ifndef Q_OS_WIN
// Why the settings' file (or the lock file that QSettings makes beside it while it writes)
// cannot be used; empty when it can.
QString refusalOf(const QString& file)
{
    const bool link = QFileInfo(file).isSymLink();
    const PathCheck check = checkRegularFile(file);
    if (check.type == PathType::Missing) {
        if (link)
            return language::translate("Settings", "символическая ссылка, которая никуда не ведёт");
    } else if (check.type != PathType::Regular) {
        return Position::reasonText(check.errorString);
    } else if (check.size > MaxFileBytes) {
        return language::translate("Settings", "больше %1 МиБ").arg(MaxFileBytes / (1024 * 1024));
    }
    // QSettings reads a lock file that is there already, whatever it is.
    const QString lock = file + u".lock"_s;
    const QFileInfo lockInfo(lock);
    if (lockInfo.isSymLink() || (checkRegularFile(lock).type != PathType::Missing && !lockInfo.isFile()))
        return lock + u": "_s
               + Position::reasonText(lockInfo.isSymLink() ? QString::fromUtf16(u"not a regular file")
                                                           : checkRegularFile(lock).errorString);
    return {};
}

// The files already said to be unusable: each is named once a run.
QStringList toldOf;
#endif

QVariant read(const QString& key, const QVariant& fallback = {})
{
    const std::unique_ptr<QSettings> settings = store();
    return settings ? settings->value(key, fallback) : fallback;
}

void write(const QString& key, const QVariant& value)
{
    if (const std::unique_ptr<QSettings> settings = store())
        settings->setValue(key, value);
}

// The cells' fonts chosen: one "key=choice" a line.
QMap<QString, QString> cacheEntries()
{
    QMap<QString, QString> entries;
    const std::optional<QByteArray> text = readOwnFile(cellFontFile(), MaxFileBytes);
    if (!text)
        return entries;
    for (const QByteArray& line : text->split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            entries.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
    }
    return entries;
}

} // namespace

bool available()
{
    // A QSettings made without arguments finds its storage by these two names, so both must be
    // set.
    return !QCoreApplication::organizationName().isEmpty() && !QCoreApplication::applicationName().isEmpty();
}

QString settingsFile()
{
#ifdef Q_OS_WIN
    return {};
#else
    if (!available())
        return {};
    // Where QSettings keeps an application's native settings on Unix.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/'
           + QCoreApplication::organizationName() + u'/' + QCoreApplication::applicationName() + u".conf"_s;
#endif
}

std::unique_ptr<QSettings> store()
{
    if (!available())
        return nullptr;
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>();
#else
    const QString file = settingsFile();
    const QString why = refusalOf(file);
    if (!why.isEmpty()) {
        if (toldOf.contains(file))
            return nullptr;
        toldOf.append(file);
        const QString note = language::translate("Settings", "%1: %2; настройки в этот раз не читаются и не сохраняются")
                                 .arg(file, why);
        std::fputs((QCoreApplication::applicationName() + u": "_s + note + u'\n').toLocal8Bit().constData(), stderr);
        return nullptr;
    }
    // That file alone: not the organisation's nor the system's files that QSettings() would
    // read too, none of which has been looked at.
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
#endif
}

void sync()
{
    if (const std::unique_ptr<QSettings> settings = store())
        settings->sync();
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

QString cellFontFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/cell-fonts"_s;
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
    const QString file = cellFontFile();
    QDir().mkpath(QFileInfo(file).path());
    replaceOwnFile(file, text);
}

} // namespace Settings
