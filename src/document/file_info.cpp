#include "document/file_info.h"

using namespace Qt::StringLiterals;

namespace {

bool isAllZeroDigits(const QString& slotText)
{
    for (const QChar c : slotText)
        if (c != u'0')
            return false;
    return true;
}

bool bytesAreZero(QByteArrayView bytes)
{
    for (const char b : bytes)
        if (b != 0)
            return false;
    return true;
}

QString infoText(FileKind kind, int records, const QString& note)
{
    return u"Type: "_s + kindReportName(kind) + u" Records exist: "_s + QString::number(records) + u' ' + note;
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
        if (!isAllZeroDigits(document.slot(n)))
            ++count;
    return count;
}

QString lastRecordNote(const NpcDocument& document)
{
    if (document.Kind == FileKind::Buka && !isAllZeroDigits(document.slot(npc::RecordCount)))
        return u"Bad last record"_s;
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
        return u"Bad last record"_s;
    return QString();
}

QString fileInfoText(const NpcFileView& file)
{
    return infoText(file.kind(), recordsExist(file), lastRecordNote(file));
}
