#include "document/file_info.h"

using namespace Qt::StringLiterals;

namespace {

bool recordIsEmpty(const NpcDocument& document, int record)
{
    return isAllZero(document.cellsOfRecord(record), recordByteCount(document.Kind, record));
}

} // namespace

QString kindReportName(FileKind kind)
{
    return kind == FileKind::Buka ? u"Агония Власти."_s : u"JA2-eng. & UB-any ver."_s;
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
        return u"Bad last record"_s;
    return QString();
}

QString fileInfoText(const NpcDocument& document)
{
    return u"Type: "_s + kindReportName(document.Kind) + u" Records exist: "_s
           + QString::number(recordsExist(document)) + u' ' + lastRecordNote(document);
}
