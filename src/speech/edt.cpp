#include "speech/edt.h"

#include <QByteArray>

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr int CommentsKind = 4;

// The characters of the Windows-1251 codes 0x80..0xFF (the codes below are ASCII). The table
// is our own, so the text is the same on every system, with or without a converter for the
// code page (0x98 has no character in the code page and stands for U+0098, as converters give it).
constexpr std::array<char16_t, 128> UpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, // C0: А..Я
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, // E0: а..я
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

} // namespace

char16_t windows1251Character(unsigned char code)
{
    return code < 0x80 ? char16_t(code) : UpperHalf[code - 0x80u];
}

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

    QString text;
    for (qint64 p = start; p <= end; ++p) {
        const int b = byteAt(p);
        if (b == 0x20) {
            text += u' ';
        } else if (b != 0) {
            // A unit holds the character's code plus 1; code 0 is never added.
            if (b != 1)
                text += QChar(windows1251Character(static_cast<unsigned char>(b - 1)));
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
