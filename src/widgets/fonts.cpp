/*
 * Gives the windows their narrow font and loads font faces the system lacks. Faces are registered
 * with Qt first, because a file's families can be read only afterwards, and a file that adds no
 * missing family is withdrawn. Load before the first call of narrow(), whose choice of family then
 * stays fixed.
 */
#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QSet>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace Fonts {

QFont narrow(int pixels)
{
    // Worked out once, at the first call; a face loaded later does not change it. With neither
    // family present it is true, and the sans-serif hint picks the substitute.
    static const bool ownFamily = [] {
        const QStringList present = QFontDatabase::families();
        return present.contains(u"DejaVu Sans Condensed"_s, Qt::CaseInsensitive)
               || !present.contains(u"DejaVu Sans"_s, Qt::CaseInsensitive);
    }();
    if (ownFamily)
        return ofFamily(u"DejaVu Sans Condensed"_s, pixels, QFont::SansSerif);
    QFont font = ofFamily(u"DejaVu Sans"_s, pixels, QFont::SansSerif);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

QStringList families()
{
    return {u"DejaVu Sans"_s, u"DejaVu Sans Condensed"_s, u"DejaVu Sans Mono"_s, u"DejaVu Serif"_s};
}

QStringList loadMissingFaces(const QString& folder)
{
    // Taken once, before anything is loaded: a regular and a bold file of one missing family are
    // then both kept, as the first does not make the family count as present.
    const QStringList present = QFontDatabase::families();
    const auto missing = [&](const QString& family) {
        return !present.contains(family, Qt::CaseInsensitive);
    };
    QStringList loaded;
    const QStringList files = QDir(folder).entryList({u"*.ttf"_s}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString path = QDir(folder).filePath(name);
        // A face is added when the system lacks its family; what a file holds is known only
        // once it has been read, and a file of a family the system has is taken back.
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            continue;
        const QStringList inFile = QFontDatabase::applicationFontFamilies(id);
        bool wanted = false;
        for (const QString& family : inFile)
            wanted = wanted || missing(family);
        if (!wanted) {
            QFontDatabase::removeApplicationFont(id);
            continue;
        }
#ifdef Q_OS_WIN
        // Qt's registration does not reach GDI, so the file is added there too; FR_PRIVATE keeps
        // it to this process.
        AddFontResourceExW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), FR_PRIVATE,
                           nullptr);
#endif
        for (const QString& family : inFile)
            if (!loaded.contains(family))
                loaded.append(family);
    }
    return loaded;
}

QStringList loadShippedFaces()
{
    const QString folder = QCoreApplication::applicationDirPath() + u"/fonts"_s;
    if (!QDir(folder).exists())
        return {};
    return loadMissingFaces(folder);
}

} // namespace Fonts
