// The English translation file itself: every entry done, in English, with the placeholders and
// the line breaks of its source, so that no text of the program falls back to Russian and no
// number or name goes missing from a sentence.

#include "support/language_scope.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Entry {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The messages of a .ts file; <byte value="xd"/> is a carriage return.
QList<Entry> entriesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QList<Entry> entries;
    QString context;
    Entry entry;
    QString* text = nullptr;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == u"name")
                context = xml.readElementText();
            else if (name == u"message")
                entry = Entry{context, {}, {}, true};
            else if (name == u"source")
                text = &entry.source;
            else if (name == u"translation") {
                text = &entry.translation;
                const auto type = xml.attributes().value(u"type"_s);
                entry.finished = type.isEmpty();
            } else if (name == u"byte" && text)
                text->append(QChar(xml.attributes().value(u"value"_s).toString().mid(1).toInt(nullptr, 16)));
        } else if (xml.isCharacters() && text) {
            text->append(xml.text());
        } else if (xml.isEndElement()) {
            const auto name = xml.name();
            if (name == u"source" || name == u"translation")
                text = nullptr;
            else if (name == u"message")
                entries.append(entry);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(u"%\\d+"_s);
    QStringList found;
    for (const QRegularExpressionMatch& m : marker.globalMatch(text))
        found.append(m.captured());
    found.sort();
    found.removeDuplicates();
    return found;
}

// The contexts of the windows' own texts (the tables and the file report have their own).
const QSet<QString> WindowContexts = {u"AboutWindow"_s,  u"Corvane"_s,       u"CorvaneWindow"_s,      u"Edit"_s,
                                      u"EditDialog"_s,   u"FolderLists"_s,   u"FolderQueries"_s,      u"FolderWindow"_s,
                                      u"FolderResultsModel"_s, u"Readings"_s, u"RecordsWindow"_s, u"ShortValues"_s};

TEST(EnglishTranslationFile, EveryEntryIsDoneEnglishAndKeepsItsPlaceholdersAndLines)
{
    const QList<Entry> entries = entriesOf(QStringLiteral(CORVANE_FIXTURES_DIR "/../../translations/corvane_en.ts"));
    ASSERT_GT(entries.size(), 1000);
    QSet<QString> contexts;
    for (const Entry& e : entries) {
        const std::string where = e.context.toStdString() + ": " + e.source.toStdString();
        contexts.insert(e.context);
        EXPECT_TRUE(e.finished) << where;
        EXPECT_FALSE(e.translation.isEmpty()) << where;
        EXPECT_FALSE(hasCyrillic(e.translation)) << where << " -> " << e.translation.toStdString();
        EXPECT_EQ(placeholders(e.translation), placeholders(e.source)) << where;
        EXPECT_EQ(e.translation.count(u"\r\n"_s), e.source.count(u"\r\n"_s)) << where;
        // Nothing of the file's own markup in a text.
        for (const QString& markup : {u"<source>"_s, u"</source>"_s, u"<translation"_s, u"</message>"_s})
            EXPECT_FALSE(e.translation.contains(markup)) << where;
        // The window's texts that are English in the sources stay as they are in English.
        if (WindowContexts.contains(e.context) && !hasCyrillic(e.source)) {
            EXPECT_EQ(e.translation.toStdString(), e.source.toStdString()) << where;
        }
    }
    // The window's, the readings' and the folder's texts are there beside the tables'.
    for (const QString& context : {u"Corvane"_s, u"CorvaneWindow"_s, u"EditDialog"_s, u"Edit"_s, u"Readings"_s,
                                   u"FolderLists"_s, u"FolderQueries"_s, u"FolderWindow"_s, u"RecordsWindow"_s,
                                   u"ShortValues"_s, u"Items"_s})
        EXPECT_TRUE(contexts.contains(context)) << context.toStdString();
}

} // namespace
