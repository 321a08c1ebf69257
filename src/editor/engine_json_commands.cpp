/*
 * Moves one character's script between the open document and the engine's JSON file, in both
 * directions. Import reads the chosen file into memory, lists the profiles in it, then converts
 * the one picked and makes it a new document. Export converts the document's bytes first and asks
 * for a file name only when there is JSON to write. Both stop at the first failed or cancelled
 * step, and import replaces the document only after its last check has passed.
 */
#include "editor/corvane.h"

#include "document/error_text.h"
#include "document/file_access.h"
#include "folder/folder_files.h"
#include "formats/engine_json.h"
#include "language/language.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// At most this many refusals are listed in a message; the rest are counted.
constexpr qsizetype ListedRefusals = 12;

QString jsonFilter()
{
    return u"*.json|*.json|"_s + language::translate("Corvane", "все файлы (*.*)") + u"|*.*"_s;
}

QString corvaneTitle()
{
    return language::translate("Corvane", "CORVANE");
}

// `more`: the lines beyond those given, counted by whoever made them.
QString listed(const QStringList& lines, qsizetype more = 0)
{
    // With 20 lines and `more` at 5, the first 12 are shown and the closing line counts 25 - 12 =
    // 13.
    QStringList shown = lines.mid(0, ListedRefusals);
    if (lines.size() + more > ListedRefusals)
        shown << language::translate("Corvane", "... и ещё %1").arg(lines.size() + more - ListedRefusals);
    return shown.join(u"\r\n"_s);
}

// The reading's progress in percent, for the progress box.
std::function<bool(qsizetype, qsizetype)> percentOf(const std::function<bool(int)>& report)
{
    // `report` is captured by value, so the returned function stays usable after percentOf has
    // ended. Its answer is handed back unchanged to the reader that calls it.
    return [report](qsizetype done, qsizetype total) {
        // 50 of 200 gives 25. A total of zero reports 0 instead of dividing by it, and a count
        // past the total stays at 100.
        return report(total > 0 ? int(std::min<qsizetype>(100, 100 * done / total)) : 0);
    };
}

} // namespace

void Corvane::nImportEngine_Click()
{
    // With New, the save step asks only when there are unsaved changes. ImportEngine does not run
    // if the user cancels or the save fails.
    saveStepThen(PendingAction::New, &Corvane::ImportEngine);
}

void Corvane::ImportEngine()
{
    FileDialogRequest request;
    request.title = language::translate("Corvane", "CORVANE - ИМПОРТ JSON ДВИЖКА...");
    request.filter = jsonFilter();
    request.selectedEntry = 1;
    request.fileMustExist = true;
    const FileDialogResult chosen = platform_.openFileDialog(request);
    if (!chosen.accepted)
        return;

    // Read away from the window's thread, with a progress box and Cancel: a large file takes
    // a while, and one that is no script may take as long before it is refused.
    const QString title = corvaneTitle();
    const QString label = language::translate("Corvane", "Чтение %1...").arg(chosen.fileName);
    engine_json::JsonFile file;
    engine_json::ProfileList profiles;
    // The name differs from listed() on purpose of scope: a local called `listed` would hide that
    // function, which is called further down.
    const bool listed1 = platform_.runWithProgress(title, label, [&](const std::function<bool(int)>& report) {
        file = engine_json::readJsonFile(chosen.path);
        if (file.ok())
            profiles = engine_json::profilesIn(file.bytes, percentOf(report));
    });
    // Cancelling is tested before the results, because a reading broken off may hold no names and
    // would otherwise be reported as a refused file.
    if (!listed1 || profiles.cancelled)
        return;
    // This goes before the look at `profiles`, which is not filled when the file could not be
    // read.
    if (!file.ok()) {
        showError(MessageIcon::Exclamation, Position::ErrorCode::ReadFailed);
        return;
    }
    if (!profiles.ok() || profiles.names.isEmpty()) {
        const QString text = profiles.ok() ? language::translate("Corvane", "В файле нет сценариев персонажей.")
                                           : listed(profiles.errors, profiles.moreErrors);
        platform_.message(MessageIcon::Exclamation, corvaneTitle(),
                          language::translate("Corvane", "Файл %1 не принят:\r\n%2").arg(chosen.fileName, text));
        return;
    }
    // A single profile is taken without a question, as index 0.
    int choice = 0;
    if (profiles.names.size() > 1) {
        choice = platform_.chooseItem(corvaneTitle(), language::translate("Corvane", "Чей сценарий взять из файла?"),
                                      profiles.names);
        if (choice < 0 || choice >= profiles.names.size())
            return;
    }
    engine_json::ImportResult imported;
    const bool read = platform_.runWithProgress(title, label, [&](const std::function<bool(int)>& report) {
        // The second pass works on the bytes already in memory, so the index picked still fits
        // even if the file on disk has changed meanwhile.
        imported = engine_json::importScripts(file.bytes, FileKind::Ja2Ub, {profiles.names[choice]}, percentOf(report));
    });
    if (!read || imported.cancelled)
        return;
    // One name was asked for, so exactly one script must come back; the code below relies on
    // scripts[0].
    if (!imported.ok() || imported.scripts.size() != 1) {
        platform_.message(MessageIcon::Exclamation, corvaneTitle(),
                          language::translate("Corvane", "Файл %1 не принят:\r\n%2")
                              .arg(chosen.fileName, listed(imported.errors, imported.moreErrors)));
        return;
    }
    Document.createWith(imported.scripts[0].bytes);
    setSlider(0);
    namePanes();
    // This clears suggestedName_, so the proposed name has to be set after it or it would be lost.
    resetViewForNewDocument();
    // The character is known: Save as proposes its file's name.
    if (const int profile = imported.scripts[0].profile; profile >= 0 && profile <= folder::LastNpc)
        suggestedName_ = folder::npcFileName(profile);
}

// The bytes are taken from the document in memory, so unsaved edits are exported too and no save
// step is needed.
void Corvane::nExportEngine_Click()
{
    if (!hasDocument()) {
        platform_.beep();
        return;
    }
    const QString label = Document.fileName();
    // -1 stands for a file name that gives no character number; the user is then asked.
    int profile = folder::npcNumberOfFileName(label).value_or(-1);
    if (profile < 0) {
        QStringList names;
        // The list starts at profile 0 and skips none, so the index chosen is itself the profile
        // number.
        for (int p = 0; p <= folder::LastNpc; ++p)
            names << folder::npcFileName(p).left(3) + u' ' + engine_json::profileName(p);
        profile = platform_.chooseItem(corvaneTitle(), language::translate("Corvane", "Чей это сценарий?"), names);
        if (profile < 0 || profile > folder::LastNpc)
            return;
    }
    const QList<engine_json::ExportFile> files = {{label, profile, Document.bytes()}};
    engine_json::ExportResult exported = engine_json::exportScripts(files);
    if (!exported.ok()) {
        // The second try shows whether unused bytes are the only obstacle. If it fails as well,
        // its own errors are shown, since those remain even without such bytes.
        const engine_json::ExportResult dropped = engine_json::exportScripts(files, engine_json::UnusedBytes::Drop);
        if (!dropped.ok()) {
            platform_.message(MessageIcon::Exclamation, corvaneTitle(),
                              language::translate("Corvane", "Документ не записать в JSON движка:\r\n%1")
                                  .arg(listed(dropped.errors)));
            return;
        }
        // Only bytes that the game does not read stand in the way.
        const MessageAnswer answer = platform_.message(
            MessageIcon::Question, corvaneTitle(),
            language::translate("Corvane", "%1\r\n\r\nЗаписать сценарий без этих байтов?").arg(listed(exported.errors)),
            MessageButtons::YesNo);
        if (answer != MessageAnswer::Yes)
            return;
        // The whole result is replaced, so the warnings shown at the end belong to the JSON that
        // is written.
        exported = dropped;
    }

    FileDialogRequest request;
    request.title = language::translate("Corvane", "CORVANE - ЭКСПОРТ JSON ДВИЖКА...");
    request.filter = jsonFilter();
    request.selectedEntry = 1;
    request.fileName = u"script-records-NPCs.json"_s;
    request.folder = Document.folder();
    request.confirmReplace = true;
    const FileDialogResult chosen = platform_.saveFileDialog(request);
    if (!chosen.accepted)
        return;
    const WriteResult written = writeFileSafely(chosen.path, exported.json);
    // A failed write ends here, before the warnings, whose text says that the file was written.
    if (!written.ok()) {
        platform_.message(MessageIcon::Critical, ErrorTitle(), Position::saveFailedText(written.errorString));
        return;
    }
    // Written; what the game will run otherwise from the JSON than from the NPC file, record
    // by record.
    if (!exported.warnings.isEmpty())
        platform_.message(MessageIcon::Exclamation, corvaneTitle(),
                          language::translate("Corvane", "Записано в %1, но из этого JSON игра выполнит записи не так, "
                                                         "как из файла NPC:\r\n%2")
                              .arg(chosen.fileName, listed(exported.warnings)));
}
