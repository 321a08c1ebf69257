// Writes COUNT sample NPC files (bench_001.npc, ...) into DIR for the tool benchmark: odd
// numbers of the JA2/UB kind, even numbers of the Buka kind.

#include "sample_npc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

using namespace Qt::StringLiterals;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    bool ok = false;
    const int count = args.size() == 3 ? args[2].toInt(&ok) : 0;
    if (!ok || count < 1) {
        err << u"usage: make_npc_files DIR COUNT"_s << Qt::endl;
        return 2;
    }
    const QDir dir(args[1]);
    if (!dir.mkpath(u"."_s)) {
        err << u"make_npc_files: cannot create "_s << args[1] << Qt::endl;
        return 1;
    }
    for (int i = 1; i <= count; ++i) {
        QFile file(dir.filePath(u"bench_%1.npc"_s.arg(i, 3, 10, QChar(u'0'))));
        const QByteArray bytes = bench::sampleFile(i);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            err << u"make_npc_files: cannot write "_s << file.fileName() << Qt::endl;
            return 1;
        }
    }
    return 0;
}
