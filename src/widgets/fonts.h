#pragma once

#include <QFont>
#include <QString>

// The fonts of the windows, in pixels (Qt scales them with the rest of the window). The
// families are Debian's DejaVu fonts, installed with the program's dependencies; where one
// is missing, fontconfig stands in a near one, and the boxes fit whatever it gives.
namespace Fonts {

// Menus, buttons, captions.
inline constexpr int UiPixels = 12;

inline QFont ofFamily(const QString& family, int pixels, QFont::StyleHint hint)
{
    QFont font(family);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    return font;
}

// The windows' own font.
inline QFont ui(int pixels = UiPixels)
{
    return ofFamily(QStringLiteral("DejaVu Sans"), pixels, QFont::SansSerif);
}

// For the boxes whose texts are long: readings, help, status panes.
inline QFont narrow(int pixels = UiPixels)
{
    return ofFamily(QStringLiteral("DejaVu Sans Condensed"), pixels, QFont::SansSerif);
}

// For hexadecimal bytes: every digit of the same width.
inline QFont fixed(int pixels = UiPixels)
{
    QFont font = ofFamily(QStringLiteral("DejaVu Sans Mono"), pixels, QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

} // namespace Fonts
