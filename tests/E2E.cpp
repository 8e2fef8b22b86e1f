#include "E2E.h"

#include "core/uDialogs.h"
#include "core/uLog.h"
#include "db/uDB_FB.h"
#include "db/uDatabase.h"
#include "reports/fFormDB.h"
#include "reports/uReportEngine.h"
#include "reports/uReportsLoader.h"
#include "shell/fMain.h"
#include "shell/uApplication.h"
#include "ui/SListBox.h"
#include "core/Money.h"
#include "shell/uProjectZUNO.h"
#include "shell/uStartup.h"
#include "ui/uModules.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What a URL or file would have been opened with (help pages, the forum).
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QStringList opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened << url.toString(); }
};

UrlCatcher& urlCatcher()
{
    static UrlCatcher* catcher = [] {
        auto* c = new UrlCatcher;
        for (const char* scheme : {"file", "http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), c, "open");
        return c;
    }();
    return *catcher;
}

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString rel = QDir(from).relativeFilePath(file);
        // The program's own database and what a run left behind are not laid out.
        if (rel == QLatin1String("oddil.FDB") || rel.startsWith(QLatin1String("zaloha/"))
            || rel.startsWith(QLatin1String("script/")) || rel.endsWith(QLatin1String(".log")))
            continue;
        const QString target = to + QLatin1Char('/') + rel;
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::remove(target);
        if (!QFile::copy(file, target))
            throw std::runtime_error("cannot lay out the data folder");
    }
    for (const char* dir : {"zaloha", "script/spusteno", "report", "fotky", "locale", "skin", "import", "upgrade"})
        QDir().mkpath(to + QLatin1Char('/') + QString::fromLatin1(dir));
}

QString& demoFile()
{
    static QTemporaryDir dir;
    static QString file = dir.path() + QStringLiteral("/demo.fdb");
    return file;
}

} // namespace

E2ECase::E2ECase()
    : DbTestCase(Open::WorldOnly)
{
    urlCatcher();
    m_watch.setInterval(20);
    connect(&m_watch, &QTimer::timeout, this, &E2ECase::watchModals);
}

void E2ECase::tearDown()
{
    m_watch.stop();
    qApp->removeEventFilter(this);
    ZunoShutdown();
    onModal = nullptr;
    m_open.clear();
    modalsSeen.clear();
    m_errors.clear();
}

void E2ECase::layOut(const QString& database)
{
    copyTree(QStringLiteral(ZUNO_PROGRAM_DATA), env->dataDir());
    const QString db = database.isEmpty() ? QStringLiteral(ZUNO_PROGRAM_DATA "/upgrade/oddil.fdb") : database;
    QFile::remove(env->dataDir() + QStringLiteral("oddil.FDB"));
    if (!QFile::copy(db, env->dataDir() + QStringLiteral("oddil.FDB")))
        throw std::runtime_error("cannot copy the database");
    QFile::setPermissions(env->dataDir() + QStringLiteral("oddil.FDB"), QFile::ReadOwner | QFile::WriteOwner);
}

void E2ECase::presetSettings(const QList<std::pair<QString, QString>>& values) const
{
    TDatabase db;
    db.DatabaseName = env->dataDir() + QStringLiteral("oddil.FDB");
    db.Params << QStringLiteral("user_name=sysdba") << QStringLiteral("password=x") << QStringLiteral("lc_ctype=WIN1250")
              << QStringLiteral("config=Providers=Engine12");
    db.Connect();
    for (const auto& [key, value] : values)
        xSQLOpen(xProcText(QStringLiteral("od_nastaveni_upd"), {key, value}), false, &db);
}

void E2ECase::setSwitches(Switches s) const
{
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    presetSettings({{QStringLiteral("JU"), flag(s.ju)}, {QStringLiteral("PU"), flag(s.pu)}, {QStringLiteral("CE"), flag(s.ce)}});
}

QString E2ECase::demoDatabase()
{
    QString& file = demoFile();
    if (QFile::exists(file))
        return file;
    // A world of its own, so that the test calling this keeps its own.
    TestEnv world;
    copyTree(QStringLiteral(ZUNO_PROGRAM_DATA), world.dataDir());
    QFile::copy(QStringLiteral(ZUNO_PROGRAM_DATA "/upgrade/oddil.fdb"), world.dataDir() + QStringLiteral("oddil.FDB"));
    QFile::setPermissions(world.dataDir() + QStringLiteral("oddil.FDB"), QFile::ReadOwner | QFile::WriteOwner);
    m_watch.start();
    const int code = ZunoMain({QStringLiteral("zuno"), QStringLiteral("--demo")}, false);
    const bool shown = MainWindow() && MainWindow()->isVisible();
    m_errors.clear();
    const QString faultsOfDemo = faults();
    m_watch.stop();
    ZunoShutdown();
    if (!faultsOfDemo.isEmpty())
        throw std::runtime_error(("the demo club's start went wrong: " + faultsOfDemo).toStdString());
    Modules().Clear();
    if (code != 0 || !shown)
        throw std::runtime_error("the demo club could not be filled in");
    if (!QFile::copy(world.dataDir() + QStringLiteral("oddil.FDB"), file))
        throw std::runtime_error("cannot keep the demo database");
    Dialogs::reset();
    return file;
}

bool E2ECase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
        m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [watched](const Opened& o) { return o.window == watched; }),
                     m_open.end());
    return DbTestCase::eventFilter(watched, event);
}

bool E2ECase::start(const QStringList& arguments)
{
    Dialogs::reset();
    qApp->removeEventFilter(this);
    qApp->installEventFilter(this);
    m_watch.start();
    const int code = ZunoMain(QStringList{QStringLiteral("zuno")} + arguments, false);
    return code == 0 && MainWindow() && MainWindow()->isVisible();
}

void E2ECase::watchModals()
{
    // Windows closed since the last look are forgotten.
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [](const Opened& o) { return !o.window || !o.window->isVisible(); }),
                 m_open.end());
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    auto it = std::find_if(m_open.begin(), m_open.end(), [modal](const Opened& o) { return o.window == modal; });
    if (it == m_open.end()) {
        // A new opening (a kept window opened again counts as new).
        modalsSeen << modal->objectName();
        bool keep = false;
        if (onModal) {
            const QPointer<QWidget> guard(modal);
            keepModalOpen = false;
            onModal(modal);
            keep = keepModalOpen;
            keepModalOpen = false;
            if (!guard)
                return;
        }
        m_open.append({QPointer<QWidget>(modal), 0, keep});
        it = m_open.end() - 1;
    }
    if (it->keep)
        return; // the test closes it itself
    if (++it->ticks > 100) {
        // A window that "Storno" does not close blocks the user too.
        m_errors << QStringLiteral("okno %1 nelze zavřít").arg(modal->objectName());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
        return;
    }
    if (it->ticks == 1) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(modal, "close", Qt::QueuedConnection);
    }
}

QStringList E2ECase::errorsShown()
{
    for (const Dialogs::Shown& s : Dialogs::takeShown()) {
        shown << s.text;
        if (s.kind == TMsgKind::Error)
            m_errors << s.text;
    }
    return m_errors;
}

QStringList E2ECase::logErrors() const
{
    QStringList lines;
    QFile log(LogPath());
    if (!log.open(QIODevice::ReadOnly))
        return lines;
    for (const QByteArray& line : log.readAll().split('\n'))
        if (line.startsWith("ERROR"))
            lines << QString::fromUtf8(line);
    return lines;
}

QString E2ECase::faults()
{
    return (errorsShown() + logErrors()).join(QLatin1Char('\n'));
}

void E2ECase::closeWorkWindows()
{
    if (!MainWindow())
        return;
    for (QMdiSubWindow* sub : MainWindow()->WorkArea()->subWindowList())
        if (sub->widget() && sub->widget()->objectName() != QLatin1String("frmInfo"))
            sub->close();
    QApplication::processEvents();
}

QList<QAction*> E2ECase::menuCommands()
{
    static const QStringList leaving{QStringLiteral("mnuKonec"), QStringLiteral("mnuKonference"), QStringLiteral("mnuVerze")};
    QList<QAction*> commands;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->menu())
                walk(a->menu());
            else if (!a->isSeparator() && !a->objectName().isEmpty() && !leaving.contains(a->objectName()))
                commands << a;
        }
    };
    for (QAction* top : MainWindow()->menuBar()->actions())
        if (top->menu())
            walk(top->menu());
    return commands;
}

QString E2ECase::pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        throw std::runtime_error("pdftotext failed (poppler-utils)");
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList E2ECase::pdfQrCodes(const QString& pdf)
{
    const QString png = pdf + QStringLiteral("-page");
    QProcess render;
    render.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("200"),
                                              QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                              QStringLiteral("-singlefile"), pdf, png});
    if (!render.waitForFinished(30000) || render.exitCode() != 0)
        throw std::runtime_error("pdftoppm failed (poppler-utils)");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), QStringLiteral("--raw"), png + QStringLiteral(".png")});
    if (!zbar.waitForFinished(30000))
        throw std::runtime_error("zbarimg failed (zbar-tools)");
    QStringList codes;
    for (const QString& line : QString::fromUtf8(zbar.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        codes << line.trimmed();
    return codes;
}

// The statements, the closing and the next year, through the windows.
void E2ECase::endTheYear(YearEnd& end)
{
    const auto reports = [] { return qobject_cast<TfrmFormDB*>(ReportsApi().reportWindow()); };
    const int year = RunningApp()->RokPU.toInt();
    QVERIFY(year > 2000);
    const auto balances = [](int y) {
        QMap<QString, QString> books;
        auto q = xProcCall(QStringLiteral("PU_UCET_ALL"), {QStringLiteral("U"), Null, y, Null}, {}, true);
        while (q->Fetch())
            books[q->GetText(QStringLiteral("DisplayName"))] = q->GetCurrency(QStringLiteral("Saldo")).toText(2, false);
        return books;
    };
    const QMap<QString, QString> closing = balances(year);
    QVERIFY(!closing.isEmpty());

    // 1. The balance sheet and the profit and loss account, printed from the accounting forms.
    QMap<QString, QString> sheet;
    QMap<QString, Money> result;
    QString sheetText;
    onModal = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("frmDenikFormulare"))
            return;
        auto* forms = w->findChild<TSListBox*>(QStringLiteral("lstFormular"));
        for (const QString& id : {QStringLiteral("frmDenik_Rozvaha_Oficial"), QStringLiteral("frmDenik_ZiskAZtraty_Oficial")}) {
            if (!forms->SelectID(id))
                continue;
            w->findChild<QAbstractButton*>(QStringLiteral("cmdTisk"))->click();
            const bool isSheet = id == QLatin1String("frmDenik_Rozvaha_Oficial");
            for (const TReportDataPtr& set : reports()->DataSets()) {
                const int name = set->ColumnIndex(QStringLiteral("DISPLAYNAME"));
                const int value = set->ColumnIndex(isSheet ? QStringLiteral("STAV_KONEC") : QStringLiteral("CELKEM"));
                if (name < 0 || value < 0)
                    continue;
                for (const QVariantList& r : set->Rows()) {
                    if (isSheet)
                        sheet[r[name].toString()] = r[value].value<Money>().toText(2, false);
                    else
                        result[r[name].toString()] = r[value].value<Money>();
                }
            }
            if (isSheet) {
                const QString pdf = env->programDir() + QStringLiteral("rozvaha.pdf");
                reports()->Engine()->ExportPdf(pdf);
                sheetText = pdfText(pdf);
            }
            reports()->Finish();
        }
    };
    MainWindow()->findChild<QAction*>(QStringLiteral("mnuTiskoveSestavy"))->trigger();
    QVERIFY2(faults().isEmpty(), qPrintable(faults()));
    QVERIFY(sheet.contains(QStringLiteral("AKTIVA CELKEM")));
    QCOMPARE(sheet[QStringLiteral("AKTIVA CELKEM")], sheet[QStringLiteral("PASIVA CELKEM")]);
    QVERIFY(sheet[QStringLiteral("AKTIVA CELKEM")] != QStringLiteral("0,00"));
    const auto squeeze = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
    QVERIFY2(squeeze(sheetText).contains(squeeze(sheet[QStringLiteral("AKTIVA CELKEM")])), qPrintable(sheetText.left(2000)));
    const auto amount = [&result](const char* row) { return result.value(QString::fromUtf8(row)); };
    QVERIFY(result.contains(QStringLiteral("Výnosy celkem")));
    QCOMPARE(amount("Výsledek hospodaření po zdanění").toText(), (amount("Výnosy celkem") - amount("Náklady celkem")).toText());
    end.revenue = amount("Výnosy celkem");
    end.expense = amount("Náklady celkem");
    end.result = amount("Výsledek hospodaření po zdanění");
    end.assets = sheet[QStringLiteral("AKTIVA CELKEM")];

    // 2. The closing, through its window: asked, no backup, no statements again.
    QString state;
    onModal = [&](QWidget* w) {
        if (w->objectName() != QLatin1String("frmZaverka"))
            return;
        keepModalOpen = true;
        QTimer::singleShot(0, w, [w, &state] {
            Dialogs::setNextAnswer(TMsgResult::Yes);
            Dialogs::setNextAnswer(TMsgResult::No);
            Dialogs::setNextAnswer(TMsgResult::No);
            w->findChild<QAbstractButton*>(QStringLiteral("cmdZaverka"))->click();
            state = w->findChild<QLabel*>(QStringLiteral("lblHlaska"))->text();
            w->findChild<QAbstractButton*>(QStringLiteral("cmdZavrit"))->click();
        });
    };
    MainWindow()->findChild<QAction*>(QStringLiteral("mnuZaverka"))->trigger();
    QCOMPARE(state, QStringLiteral("Rok %1 je po závěrce.").arg(year));
    QVERIFY2(faults().isEmpty(), qPrintable(faults()));

    // 3. The next year founded in the bookkeeping's settings, copied from the closed one.
    onModal = [&](QWidget* w) {
        if (w->objectName() == QLatin1String("frmNastaveniPU")) {
            keepModalOpen = true;
            QTimer::singleShot(0, w, [w] {
                w->findChild<QAbstractButton*>(QStringLiteral("cmdNovyRok"))->click();
                QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection);
            });
        } else if (w->objectName() == QLatin1String("frmRokPU")) {
            keepModalOpen = true;
            QTimer::singleShot(0, w, [w] { w->findChild<QAbstractButton*>(QStringLiteral("cmdNovy"))->click(); });
        }
    };
    MainWindow()->findChild<QAction*>(QStringLiteral("mnuNastaveniPU"))->trigger();
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY2(faults().isEmpty(), qPrintable(faults()));
    QVERIFY(modalsSeen.contains(QStringLiteral("frmRokPU")));
    // Its opening balances are the balances the closed year ended with.
    QCOMPARE(balances(year + 1), closing);
    end.ok = !QTest::currentTestFailed();
}

#include "E2E.moc"

void press(QWidget* w, const char* name)
{
    auto* b = find<QAbstractButton>(w, name);
    if (!b->isEnabled())
        qWarning("%s: %s is disabled", qPrintable(w->objectName()), name);
    b->click();
}

void E2EJourney::inWindow(const QString& name, std::function<void(QWidget*)> work)
{
    m_work[name] = std::move(work);
    onModal = [this](QWidget* w) {
        const auto it = m_work.constFind(w->objectName());
        if (it == m_work.cend())
            return;
        keepModalOpen = true;
        const auto todo = *it;
        const QPointer<QWidget> window(w);
        QTimer::singleShot(0, w, [this, window, todo] {
            todo(window);
            if (window && window->isVisible()) {
                errorsShown();
                qWarning("%s stayed open; last boxes: %s", qPrintable(window->objectName()),
                         qPrintable(shown.mid(std::max<qsizetype>(0, shown.size() - 3)).join(QStringLiteral(" | "))));
                QTest::qFail("a window stayed open", __FILE__, __LINE__);
                if (auto* d = qobject_cast<QDialog*>(window.data()))
                    d->done(QDialog::Rejected);
            }
        });
    };
}

QWidget* E2EJourney::page(const QString& name)
{
    if (!Modules().OpenPage(name))
        qFatal("no page %s", qPrintable(name));
    return MainWindow()->WorkArea()->activeSubWindow()->widget();
}

TfrmFormDB* E2EJourney::reportWindow()
{
    return ReportsLoaded() ? qobject_cast<TfrmFormDB*>(ReportsApi().reportWindow()) : nullptr;
}

QString E2EJourney::printed(QString* pdfFile)
{
    TfrmFormDB* rw = reportWindow();
    if (!rw || rw->DataSets().empty() || rw->Engine()->PageCount() < 1)
        return {};
    const QString file = printPrefix + QString::number(++m_pdfs) + QStringLiteral(".pdf");
    const QString pdf = env->programDir() + file;
    rw->Engine()->ExportPdf(pdf);
    rw->Finish();
    if (const QString folder = qEnvironmentVariable("ZUNO_SCREENSHOTS"); !folder.isEmpty())
        QFile::copy(pdf, folder + QLatin1Char('/') + file);
    if (pdfFile)
        *pdfFile = pdf;
    return pdfText(pdf);
}

QString E2EJourney::lastShown()
{
    errorsShown();
    return shown.value(shown.size() - 1);
}

void E2EJourney::shot(QWidget* w, const QString& name) const
{
    const QString folder = qEnvironmentVariable("ZUNO_SCREENSHOTS");
    if (!folder.isEmpty())
        w->window()->grab().save(folder + QLatin1Char('/') + printPrefix + QLatin1Char('-') + name + QStringLiteral(".png"));
}
