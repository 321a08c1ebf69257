/*
 * Lets the user try out a conversation with the character whose script is open, and keeps the game
 * state, the transcript and the list of passed-over records between steps. Each approach first
 * rebuilds the scripts and the simulator from the document and its folder, carrying the state
 * over, so edits take effect at once. The step's result is then turned into lines, some of which
 * remember a record that a click can open. Ending a conversation or starting a new day changes the
 * same state and adds to the same transcript.
 */
#include "conversation_window/conversation_window_logic.h"

#include "conversation/conversation_state.h"
#include "document/file_access.h"
#include "editor/corvane.h"
#include "folder/folder_files.h"
#include "formats/json_reader.h"
#include "language/language.h"
#include "semantics/record_rule.h"
#include "speech/edt.h"
#include "speech/phrase_file.h"
#include "text/json_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <memory>
#include <set>

using namespace Qt::StringLiterals;
using namespace conversation;

namespace {

// Takes one to three digits before ".npc" in either case, so "058.npc" gives 58. 255 means "no
// known character" and is the answer for other names and for numbers above 255, such as "300.npc".
int profileOfName(const QString& name)
{
    static const QRegularExpression digits(u"^(\\d{1,3})\\.npc$"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = digits.match(name);
    const int n = m.hasMatch() ? m.captured(1).toInt() : 255;
    return n <= 255 ? n : 255;
}

// The set has already removed duplicates and sorted the codes, so the list comes out ascending. An
// empty filter keeps everything; otherwise the filter is looked for anywhere in the name, without
// regard to case.
QList<int> filtered(const std::set<int>& codes, const QString& filter, QString (*name)(int))
{
    QList<int> list;
    for (int code : codes)
        if (filter.isEmpty() || name(code).contains(filter, Qt::CaseInsensitive))
            list.append(code);
    return list;
}

} // namespace

ConversationWindowLogic::ConversationWindowLogic(Corvane& corvane) : corvane_(corvane)
{
    // Creates the simulator, which state() and the other methods use without checking for null.
    refresh();
}

ConversationWindowLogic::~ConversationWindowLogic() = default;

QString ConversationWindowLogic::title() const
{
    const QString name = corvane_.hasDocument() ? corvane_.Document.fileName() : QString();
    return language::translate("ConversationWindow", "Проба разговора - %1").arg(name);
}

void ConversationWindowLogic::refresh()
{
    // Copied out before anything is replaced, because the state lives in the simulator that is
    // about to go. Only the first call, from the constructor, finds no simulator and starts from
    // the default state.
    GameState kept = sim_ ? sim_->state() : GameState{};
    scripts_ = std::make_unique<Scripts>();
    profile_ = 255;
    folder_.clear();
    if (corvane_.hasDocument()) {
        const QString path = corvane_.Document.path();
        // A document without a path still gets its number from its name, but then no folder is
        // searched and its script is the only one loaded.
        profile_ = profileOfName(QFileInfo(path.isEmpty() ? corvane_.Document.fileName() : path).fileName());
        if (!path.isEmpty()) {
            folder_ = folder::folderOfFile(path);
            const QDir dir(folder_);
            for (const QString& name : dir.entryList({u"*.npc"_s, u"*.NPC"_s}, QDir::Files, QDir::Name)) {
                const int p = profileOfName(name);
                // The open character is skipped because its script comes from the document below,
                // with edits not yet on disk. Files without a usable number are skipped too, as
                // they would all share 255.
                if (p == 255 || p == profile_)
                    continue;
                const NpcReadResult read = readNpcFile(dir.filePath(name), ReadStamp::Skip);
                // A file that cannot be read is passed over silently; a hand-over to that
                // character then finds no script.
                if (read.status == ReadStatus::Ok)
                    scripts_->add(p, read.bytes);
            }
        }
        scripts_->add(profile_, corvane_.Document.bytes());
    }
    // The simulator is given a plain pointer to scripts_, so the two are always replaced together,
    // the scripts first.
    sim_ = std::make_unique<Simulator>(scripts_.get());
    sim_->setState(kept);
}

// The reference points into the present simulator. refresh() replaces that, and approach() calls
// refresh(), so it must be fetched anew after either.
GameState& ConversationWindowLogic::state()
{
    return sim_->state();
}

// Collects the facts that the open script asks about, whether it wants them true or false, so the
// user is offered only those that matter here. Empty records are left out, and without a script
// the list is empty.
QList<int> ConversationWindowLogic::testedFacts(const QString& filter) const
{
    std::set<int> codes;
    if (const Scripts::Script* s = scripts_->find(profile_))
        for (const logic::RecordLogic& m : s->logic)
            for (const logic::Condition* c = m.beginConditions(); c != m.endConditions(); ++c)
                if (!m.empty && (c->test == logic::Test::FactTrue || c->test == logic::Test::FactFalse))
                    codes.insert(c->value);
    return filtered(codes, filter, &factName);
}

QList<int> ConversationWindowLogic::testedQuests(const QString& filter) const
{
    // Conditions that can never be met are left out: no setting of such a quest would let the
    // record fire.
    std::set<int> codes;
    if (const Scripts::Script* s = scripts_->find(profile_))
        for (const logic::RecordLogic& m : s->logic)
            for (const logic::Condition* c = m.beginConditions(); c != m.endConditions(); ++c)
                if (!m.empty && c->test == logic::Test::Quest && c->never == logic::Never::No)
                    codes.insert(c->value);
    return filtered(codes, filter, &questName);
}

QList<int> ConversationWindowLogic::testedItems(const QString& filter) const
{
    // Taken from each record's required item, not from its conditions; values of 0 and below name
    // no single item.
    std::set<int> codes;
    if (const Scripts::Script* s = scripts_->find(profile_))
        for (const logic::RecordLogic& m : s->logic)
            if (!m.empty && m.requiredItem > 0)
                codes.insert(m.requiredItem);
    return filtered(codes, filter, &itemName);
}

QString ConversationWindowLogic::factName(int fact)
{
    return ruleCodeName(5, fact);
}

QString ConversationWindowLogic::questName(int quest)
{
    return ruleCodeName(16, quest);
}

QString ConversationWindowLogic::itemName(int item)
{
    return ruleCodeName(3, item);
}

// Plays one approach and appends its lines to the transcript. False means that nothing was done:
// there is no document, or an item is to be given and none is chosen.
bool ConversationWindowLogic::approach(int code)
{
    if (!corvane_.hasDocument() || (code == logic::approach::GivingItem && givenItem <= 0))
        return false;
    refresh(); // the document as it stands now
    const StepResult r = sim_->step(profile_, {code, 0, givenItem});
    const PhraseText texts = phraseTexts();
    // An empty line parts this step from the one before; -1 marks a line that names no record.
    if (!lines_.isEmpty())
        lines_.append({QString(), -1, -1});
    const QStringList all = transcriptLines(r, texts);
    // The approach line, then each event's lines; a line naming a record keeps it for a click.
    qsizetype at = 0;
    // `at` walks through the transcript in the order transcriptLines builds it, and is moved on
    // once for every line taken. If the two fall out of step, clicks open the wrong records.
    lines_.append({all.value(at++), -1, -1});
    for (const Event& e : r.events) {
        Line line{QString(), -1, -1};
        if (e.kind == Event::Fires || e.kind == Event::WalksUp) {
            // The event's own character is kept, not profile_, because after a hand-over the
            // record that fires may belong to someone else.
            line.profile = e.profile;
            line.record = e.record;
        } else if (e.kind == Event::HandOver || e.kind == Event::HandOverFails) {
            line.profile = e.target;
            line.record = e.record;
        }
        // Called without the phrase texts, since only the number of lines matters and the texts do
        // not change it.
        const qsizetype count = eventLines(e, profile_).size();
        for (qsizetype k = 0; k < count; ++k) {
            line.text = all.value(at++);
            lines_.append(line);
            // Only the first line of an event can be clicked; the lines of working after it name
            // no record.
            line.profile = line.record = -1;
        }
    }
    // After them, the heading "Passed over:" and the records.
    passed_ = all.mid(at + 1);
    return true;
}

PhraseText ConversationWindowLogic::phraseTexts()
{
    // The file chosen for the character talked to, else NNN.edt or NNN.edt.json beside the
    // scripts; each file read once per step.
    auto cache = std::make_shared<QHash<int, std::optional<QStringList>>>();
    // The lambda holds copies and not `this`, so it stays valid whatever happens to the window's
    // fields. The cache is shared through a pointer because copies of a std::function copy its
    // captures, and each would otherwise read the files again.
    const QString folder = folder_;
    const QString chosen = speech_;
    const int main = profile_;
    return [cache, folder, chosen, main](int profile, int phrase) -> QString {
        auto it = cache->find(profile);
        if (it == cache->end()) {
            // The chosen file speaks for the main character only; others, and the main one without
            // a choice, use the file beside their script.
            QString path = profile == main ? chosen : QString();
            if (path.isEmpty() && !folder.isEmpty())
                path = phrasesBeside(QDir(folder).filePath(QString::number(profile).rightJustified(3, u'0') + u".npc"_s))
                           .value_or(QString());
            std::optional<QStringList> texts;
            if (!path.isEmpty()) {
                const PhraseRead read = readPhraseFile(path, PhraseEncoding::Russian, phraseMessageBytes(PhraseKind::Npc),
                                                       PhraseStamp::Skip);
                if (read.ok())
                    texts = read.file.texts();
            }
            // A failed read is stored as well, as an empty optional, so the file is not tried
            // again for each phrase.
            it = cache->insert(profile, texts);
        }
        return it.value() && phrase >= 0 && phrase < it.value()->size() ? it.value()->at(phrase) : QString();
    };
}

QString ConversationWindowLogic::chooseSpeech(Platform& platform)
{
    FileDialogRequest request;
    request.title = language::translate("ConversationWindow", "Фразы персонажа");
    request.filter = language::translate("ConversationWindow", "Фразы (*.edt, *.edt.json)") + u"|*.edt;*.EDT;*.edt.json;*.EDT.JSON|"_s
                     + language::translate("ConversationWindow", "Все файлы (*.*)") + u"|*"_s;
    request.fileMustExist = true;
    request.folder = folder_;
    const FileDialogResult chosen = platform.openFileDialog(request);
    // Cancelling gives the same empty text as success, and the earlier choice stays.
    if (!chosen.accepted)
        return {};
    // Read here only to find out whether it can be read. Just the path is kept, and the next
    // approach reads the file again; on a failure speech_ is not touched.
    const PhraseRead read = readPhraseFile(chosen.path, PhraseEncoding::Russian, phraseMessageBytes(PhraseKind::Npc),
                                           PhraseStamp::Skip);
    if (!read.ok()) {
        const QString why = QDir::toNativeSeparators(chosen.path) + u": "_s
                            + phraseReadFailureText(read, language::Reader::Window);
        platform.message(MessageIcon::Critical, title(), why);
        return why;
    }
    speech_ = chosen.path;
    return {};
}

// Follows the same order as phraseTexts, the chosen file before the one beside the script, so that
// the name shown is that of the file used.
QString ConversationWindowLogic::speechName() const
{
    if (!speech_.isEmpty())
        return QFileInfo(speech_).fileName();
    if (folder_.isEmpty())
        return {};
    const std::optional<QString> beside =
        phrasesBeside(QDir(folder_).filePath(QString::number(profile_).rightJustified(3, u'0') + u".npc"_s));
    return beside ? QFileInfo(*beside).fileName() : QString();
}

// Empty where the engine computes no desire for this approach. A state with a single number gives
// that number for every other approach; one with parts is computed anew for each.
std::optional<int> ConversationWindowLogic::desireOn(int approach) const
{
    const GameState& s = sim_->state();
    if (!logic::desireComputed(approach, profile_))
        return std::nullopt;
    if (!s.desireParts)
        return s.desire;
    // An unsafe sector is reckoned as a threat.
    return desireToTalk(*s.desireParts, approach == logic::approach::SectorNotSafe ? logic::approach::Threaten : approach).value;
}

void ConversationWindowLogic::endConversation()
{
    sim_->endConversation();
    if (!lines_.isEmpty())
        lines_.append({QString(), -1, -1});
    lines_.append({conversationEndedLine(), -1, -1});
}

void ConversationWindowLogic::newDay()
{
    sim_->newDay();
    if (!lines_.isEmpty())
        lines_.append({QString(), -1, -1});
    // The day is read after newDay() has moved it on, so the line names the new day.
    lines_.append({newDayLine(sim_->state().day), -1, -1});
}

void ConversationWindowLogic::reset()
{
    // Goes back to the default state and an empty transcript. The chosen speech file and the item
    // to give are left as they are.
    sim_->setState(GameState{});
    lines_.clear();
    passed_.clear();
}

// The empty text means success. The state is replaced only at the very end, after the whole file
// has been understood, so a faulty file leaves the present one as it was.
QString ConversationWindowLogic::loadState(const QString& path)
{
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly))
        return path + u": "_s + (f.errorString().isEmpty() ? u"not a regular file"_s : f.errorString());
    json::ReadError parse;
    const std::optional<QJsonValue> doc = json::readDocument(f.readAll(), json::Comments::Refused, parse);
    if (!doc || !doc->isObject())
        return path + u": not a JSON object"_s;
    QString error;
    const std::optional<GameState> s = stateFromJson(doc->toObject(), &error);
    if (!s)
        return path + u": "_s + error;
    sim_->setState(*s);
    return {};
}

QString ConversationWindowLogic::saveState(const QString& path) const
{
    const WriteResult w = writeFileSafely(path, indentedJson(stateToJson(sim_->state())));
    return w.ok() ? QString() : path + u": "_s + w.errorString;
}

bool ConversationWindowLogic::clickLine(int i)
{
    // Refuses lines without a record and, with record >= 50, hand-overs to a number beyond the 50
    // records a script has.
    if (i < 0 || i >= lines_.size() || lines_[i].record < 0 || lines_[i].record >= 50 || !corvane_.Enabled)
        return false;
    const Line& line = lines_[i];
    if (line.profile == profile_) {
        // The slider counts from 1: record 0 is position 1, record 49 is position 50.
        corvane_.setSlider(line.record + 1);
        return true;
    }
    if (folder_.isEmpty())
        return false;
    const QString path = QDir(folder_).filePath(QString::number(line.profile).rightJustified(3, u'0') + u".npc"_s);
    // The file is looked for again at the click, as it may have gone since the step was played; if
    // it is not there, nothing is opened and the answer is false.
    return QFileInfo(path).isFile() && corvane_.openAtField(path, line.record + 1, -1);
}
