#include "widgets/qt_texts.h"

#include "language/language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace qt_texts {

namespace {

struct State {
    std::unique_ptr<QTranslator> translator;
    QString language;
    QObject* watch = nullptr;
};

State& state()
{
    static State s;
    return s;
}

// Qt's texts are English: any other interface language gets Qt's translation into it.
void sync()
{
    State& s = state();
    const QString wanted = language::currentLanguage();
    const QString code = wanted == u"en"_s ? QString() : wanted;
    if (code == s.language)
        return;
    std::unique_ptr<QTranslator> next;
    if (!code.isEmpty()) {
        next = std::make_unique<QTranslator>();
        bool loaded = false;
        for (const QString& folder : translationFolders())
            if ((loaded = next->load(u"qtbase_"_s + code, folder)))
                break;
        if (!loaded)
            next.reset();
    }
    // Changing the translators sends the language change again: the language is set first,
    // so that it ends here.
    s.language = code;
    if (s.translator)
        QCoreApplication::removeTranslator(s.translator.get());
    s.translator = std::move(next);
    if (s.translator)
        QCoreApplication::installTranslator(s.translator.get());
    if (!s.translator)
        s.language.clear();
}

// The interface language is changed by installing its translator, before it is the current
// one: the change is followed once the event loop is back.
class LanguageWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange && !pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                sync();
            });
        }
        return false;
    }

private:
    bool pending_ = false;
};

} // namespace

QStringList translationFolders()
{
    return {QCoreApplication::applicationDirPath() + u"/translations"_s,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

void followInterfaceLanguage()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    State& s = state();
    if (!s.watch) {
        s.watch = new LanguageWatch(app);
        app->installEventFilter(s.watch);
    }
    sync();
}

void stopFollowing()
{
    State& s = state();
    delete s.watch;
    s.watch = nullptr;
    if (s.translator)
        QCoreApplication::removeTranslator(s.translator.get());
    s.translator.reset();
    s.language.clear();
}

QString installedLanguage()
{
    return state().language;
}

} // namespace qt_texts
