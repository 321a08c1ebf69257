// The DejaVu faces shipped beside the program are loaded only where the system lacks them.

#include "widgets/fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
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

TEST(ShippedFonts, EveryFamilyTheWindowsUseIsThereAfterTheShippedFacesAreLoaded)
{
    Fonts::loadShippedFaces();
    const QStringList present = QFontDatabase::families();
    for (const QString& family : Fonts::families())
        EXPECT_TRUE(present.contains(family, Qt::CaseInsensitive)) << family.toStdString();
}

} // namespace
