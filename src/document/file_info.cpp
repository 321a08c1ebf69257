#include "document/file_info.h"

#include "language/language.h"

using namespace Qt::StringLiterals;

namespace {

bool recordIsEmpty(const NpcDocument& document, int record)
{
    return isAllZero(document.cellsOfRecord(record), recordByteCount(document.Kind, record));
}

} // namespace

QString kindReportName(FileKind kind)
{
    return kind == FileKind::Buka ? language::translate("FileInfo", "Агония Власти.")
                                  : language::translate("FileInfo", "JA2-eng. & UB-any ver.");
}

int recordsExist(const NpcDocument& document)
{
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
    //: %1 the kind's name, %2 the number of records that hold data, %3 the note on the last
    //: record (often empty, so the Russian text ends in a space then)
    return language::translate("FileInfo", "Type: %1 Records exist: %2 %3")
        .arg(kindReportName(document.Kind), QString::number(recordsExist(document)), lastRecordNote(document));
}
