#include "folder/folder_scan.h"

#include "folder/folder_files.h"

#include "document/file_access.h"
#include "semantics/never_fires.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>
#include <variant>

namespace folder {

namespace {

struct Item {
    QString path;   // as shown in the results
    QString folder; // where links from this file look for their targets
    QString name;   // the file's name in that folder
    bool unreadableFolder = false;
    bool leftover = false; // a temporary file left beside an NPC file: reported, never read
};

struct FileRead {
    std::optional<QByteArray> bytes; // the 1600 bytes, none when the file could not be used
    ReadFailure failure;             // when there are no bytes
};

FileRead failed(const QString& path, ReadStatus status, const QString& why)
{
    return {std::nullopt, {path, false, status, why}};
}

// Reads a file of the scan the way a named file is read (readNpcFile): what is not a regular
// file (a FIFO, a device, a folder, a link to one of them, a link loop) is refused by its type
// before anything is opened, and what is opened is opened without waiting and looked at again,
// so that nothing in a folder can make the scan wait or read without end.
FileRead readFile(const QString& path)
{
    NpcReadResult read = readNpcFile(path, ReadStamp::Skip);
    if (read.status == ReadStatus::Ok)
        return {std::move(read.bytes), {}};
    return failed(path, read.status, read.errorString);
}

// The files of one folder that links can land in, NNN.npc for n = 0..169, and what reading
// them gave.
struct Targets {
    std::array<QString, LastNpc + 1> names; // empty: the folder holds no such file
    std::array<std::optional<FileRead>, LastNpc + 1> reads;
    std::array<bool, LastNpc + 1> failureReported{};

    explicit Targets(const QStringList& fileNames)
    {
        for (const QString& name : fileNames) {
            const std::optional<int> n = npcNumberOfFileName(name);
            if (!n)
                continue;
            QString& chosen = names[static_cast<size_t>(*n)];
            // "060.npc" itself when there is one; else the first of "060.NPC", "060.Npc", ...
            if (chosen.isEmpty() || name == npcFileName(*n))
                chosen = name;
        }
    }
};

struct Check {
    CheckTexts texts;
};
struct Links {
    language::Reader reader = language::Reader::Tool;
};
using Question = std::variant<Criterion, Check, Links>;

} // namespace

struct FolderScan::State {
    Question question;
    QList<Item> items;
    qsizetype done = 0;
    QHash<QString, std::shared_ptr<Targets>> targets; // by folder, as the items name it
    TextPool readings; // check's readings, shared between its results
    QHash<QString, std::shared_ptr<reach::FolderScripts>> scripts; // check: by folder, as the items name it
    reach::Script ownScript; // check: the script of a file that its folder's scripts do not hold

    // The scripts of the folder's NNN.npc files, each read once for the whole scan (a file
    // that cannot be read is reported by its own step, not here).
    const reach::FolderScripts& scriptsOf(const QString& folder)
    {
        std::shared_ptr<reach::FolderScripts>& scripts_ = scripts[folder];
        if (!scripts_) {
            scripts_ = std::make_shared<reach::FolderScripts>();
            Targets& t = targetsOf(folder);
            for (int n = 0; n <= LastNpc; ++n) {
                const auto i = static_cast<size_t>(n);
                if (t.names[i].isEmpty())
                    continue;
                if (!t.reads[i])
                    t.reads[i] = readFile(joinedPath(folder, t.names[i]));
                if (t.reads[i]->bytes)
                    scripts_->add(*t.reads[i]->bytes, n);
            }
        }
        return *scripts_;
    }

    // Check's results for a file: the values the game cannot use, then what the records'
    // logic says of the file within its folder, a field said once.
    QList<FolderResult> checkStep(const Item& item, const QByteArray& bytes, CheckTexts texts)
    {
        QList<FolderResult> results = checkRecords(item.path, bytes, texts, &readings);
        const std::optional<int> self = npcNumberOfFileName(item.name);
        const reach::FolderScripts& folderScripts = scriptsOf(item.folder);
        // The folder's own copy when it is this very file, read for the folder.
        Targets& t = targetsOf(item.folder);
        const bool same = self && t.names[static_cast<size_t>(*self)] == item.name;
        const reach::Script* known = same ? folderScripts.script(*self) : nullptr;
        if (!known)
            reach::makeScript(ownScript, bytes, self.value_or(-1));
        const QList<reach::Finding> found = reach::scriptFindings(known ? *known : ownScript, folderScripts, engineCalls());
        if (found.isEmpty())
            return results;
        const qsizetype said = results.size();
        for (const reach::Finding& f : found) {
            const auto same = [&](const FolderResult& r) { return r.record == f.record + 1 && r.field == f.field; };
            if (std::any_of(results.cbegin(), results.cbegin() + said, same))
                continue;
            results.append({item.path, f.record + 1, f.field, f.text,
                            f.severity == reach::Severity::Error ? Severity::Error : Severity::Warning});
        }
        // In record order, then field order, a field's own results before the logic's: the two
        // runs are each in that order already (as they come), so merging them is enough.
        const auto before = [](const FolderResult& a, const FolderResult& b) {
            return a.record != b.record ? a.record < b.record : a.field < b.field;
        };
        const auto middle = results.begin() + said;
        if (std::is_sorted(results.begin(), middle, before) && std::is_sorted(middle, results.end(), before))
            std::inplace_merge(results.begin(), middle, results.end(), before);
        else
            std::stable_sort(results.begin(), results.end(), before);
        return results;
    }

    Targets& targetsOf(const QString& folder)
    {
        std::shared_ptr<Targets>& t = targets[folder];
        if (!t)
            t = std::make_shared<Targets>(npcFileNames(folder));
        return *t;
    }

    // Target n of the folder, read on first use. A failure to read it is added to `failures`
    // the first time only, so that no file is reported twice.
    const FileRead& targetRead(Targets& t, const QString& folder, int n, QList<ReadFailure>& failures)
    {
        const auto i = static_cast<size_t>(n);
        if (!t.reads[i])
            t.reads[i] = readFile(joinedPath(folder, t.names[i]));
        if (!t.reads[i]->bytes && !t.failureReported[i]) {
            t.failureReported[i] = true;
            failures.append(t.reads[i]->failure);
        }
        return *t.reads[i];
    }

    ScanStep linksStep(const Item& item, language::Reader reader)
    {
        ScanStep step{item.path, {}, {}, {}};
        Targets& t = targetsOf(item.folder);
        std::optional<FileRead> own;
        const FileRead* read = nullptr;
        const std::optional<int> self = npcNumberOfFileName(item.name);
        if (self && t.names[static_cast<size_t>(*self)] == item.name) {
            read = &targetRead(t, item.folder, *self, step.failures);
        } else {
            own = readFile(item.path);
            if (!own->bytes)
                step.failures.append(own->failure);
            read = &*own;
        }
        if (!read->bytes)
            return step;
        const TargetLookup lookup = [&](int npc) {
            LinkTarget landing;
            landing.exists = !t.names[static_cast<size_t>(npc)].isEmpty();
            if (landing.exists)
                landing.bytes = targetRead(t, item.folder, npc, step.failures).bytes;
            return landing;
        };
        step.results = linksOfRecords(item.path, *read->bytes, lookup, reader);
        return step;
    }
};

FolderScan::FolderScan(std::unique_ptr<State> state) : state_(std::move(state)) {}
FolderScan::FolderScan(FolderScan&&) noexcept = default;
FolderScan& FolderScan::operator=(FolderScan&&) noexcept = default;
FolderScan::~FolderScan() = default;

namespace {

// `leftovers`: the temporary files beside a folder's NPC files become items too, each after
// the file it was meant for.
QList<Item> itemsOf(const QStringList& paths, QHash<QString, std::shared_ptr<Targets>>* targets,
                    bool leftovers = false)
{
    QList<Item> items;
    for (const QString& path : paths) {
        if (checkRegularFile(path).type != PathType::Directory) {
            items.append({path, folderOfFile(path), QFileInfo(path).fileName()});
            continue;
        }
        const FolderListing listing = listFolder(path);
        if (!listing.listed) {
            items.append({path, path, QString(), true});
            continue;
        }
        qsizetype leftover = 0;
        for (const QString& name : listing.npcFiles) {
            items.append({joinedPath(path, name), path, name});
            for (; leftovers && leftover < listing.leftovers.size()
                   && leftoverOf(listing.leftovers[leftover]).value_or(QString()) <= name;
                 ++leftover)
                items.append({joinedPath(path, listing.leftovers[leftover]), path, listing.leftovers[leftover], false, true});
        }
        for (; leftovers && leftover < listing.leftovers.size(); ++leftover)
            items.append({joinedPath(path, listing.leftovers[leftover]), path, listing.leftovers[leftover], false, true});
        if (targets && !targets->contains(path))
            targets->insert(path, std::make_shared<Targets>(listing.npcFiles));
    }
    return items;
}

} // namespace

FolderScan FolderScan::find(const QStringList& paths, const Criterion& criterion)
{
    auto state = std::make_unique<State>();
    state->question = criterion;
    state->items = itemsOf(paths, nullptr);
    return FolderScan(std::move(state));
}

FolderScan FolderScan::check(const QStringList& paths, CheckTexts texts)
{
    auto state = std::make_unique<State>();
    state->question = Check{texts};
    state->items = itemsOf(paths, nullptr, true);
    return FolderScan(std::move(state));
}

FolderScan FolderScan::links(const QStringList& paths, language::Reader reader)
{
    auto state = std::make_unique<State>();
    state->question = Links{reader};
    state->items = itemsOf(paths, &state->targets);
    return FolderScan(std::move(state));
}

qsizetype FolderScan::stepCount() const
{
    return state_->items.size();
}

qsizetype FolderScan::stepsDone() const
{
    return state_->done;
}

ScanStep FolderScan::next()
{
    State& s = *state_;
    if (s.done == s.items.size())
        return {};
    const Item& item = s.items[s.done++];
    if (item.unreadableFolder)
        return {item.path, {}, {{item.path, true, ReadStatus::ReadError, QString()}}, {}};
    if (item.leftover) {
        const std::optional<Leftover> left = leftoverFileOf(item.name);
        const bool oldCopy = left && left->kind == LeftoverKind::OldCopy;
        return {item.path, {}, {{item.path, false, ReadStatus::ReadError, left ? left->meantFor : QString(), true, oldCopy}}, {}};
    }
    if (const Links* links = std::get_if<Links>(&s.question))
        return s.linksStep(item, links->reader);

    ScanStep step{item.path, {}, {}, {}};
    const FileRead read = readFile(item.path);
    if (!read.bytes) {
        step.failures.append(read.failure);
        return step;
    }
    if (const Criterion* criterion = std::get_if<Criterion>(&s.question))
        step.results = findInRecords(item.path, *read.bytes, *criterion);
    else
        step.results = s.checkStep(item, *read.bytes, std::get<Check>(s.question).texts);
    step.bytes = *read.bytes;
    return step;
}

ScanReport FolderScan::run(const std::function<bool(qsizetype done, qsizetype total)>& progress)
{
    ScanReport report;
    while (!atEnd()) {
        ScanStep step = next();
        report.results.append(std::move(step.results));
        report.failures.append(std::move(step.failures));
        if (progress && !progress(stepsDone(), stepCount()) && !atEnd()) {
            report.complete = false;
            break;
        }
    }
    return report;
}

} // namespace folder
