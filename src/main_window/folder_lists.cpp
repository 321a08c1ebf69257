/*
 * Keeps three result lists over one folder, Find, Check and Links, and fills them in small steps
 * so that the caller is not held up by a long scan. start puts a fresh scan on the queue, scanFor
 * works from the front of the queue within a time budget, and endFront retires a finished scan and
 * adds its steps to the progress totals. A list's scan exists exactly while the list is queued,
 * which is why the queue loops dereference it without a check.
 */
#include "main_window/folder_lists.h"

#include "main_window/corvane.h"
#include "semantics/field_table.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using folder::Criterion;
using folder::CriterionKind;
using folder::CriterionNames;

constexpr qsizetype CriterionCount = std::size(CriterionNames);
// The Field criterion offers every field but bytes 29-32, which hold no number.
constexpr int SearchableFields = FieldCount - 1;

// Absolute and cleaned, so that two spellings such as "a/../b" and "b" compare equal as text in
// openOnDocument.
QString cleanFolder(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString filesText(qsizetype n)
{
    return n == 1 ? u"1 file"_s : QString::number(n) + u" files"_s;
}

} // namespace

FolderLists::FolderLists(Corvane& corvane, Platform& platform) : corvane_(corvane), platform_(platform) {}

QString FolderLists::title() const
{
    return u"Folder - "_s + QDir::toNativeSeparators(folder_);
}

QString FolderLists::documentFolder() const
{
    if (!corvane_.hasDocument())
        return {};
    const QFileInfo file(corvane_.SBar_2);
    // A new document's path names no file, so it gives no folder.
    return file.isFile() ? cleanFolder(file.absolutePath()) : QString();
}

bool FolderLists::openOnDocument()
{
    const QString ofDocument = documentFolder();
    if (!ofDocument.isEmpty()) {
        // The document's folder wins over one chosen earlier, but the same folder is not scanned
        // again.
        if (ofDocument != folder_)
            setFolder(ofDocument);
        return true;
    }
    // Without a document on disk the earlier folder stays; the dialog is only for when there is
    // neither.
    if (!folder_.isEmpty())
        return true;
    return chooseFolder();
}

bool FolderLists::chooseFolder()
{
    const QString chosen = platform_.folderDialog(u"CORVANE - FOLDER..."_s, folder_);
    if (chosen.isEmpty())
        return false;
    setFolder(chosen);
    return true;
}

void FolderLists::setFolder(const QString& path)
{
    folder_ = cleanFolder(path);
    // Marking these two as run makes rescan start them at once. Find joins in only when an earlier
    // search left its criterion.
    state(FolderList::Check).ran = true;
    state(FolderList::Links).ran = true;
    rescan();
}

QStringList FolderLists::criterionCaptions()
{
    QStringList captions;
    for (const folder::CriterionName& name : CriterionNames) {
        QString caption = QString::fromUtf16(name.option);
        caption[0] = caption[0].toUpper();
        if (name.kind != CriterionKind::Field) {
            QStringList headings;
            for (const int f : folder::criterionFields({name.kind, 0, -1}))
                headings.append(Fields[static_cast<size_t>(f)].headingText());
            caption += u": "_s + headings.join(u", "_s);
        }
        captions.append(caption);
    }
    return captions;
}

QStringList FolderLists::fieldCaptions()
{
    QStringList captions;
    for (int f = 0; f < SearchableFields; ++f)
        captions.append(Fields[static_cast<size_t>(f)].headingText());
    return captions;
}

bool FolderLists::criterionNeedsField() const
{
    return criterion >= 0 && criterion < CriterionCount
           && CriterionNames[static_cast<size_t>(criterion)].kind == CriterionKind::Field;
}

std::optional<Criterion> FolderLists::criterionOfInput(QString& why) const
{
    // A missing choice returns with why untouched, so find leaves an empty note and status can
    // fall through to its other texts.
    if (criterion < 0 || criterion >= CriterionCount)
        return std::nullopt;
    Criterion c;
    c.kind = CriterionNames[static_cast<size_t>(criterion)].kind;
    if (c.kind == CriterionKind::Field) {
        if (field < 0 || field >= SearchableFields)
            return std::nullopt;
        c.field = field;
    }
    const int limit = folder::criterionLimit(c);
    const QString text = value.trimmed();
    // At most nine digits, so the largest input, 999999999, still fits an int and toInt cannot
    // overflow.
    bool digits = !text.isEmpty() && text.size() <= 9;
    for (const QChar ch : text)
        digits = digits && ch >= u'0' && ch <= u'9';
    // With a limit of 255, "255" passes and "256" is refused.
    if (!digits || text.toInt() > limit) {
        why = u"The value is a number 0.."_s + QString::number(limit);
        return std::nullopt;
    }
    c.value = text.toInt();
    return c;
}

bool FolderLists::find()
{
    QString why;
    const std::optional<Criterion> c = criterionOfInput(why);
    ListState& s = state(FolderList::Find);
    if (!c) {
        // Refused input changes only the note: the previous criterion and its results stay.
        s.note = why;
        platform_.beep();
        return false;
    }
    // Set before start, which dereferences it to build the scan.
    findCriterion_ = c;
    s.ran = true;
    start(FolderList::Find);
    return true;
}

// Empties the list and begins its scan anew; a scan of the same list still under way is replaced
// and its results are dropped.
void FolderLists::start(FolderList list)
{
    ListState& s = state(list);
    s.note.clear();
    s.model.clear();
    s.files = 0;
    const QStringList paths{folder_};
    switch (list) {
    case FolderList::Find: s.scan.emplace(folder::FolderScan::find(paths, *findCriterion_)); break;
    case FolderList::Check: s.scan.emplace(folder::FolderScan::check(paths)); break;
    case FolderList::Links: s.scan.emplace(folder::FolderScan::links(paths)); break;
    }
    // A list that was already waiting moves to the back, so it is queued only once.
    std::erase(queue_, list);
    queue_.push_back(list);
}

void FolderLists::rescan()
{
    if (folder_.isEmpty())
        return;
    for (const FolderList list : {FolderList::Find, FolderList::Check, FolderList::Links}) {
        // start would dereference an empty criterion here.
        if (list == FolderList::Find && !findCriterion_)
            continue;
        if (state(list).ran)
            start(list);
    }
}

void FolderLists::fileWritten(const QString& path)
{
    // A file written into this folder starts every list again that has run, not just the rows of
    // that file.
    if (!folder_.isEmpty() && QFileInfo(path).absoluteDir() == QDir(folder_))
        rescan();
}

// Returns true while work is left, so the caller knows to call again.
bool FolderLists::scanFor(int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    bool first = true;
    // The first step runs whatever the budget, so even a budget of 0 gets on by one step a call.
    while (!queue_.empty() && (first || clock.elapsed() < budgetMs)) {
        ListState& s = state(queue_.front());
        // A scan with no steps left, such as that of an empty folder, is retired without using up
        // the guaranteed step.
        if (s.scan->atEnd()) {
            endFront();
            continue;
        }
        first = false;
        s.model.append(s.scan->next());
    }
    // A scan whose last step has just run ends now, not at the next call.
    while (!queue_.empty() && state(queue_.front()).scan->atEnd())
        endFront();
    // The totals are cleared only once the whole queue is done, so the progress spans all the
    // scans queued together.
    if (queue_.empty())
        endedDone_ = endedTotal_ = 0;
    return !queue_.empty();
}

void FolderLists::endFront()
{
    ListState& s = state(queue_.front());
    // Read before the reset below destroys the scan; status needs the count afterwards.
    s.files = s.scan->stepCount();
    endedDone_ += s.files;
    endedTotal_ += s.files;
    s.scan.reset();
    queue_.pop_front();
}

// With one scan of 10 steps ended, one at 3 of 10 and one of 10 waiting, this gives 13 and
// progressTotal gives 30.
qsizetype FolderLists::progressDone() const
{
    qsizetype done = endedDone_;
    for (const FolderList list : queue_)
        done += state(list).scan->stepsDone();
    return done;
}

qsizetype FolderLists::progressTotal() const
{
    qsizetype total = endedTotal_;
    for (const FolderList list : queue_)
        total += state(list).scan->stepCount();
    return total;
}

QString FolderLists::status(FolderList list) const
{
    const ListState& s = state(list);
    // The order matters: a refused input hides older results, and a running scan comes before the
    // counts, which are still incomplete.
    if (!s.note.isEmpty())
        return s.note;
    if (s.scan)
        return u"Scanning: "_s + QString::number(s.scan->stepsDone()) + u" of "_s + filesText(s.scan->stepCount());
    if (!s.ran || (list == FolderList::Find && !findCriterion_))
        return list == FolderList::Find ? u"Choose a criterion, enter a value and press Find"_s : QString();
    if (s.files == 0)
        return u"No NPC files in this folder"_s;
    const qsizetype n = s.model.resultCount();
    // Rows that are no results are files that failed: 5 rows with 3 results in 10 files read "3
    // results in 10 files, 2 could not be read".
    const qsizetype failed = s.model.rowCount() - n;
    QString text = (n == 1 ? u"1 result"_s : QString::number(n) + u" results"_s) + u" in "_s + filesText(s.files);
    if (failed > 0)
        text += u", "_s + QString::number(failed) + u" could not be read"_s;
    return text;
}

bool FolderLists::activate(FolderList list, int row)
{
    const FolderResultsModel& m = model(list);
    // The row is checked against the list as it is now, since a rescan may have emptied it.
    if (row < 0 || row >= m.rowCount() || !corvane_.Enabled || !m.row(row).isResult()) {
        platform_.beep();
        return false;
    }
    // A copy: the save step may write a file of this folder, and the lists start again.
    const FolderResultsModel::Row chosen = m.row(row);
    return corvane_.openAtField(chosen.path, chosen.record, chosen.field);
}
