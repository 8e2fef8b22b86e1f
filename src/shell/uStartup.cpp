#include "shell/uStartup.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uLog.h"
#include "core/uSystem.h"
#include "shell/fChyba.h"
#include "shell/fChybaHlaseni.h"
#include "shell/fMain.h"
#include "shell/fSplash.h"
#include "shell/uApplication.h"
#include "shell/uModuleList.h"
#include "shell/uProjectZUNO.h"
#include "ui/uModules.h"
#include "ui/uWidgetDialogs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace {
std::unique_ptr<TProjectZUNO> g_app;
std::unique_ptr<TfrmMain> g_main;

// Milliseconds from the process's start (the kernel's record of it) to now:
// what the loader and the libraries' initialisation took before main().
qint64 sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The fields after the command's closing parenthesis; the start is the 20th of them.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    timespec now {};
    if (fields.size() < 20 || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return -1;
    const qint64 startMs = fields[19].toLongLong() * 1000 / sysconf(_SC_CLK_TCK);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000 - startMs;
}

// The start-up trace: each step's time and the time since the process
// started, at DEBUG level in the log (the registry's "debug" value).
class TStartupTrace
{
public:
    TStartupTrace()
        : m_on(LevelOn(LogLevel::Debug) || qEnvironmentVariableIsSet("ZUNO_STARTUP_TRACE"))
    {
        m_clock.start();
        m_before = sinceProcessStart();
    }
    void step(const char* what)
    {
        if (!m_on && LevelOn(LogLevel::Debug))
            m_on = true; // the log's level is known once the project has read the registry
        const qint64 now = m_clock.elapsed();
        m_steps << QStringLiteral("%1 %2 ms").arg(QString::fromUtf8(what)).arg(now - m_last);
        m_last = now;
    }
    // Writes the whole trace as one line once the main window is shown.
    void finish()
    {
        step("okno zobrazeno");
        if (!m_on)
            return;
        const QString line = QStringLiteral("Start: do main() %1 ms; %2; celkem %3 ms")
                                 .arg(m_before)
                                 .arg(m_steps.join(QStringLiteral(", ")))
                                 .arg(m_before + m_clock.elapsed());
        WriteLog(line, LogLevel::Debug);
        if (qEnvironmentVariableIsSet("ZUNO_STARTUP_TRACE"))
            std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    }

private:
    bool m_on;
    QElapsedTimer m_clock;
    qint64 m_before = -1;
    qint64 m_last = 0;
    QStringList m_steps;
};
}

TProjectZUNO* RunningApp() { return g_app.get(); }
TfrmMain* MainWindow() { return g_main.get(); }

void ZunoShutdown()
{
    g_main.reset();
    g_app.reset();
}

void RegisterModules()
{
    TModules& modules = Modules();
    // The program's own services (the printing of TProjectZUNO) stay.
    modules.ClearModules();
    TModuleHost host;
    host.mainWindow = []() -> QWidget* { return MainWindow(); };
    host.workArea = []() -> QMdiArea* { return MainWindow() ? MainWindow()->WorkArea() : nullptr; };
    host.setting = [](const QString& key) { return App() ? App()->Settings->GetValue(key) : QVariant(); };
    host.switchOn = [](TModuleSwitch s) {
        const TProjectZUNO* app = App();
        if (!app)
            return true;
        switch (s) {
        case TModuleSwitch::JU: return app->ModuleJU();
        case TModuleSwitch::PU: return app->ModulePU();
        case TModuleSwitch::CE: return app->ModuleCE();
        case TModuleSwitch::Always: break;
        }
        return true;
    };
    host.showPage = [](const QString& page) {
        if (MainWindow())
            MainWindow()->ShowPage(page);
        else
            Modules().OpenPage(page);
    };
    host.reloadSettings = [] {
        if (App())
            App()->LoadSettings(false);
    };
    modules.SetHost(std::move(host));
    RegisterAllModules(modules);
}

int ZunoMain(const QStringList& arguments, bool runLoop)
{
    TStartupTrace trace;
    QApplication::setApplicationName(QStringLiteral("ZUNO"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZUNO"));
    InstallQtTranslations();
    InstallWidgetDialogs();
    trace.step("překlady");

    auto splash = std::make_unique<TfrmSplash>(VersionText());
    if (!Dialogs::testMode()) {
        splash->show();
        QApplication::processEvents();
    }
    trace.step("úvodní okno");

    try {
        g_app = std::make_unique<TProjectZUNO>();
    } catch (const TAppTerminate& e) {
        return e.ExitCode();
    } catch (const TTalbreckException& e) {
        ShowError(e.Text());
        return 1;
    } catch (const std::exception& e) {
        ShowError(QString::fromLocal8Bit(e.what()));
        return 1;
    }

    if (runLoop)
        InstallTerminationHandler();
    // From here on an unhandled error opens the error window.
    SetErrorPresenter([](const QString& text, const QString&) { TfrmChyba::Present(text); });
    TfrmMain::SetErrorReportOpener([](const QString& screenshot) { ShowErrorReport(QString(), screenshot); });

    bool quit = false;
    QObject::connect(g_app.get(), &TProjectZUNO::QuitRequested, [&quit] { quit = true; });
    trace.step("databáze a nastavení");
    RegisterModules();
    trace.step("moduly");
    g_main = std::make_unique<TfrmMain>(g_app.get());
    trace.step("hlavní okno");
    try {
        g_main->Initialise(arguments.mid(1));
    } catch (const TAppTerminate& e) {
        // The user chose to end the program (the version check's dialogs).
        splash.reset();
        ZunoShutdown();
        return e.ExitCode();
    } catch (...) {
        HandleException(std::current_exception());
        splash.reset();
        ZunoShutdown();
        return 1;
    }
    splash.reset();
    // The desktop asked the program to end while the start's dialogs were
    // open (the version check, an upgrade): they ended as "No"/"Storno", and
    // the program ends instead of going on to its main window, which no end
    // request would close any more.
    if (quit || EndingBySystem()) {
        ZunoShutdown();
        return 0;
    }
    trace.step("inicializace");
    g_main->ShowAsConfigured();
    trace.finish();
    if (!runLoop)
        return 0;
    // Start-up measurements end the program as soon as its window is on the
    // screen, without closing it: nothing is asked (a fresh database has its
    // automatic backup due, and nobody would answer).
    if (qEnvironmentVariableIsSet("ZUNO_EXIT_WHEN_SHOWN"))
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // A picture of the main window as the user sees it (looking at the
    // program under a virtual screen); then the program ends as above.
    if (const QString shot = qEnvironmentVariable("ZUNO_SHOT_WHEN_SHOWN"); !shot.isEmpty())
        QTimer::singleShot(500, qApp, [shot] {
            if (TfrmMain* w = MainWindow())
                w->grab().save(shot);
            QCoreApplication::exit(0);
        });
    // Tests of the ending close the main window as a user would.
    if (qEnvironmentVariableIsSet("ZUNO_CLOSE_WHEN_SHOWN"))
        QTimer::singleShot(0, g_main.get(), &QWidget::close);
    const int code = QApplication::exec();
    ZunoShutdown();
    return code;
}
