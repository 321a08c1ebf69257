// Writes a folder of COUNT script-like NPC files (000.npc, 001.npc, ...) into DIR for the
// flow's whole-process benchmarks (corvane-tool graph).

#include "flow_sample.h"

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
    // ok stays false unless exactly two arguments are given and the second parses as an integer.
    // The minimum is 3 because flowScript draws from count - 2 other characters, and a count of 2
    // would make that a remainder by zero.
    if (!ok || count < 3) {
        err << u"usage: make_flow_files DIR COUNT (3 or more)"_s << Qt::endl;
        return 2;
    }
    const QDir dir(args[1]);
    if (!dir.mkpath(u"."_s)) {
        err << u"make_flow_files: cannot create "_s << args[1] << Qt::endl;
        return 1;
    }
    for (int i = 0; i < count; ++i) {
        // Three digits are a minimum width: 7 gives 007.npc, 1000 gives 1000.npc.
        QFile file(dir.filePath(u"%1.npc"_s.arg(i, 3, 10, QChar(u'0'))));
        const QByteArray bytes = bench::flowScript(i, count);
        // A short write also ends the run, leaving the earlier files in DIR.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            err << u"make_flow_files: cannot write "_s << file.fileName() << Qt::endl;
            return 1;
        }
    }
    return 0;
}
