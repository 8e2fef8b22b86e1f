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
#include <QMdiSubWindow>
#include <QTimer>

namespace {
std::unique_ptr<TProjectZUNO> g_app;
std::unique_ptr<TfrmMain> g_main;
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
    QApplication::setApplicationName(QStringLiteral("ZUNO"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZUNO"));
    InstallQtTranslations();
    InstallWidgetDialogs();

    auto splash = std::make_unique<TfrmSplash>(VersionText());
    if (!Dialogs::testMode()) {
        splash->show();
        QApplication::processEvents();
    }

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
    RegisterModules();
    g_main = std::make_unique<TfrmMain>(g_app.get());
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
    if (quit) {
        ZunoShutdown();
        return 0;
    }
    g_main->ShowAsConfigured();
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
