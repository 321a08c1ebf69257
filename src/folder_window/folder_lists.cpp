/*
 * Drives three result lists over one folder: it turns user input into a search criterion, starts
 * the scans, advances them in small slices and words their status. Setting a folder, rescanning or
 * an accepted search all lead to start(), which places a scan in the list's state and the list in
 * queue_. Repeated scanFor() calls then take steps from the front scan and append them to that
 * list's model until endFront() retires it. A list stands in queue_ exactly while its scan is set,
 * and the progress sums rely on this.
 */
#include "folder_window/folder_lists.h"

#include "document/decimal_number.h"
#include "language/language.h"
#include "editor/corvane.h"
#include "records_table/record_edits.h"
#include "semantics/field_table.h"

#include <QDir>

#include <algorithm>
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

// Made absolute before cleaning, so that different spellings such as "/a/b/" and "/a/x/../b"
// become one string. openOnDocument() compares folders as plain strings and needs this.
QString cleanFolder(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Callers wrap the source in QT_TRANSLATE_NOOP with this same context, which lets the translation
// tools collect it; a different context there would leave the text untranslated.
QString folderText(const char* source)
{
    return language::translate("FolderLists", source);
}

QString countText(const char* source, qsizetype n)
{
    return language::translateCount("FolderLists", source, n);
}

// The criterion's name as its caption begins.
QString criterionName(CriterionKind kind)
{
    switch (kind) {
    case CriterionKind::Item: return folderText(QT_TRANSLATE_NOOP("FolderLists", "Предмет"));
    case CriterionKind::Fact: return folderText(QT_TRANSLATE_NOOP("FolderLists", "Факт"));
    case CriterionKind::Quest: return folderText(QT_TRANSLATE_NOOP("FolderLists", "Квест"));
    case CriterionKind::Npc: return folderText(QT_TRANSLATE_NOOP("FolderLists", "НПЦ"));
    case CriterionKind::Message: return folderText(QT_TRANSLATE_NOOP("FolderLists", "Фраза"));
    case CriterionKind::Approach: return folderText(QT_TRANSLATE_NOOP("FolderLists", "Воздействие"));
    case CriterionKind::Action: return folderText(QT_TRANSLATE_NOOP("FolderLists", "Действие"));
    case CriterionKind::Field: break;
    }
    return folderText(QT_TRANSLATE_NOOP("FolderLists", "Поле"));
}

} // namespace

// Both objects are held by reference and must outlive the lists.
FolderLists::FolderLists(Corvane& corvane, Platform& platform) : corvane_(corvane), platform_(platform) {}

QString FolderLists::title() const
{
    return folderText(QT_TRANSLATE_NOOP("FolderLists", "Папка - %1")).arg(QDir::toNativeSeparators(folder_));
}

QString FolderLists::documentFolder() const
{
    if (corvane_.Document.fileState() != OpenDocument::FileState::Exists)
        return {};
    return cleanFolder(QFileInfo(corvane_.Document.path()).absolutePath());
}

bool FolderLists::openOnDocument()
{
    const QString ofDocument = documentFolder();
    if (!ofDocument.isEmpty()) {
        // An unchanged folder keeps its rows and running scans; setFolder() would start them over.
        if (ofDocument != folder_)
            setFolder(ofDocument);
        return true;
    }
    if (!folder_.isEmpty())
        return true;
    return chooseFolder();
}

bool FolderLists::chooseFolder()
{
    const QString chosen =
        platform_.folderDialog(folderText(QT_TRANSLATE_NOOP("FolderLists", "CORVANE - ПАПКА...")), folder_);
    if (chosen.isEmpty())
        return false;
    setFolder(chosen);
    return true;
}

// Check and Links are marked as run first because rescan() starts only marked lists. Find is not
// marked here: if it ran before, it restarts in the new folder with its last accepted criterion.
void FolderLists::setFolder(const QString& path)
{
    folder_ = cleanFolder(path);
    state(FolderList::Check).ran = true;
    state(FolderList::Links).ran = true;
    rescan();
}

QStringList FolderLists::criterionCaptions()
{
    // One caption per CriterionNames entry in the same order, so a caption's position serves as
    // the index `criterion`.
    QStringList captions;
    for (const folder::CriterionName& name : CriterionNames) {
        QString caption = criterionName(name.kind);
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

// Gives no criterion when the input is refused. `why` is filled only for a bad value; an index out
// of range leaves it untouched.
std::optional<Criterion> FolderLists::criterionOfInput(QString& why) const
{
    if (criterion < 0 || criterion >= CriterionCount)
        return std::nullopt;
    Criterion c;
    c.kind = CriterionNames[static_cast<size_t>(criterion)].kind;
    if (c.kind == CriterionKind::Field) {
        if (field < 0 || field >= SearchableFields)
            return std::nullopt;
        c.field = field;
    }
    // The limit is asked for only now because the criterion passed in must already carry its kind
    // and, for Field, its field.
    const int limit = folder::criterionLimit(c);
    const QString typed = value.trimmed();
    if (const std::optional<int> number = decimal::number(typed, limit)) {
        c.value = *number;
        return c;
    }
    // A name, or a line of a choice list, as the records table's editors take them: the
    // criterion's fields whose codes have names are asked in turn, the first that knows it wins.
    const bool aName = std::any_of(typed.begin(), typed.end(), [](QChar ch) { return !ch.isDigit(); });
    QString refusal;
    // Digits alone never reach the name lookup, nor does an empty value; if refused as numbers,
    // they get the range message below.
    if (aName)
        for (const int f : folder::criterionFields(c)) {
            if (cellEditorKind(f) != CellEditorKind::Choice)
                continue;
            const CellEditValue read = readCellEdit(f, typed);
            if (read.ok()) {
                bool ok = false;
                int code = 0;
                // The bytes are hexadecimal text, lowest first, so they are joined from the last
                // to the first: "2D", "01" gives 1, then 1 * 256 + 45 = 301. With no bytes, `ok`
                // stays false and no code is taken.
                for (qsizetype i = read.bytes.size(); i-- > 0;)
                    code = code * 256 + read.bytes[i].toInt(&ok, 16);
                if (ok && code <= limit) {
                    c.value = code;
                    return c;
                }
            } else if (refusal.isEmpty()) {
                // The first refusal is kept, but a later field that knows the name still wins.
                refusal = read.refusal;
            }
        }
    why = !refusal.isEmpty() ? refusal : folderText(QT_TRANSLATE_NOOP("FolderLists", "Значение - число от 0 до %1")).arg(limit);
    return std::nullopt;
}

QStringList FolderLists::valueChoices() const
{
    if (criterion < 0 || criterion >= CriterionCount)
        return {};
    Criterion c;
    c.kind = CriterionNames[static_cast<size_t>(criterion)].kind;
    c.field = field;
    QStringList lines;
    // Only the first field with a choice list supplies lines, whereas criterionOfInput() asks the
    // later ones too.
    for (const int f : folder::criterionFields(c))
        if (cellEditorKind(f) == CellEditorKind::Choice) {
            for (const CodeChoice& choice : codeChoices(f))
                lines.append(choice.line);
            break;
        }
    return lines;
}

bool FolderLists::find()
{
    QString why;
    const std::optional<Criterion> c = criterionOfInput(why);
    ListState& s = state(FolderList::Find);
    if (!c) {
        // A refused value changes only the note: the previous criterion, rows and any running scan
        // stay. status() shows the note ahead of everything else until start() clears it.
        s.note = why;
        platform_.beep();
        return false;
    }
    // Stored before start(), which dereferences it for Find.
    findCriterion_ = c;
    s.ran = true;
    start(FolderList::Find);
    return true;
}

// Starting again replaces a scan still under way and drops its rows. For Find, findCriterion_ must
// be set.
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
    case FolderList::Links: s.scan.emplace(folder::FolderScan::links(paths, language::Reader::Window)); break;
    }
    // A restarted list moves to the back and is never queued twice. With a second entry,
    // endFront() would reset the scan at the first one and scanFor() would then use an empty
    // optional at the other.
    std::erase(queue_, list);
    queue_.push_back(list);
}

void FolderLists::rescan()
{
    if (folder_.isEmpty())
        return;
    for (const FolderList list : {FolderList::Find, FolderList::Check, FolderList::Links}) {
        if (list == FolderList::Find && !findCriterion_)
            continue;
        if (state(list).ran)
            start(list);
    }
}

void FolderLists::fileWritten(const QString& path)
{
    // Only files directly in the folder count, not those in subfolders. The lists restart whole,
    // since one written file can change the link results of others.
    if (!folder_.isEmpty() && QFileInfo(path).absoluteDir() == QDir(folder_))
        rescan();
}

bool FolderLists::scanFor(int budgetMs)
{
    QElapsedTimer clock;
    clock.start();
    bool first = true;
    // `first` guarantees one step even with a budget of 0. The clock is checked between steps
    // only, so a slow file can overrun the budget.
    while (!queue_.empty() && (first || clock.elapsed() < budgetMs)) {
        ListState& s = state(queue_.front());
        // A scan with no steps, as for a folder without NPC files, ends here without using up the
        // guaranteed step.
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
    // Reset only once the queue is empty, so the next run's progress starts from zero.
    if (queue_.empty())
        endedDone_ = endedTotal_ = 0;
    return !queue_.empty();
}

void FolderLists::endFront()
{
    ListState& s = state(queue_.front());
    // Taken before the scan is destroyed. An ended scan has done all its steps, so both sums grow
    // by the same number.
    s.files = s.scan->stepCount();
    endedDone_ += s.files;
    endedTotal_ += s.files;
    s.scan.reset();
    queue_.pop_front();
}

// Ended scans still count, so progress does not jump back between lists: with Check ended after
// 170 steps and Links at 57 of 170, this gives 227 and progressTotal() 340.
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

// The tests go by precedence: a refusal note, a running scan, a list not yet run, an empty folder,
// then the finished counts.
QString FolderLists::status(FolderList list) const
{
    const ListState& s = state(list);
    if (!s.note.isEmpty())
        return s.note;
    if (s.scan)
        return countText(QT_TRANSLATE_N_NOOP("FolderLists", "Чтение: %1 из %n файла|Чтение: %1 из %n файлов"),
                         s.scan->stepCount())
            .arg(s.scan->stepsDone());
    if (!s.ran || (list == FolderList::Find && !findCriterion_))
        return list == FolderList::Find
                   ? folderText(QT_TRANSLATE_NOOP("FolderLists", "Выберите условие, введите значение и нажмите «Найти»"))
                   : QString();
    // A folder that cannot be listed still makes one step, so it does not end up here.
    if (s.files == 0)
        return folderText(QT_TRANSLATE_NOOP("FolderLists", "В этой папке нет файлов НПЦ"));
    const qsizetype n = s.model.resultCount();
    const qsizetype failed = s.model.rowCount() - n;
    const QString results =
        countText(QT_TRANSLATE_N_NOOP("FolderLists", "%n результат|%n результата|%n результатов"), n);
    QString status =
        countText(QT_TRANSLATE_N_NOOP("FolderLists", "%1 в %n файле|%1 в %n файлах"), s.files).arg(results);
    if (failed > 0)
        status = folderText(QT_TRANSLATE_NOOP("FolderLists", "%1, не прочитано: %2"))
                     .arg(status, QString::number(failed));
    return status;
}

// Zero differs from -1: a list whose rows are all failures gives 0, one without rows gives -1.
qsizetype FolderLists::tabCount(FolderList list) const
{
    const ListState& s = state(list);
    if (!s.ran || s.model.rowCount() == 0)
        return -1;
    return s.model.resultCount();
}

bool FolderLists::activate(FolderList list, int row)
{
    const FolderResultsModel& m = model(list);
    if (row < 0 || row >= m.rowCount() || !corvane_.Enabled) {
        platform_.beep();
        return false;
    }
    if (!m.row(row).isResult()) {
        // Both values go into one arg() call, so a file name that itself contains "%2" is not
        // substituted again.
        platform_.message(MessageIcon::Exclamation, Corvane::ErrorTitle(),
                          folderText(QT_TRANSLATE_NOOP("FolderLists", "Файл %1 не открывается: %2"))
                              .arg(FolderResultsModel::fileText(m.row(row)), m.row(row).text));
        return false;
    }
    // A copy: the save step may write a file of this folder, and the lists start again.
    const FolderResultsModel::Row chosen = m.row(row);
    return corvane_.openAtField(chosen.path, chosen.record, chosen.field);
}
