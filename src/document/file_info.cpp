/*
 * Builds the line that reports a file's kind and how many of its records hold data. Two sets of
 * overloads, for NpcDocument and NpcFileView, count the records with a byte other than zero, pick
 * the note and pass both to infoText, which words them alike. Ja2Ub counts through the last
 * record; for other kinds it is left out, and in Buka data there gives a note instead.
 */
#include "document/file_info.h"

#include "language/language.h"

using namespace Qt::StringLiterals;

namespace {

bool recordIsEmpty(const NpcDocument& document, int record)
{
    return isAllZero(document.cellsOfRecord(record), recordByteCount(document.Kind, record));
}

bool bytesAreZero(QByteArrayView bytes)
{
    for (const char b : bytes)
        if (b != 0)
            return false;
    // An empty view ends up here too and so counts as a record without data.
    return true;
}

QString infoText(FileKind kind, int records, const QString& note)
{
    //: %1 the kind's name, %2 the number of records that hold data, %3 the note on the last
    //: record (often empty, so the Russian text ends in a space then)
    return language::translate("FileInfo", "Type: %1 Records exist: %2 %3")
        .arg(kindReportName(kind), QString::number(records), note);
}

} // namespace

QString kindReportName(FileKind kind)
{
    return kind == FileKind::Buka ? language::translate("FileInfo", "Агония Власти.")
                                  : language::translate("FileInfo", "JA2-eng. & UB-any ver.");
}

int recordsExist(const NpcDocument& document)
{
    // Records are numbered from 1, so RecordCount is the number of the last one; were it 10, Ja2Ub
    // would count 1 to 10 and other kinds 1 to 9.
    const int last = document.Kind == FileKind::Ja2Ub ? npc::RecordCount : npc::RecordCount - 1;
    int count = 0;
    for (int n = 1; n <= last; ++n)
        if (!recordIsEmpty(document, n))
            ++count;
    return count;
}

QString lastRecordNote(const NpcDocument& document)
{
    if (document.Kind == FileKind::Buka && !recordIsEmpty(document, npc::RecordCount))
        return language::translate("FileInfo", "Bad last record");
    return QString();
}

QString fileInfoText(const NpcDocument& document)
{
    return infoText(document.Kind, recordsExist(document), lastRecordNote(document));
}

int recordsExist(const NpcFileView& file)
{
    const int last = file.kind() == FileKind::Ja2Ub ? npc::RecordCount : npc::RecordCount - 1;
    int count = 0;
    for (int n = 1; n <= last; ++n)
        if (!bytesAreZero(file.recordBytes(n)))
            ++count;
    return count;
}

QString lastRecordNote(const NpcFileView& file)
{
    if (file.kind() == FileKind::Buka && !bytesAreZero(file.recordBytes(npc::RecordCount)))
        return language::translate("FileInfo", "Bad last record");
    return QString();
}

QString fileInfoText(const NpcFileView& file)
{
    return infoText(file.kind(), recordsExist(file), lastRecordNote(file));
}
