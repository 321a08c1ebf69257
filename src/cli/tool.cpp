/*
 * Turns the program's arguments into one command call and returns its exit status. The table in
 * commands() has one row per command, with its texts, argument limits, options and a lambda that
 * converts the parsed options into the call; the usage text is built from the same rows. runTool()
 * parses the arguments twice, first to find the command's name and then with that command's own
 * options. BadArguments thrown while a command runs is caught there and printed with the command's
 * usage line.
 */
#include "cli/tool.h"

#include "cli/commands.h"
#include "cli/console.h"
#include "cli/conversation_commands.h"
#include "cli/engine_commands.h"
#include "cli/text_commands.h"
#include "cli/folder_commands.h"
#include "cli/graph_command.h"
#include "cli/tool_language.h"
#include "cli/phrase_commands.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <functional>

using namespace Qt::StringLiterals;

namespace cli {

namespace {

using Run = std::function<int(const QStringList& args, const QCommandLineParser& parser, Console& console)>;

// Used for the help text only. How many arguments are accepted is decided by minArgs and maxArgs,
// so the two have to be kept in step by hand.
struct Positional {
    QString name;
    QString description;
};

// One row of the command table, filled by position, so the order of the fields is the order of the
// values in every row of commands().
struct Command {
    QString name;
    QString synopsis; // after the command's name, options included
    QString description;
    QList<Positional> positionals;
    // Counted without the command's own name, which runTool() removes first: show has 2, a file
    // and a record.
    int minArgs;
    int maxArgs; // -1: no limit
    // The second parser knows just these and the standard options. An option that run asks for
    // must be listed here, or Qt warns and answers as if it were absent.
    QList<QCommandLineOption> options;
    // Called after the parse, the help and version options and the argument count have been dealt
    // with, so it may index its arguments up to minArgs. Its result is the exit status, and it may
    // throw BadArguments.
    Run run;
};

// The options are shared constants so that a table row and its lambda name the same one. Several
// carry the same name, such as output or kind; two of those cannot go into one row, because the
// parser refuses a second option of a name it already has.
const QCommandLineOption JsonOption(u"json"_s, u"JSON instead of text: one document, or one array of documents for several files."_s);
// Answers to --json like JsonOption, but is kept apart because check writes one array of findings,
// which needs its own help text.
const QCommandLineOption CheckJsonOption(u"json"_s,
                                         u"JSON instead of lines: one array of findings, each with its file, record, "
                                         u"field, severity (warning or error) and text."_s);
const QCommandLineOption CsvOption(u"csv"_s, u"CSV: a header line, then one line of field values per record (one FILE only)."_s);
// The third text names a value and makes the parser demand one. Options without it, such as --csv,
// are plain switches read with isSet().
const QCommandLineOption BuildOutputOption(u"output"_s, u"The NPC file to write."_s, u"OUT"_s);
// Has no default value, so build() gets an empty string when the option is absent, as its
// declaration expects.
const QCommandLineOption BuildKindOption(u"kind"_s,
                                         u"The kind of file that a CSV source describes: ja2ub (the default) or "
                                         u"buka. A JSON source names its kind itself."_s,
                                         u"kind"_s);
const QCommandLineOption EngineOutputOption(u"output"_s, u"The JSON file to write, atomically (default: standard output)."_s,
                                            u"FILE"_s);
const QCommandLineOption DropUnusedOption(u"drop-unused"_s,
                                          u"Leave out byte 20 and bytes 29-32, which the game does not read, instead of "
                                          u"refusing a record where they are not zero."_s);
const QCommandLineOption StrictOption(u"strict"_s,
                                      u"Refuse a record that the game runs otherwise from the JSON than from its "
                                      u"NPC file (SPECIAL_TURN_UI_OFF/ON, a fact above 368 in bytes 05-08) "
                                      u"instead of warning about it."_s);
// Required, though the parser cannot express that; the lambda of import-engine checks for it.
const QCommandLineOption OutputDirOption(u"output-dir"_s, u"The folder to write the NNN.npc files into."_s, u"DIR"_s);
const QCommandLineOption EngineKindOption(u"kind"_s, u"The kind of NPC file to write: ja2ub (the default) or buka."_s,
                                          u"kind"_s);
// Read with values(), which collects every repetition; without the option the list is empty.
const QCommandLineOption ProfileOption(u"profile"_s,
                                       u"Only this character's script (its internal name); may be given again."_s,
                                       u"NAME"_s);
const QCommandLineOption ToOption(u"to"_s, u"The kind to convert to: buka or ja2ub."_s, u"kind"_s);
const QCommandLineOption OutputOption(u"output"_s, u"Write the converted file here (default: FILE itself)."_s,
                                      u"OUT"_s);
const QCommandLineOption FormatOption(u"format"_s,
                                      u"dot (Graphviz's text, the default), svg or png (drawn by Graphviz)."_s,
                                      u"format"_s);
const QCommandLineOption GraphOutputOption(u"output"_s, u"Write the graph here (default: the standard output)."_s,
                                           u"FILE"_s);
// The only option here with a default value: speech gets "npc" when --kind is absent, so it cannot
// tell the default from a typed npc.
const QCommandLineOption KindOption(u"kind"_s,
                                    u"The kind of .edt file: npc (480-byte messages, the default), civilian "
                                    u"(320) or comments (480, ends at a zero unit not followed by 00 01)."_s,
                                    u"kind"_s, u"npc"_s);
const QCommandLineOption SpeechOption(u"speech"_s,
                                      u"Quote the phrases each record says, from this .edt or .edt.json file, or from "
                                      u"the NNN.edt (or NNN.edt.json) of each NNN.npc in this folder."_s,
                                      u"FILE|FOLDER"_s);
// Serves both script and phrases. When absent its value is empty, which the phrase commands take
// as ru.
const QCommandLineOption EncodingOption(u"encoding"_s,
                                        u"What the .edt files hold: ru (the Russian edition's Windows-1251 codes, the "
                                        u"default) or utf16 (the other editions' UTF-16 units)."_s,
                                        u"ru|utf16"_s);
// Must not get a default as KindOption has: an empty value is what lets the file's name decide the
// message size.
const QCommandLineOption PhraseKindOption(u"kind"_s,
                                          u"The size of the messages: npc or comments (480 bytes), civilian (320); by "
                                          u"the file's name when not given (civNN.edt and sectors' A9.edt civilian)."_s,
                                          u"kind"_s);
// Must stay without a default value although export falls back to po. An import could no longer go
// by the file's name, and the plain list, which refuses any --format, would refuse every call.
const QCommandLineOption PhraseFormatOption(u"format"_s,
                                            u"po (the default of export), csv or json (the .edt.json list); import "
                                            u"goes by the file's name (.po, .pot, .csv, .json) when not given."_s,
                                            u"format"_s);
// An empty value means standard output for export and the --into file for import, so the choice is
// left to the phrase commands.
const QCommandLineOption PhraseOutputOption(u"output"_s,
                                            u"export: the file to write, atomically (default: standard output); "
                                            u"import: the phrase file to write (default: the --into file)."_s,
                                            u"FILE"_s);
const QCommandLineOption IntoOption(u"into"_s, u"import: the phrase file whose messages the texts replace."_s,
                                    u"EDT"_s);

// Each repetition is one step of the conversation, so their order on the command line matters.
const QCommandLineOption TryApproachOption(u"approach"_s,
                                           u"One step: an approach (a code 0..255 or friendly, direct, threaten, recruit, give, "
                                           u"npc-starts, initial, repeat, who-are-you, trigger:RECORD), end (the conversation "
                                           u"ends) or new-day; may be given again."_s,
                                           u"NAME|CODE"_s);
const QCommandLineOption TryStateOption(u"state"_s, u"The game state to start from (JSON, see docs/conversation.md)."_s,
                                        u"STATE.json"_s);
const QCommandLineOption TrySetOption(u"set"_s,
                                      u"A change to the state: fact:N=true|false, quest:N=not-started|in-progress|done, day=N, "
                                      u"desire=N, merc=N, said:NPC:RECORD=true|false, grid:NPC=N, holds:NPC=ITEM, "
                                      u"last-spoken:NPC=DAY; may be given again."_s,
                                      u"SETTING"_s);
const QCommandLineOption TryGiveOption(u"give"_s, u"The item handed over on the give steps."_s, u"ITEM"_s);
const QCommandLineOption TrySpeechOption(u"speech"_s,
                                         u"The .edt of the character talked to (default: NNN.edt beside the script)."_s,
                                         u"EDT"_s);
const QCommandLineOption TryStateOutOption(u"state-out"_s, u"Write the state after the last step here (JSON, atomically)."_s,
                                           u"FILE"_s);

// The value of an --output option: absent gives "", given empty is refused.
QString outputPath(const QCommandLineParser& p, const QCommandLineOption& option)
{
    // An explicitly empty name, as from an unset shell variable, would otherwise look like an
    // absent option, and convert would then fall back to writing FILE itself. Only isSet() tells
    // the two apart.
    if (p.isSet(option) && p.value(option).isEmpty())
        throw BadArguments{u"--output needs a file name"_s};
    return p.value(option);
}

// The table is built on the first call and lives until the program ends, so the pointer that
// runTool() takes into it stays valid. Being local, it also calls listNames() and findOptions() on
// first use and not while globals are being initialized, whose order across source files is not
// fixed.
const QList<Command>& commands()
{
    // The order of the rows is the order of the usage lines. Names must be unique, as the search
    // in runTool() keeps the last match.
    static const QList<Command> table = {
        {u"info"_s, u"FILE..."_s, u"The kind of each FILE and how many records hold data."_s,
         {{u"FILE"_s, u"NPC files."_s}}, 1, -1, {},
         [](const QStringList& a, const QCommandLineParser&, Console& c) { return info(a, c); }},
        {u"show"_s, u"FILE... RECORD"_s, u"The bytes and readings of one record's 21 fields."_s,
         {{u"FILE"_s, u"NPC files."_s}, {u"RECORD"_s, u"The record, 1..50."_s}}, 2, -1, {},
         [](const QStringList& a, const QCommandLineParser&, Console& c) { return show(a.first(a.size() - 1), a.last(), c); }},
        {u"dump"_s, u"FILE... [--json|--csv]"_s, u"All 50 records as show prints them, or as JSON or CSV."_s,
         {{u"FILE"_s, u"NPC files."_s}}, 1, -1, {JsonOption, CsvOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             // Tested before JSON, so the clash of the two switches needs checking in this branch
             // only.
             if (p.isSet(CsvOption)) {
                 if (p.isSet(JsonOption))
                     throw BadArguments{u"--json and --csv cannot be given together"_s};
                 // The row allows any number of files, because the text and JSON dumps take
                 // several. The limit depends on an option, so minArgs and maxArgs cannot express
                 // it.
                 if (a.size() > 1)
                     throw BadArguments{u"--csv takes one file"_s};
                 return dumpCsv(a[0], c);
             }
             return dump(a, p.isSet(JsonOption), c);
         }},
        {u"script"_s, u"FILE... [--speech FILE|FOLDER [--encoding ru|utf16]]"_s,
         u"Each record that is not empty read as one rule, in the order the game carries it out."_s,
         {{u"FILE"_s, u"NPC files."_s}}, 1, -1, {SpeechOption, EncodingOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             // The presence of --speech chooses between two separate commands; the plain script
             // never sees an encoding.
             if (p.isSet(SpeechOption))
                 return scriptWithSpeech(a, p.value(SpeechOption), p.value(EncodingOption), c);
             // Without --speech there are no phrases to decode, so the option is refused instead
             // of being silently ignored.
             if (p.isSet(EncodingOption))
                 throw BadArguments{u"--encoding goes with --speech"_s};
             return script(a, c);
         }},
        {u"list"_s, u"actions|inputs|items|npcs|quests-give|quests-take|facts"_s,
         u"The lines of one of the View menu's lists."_s, {{u"LIST"_s, listNames().join(u", "_s)}}, 1, 1, {},
         [](const QStringList& a, const QCommandLineParser&, Console& c) { return list(a[0], c); }},
        {u"help"_s, u"HEADING"_s, u"The help text of a field."_s,
         {{u"HEADING"_s, u"A field heading, \"Bytes 01-02\" .. \"Bytes 29-32\"."_s}}, 1, 1, {},
         [](const QStringList& a, const QCommandLineParser&, Console& c) { return help(a[0], c); }},
        {u"convert"_s, u"FILE --to buka|ja2ub [--output OUT]"_s,
         u"Converts FILE to the other kind, written atomically."_s, {{u"FILE"_s, u"An NPC file."_s}}, 1, 1,
         {ToOption, OutputOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             // QCommandLineParser has no required options, so a missing --to has to be caught
             // here. The value itself is passed on as typed.
             if (!p.isSet(ToOption))
                 throw BadArguments{u"convert needs --to buka or --to ja2ub"_s};
             // outputPath() runs while the arguments are evaluated, so an empty --output throws
             // before convert() starts.
             return convert(a[0], p.value(ToOption), outputPath(p, OutputOption), c);
         }},
        {u"speech"_s, u"EDT_FILE MESSAGE [--kind npc|civilian|comments]"_s,
         u"One message of a game .edt file, decoded as the speech viewer decodes it."_s,
         {{u"EDT_FILE"_s, u"A speech text file."_s}, {u"MESSAGE"_s, u"The message, 0..254."_s}}, 2, 2,
         {KindOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             // The value is never empty for an absent option, thanks to the default in KindOption.
             return speech(a[0], a[1], p.value(KindOption), c);
         }},
        {u"phrases"_s,
         u"EDT... | export EDT... [--format po|csv|json] [--output FILE] | import FILE --into EDT [--output EDT]"_s
         u" [--encoding ru|utf16] [--kind npc|civilian|comments]"_s,
         u"The messages of .edt (or .edt.json) phrase files; their export for translators, and the import of "
         u"their texts (nothing written when a text is too long or not encodable)."_s,
         {{u"EDT"_s, u"Phrase files (.edt or .edt.json)."_s}}, 1, -1,
         {EncodingOption, PhraseKindOption, PhraseFormatOption, PhraseOutputOption, IntoOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             // One set of options serves the list, export and import. Everything is handed over as
             // typed, with empty for not given, and phrases() refuses what does not fit the
             // action, since only it looks at the first argument.
             PhraseOptions options;
             options.encoding = p.value(EncodingOption);
             options.kind = p.value(PhraseKindOption);
             options.format = p.value(PhraseFormatOption);
             options.output = outputPath(p, PhraseOutputOption);
             options.into = p.value(IntoOption);
             return phrases(a, options, c);
         }},
        {u"build"_s, u"SOURCE --output OUT [--kind buka|ja2ub]"_s,
         u"Writes an NPC file, atomically, from the JSON or CSV that dump writes (SOURCE - for standard "
         u"input)."_s,
         {{u"SOURCE"_s, u"A dump --json or dump --csv text, or - for standard input."_s}}, 1, 1,
         {BuildOutputOption, BuildKindOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             // Required like --to of convert, and checked by presence for the same reason.
             if (!p.isSet(BuildOutputOption))
                 throw BadArguments{u"build needs --output OUT"_s};
             return build(a[0], p.value(BuildOutputOption), p.value(BuildKindOption), c);
         }},
        {u"diff"_s, u"A B"_s,
         u"The fields whose bytes differ between two NPC files, with B's reading; exit 1 when any."_s,
         {{u"A"_s, u"An NPC file."_s}, {u"B"_s, u"Another NPC file."_s}}, 2, 2, {},
         [](const QStringList& a, const QCommandLineParser&, Console& c) { return diff(a[0], a[1], c); }},
        {u"check"_s, u"[--json] PATH..."_s,
         u"Values that the game cannot use, records that can never fire and codes that stop the game, "
         u"each judged within its file's folder; exit 1 when any."_s,
         {{u"PATH"_s, u"NPC files, or folders: their *.npc files in name order."_s}}, 1, -1, {CheckJsonOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) { return check(a, p.isSet(CheckJsonOption), c); }},
        {u"find"_s,
         u"--item|--fact|--quest|--npc|--message|--approach|--action N | --field HEADING --value N PATH..."_s,
         u"The fields that hold a value, one line each; exit 1 when none."_s,
         {{u"PATH"_s, u"NPC files, or folders: their *.npc files in name order."_s}}, 1, -1, findOptions(),
         [](const QStringList& a, const QCommandLineParser& p, Console& c) { return find(a, criterionOf(p), c); }},
        {u"links"_s, u"PATH..."_s,
         u"Records that hand control (bytes 18, 19) to a file or record that is not there; exit 1 when any."_s,
         {{u"PATH"_s, u"NPC files, or folders: their *.npc files in name order."_s}}, 1, -1, {},
         [](const QStringList& a, const QCommandLineParser&, Console& c) { return links(a, c); }},
        {u"graph"_s, u"PATH... [--format dot|svg|png] [--output FILE]"_s,
         u"The hand-overs between records (bytes 18, 19) as a graph: Graphviz's dot text, or SVG or PNG."_s,
         {{u"PATH"_s, u"NPC files, or folders: their *.npc files in name order."_s}}, 1, -1,
         {FormatOption, GraphOutputOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             // FormatOption has no default value, so graph() receives an empty format when none
             // was given.
             return graph(a, p.value(FormatOption), outputPath(p, GraphOutputOption), c);
         }},
        {u"try"_s,
         u"FILE --approach NAME|CODE... [--state STATE.json] [--set SETTING...] [--give ITEM] [--speech EDT] "
         u"[--state-out FILE] [--json]"_s,
         u"A conversation as the game runs it: the record that fires on each step, the reason each record "
         u"before it is passed over, what it does, and the hand-overs that follow."_s,
         {{u"FILE"_s, u"An NPC file named NNN.npc; the other NNN.npc files of its folder are the characters it "
                      u"hands over to."_s}},
         1, 1, {TryApproachOption, TryStateOption, TrySetOption, TryGiveOption, TrySpeechOption, TryStateOutOption, JsonOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             TryOptions o;
             // values() keeps the order of the command line: --approach friendly --approach end
             // gives two steps, friendly and then end.
             o.approaches = p.values(TryApproachOption);
             o.stateFile = p.value(TryStateOption);
             // Settings may be repeated too, so they are taken as a list; value() would keep only
             // the last one.
             o.settings = p.values(TrySetOption);
             o.give = p.value(TryGiveOption);
             o.speech = p.value(TrySpeechOption);
             o.stateOut = p.value(TryStateOutOption);
             o.json = p.isSet(JsonOption);
             return tryConversation(a[0], o, c);
         }},
        {u"test"_s, u"PLAN.json..."_s,
         u"Test plans of conversations (docs/conversation.md): each step's expectations; exit 1 naming the first "
         u"step that failed."_s,
         {{u"PLAN"_s, u"Test plans."_s}}, 1, -1, {},
         [](const QStringList& a, const QCommandLineParser&, Console& c) { return testPlans(a, c); }},
        {u"export-engine"_s, u"PATH... [--output FILE] [--drop-unused] [--strict]"_s,
         u"The NPC files as the open engine's JSON scripts, one entry per file."_s,
         {{u"PATH"_s, u"NPC files named NNN.npc, or folders: their *.npc files in name order."_s}}, 1, -1,
         {EngineOutputOption, DropUnusedOption, StrictOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             // The two switches arrive as neighbouring bools, drop-unused first and strict second;
             // swapping them would still compile.
             return exportEngine(a, outputPath(p, EngineOutputOption), p.isSet(DropUnusedOption),
                                 p.isSet(StrictOption), c);
         }},
        {u"import-engine"_s, u"JSON --output-dir DIR [--kind buka|ja2ub] [--profile NAME...]"_s,
         u"The NNN.npc files of the open engine's JSON scripts, each written atomically; nothing written when "
         u"anything is refused."_s,
         {{u"JSON"_s, u"The engine's scripts (script-records-NPCs.json)."_s}}, 1, 1,
         {OutputDirOption, EngineKindOption, ProfileOption},
         [](const QStringList& a, const QCommandLineParser& p, Console& c) {
             if (!p.isSet(OutputDirOption))
                 throw BadArguments{u"import-engine needs --output-dir DIR"_s};
             // Without --profile the last list is empty, which by the option's text means no
             // restriction to certain characters.
             return importEngine(a[0], p.value(OutputDirOption), p.value(EngineKindOption), p.values(ProfileOption), c);
         }},
    };
    return table;
}

// Gives the line without the "Usage: " prefix, for example "corvane-tool diff A B", because its
// callers put different text around it.
QString usageLine(const Command& command)
{
    return u"corvane-tool "_s + command.name + u' ' + command.synopsis;
}

QString usageBlock()
{
    QString text;
    // The first line begins with "Usage: " and the others with seven spaces, the same width, so
    // that the commands line up. The still empty text marks the first line.
    for (const Command& command : commands())
        text += (text.isEmpty() ? u"Usage: "_s : u"       "_s) + usageLine(command) + u'\n';
    return text;
}

// Serves both passes: usage is the whole block while the command is unknown, and that command's
// line afterwards. It must end with a newline, since the hint is appended directly to it.
int badArguments(Console& console, const QString& reason, const QString& usage)
{
    console.error(reason);
    console.errorText(usage + u"Try 'corvane-tool --help'.\n"_s);
    return ExitError;
}

// Contains the usage of every command, so calling it builds the command table. The exit statuses
// are plain text here and have to be changed together with what the commands return.
QString generalDescription()
{
    return u"The knowledge of the Corvane editor for JA2 NPC script files (*.npc) on the command line.\n\n"_s
           + usageBlock() + u"\nExit status: 0 success, 1 check or links found something, find found nothing, diff a difference or a test plan failed, 2 an error."_s;
}

// The version and help go to standard output as text on every system (Qt's own showVersion and
// showHelp open a message box on Windows when the program has no console).
int printVersion(Console& console)
{
    // VersionText holds UTF-16 units, while the console is given UTF-8 bytes.
    console.write(QString::fromUtf16(VersionText).toUtf8());
    return ExitOk;
}

int printHelp(const QCommandLineParser& parser, Console& console)
{
    // The text reflects what was added to this parser, so the general parser prints the tool's
    // help and the second one the command's.
    console.write(parser.helpText().toUtf8());
    return ExitOk;
}

// Both passes need these options. The first must recognise them when they stand before the command
// or alone, and the second must not reject them as unknown. The description differs: the whole
// usage for the tool, one line and its explanation for a command.
void addStandardOptions(QCommandLineParser& parser, const QString& description)
{
    parser.setApplicationDescription(description);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(languageOption());
}

} // namespace

// Returns the exit status in every case that ends normally; nothing here exits the process,
// because parse() is used instead of Qt's process(), which would print and quit by itself.
int runTool(const QStringList& arguments)
{
    Console console;

    // First pass: find the command; its own options are not known yet.
    QCommandLineParser general;
    addStandardOptions(general, generalDescription());
    // Declared for the help text only. The parser does not check positional arguments, so the
    // tests of the name below do that.
    general.addPositionalArgument(u"command"_s, u"info, show, dump, script, list, help, convert, speech, build, diff, check, find, links, "
                                  u"graph, try, test, "
                                  u"export-engine or import-engine."_s,
                                  u"command [arguments]"_s);
    // False is normal here: in "dump --json 012.npc" the option is unknown to this parser, yet
    // dump is still found. The result therefore counts only when there is no name. An option with
    // a separate value belongs after the command, since with "--to buka convert" this pass would
    // take buka for the command.
    const bool generalParsed = general.parse(arguments);
    // value(0) gives an empty string when there is no positional argument, where indexing would be
    // invalid.
    const QString name = general.positionalArguments().value(0);
    if (name.isEmpty()) {
        // Looked at only without a command. In "diff --help" the option is left to the second
        // pass, which prints the help of diff.
        if (general.isSet(u"version"_s))
            return printVersion(console);
        if (general.isSet(u"help"_s))
            return printHelp(general, console);
        // With no name and a failed parse the parser's own message says more, for instance which
        // option is unknown; a clean parse means that simply nothing was asked for.
        return badArguments(console, generalParsed ? u"no command given"_s : general.errorText(), usageBlock());
    }

    const Command* command = nullptr;
    // The whole name has to match, case included; abbreviations are not accepted.
    for (const Command& c : commands())
        if (c.name == name)
            command = &c;
    if (!command)
        return badArguments(console, u"unknown command \""_s + name + u'"', usageBlock());

    // Second pass: the command with its own arguments and options.
    QCommandLineParser parser;
    // A new parser instead of the general one, so that its help describes this command and its
    // options alone.
    addStandardOptions(parser, usageLine(*command) + u"\n\n"_s + command->description);
    // The command's name is still among the arguments of this pass, so it is declared first and
    // the help shows it ahead of the command's own arguments.
    parser.addPositionalArgument(command->name, command->description);
    for (const Positional& p : command->positionals)
        parser.addPositionalArgument(p.name, p.description);
    for (const QCommandLineOption& option : command->options)
        parser.addOption(option);
    const QString usage = u"Usage: "_s + usageLine(*command) + u'\n';
    // Now every valid option is known, so a failed parse is a real mistake. It is reported even
    // when --help is also given.
    if (!parser.parse(arguments))
        return badArguments(console, parser.errorText(), usage);
    // A non-empty result is the reason for refusing the language. It comes before the help and
    // version, so a bad language is reported even alongside them.
    if (const QString bad = applyLanguageOption(parser, console); !bad.isEmpty())
        return badArguments(console, bad, usage);
    // Has to come before the argument count, or "show --help" would be refused for lacking FILE
    // and RECORD.
    if (parser.isSet(u"help"_s))
        return printHelp(parser, console);
    if (parser.isSet(u"version"_s))
        return printVersion(console);

    // The first positional argument is the command's name: "show 012.npc 5" leaves 012.npc and 5.
    // Options are not in this list, wherever they stood.
    const QStringList args = parser.positionalArguments().mid(1);
    // The lambdas index their arguments without a check and rely on this one. A negative maxArgs
    // sets no upper limit; diff, with 2 and 2, refuses one file as too few and three as too many.
    if (args.size() < command->minArgs || (command->maxArgs >= 0 && args.size() > command->maxArgs))
        return badArguments(console,
                            command->name + (args.size() < command->minArgs ? u": too few arguments"_s
                                                                            : u": too many arguments"_s),
                            usage);
    // Covers the lambda as well as the command behind it, so both can reject an option by throwing
    // BadArguments. Other exceptions are not caught here.
    try {
        return command->run(args, parser, console);
    } catch (const BadArguments& bad) {
        return badArguments(console, command->name + u": "_s + bad.reason, usage);
    }
}

} // namespace cli
