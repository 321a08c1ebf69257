/*
 * Plays conversations with a character of an NPC script for two commands: tryConversation takes
 * its steps from the command line and prints what they give, testPlans takes them from JSON plans
 * and checks what each step was expected to do. Both load the scripts of a whole folder, set the
 * starting state and pass the steps through runStep to one Simulator, so a step sees the state the
 * earlier ones left. Phrase texts are read only when a line asks for them. The Simulator is given
 * a pointer to the scripts in Loaded, so Loaded has to outlive it.
 */
#include "cli/conversation_commands.h"

#include "cli/commands.h"
#include "conversation/conversation.h"
#include "conversation/conversation_state.h"
#include "conversation/conversation_text.h"
#include "document/decimal_number.h"
#include "document/file_access.h"
#include "document/npc_file.h"
#include "formats/json_reader.h"
#include "speech/edt.h"
#include "speech/phrase_file.h"
#include "text/json_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <memory>

using namespace Qt::StringLiterals;
using namespace conversation;

namespace cli {

namespace {

// The character of a script named NNN.npc; 255 (no character) for any other name.
int profileOfName(const QString& path)
{
    static const QRegularExpression digits(u"^(\\d{1,3})\\.npc$"_s, QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = digits.match(QFileInfo(path).fileName());
    if (!m.hasMatch())
        return 255;
    const int n = m.captured(1).toInt();
    // Three digits reach 999, so numbers above 255 fall back to 255: "058.npc" gives 58, "300.npc"
    // gives 255.
    return n <= 255 ? n : 255;
}

// The scripts of the folder of `file`, `file` itself as the character `profile`.
struct Loaded {
    Scripts scripts;
    int profile = 255;
    // Absolute path; phraseTexts looks here for the phrase files of the characters.
    QString folder;
};

// Fails only when `file` itself cannot be read, and has reported the reason by then. Another
// script of the folder that cannot be read is left out without a message, so one bad neighbour
// does not stop the command.
bool loadScripts(const QString& file, Loaded& loaded, Console& console)
{
    const NpcReadResult main = readNpcFile(file, ReadStamp::Skip);
    if (main.status != ReadStatus::Ok) {
        console.error(readFailureText(file, main.status, main.errorString, main.size));
        return false;
    }
    loaded.profile = profileOfName(file);
    loaded.folder = QFileInfo(file).absolutePath();
    const QDir dir(loaded.folder);
    for (const QString& name : dir.entryList({u"*.npc"_s, u"*.NPC"_s}, QDir::Files, QDir::Name)) {
        const int profile = profileOfName(name);
        // Names that give no character are passed over. So is a second file with the main script's
        // number, such as 7.npc beside 007.npc: the file the user named has to stand for that
        // character.
        if (profile == 255 || profile == loaded.profile)
            continue;
        const NpcReadResult read = readNpcFile(dir.filePath(name), ReadStamp::Skip);
        if (read.status == ReadStatus::Ok)
            loaded.scripts.add(profile, read.bytes);
    }
    // Added whatever its name is: a main script called guard.npc takes part as character 255.
    loaded.scripts.add(loaded.profile, main.bytes);
    return true;
}

// The phrase texts: the file given for the character talked to (.edt, or .edt.json by its name),
// NNN.edt or NNN.edt.json beside the scripts for the others (and for it when none is given);
// each file read once.
PhraseText phraseTexts(const QString& folder, int mainProfile, const QString& speech)
{
    // The returned function holds this pointer by value, so its copies share one cache, and the
    // cache lives as long as the last of them.
    auto cache = std::make_shared<QHash<int, std::optional<QStringList>>>();
    return [=](int profile, int phrase) -> QString {
        auto it = cache->find(profile);
        if (it == cache->end()) {
            QString path = profile == mainProfile && !speech.isEmpty() ? speech : QString();
            // The script name is built from the number, so 58 becomes 058.npc, and phrasesBeside
            // finds the phrase file that goes with it. With none found the path stays empty and
            // nothing is read.
            if (path.isEmpty())
                path = phrasesBeside(QDir(folder).filePath(QString::number(profile).rightJustified(3, u'0') + u".npc"_s))
                           .value_or(QString());
            std::optional<QStringList> texts;
            if (!path.isEmpty()) {
                const PhraseRead read = readPhraseFile(path, PhraseEncoding::Russian, phraseMessageBytes(PhraseKind::Npc),
                                                       PhraseStamp::Skip);
                if (read.ok())
                    texts = read.file.texts();
            }
            // A file that is absent or unreadable is stored too, as an empty optional; otherwise
            // it would be tried again for each phrase asked for.
            it = cache->insert(profile, texts);
        }
        // A phrase number outside the file gives an empty text, the same as a character without a
        // phrase file.
        return it.value() && phrase >= 0 && phrase < it.value()->size() ? it.value()->at(phrase) : QString();
    };
}

// A JSON object from a file; on a fault the reason.
std::optional<QJsonObject> readJsonObject(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        *error = quoted(path) + u": no such file"_s;
        return std::nullopt;
    }
    if (!info.isFile()) {
        *error = quoted(path) + u": not a regular file"_s;
        return std::nullopt;
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = quoted(path) + u": "_s + f.errorString().toLower();
        return std::nullopt;
    }
    json::ReadError parse;
    const std::optional<QJsonValue> doc = json::readDocument(f.readAll(), json::Comments::Refused, parse);
    // The reader's own reason is added in parentheses only when the text did not parse. A
    // well-formed document of another kind, such as an array, gets the plain message.
    if (!doc || !doc->isObject()) {
        *error = quoted(path) + u": not a JSON object"_s
                 + (!doc ? u" ("_s + (parse.line > 0 ? parse.message() : parse.what) + u')' : QString());
        return std::nullopt;
    }
    return doc->toObject();
}

// One step of a command line or a plan: an approach, or ending the conversation, or a new day.
struct PlannedStep {
    enum Kind { Talk, End, NewDay } kind = Talk;
    // Read only for Talk; End and NewDay leave it at its default.
    Approach approach;
};

// Turns one name into a step, ignoring case and outer spaces. The fixed words and "trigger:" are
// tried before approachOfName. None means the name is not known; the message is left to the
// caller, since the command line and a plan word it differently.
std::optional<PlannedStep> stepOfName(const QString& name, int item)
{
    PlannedStep s;
    const QString n = name.trimmed().toLower();
    if (n == u"end"_s) {
        s.kind = PlannedStep::End;
        return s;
    }
    if (n == u"new-day"_s) {
        s.kind = PlannedStep::NewDay;
        return s;
    }
    if (n.startsWith(u"trigger:"_s)) {
        const std::optional<int> record = parseNumber(n.sliced(8));
        if (!record || *record < 1 || *record > logic::code::RecordsPerFile)
            return std::nullopt;
        // Users count records from 1 and the simulator from 0: "trigger:12" becomes index 11.
        s.approach = {logic::approach::Trigger, *record - 1, 0};
        return s;
    }
    const int code = approachOfName(n);
    if (code < 0)
        return std::nullopt;
    // The item goes along with whatever code was named, even when it is 0. Whether a giving step
    // really has an item is for the callers to check.
    s.approach = {code, 0, item};
    return s;
}

// Runs one step; the lines it prints (text) or its JSON.
void runStep(Simulator& sim, int profile, const PlannedStep& planned, const PhraseText& texts, QStringList& lines,
             QJsonArray& json, StepResult* result = nullptr)
{
    switch (planned.kind) {
    case PlannedStep::End:
        sim.endConversation();
        lines << conversationEndedLine();
        json.append(QJsonObject{{u"end"_s, true}});
        return;
    case PlannedStep::NewDay:
        sim.newDay();
        lines << newDayLine(sim.state().day);
        json.append(QJsonObject{{u"newDay"_s, sim.state().day}});
        return;
    case PlannedStep::Talk: break;
    }
    // Only a Talk step gets this far. For End and NewDay `result` is not touched, so the caller's
    // object must already hold a usable default.
    const StepResult r = sim.step(profile, planned.approach);
    lines << transcriptLines(r, texts);
    json.append(stepJson(r, texts));
    if (result)
        *result = r;
}

bool writeStateFile(const QString& path, const GameState& state, Console& console)
{
    const QByteArray bytes = indentedJson(stateToJson(state));
    const WriteResult w = writeFileSafely(path, bytes);
    if (!w.ok()) {
        console.error(quoted(path) + u": the state is not written: "_s + w.errorString);
        return false;
    }
    return true;
}

} // namespace

// Arguments are checked before the scripts are loaded. A bad one is thrown as BadArguments, to be
// shown with the usage; a file that cannot be used is reported here and gives ExitError.
int tryConversation(const QString& file, const TryOptions& o, Console& console)
{
    if (o.approaches.isEmpty())
        throw BadArguments{u"try needs at least one --approach"_s};
    // 0 stands for "no item given", which is why --give accepts numbers from 1 only.
    int item = 0;
    if (!o.give.isEmpty()) {
        const std::optional<int> v = parseNumber(o.give);
        if (!v || *v < 1 || *v > 65535)
            throw BadArguments{u"--give needs an item number 1..65535"_s};
        item = *v;
    }
    QList<PlannedStep> steps;
    for (const QString& a : o.approaches) {
        const std::optional<PlannedStep> s = stepOfName(a, item);
        if (!s)
            throw BadArguments{u"--approach "_s + quoted(a) + u": not an approach (a code 0..255, friendly, direct, "
                                                            u"threaten, recruit, give, npc-starts, initial, repeat, "
                                                            u"who-are-you, trigger:RECORD, end or new-day)"_s};
        // The test is on the code and not on the word, so a giving step written as a number needs
        // an item as well.
        if (s->kind == PlannedStep::Talk && s->approach.code == logic::approach::GivingItem && item == 0)
            throw BadArguments{u"a give step needs --give ITEM"_s};
        steps << *s;
    }
    GameState state;
    if (!o.stateFile.isEmpty()) {
        QString error;
        const std::optional<QJsonObject> json = readJsonObject(o.stateFile, &error);
        // stateFromJson runs only if the file gave an object, so `error` holds the reason of
        // whichever of the two failed.
        const std::optional<GameState> loaded = json ? stateFromJson(*json, &error) : std::nullopt;
        if (!loaded) {
            console.error(error);
            return ExitError;
        }
        state = *loaded;
    }
    // Applied after the state file, so that --set overrides what the file says. applySetting
    // answers with the fault, or with an empty text when the setting was taken.
    for (const QString& setting : o.settings)
        if (const QString bad = applySetting(state, setting); !bad.isEmpty())
            throw BadArguments{u"--set "_s + bad};

    Loaded loaded;
    if (!loadScripts(file, loaded, console))
        return ExitError;
    Simulator sim(&loaded.scripts);
    sim.setState(state);
    const PhraseText texts = phraseTexts(loaded.folder, loaded.profile, o.speech);
    QStringList lines;
    QJsonArray json;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        // An empty line parts the steps in the text output; the JSON has no need of it.
        if (i > 0)
            lines << QString();
        runStep(sim, loaded.profile, steps[i], texts, lines, json);
    }
    if (o.json)
        console.write(indentedJson(QJsonObject{{u"steps"_s, json}, {u"state"_s, stateToJson(sim.state())}}));
    else
        for (const QString& line : lines)
            console.line(line);
    // Written after the output is handed over, so a state file that cannot be written still leaves
    // the transcript, with ExitError as the status.
    if (!o.stateOut.isEmpty() && !writeStateFile(o.stateOut, sim.state(), console))
        return ExitError;
    return ExitOk;
}

namespace {

// A record named in a plan: 4 (the plan's script) or "058:4" (another script of the folder).
std::optional<std::pair<int, int>> recordOfPlan(const QJsonValue& v, int mainProfile)
{
    if (v.isDouble()) {
        const int r = v.toInt();
        // JSON numbers are doubles, so a fraction such as 4.5 has to be turned away here. A plain
        // 4 gives the plan's own character and index 3.
        if (r < 1 || r > 50 || v.toDouble() != r)
            return std::nullopt;
        return std::pair{mainProfile, r - 1};
    }
    // Text must have both parts: "058:4" gives character 58 and index 3, while "4" in quotes is
    // refused.
    const QStringList parts = v.toString().split(u':');
    if (parts.size() != 2)
        return std::nullopt;
    // The character as its file is named: "058".
    const decimal::Reading p = decimal::read(parts[0], 255, decimal::LeadingZeros::Allowed);
    const std::optional<int> r = parseNumber(parts[1]);
    if (!p.ok() || !r || *r < 1 || *r > 50)
        return std::nullopt;
    return std::pair{p.value, *r - 1};
}

// The reverse of recordOfPlan, for messages: character 58 with index 3 reads "058:4", and a record
// of the plan's own script reads "Record #4".
QString recordText(const std::pair<int, int>& r, int mainProfile)
{
    if (r.first == mainProfile)
        return u"Record #"_s + QString::number(r.second + 1);
    return QString::number(r.first).rightJustified(3, u'0') + u":"_s + QString::number(r.second + 1);
}

// What a step of a plan expects, checked against what it gave; the first miss, or empty.
QString checkExpect(const QJsonObject& expect, const StepResult& r, const GameState& state, int mainProfile,
                    const PhraseText& texts, QString* planError)
{
    const QList<std::pair<int, int>> fired = r.fired();
    auto firedText = [&] {
        QStringList names;
        for (const auto& f : fired)
            names << recordText(f, mainProfile);
        return names.isEmpty() ? u"nothing fired"_s : names.join(u", "_s) + u" fired"_s;
    };
    // QJsonObject keeps its keys sorted, so expectations are checked in that order and not as the
    // plan lists them: a wrong "desire" is reported before a wrong "fires". The first miss ends
    // the check, and the keys after it are not looked at.
    for (auto it = expect.begin(); it != expect.end(); ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        if (key == u"nothing"_s || (key == u"fires"_s && v.isNull())) {
            if (!fired.isEmpty())
                return u"expected nothing to fire, "_s + firedText();
        } else if (key == u"fires"_s) {
            // A single value is treated as a list of one. Only the records named are looked for;
            // others that fired as well are no miss.
            const QJsonArray wanted = v.isArray() ? v.toArray() : QJsonArray{v};
            for (const QJsonValue& w : wanted) {
                const std::optional<std::pair<int, int>> rec = recordOfPlan(w, mainProfile);
                if (!rec) {
                    *planError = u"\"fires\" names records as 4 or \"058:4\""_s;
                    // An empty text also means that all was met, so a fault in the plan shows only
                    // in `planError`, which the caller has to look at first.
                    return {};
                }
                if (!fired.contains(*rec))
                    return u"expected "_s + recordText(*rec, mainProfile) + u" to fire, "_s + firedText();
            }
        } else if (key == u"says"_s) {
            const QJsonArray wanted = v.isArray() ? v.toArray() : QJsonArray{v};
            // Only phrases of the plan's own character count. A wanted value that is not a whole
            // number turns into -1.
            const QList<int> said = r.phrases(mainProfile);
            for (const QJsonValue& w : wanted)
                if (!said.contains(w.toInt(-1))) {
                    QStringList list;
                    for (int p : said)
                        list << QString::number(p);
                    return u"expected phrase "_s + QString::number(w.toInt(-1)) + u" to be said, said: "_s
                           + (list.isEmpty() ? u"none"_s : list.join(u", "_s));
                }
        } else if (key == u"text"_s) {
            bool found = false;
            // It is enough that one phrase said contains the text; case matters.
            for (int p : r.phrases(mainProfile))
                found |= texts(mainProfile, p).contains(v.toString());
            if (!found)
                return u"expected a phrase with the text "_s + quoted(v.toString());
        } else if (key == u"facts"_s) {
            const QJsonObject facts = v.toObject();
            for (auto f = facts.begin(); f != facts.end(); ++f) {
                const std::optional<int> n = parseNumber(f.key());
                if (!n || !f.value().isBool()) {
                    *planError = u"\"facts\" maps fact numbers to true or false"_s;
                    return {};
                }
                // The state is the one after the step, so this tests what the step left behind
                // together with all that came before it.
                if (state.fact(*n) != f.value().toBool())
                    return u"expected fact "_s + f.key() + u" to be "_s + (f.value().toBool() ? u"true"_s : u"false"_s);
            }
        } else if (key == u"quests"_s) {
            const QJsonObject quests = v.toObject();
            for (auto q = quests.begin(); q != quests.end(); ++q) {
                const std::optional<int> n = parseNumber(q.key());
                const std::optional<QuestState> s = questStateOfName(q.value().toString());
                if (!n || !s) {
                    *planError = u"\"quests\" maps quest numbers to not-started, in-progress or done"_s;
                    return {};
                }
                if (state.quest(*n) != *s)
                    return u"expected quest "_s + q.key() + u" to be "_s + questStateName(*s) + u", it is "_s
                           + questStateName(state.quest(*n));
            }
        } else if (key == u"desire"_s) {
            const std::optional<Desire> d = r.desire();
            if (!v.isDouble()) {
                *planError = u"\"desire\" is the desire to talk the step takes, 0..255"_s;
                return {};
            }
            if (!d)
                return u"expected the desire to talk "_s + QString::number(v.toInt()) + u", the engine computes none on this approach"_s;
            if (d->value != v.toInt())
                return u"expected the desire to talk "_s + QString::number(v.toInt()) + u", it is "_s + QString::number(d->value);
        } else if (key == u"stops"_s) {
            if (r.stopped() != v.toBool())
                return v.toBool() ? u"expected the game to stop with an error"_s : u"the game stops with an error"_s;
        } else {
            *planError = u"unknown expectation "_s + quoted(key);
            // An unknown key is a fault of the plan, so that a mistyped expectation does not pass
            // as met.
            return {};
        }
    }
    return {};
}

// Runs one plan: ExitOk, ExitFound (a step failed, named on the output) or ExitError.
int runPlan(const QString& planPath, Console& console)
{
    QString error;
    const std::optional<QJsonObject> plan = readJsonObject(planPath, &error);
    if (!plan) {
        console.error(error);
        return ExitError;
    }
    // File names in a plan are taken from the plan's folder, not from the current one, so a plan
    // gives the same result wherever the tool is started.
    const QDir base = QFileInfo(planPath).absoluteDir();
    const QString scriptName = (*plan)[u"script"_s].toString();
    if (scriptName.isEmpty()) {
        console.error(quoted(planPath) + u": the plan names no \"script\""_s);
        return ExitError;
    }
    Loaded loaded;
    if (!loadScripts(base.filePath(scriptName), loaded, console))
        return ExitError;
    GameState state;
    const QJsonValue stateValue = (*plan)[u"state"_s];
    if (!stateValue.isUndefined()) {
        // "state" is either a file name or the object itself, written in the plan. Without it the
        // conversation starts from a default GameState.
        std::optional<QJsonObject> json = stateValue.isString() ? readJsonObject(base.filePath(stateValue.toString()), &error)
                                                                : std::optional<QJsonObject>(stateValue.toObject());
        const std::optional<GameState> s = json ? stateFromJson(*json, &error) : std::nullopt;
        if (!s) {
            console.error(quoted(planPath) + u": "_s + error);
            return ExitError;
        }
        state = *s;
    }
    const QString speech = (*plan)[u"speech"_s].toString();
    // An empty name must stay empty: filePath would turn it into the plan's folder, and
    // phraseTexts would take that for a phrase file that was given.
    const PhraseText texts = phraseTexts(loaded.folder, loaded.profile, speech.isEmpty() ? QString() : base.filePath(speech));
    Simulator sim(&loaded.scripts);
    sim.setState(state);
    const QJsonArray steps = (*plan)[u"steps"_s].toArray();
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QJsonObject step = steps[i].toObject();
        const QString where = planPath + u": step "_s + QString::number(i + 1);
        // Reports the fault with the step's number and hands back the status, so that the callers
        // can leave in one statement.
        auto planFault = [&](const QString& why) {
            console.error(where + u": "_s + why);
            return ExitError;
        };
        // Settings first, then the step itself.
        const QJsonValue set = step[u"set"_s];
        // Both forms end up as the "key=value" text that applySetting reads: an object entry with
        // the value 3 becomes "key=3", and the strings of a list are passed as they stand. An
        // object's entries are applied in sorted order, a list's in the order written.
        QStringList settings;
        if (set.isObject()) {
            const QJsonObject o = set.toObject();
            for (auto it = o.begin(); it != o.end(); ++it)
                settings << it.key() + u'='
                                + (it.value().isBool() ? (it.value().toBool() ? u"true"_s : u"false"_s)
                                   : it.value().isDouble() ? QString::number(it.value().toInt())
                                                           : it.value().toString());
        } else {
            for (const QJsonValue& s : set.toArray())
                settings << s.toString();
        }
        for (const QString& s : settings)
            if (const QString bad = applySetting(sim.state(), s); !bad.isEmpty())
                return planFault(bad);
        PlannedStep planned;
        // The first of these that is present decides: "end" goes before "newDay", and both before
        // "approach".
        if (step[u"end"_s].toBool()) {
            planned.kind = PlannedStep::End;
        } else if (step[u"newDay"_s].toBool()) {
            planned.kind = PlannedStep::NewDay;
        } else if (step.contains(u"approach"_s)) {
            const QJsonValue a = step[u"approach"_s];
            // A code may be written as a number or as text, since both reach stepOfName as text. A
            // step without "item" passes 0, which is refused below for a giving step.
            const std::optional<PlannedStep> s = stepOfName(a.isDouble() ? QString::number(a.toInt()) : a.toString(), step[u"item"_s].toInt());
            if (!s)
                return planFault(u"\"approach\" names no approach"_s);
            planned = *s;
            if (planned.approach.code == logic::approach::GivingItem && planned.approach.item <= 0)
                return planFault(u"a give step needs \"item\""_s);
        } else if (!set.isUndefined()) {
            continue; // a step that only sets
        } else {
            return planFault(u"a step has \"approach\", \"end\", \"newDay\" or \"set\""_s);
        }
        QStringList lines;
        QJsonArray json;
        // Made anew for each step. After "end" or "newDay" it keeps its default, while "facts" and
        // "quests" are still checked, because they read the simulator's state.
        StepResult result;
        runStep(sim, loaded.profile, planned, texts, lines, json, &result);
        QString planError;
        const QString miss = checkExpect(step[u"expect"_s].toObject(), result, sim.state(), loaded.profile, texts, &planError);
        if (!planError.isEmpty())
            return planFault(planError);
        if (!miss.isEmpty()) {
            console.line(where + u": FAILED: "_s + miss);
            for (const QString& line : lines)
                console.line(u"  "_s + line);
            // The plan ends at its first failed step, since the later ones build on the state it
            // should have left.
            return ExitFound;
        }
    }
    console.line(planPath + u": ok, "_s + QString::number(steps.size()) + u" steps"_s);
    return ExitOk;
}

} // namespace

int testPlans(const QStringList& plans, Console& console)
{
    int status = ExitOk;
    // Every plan is run, even after one has failed. The maximum works because the exit statuses
    // rise with gravity: results 0, 2 and 1 give 2.
    for (const QString& plan : plans)
        status = std::max(status, runPlan(plan, console));
    return status;
}

} // namespace cli
