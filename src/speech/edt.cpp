#include "speech/edt.h"

#include <QByteArray>
#include <QStringDecoder>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int CommentsKind = 4;

// The character of each single-byte code in Windows-1251; code 0 has none.
const std::array<QString, 256>& codePage()
{
    static const std::array<QString, 256> table = [] {
        std::array<QString, 256> chars;
        QStringDecoder decoder("windows-1251");
        for (int code = 1; code < 256; ++code) {
            const char byte = static_cast<char>(code);
            chars[static_cast<size_t>(code)] = decoder.decode(QByteArrayView(&byte, 1));
        }
        return chars;
    }();
    return table;
}

} // namespace

int speechMessageSize(int speechKind)
{
    return speechKind == 2 || speechKind == 3 ? 320 : 480;
}

EdtMessage readEdtMessage(const QString& path, int message, int speechKind)
{
    EdtMessage result;
    if (message < 0) {
        result.status = EdtStatus::NotInFile;
        return result;
    }

    // A file that is not there holds no message; it is not created.
    RegularFile file(path);
    if (!file.isOpen()) {
        result.fault = file.fault();
        result.errorString = file.errorString();
        result.status = file.fault() == FileFault::NoSuchFile ? EdtStatus::NotInFile : EdtStatus::ReadError;
        return result;
    }

    // Positions count from 1. Message n ends at n*S + S; message 0 is read from position 1,
    // every later one from n*S, the last byte of the message before it.
    const qint64 size = speechMessageSize(speechKind);
    const qint64 fileLength = file.size();
    result.fileSize = fileLength;
    const qint64 end = qint64(message) * size + size;
    const qint64 start = message == 0 ? 1 : end - size;
    if (fileLength < end) {
        result.status = EdtStatus::NotInFile;
        return result;
    }

    // A zero byte looks two bytes ahead, which may reach past the message's end.
    const qint64 readEnd = qMin(end + 2, fileLength);
    QByteArray bytes;
    if (!file.readAt(start - 1, readEnd - start + 1, bytes)) {
        result.fault = file.fault();
        result.errorString = file.errorString();
        result.status = EdtStatus::ReadError;
        return result;
    }
    const char* data = bytes.constData();
    const auto byteAt = [&](qint64 p) { return static_cast<unsigned char>(data[p - start]); };

    const auto& chars = codePage();
    QString text;
    for (qint64 p = start; p <= end; ++p) {
        const int b = byteAt(p);
        if (b == 0x20) {
            text += u' ';
        } else if (b != 0) {
            // A unit holds the character's code plus 1; code 0 is never added.
            text += chars[static_cast<size_t>(b - 1)];
        } else {
            if (p + 2 > fileLength)
                break;
            const int b1 = byteAt(p + 1);
            const int b2 = byteAt(p + 2);
            if (speechKind == CommentsKind && b1 == 0 && b2 != 1)
                break;
            if (b1 == 0 && b2 == 0)
                break;
            if (b1 == 0 && b2 == 1)
                text += u'я';
        }
    }

    result.status = EdtStatus::Ok;
    result.text = text;
    return result;
}
