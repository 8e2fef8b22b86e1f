#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <source_location>

class TProjectDB;

// A private world for one test: a temporary program folder with a data
// folder, registry scopes of its own, the dialog seam in test mode and a
// pinned clock. openProject() copies the template database into the data
// folder and opens it with the embedded engine; a missing template or engine
// fails the test.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();

    QString programDir() const; // with a trailing slash
    QString dataDir() const;    // programDir() + "data/"
    // Copies the template database to dataDir() + "oddil.FDB".
    void copyTemplate() const;
    std::unique_ptr<TProjectDB> openProject() const;

    static QString templateDb();
    // ZUNO_TEST_SERVER ("127.0.0.1/3051") names a Firebird server: the
    // template is copied beside it instead of into the data folder and the
    // registry points the program at it (user ZUNO_TEST_SERVER_USER,
    // password ZUNO_TEST_SERVER_PASSWORD), so every test runs in server mode.
    static bool serverMode();

private:
    QTemporaryDir m_dir;
};

// The base of every test that works on a database. Before each test: a
// private world (TestEnv: program folder, registry, clock pinned, dialogs in
// test mode with no answers queued; CTest runs every test under
// LC_ALL=C.UTF-8) and a fresh copy of the template database, opened with
// the embedded engine (`project`); then the test's own setUp(). After each test: tearDown(), then the database is
// detached, the module registry emptied and the world removed. A derived test
// declares no init()/cleanup() of its own.
//
// With TemplateOnly the template is only copied into the data folder: the
// test opens it itself (as the running program, TProjectZUNO). With
// WorldOnly nothing is copied: tests of the start, the connection, backups
// and upgrades lay out the data folder themselves.
class DbTestCase : public QObject
{
    Q_OBJECT

public:
    enum class Open { Project, TemplateOnly, WorldOnly };
    explicit DbTestCase(Open how = Open::Project);
    ~DbTestCase() override;

protected:
    virtual void setUp() {}
    virtual void tearDown() {}

    std::unique_ptr<TestEnv> env;
    std::unique_ptr<TProjectDB> project;

private Q_SLOTS:
    void init();
    void cleanup();

private:
    Open m_how;
};

// Small helpers the tests share.
QByteArray ReadBytes(const QString& path); // empty when the file is missing
QString ReadText(const QString& path);     // the file as UTF-8
// Writes the file; throws std::runtime_error when it cannot.
void WriteBytes(const QString& path, const QByteArray& bytes);
// The first column of the first row of a query on the default connection; 0 without a row.
qint64 QueryInt(const QString& sql);

// A refusal as the user meets it: `call` must raise the procedure's warning
// (TTalbreckDBException of severity 3) whose message is `message`, whole.
// Any other outcome fails the running test at the caller's line and says
// what happened instead: nothing refused, another error (a wrong argument
// count, a missing procedure, a broken constraint), another severity or
// another message. Returns whether it was the refusal.
bool ExpectRefusal(const std::function<void()>& call, const QString& message,
                   const std::source_location& where = std::source_location::current());

// The text of the TTalbreckException `call` raises: what the program shows
// the user. When it raises nothing or something else, the running test
// fails at the caller's line and the result is empty.
QString RaisedText(const std::function<void()>& call, const std::source_location& where = std::source_location::current());

// The same for one statement, ending the test function when it fails:
//   QVERIFY_REFUSED(QStringLiteral("Rok 2026 již existuje."), xProcCall(QStringLiteral("pd_rok_new"), {2026, 1}));
#define QVERIFY_REFUSED(message, ...)                                                              \
    do {                                                                                           \
        if (!ExpectRefusal([&] { __VA_ARGS__; }, message, std::source_location::current()))        \
            return;                                                                                \
    } while (false)
