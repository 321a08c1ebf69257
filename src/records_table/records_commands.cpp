/*
 * Gives the records window its title and writes the open document's records to a CSV file. The
 * export takes the document's current content, not its file, so unsaved changes are in it. The
 * lines come from recordsCsvLines, the source the row copying uses too.
 */
#include "records_table/records_commands.h"

#include "document/error_text.h"
#include "document/file_access.h"
#include "language/language.h"
#include "editor/corvane.h"
#include "formats/script_text.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

QString documentFileName(const Corvane& corvane)
{
    return corvane.Document.fileName();
}

QString recordsWindowTitle(const Corvane& corvane)
{
    const QString name = documentFileName(corvane);
    return name.isEmpty() ? language::translate("RecordsWindow", "Записи")
                          : language::translate("RecordsWindow", "Записи - %1").arg(name);
}

QByteArray recordsCsv(const NpcDocument& document)
{
    QByteArray csv;
    for (const QString& line : recordsCsvLines(document)) {
        csv += line.toUtf8();
        csv += '\n';
    }
    return csv;
}

bool exportRecordsCsv(const Corvane& corvane, Platform& platform)
{
    if (!corvane.hasDocument())
        return false;
    const QString name = documentFileName(corvane);
    // 075.npc proposes 075.csv. A document that has a path gets the proposal beside its own file;
    // one without a path gets the bare name.
    QString proposed = QFileInfo(name).completeBaseName() + u".csv"_s;
    if (const QString& path = corvane.Document.path(); !path.isEmpty())
        proposed = QFileInfo(path).absoluteDir().filePath(proposed);

    FileDialogRequest request;
    request.title = language::translate("RecordsWindow", "CORVANE - ЭКСПОРТ CSV");
    request.filter = u"*.csv|*.csv|"_s + language::translate("Corvane", "все файлы (*.*)") + u"|*.*"_s;
    request.fileName = proposed;
    request.confirmReplace = true;
    const FileDialogResult chosen = platform.saveFileDialog(request);
    // A cancelled dialog returns false without a message, unlike a failed write, so the caller
    // cannot tell the two apart by the result.
    if (!chosen.accepted || chosen.path.isEmpty())
        return false;
    // Written as the documents are: a folder, a FIFO or a device is refused, a failed write
    // leaves the old file whole, and the message says why on its second line.
    const WriteResult written = writeFileSafely(chosen.path, recordsCsv(corvane.Document.content()));
    // The user has already been told of the failure when false comes back.
    if (!written.ok()) {
        platform.message(MessageIcon::Critical, Corvane::ErrorTitle(), Position::saveFailedText(written.errorString));
        return false;
    }
    return true;
}
