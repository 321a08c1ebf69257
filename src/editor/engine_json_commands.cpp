#include "editor/corvane.h"

#include "document/error_text.h"
#include "document/file_access.h"
#include "folder/folder_files.h"
#include "formats/engine_json.h"
#include "language/language.h"

using namespace Qt::StringLiterals;

namespace {

// The engine's JSON of a whole mod is some hundreds of kilobytes; anything much larger is not one.
constexpr qint64 MaxJsonBytes = 64 * 1024 * 1024;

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

QString listed(const QStringList& lines)
{
    QStringList shown = lines.mid(0, ListedRefusals);
    if (lines.size() > ListedRefusals)
        shown << language::translate("Corvane", "... и ещё %1").arg(lines.size() - ListedRefusals);
    return shown.join(u"\r\n"_s);
}

} // namespace

void Corvane::nImportEngine_Click()
{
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

    RegularFile file(chosen.path);
    QByteArray json;
    if (!file.isOpen() || file.size() > MaxJsonBytes || !file.readAll(json)) {
        showError(MessageIcon::Exclamation, Position::ErrorCode::ReadFailed);
        return;
    }
    const engine_json::ProfileList profiles = engine_json::profilesIn(json);
    if (!profiles.ok() || profiles.names.isEmpty()) {
        const QString text = profiles.ok() ? language::translate("Corvane", "В файле нет сценариев персонажей.")
                                           : listed(profiles.errors);
        platform_.message(MessageIcon::Exclamation, corvaneTitle(),
                          language::translate("Corvane", "Файл %1 не принят:\r\n%2").arg(chosen.fileName, text));
        return;
    }
    int choice = 0;
    if (profiles.names.size() > 1) {
        choice = platform_.chooseItem(corvaneTitle(), language::translate("Corvane", "Чей сценарий взять из файла?"),
                                      profiles.names);
        if (choice < 0 || choice >= profiles.names.size())
            return;
    }
    const engine_json::ImportResult imported =
        engine_json::importScripts(json, FileKind::Ja2Ub, {profiles.names[choice]});
    if (!imported.ok() || imported.scripts.size() != 1) {
        platform_.message(MessageIcon::Exclamation, corvaneTitle(),
                          language::translate("Corvane", "Файл %1 не принят:\r\n%2")
                              .arg(chosen.fileName, listed(imported.errors)));
        return;
    }
    Document.createWith(imported.scripts[0].bytes);
    setSlider(0);
    namePanes();
    resetViewForNewDocument();
    // The character is known: Save as proposes its file's name.
    if (const int profile = imported.scripts[0].profile; profile >= 0 && profile <= folder::LastNpc)
        suggestedName_ = folder::npcFileName(profile);
}

void Corvane::nExportEngine_Click()
{
    if (!hasDocument()) {
        platform_.beep();
        return;
    }
    const QString label = Document.fileName();
    int profile = folder::npcNumberOfFileName(label).value_or(-1);
    if (profile < 0) {
        QStringList names;
        for (int p = 0; p <= folder::LastNpc; ++p)
            names << folder::npcFileName(p).left(3) + u' ' + engine_json::profileName(p);
        profile = platform_.chooseItem(corvaneTitle(), language::translate("Corvane", "Чей это сценарий?"), names);
        if (profile < 0 || profile > folder::LastNpc)
            return;
    }
    const QList<engine_json::ExportFile> files = {{label, profile, Document.bytes()}};
    engine_json::ExportResult exported = engine_json::exportScripts(files);
    if (!exported.ok()) {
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
    if (!written.ok()) {
        showError(MessageIcon::Critical, Position::ErrorCode::SaveFailed);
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
