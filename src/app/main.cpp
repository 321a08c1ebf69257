#include "app/first_paint.h"
#include "document/fatal.h"
#include "document/file_access.h"
#include "language/language.h"
#include "language/language_option.h"
#include "widgets/background_work.h"
#include "widgets/corvane_window.h"
#include "widgets/fonts.h"
#include "widgets/qt_texts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QMessageBox>

#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <cstdlib>
#include <future>
#include <optional>

#ifdef CORVANE_WITH_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <QFontDatabase>

#include <thread>
#endif

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

#ifdef Q_OS_WIN
// The editor is a window program and has no console of its own: help and the version go to the
// console of the program that started it, unless they go to a file or a pipe already.
void useParentConsole()
{
    const auto isOpen = [](FILE* stream) { return _get_osfhandle(_fileno(stream)) >= 0; };
    const bool out = isOpen(stdout);
    const bool err = isOpen(stderr);
    if ((!out || !err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!out)
            std::freopen("CONOUT$", "w", stdout);
        if (!err)
            std::freopen("CONOUT$", "w", stderr);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
#endif

void print(FILE* stream, const QString& text)
{
#ifdef Q_OS_WIN
    static const bool attached = (useParentConsole(), true);
    Q_UNUSED(attached);
#endif
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// What --version prints after the name and version (corvane-tool prints the same).
QString copyrightNotice()
{
    return u"Copyright (C) " CORVANE_COPYRIGHT_YEARS u" the Corvane developers\n"
           u"License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           u"This is free software: you are free to change and redistribute it.\n"
           u"There is NO WARRANTY, to the extent permitted by law.\n"_s;
}

// The command line: `corvane [FILE]`. Either the file to open (empty for none) and the
// program runs, or the exit status after help, the version or a usage error was printed.
struct CommandLine {
    QString file;
    std::optional<int> exitStatus;
};

CommandLine parseCommandLine(const QStringList& arguments, bool chooseLanguage)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(u"Editor for the NPC script files (*.npc) of JA2 and UB."_s);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOption(language::languageOption());
    parser.addPositionalArgument(u"file"_s, u"An NPC file to open."_s, u"[FILE]"_s);

    CommandLine line;
    const bool parsed = parser.parse(arguments);
    if (parsed && (parser.isSet(help) || parser.isSet(u"help-all"_s))) {
        print(stdout, parser.helpText());
        line.exitStatus = EXIT_SUCCESS;
    } else if (parsed && parser.isSet(version)) {
        print(stdout, QCoreApplication::applicationName() + u' ' + QCoreApplication::applicationVersion() + u'\n'
                          + copyrightNotice());
        line.exitStatus = EXIT_SUCCESS;
    } else if (!parsed || parser.positionalArguments().size() > 1) {
        const QString why = parsed ? u"Only one file can be opened."_s : parser.errorText();
        print(stderr, QCoreApplication::applicationName() + u": "_s + why + u"\n\n"_s + parser.helpText());
        line.exitStatus = 2;
    } else {
        if (chooseLanguage) {
            const language::OptionOutcome outcome = language::applyLanguageOption(parser);
            if (!outcome.refusal.isEmpty()) {
                print(stderr,
                      QCoreApplication::applicationName() + u": "_s + outcome.refusal + u"\n\n"_s + parser.helpText());
                line.exitStatus = 2;
                return line;
            }
            for (const QString& note : outcome.notes)
                print(stderr, QCoreApplication::applicationName() + u": "_s + note + u'\n');
        }
        if (!parser.positionalArguments().isEmpty())
            line.file = parser.positionalArguments().constFirst();
    }
    return line;
}

// Help and the version are printed without opening the window system, so that they also
// work where there is no display.
bool asksForText(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--")
            return false;
        if (arg == "-h" || arg == "--help" || arg == "--help-all" || arg == "-v" || arg == "--version")
            return true;
    }
    return false;
}

// Whether the window system can be reached: a display named in the environment, or a
// platform chosen on the command line or in the environment.
bool hasDisplay(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "-platform" || QByteArray(argv[i]).startsWith("-platform="))
            return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(u":/icons/%1x%1/corvane.png"_s.arg(size), QSize(size, size));
    return icon;
}

// Fontconfig's first load (its configuration and the fonts' cache) is the largest single step
// before the first paint; Qt takes it on the GUI thread the first time it needs a font. Begun
// on a thread of its own while the application connects to the window system, which mostly
// waits for the display's answers, it is done by the time the window is built. Once the
// application exists, the same thread fills Qt's font database from it (QFontDatabase may be
// used from any thread) while the window's controls are made, which needs no font: the
// window's first text finds the database filled.
class FontconfigLoad {
public:
#ifdef CORVANE_WITH_FONTCONFIG
    FontconfigLoad()
        : loadedFuture_(loaded_.get_future()), fillFuture_(fill_.get_future()), thread_([this] {
              FcInit();
              loaded_.set_value();
              if (fillFuture_.get())
                  QFontDatabase::families();
          })
    {
    }
    ~FontconfigLoad()
    {
        fillQtDatabase(false);
        join();
    }
    // Fontconfig is loaded: Qt's font database may start a load of its own.
    void wait() { loadedFuture_.wait(); }
    // Whether the thread fills Qt's font database, now that the application exists; asked once.
    void fillQtDatabase(bool fill = true)
    {
        if (!fillAsked_) {
            fillAsked_ = true;
            fill_.set_value(fill);
        }
    }
    // Before the application goes: the thread is done with Qt.
    void join()
    {
        if (thread_.joinable())
            thread_.join();
    }

private:
    std::promise<void> loaded_;
    std::future<void> loadedFuture_;
    std::promise<bool> fill_;
    std::future<bool> fillFuture_;
    bool fillAsked_ = false;
    std::thread thread_;
#else
    void wait() {}
    void fillQtDatabase(bool = true) {}
    void join() {}
#endif
};

// Runs a step once the first paint pass of a window has finished: queued from its first
// paint event, it runs after that pass (a zero timer would run before it).
class AfterFirstPaint final : public QObject {
public:
    static void run(QWidget& window, std::function<void()> step)
    {
        window.installEventFilter(new AfterFirstPaint(&window, std::move(step)));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this,
                [this] {
                    step_();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    AfterFirstPaint(QObject* parent, std::function<void()> step) : QObject(parent), step_(std::move(step)) {}
    std::function<void()> step_;
};

} // namespace

int main(int argc, char** argv)
{
    // A save beyond the file size limit fails and is reported; the document stays open.
    ignoreFileSizeSignal();
    QCoreApplication::setOrganizationName(u"Corvane"_s);
    QCoreApplication::setApplicationName(u"Corvane"_s);
    QCoreApplication::setApplicationVersion(QString::fromUtf16(CORVANE_VERSION));

    // Without a display a usage error is told as anywhere else: the window system would end
    // the program before the command line is read.
    if (const bool text = asksForText(argc, argv); text || !hasDisplay(argc, argv)) {
        const QCoreApplication core(argc, argv);
        const CommandLine line = parseCommandLine(QCoreApplication::arguments(), !text);
        if (line.exitStatus)
            return *line.exitStatus;
    }

    FontconfigLoad fontconfig;
    QApplication app(argc, argv); // takes Qt's own options (-platform, -style, ...) away
    FirstPaintMark::installIfAsked(app);
    const CommandLine line = parseCommandLine(QApplication::arguments(), true);
    if (line.exitStatus)
        return *line.exitStatus;
    QGuiApplication::setDesktopFileName(u"corvane"_s);
    // Qt's own texts (standard buttons, Qt's dialogs) in the interface language, now and
    // after every change of it.
    qt_texts::followInterfaceLanguage();
    // One small icon before the first paint; every size once the window has been drawn. The
    // program's first image read also loads Qt's image plugins, to ask them about the file:
    // the small icon is read on a thread of its own while the window is built.
    std::future<QImage> smallIcon =
        std::async(std::launch::async, [] { return QImage(u":/icons/32x32/corvane.png"_s); });

    // A programming error: tell the user, then end at once, without a save prompt.
    Position::setFatalHandler([](const QString& text) {
        QMessageBox::critical(nullptr, language::translate("Corvane", "ERROR"), text);
        std::_Exit(EXIT_FAILURE);
    });

    fontconfig.wait(); // before Qt's font database starts a load of its own
    fontconfig.fillQtDatabase();
    // The DejaVu faces shipped beside the program (Windows), where the system lacks them.
    Fonts::loadShippedFaces();
    CorvaneWindow window;
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(smallIcon.get())));
    AfterFirstPaint::run(window, [] { QApplication::setWindowIcon(applicationIcon()); });
    window.show();
    if (!line.file.isEmpty()) {
        // Opened once the window is up, so that its messages stand over it.
        QMetaObject::invokeMethod(&window, [&window, file = line.file] { window.openPath(file); }, Qt::QueuedConnection);
    }
    const int status = QApplication::exec();
    fontconfig.join();
    // A flow layout still running would keep the process alive after its window closed.
    BackgroundWork::endWithoutWaiting(status);
    return status;
}
