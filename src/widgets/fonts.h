#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The fonts of the windows, in pixels (Qt scales them with the rest of the window). The
// families are the DejaVu fonts: Debian's, installed with the program's dependencies, or
// those shipped beside the program (fonts/, on Windows), loaded at start where the system
// lacks them; where one is still missing, a near one stands in, and the boxes fit whatever
// it gives.
namespace Fonts {

// The families the windows are laid out for.
QStringList families();
// Loads the faces (*.ttf) in `folder` whose family the system lacks, for the program's own
// use (on Windows also for Graphviz's text measuring, through GDI); returns the families
// loaded. Run once, after the application object exists.
QStringList loadMissingFaces(const QString& folder);
// loadMissingFaces of the fonts folder beside the program.
QStringList loadShippedFaces();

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
// (Where the font database knows the condensed faces only as a width of DejaVu Sans, as Qt's
// own database does, that width of DejaVu Sans.)
QFont narrow(int pixels = UiPixels);

// For hexadecimal bytes: every digit of the same width.
inline QFont fixed(int pixels = UiPixels)
{
    QFont font = ofFamily(QStringLiteral("DejaVu Sans Mono"), pixels, QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

} // namespace Fonts
