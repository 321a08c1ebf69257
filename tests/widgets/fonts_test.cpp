// The DejaVu faces shipped beside the program are loaded only where the system lacks them.

#include "widgets/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(ShippedFonts, AFaceOfAFamilyTheSystemHasIsNotLoadedAndAFileThatIsNoFontIsPassedOver)
{
    const QStringList present = QFontDatabase::families();
    QString installed;
    for (const QString& folder : {u"/usr/share/fonts/truetype/dejavu"_s, qEnvironmentVariable("QT_QPA_FONTDIR")})
        if (!folder.isEmpty() && QFile::exists(folder + u"/DejaVuSans.ttf"_s))
            installed = folder + u"/DejaVuSans.ttf"_s;
    if (installed.isEmpty() || !present.contains(u"DejaVu Sans"_s))
        GTEST_SKIP() << "DejaVu Sans is not among the system's fonts";

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(installed, dir.filePath(u"DejaVuSans.ttf"_s)));
    QFile broken(dir.filePath(u"Broken.ttf"_s));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a font at all");
    broken.close();

    EXPECT_EQ(Fonts::loadMissingFaces(dir.path()), QStringList());
    EXPECT_EQ(QFontDatabase::families(), present);
}

// The windows' fonts are DejaVu faces, not stand-ins, once the shipped faces are loaded.
TEST(ShippedFonts, TheWindowsFontsAreDejaVuFacesAfterTheShippedOnesAreLoaded)
{
    Fonts::loadShippedFaces();
    const struct {
        QFont font;
        const char* family;
    } cases[] = {
        {Fonts::ui(), "DejaVu Sans"},
        {Fonts::narrow(), "DejaVu Sans"}, // "DejaVu Sans Condensed", or the condensed face of DejaVu Sans
        {Fonts::fixed(), "DejaVu Sans Mono"},
        {Fonts::ofFamily(u"DejaVu Serif"_s, 12, QFont::Serif), "DejaVu Serif"},
    };
    for (const auto& c : cases) {
        const QFontInfo shown(c.font);
        EXPECT_TRUE(shown.family().startsWith(QString::fromLatin1(c.family), Qt::CaseInsensitive))
            << c.font.family().toStdString() << " is shown as " << shown.family().toStdString();
    }
}

} // namespace
