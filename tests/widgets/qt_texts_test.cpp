// Qt's own texts follow the interface language: Russian with the Russian interface, Qt's
// English with the English one, and again after every change of the language.

#include "widgets/qt_texts.h"

#include "support/language_scope.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool haveQtRussian()
{
    for (const QString& folder : qt_texts::translationFolders())
        if (QFileInfo::exists(folder + u"/qtbase_ru.qm"_s))
            return true;
    return false;
}

// What a standard Cancel button says now.
QString cancelText()
{
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(u'&');
}

class QtTexts : public testing::Test {
protected:
    void SetUp() override
    {
        if (!haveQtRussian())
            GTEST_SKIP() << "Qt's Russian translation (qtbase_ru.qm, qt6-translations-l10n) is not installed";
    }
    void TearDown() override
    {
        qt_texts::stopFollowing();
        language::useLanguage(language::SourceLanguage);
    }
};

TEST_F(QtTexts, StandardButtonsSpeakTheInterfaceLanguageAndFollowItsChanges)
{
    ASSERT_TRUE(language::useLanguage(u"ru"_s));
    ASSERT_EQ(cancelText(), u"Cancel"_s) << "Qt's texts are English before they follow the interface";
    qt_texts::followInterfaceLanguage();
    EXPECT_EQ(qt_texts::installedLanguage(), u"ru"_s);
    EXPECT_EQ(cancelText(), u"Отмена"_s);

    // A change of the language takes effect once the event loop has run.
    ASSERT_TRUE(language::useLanguage(u"en"_s));
    QApplication::processEvents();
    EXPECT_EQ(qt_texts::installedLanguage(), QString());
    EXPECT_EQ(cancelText(), u"Cancel"_s);

    ASSERT_TRUE(language::useLanguage(u"ru"_s));
    QApplication::processEvents();
    EXPECT_EQ(cancelText(), u"Отмена"_s);
    // and the program's own texts stay its own
    EXPECT_EQ(language::currentLanguage(), u"ru"_s);

    qt_texts::stopFollowing();
    EXPECT_EQ(cancelText(), u"Cancel"_s);
}

} // namespace
