#include "shell/uApplication.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uLog.h"
#include "db/uDB_FB.h"
#include "ui/uModules.h"
#include "ui/uWidgetDialogs.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QSocketNotifier>
#include <QTimer>
#include <QTranslator>

#include <csignal>
#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

int g_signalFd = -1;
bool g_endingBySystem = false;

sigset_t terminationSignals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, sig);
    return set;
}

std::function<void(const QString&, const QString&)>& presenter()
{
    static std::function<void(const QString&, const QString&)> p;
    return p;
}

} // namespace

TZunoApplication::TZunoApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool TZunoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        HandleException(std::current_exception());
        return false;
    }
}

void SetErrorPresenter(std::function<void(const QString&, const QString&)> p)
{
    presenter() = std::move(p);
}

void HandleException(std::exception_ptr error)
{
    QString text;
    QString detail;
    bool logged = false;
    try {
        std::rethrow_exception(error);
    } catch (const TServiceMissing& e) {
        text = e.Text();
        detail = e.Description();
        logged = true; // when it was raised
    } catch (const TModuleUnavailable& e) {
        // A module switched off in the settings: the user's choice, said as such.
        WriteLog(e.Text(), LogLevel::Info);
        ShowWarning(e.Text());
        return;
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() == 3) {
            // A refusal of the database (an empty name, a closed year): its
            // Czech text is the answer to what the user did, not a fault.
            WriteLog(e.Description(), LogLevel::Info);
            ShowDBMessage(e);
            return;
        }
        text = e.Text();
        detail = e.Description();
    } catch (const TTalbreckException& e) {
        text = e.Text();
        detail = e.Description();
    } catch (const std::exception& e) {
        text = QString::fromLocal8Bit(e.what());
    } catch (...) {
        text = QStringLiteral("Neznámá chyba.");
    }
    if (!logged)
        WriteLog(text, LogLevel::Error);
    if (presenter())
        presenter()(text, detail);
    else
        ShowError(text);
}

void Guarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

bool EndingBySystem()
{
    return g_endingBySystem;
}

void BlockTerminationSignals()
{
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void InstallTerminationHandler()
{
    if (g_signalFd >= 0)
        return;
    // The signals stay blocked in every thread and are read from a file
    // descriptor by the event loop: no thread of the program or of the
    // database engine is ever interrupted by them.
    BlockTerminationSignals();
    const sigset_t set = terminationSignals();
    g_signalFd = ::signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK);
    if (g_signalFd < 0)
        return;
    auto* notifier = new QSocketNotifier(g_signalFd, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        signalfd_siginfo info;
        while (::read(g_signalFd, &info, sizeof info) == static_cast<ssize_t>(sizeof info)) {
        }
        if (g_endingBySystem)
            return; // already ending
        WriteLog(QStringLiteral("Aplikace byla ukončena systémem."), LogLevel::Info);
        g_endingBySystem = true;
        // Nobody answers a question any more: every open box and modal
        // window ends as "No"/"Storno" and its own loop returns first; the
        // main loop ends once they have all unwound.
        RejectOpenModals();
        QTimer::singleShot(0, qApp, [] { QCoreApplication::quit(); });
    });
}

namespace {

// Texts of Qt's file dialogs that its Czech translation does not have (the
// kinds of entries a file dialog lists); every other text goes on to Qt's own.
class TMissingQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        if (qstrcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const QHash<QByteArray, QString> texts{{"Folder", QStringLiteral("Složka")},
                                                      {"File", QStringLiteral("Soubor")},
                                                      {"Drive", QStringLiteral("Jednotka")}};
        return texts.value(QByteArray(source));
    }
};

} // namespace

void InstallQtTranslations()
{
    static QTranslator* translator = nullptr;
    if (translator || !QCoreApplication::instance())
        return;
    translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        WriteLog(QStringLiteral("Český překlad standardních dialogů nebyl nalezen."), LogLevel::Debug);
    QCoreApplication::installTranslator(new TMissingQtTexts(QCoreApplication::instance()));
}
