#include "formats/engine_json.h"

#include "document/file_access.h"
#include "formats/engine_json_record.h"
#include "tables/game_codes.h"

// The characters' internal names and the reading of a JSON file; the import and the export
// are engine_json_import.cpp and engine_json_export.cpp.

using namespace Qt::StringLiterals;

namespace engine_json {

using namespace detail;

QString profileName(int profile)
{
    const char* name = nameIn(GameCodes::profiles(), profile);
    // Empty when the number has no name, and exportScripts() refuses the file on that sign.
    return name ? QString::fromLatin1(name) : QString();
}

int profileOfName(QStringView name)
{
    return codeOfName(GameCodes::profiles(), name);
}

JsonFile readJsonFile(const QString& path)
{
    JsonFile read;
    RegularFile file(path);
    if (!file.isOpen()) {
        read.error = u"cannot read the file: "_s + file.errorString();
        return read;
    }
    if (file.size() > MaxJsonBytes) {
        read.error = u"more than %1 MiB, not the engine's scripts"_s.arg(MaxJsonBytes / (1024 * 1024));
        return read;
    }
    if (!file.readAt(0, file.size(), read.bytes))
        read.error = u"cannot read the file: "_s + file.errorString();
    return read;
}

} // namespace engine_json
