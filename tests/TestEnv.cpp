/*
 * Builds and removes the isolated world each database test runs in, plus small file, query and
 * exception helpers. TestEnv's constructor makes a temporary program folder with data and registry
 * subfolders, points the program folder and the INI settings scopes into it, puts dialogs in test
 * mode, fixes the clock and empties the module registry; its destructor undoes this. QTest calls
 * DbTestCase's init and cleanup around every test function, which create a fresh TestEnv, copy or
 * open the template according to the Open mode, and call setUp and tearDown.
 */
#include "TestEnv.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uLog.h"
#include "core/uRegistry.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "ui/uModules.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#include <stdexcept>

TestEnv::TestEnv()
{
    // The exception comes before any global state is redirected, so a failed folder leaves nothing
    // half set.
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    QDir(m_dir.path()).mkpath(QStringLiteral("program/data"));
    QDir(m_dir.path()).mkpath(QStringLiteral("registry/user"));
    QDir(m_dir.path()).mkpath(QStringLiteral("registry/machine"));
    SetExeDirForTesting(programDir());
    // QSettings' INI files for both scopes live under the temporary folder, so settings written by
    // a test never reach the real user's.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path() + QStringLiteral("/registry/user"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_dir.path() + QStringLiteral("/registry/machine"));
    Dialogs::setTestMode(true);
    Dialogs::reset();
    // The fixed moment, 11 December 2026 14:05, agrees with the DatumTisk and ROK values the
    // report rendering sets.
    Clock::setFixed(QDateTime(QDate(2026, 12, 11), QTime(14, 5, 0)));
    SetLevel(LogLevel::Debug, false);
    ResetLogFailureFlags();
    RegisterMoneyMetaType();
    Modules().Clear();
}

TestEnv::~TestEnv()
{
    CloseLog();
    CloseSqlLog();
    SetExeDirForTesting(QString());
    Clock::setFixed(QDateTime());
    Dialogs::reset();
    Modules().Clear();
}

DbTestCase::DbTestCase(Open how)
    : m_how(how)
{
}

DbTestCase::~DbTestCase() = default;

void DbTestCase::init()
{
    // cleanup reset the previous TestEnv, so each test function gets a new temporary folder and a
    // fresh template copy.
    env = std::make_unique<TestEnv>();
    if (m_how == Open::Project)
        project = env->openProject();
    else if (m_how == Open::TemplateOnly)
        env->copyTemplate();
    setUp();
}

void DbTestCase::cleanup()
{
    // tearDown runs while project and environment still exist; the project goes before the
    // environment so the database is released before its folder is removed.
    tearDown();
    project.reset();
    env.reset();
}

QString TestEnv::programDir() const
{
    return m_dir.path() + QStringLiteral("/program/");
}

QString TestEnv::dataDir() const
{
    return programDir() + QStringLiteral("data/");
}

QString TestEnv::templateDb()
{
    const QString path = qEnvironmentVariable("ZUNO_TEMPLATE_DB");
    if (path.isEmpty() || !QFile::exists(path))
        throw std::runtime_error("the template database is missing (ZUNO_TEMPLATE_DB)");
    return path;
}

bool TestEnv::serverMode()
{
    return !qEnvironmentVariable("ZUNO_TEST_SERVER").isEmpty();
}

void TestEnv::copyTemplate() const
{
    if (serverMode()) {
        // The database lives with the server ("host/port:path"), the data
        // folder holds none, and the registry tells the program where it is.
        const QString folder = m_dir.path() + QStringLiteral("/server");
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("/oddil.fdb");
        // QFile::copy does not overwrite an existing file, so a leftover copy is removed first.
        QFile::remove(file);
        if (!QFile::copy(templateDb(), file))
            throw std::runtime_error("cannot copy the template database");
        // The copy gets owner read and write permission whatever the template's permissions are.
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        RegWrite(QStringLiteral("Software\\Talbreck\\ZUNO"), QStringLiteral("database"), qEnvironmentVariable("ZUNO_TEST_SERVER") + QLatin1Char(':') + file);
        RegWrite(QStringLiteral("Software\\Talbreck\\ZUNO"), QStringLiteral("user"), qEnvironmentVariable("ZUNO_TEST_SERVER_USER", QStringLiteral("SYSDBA")));
        RegWrite(QStringLiteral("Software\\Talbreck\\ZUNO"), QStringLiteral("password"), qEnvironmentVariable("ZUNO_TEST_SERVER_PASSWORD"));
        return;
    }
    const QString target = dataDir() + QStringLiteral("oddil.FDB");
    QFile::remove(target);
    if (!QFile::copy(templateDb(), target))
        throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

std::unique_ptr<TProjectDB> TestEnv::openProject() const
{
    copyTemplate();
    return std::make_unique<TProjectDB>(QStringLiteral("ZUNO"), true, true, QString(), QStringLiteral("oddil"), QString());
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ReadText(const QString& path)
{
    return QString::fromUtf8(ReadBytes(path));
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A short write fails just like a failed open.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write a test file");
}

qint64 QueryInt(const QString& sql)
{
    auto q = xSQLOpen(sql, true);
    // The first column is read by its name; a query with no row gives 0, so an empty result looks
    // like a zero count.
    return q->Fetch() ? q->GetInteger(q->ColumnName(0)) : 0;
}

bool ExpectRefusal(const std::function<void()>& call, const QString& message, const std::source_location& where)
{
    QString failure;
    // A blank expected message is itself a failure, and the call is then not run at all.
    if (message.trimmed().isEmpty()) {
        failure = QStringLiteral("no message given for the expected refusal");
    } else {
        try {
            call();
            failure = QStringLiteral("not refused; expected: ") + message;
        } catch (const TTalbreckDBException& e) {
            // Only severity 3 counts as a refusal, and the message must match whole, not as a
            // substring.
            if (e.Severity() != 3)
                failure = QStringLiteral("refused with severity %1 instead of 3: %2").arg(e.Severity()).arg(e.Description());
            else if (e.Description() != message)
                failure = QStringLiteral("another refusal: ") + e.Description() + QStringLiteral("\n   expected: ") + message;
        } catch (const TTalbreckException& e) {
            failure = QStringLiteral("another error than a refusal: ") + e.Text();
        } catch (const std::exception& e) {
            failure = QStringLiteral("another error than a refusal: ") + QString::fromUtf8(e.what());
        }
    }
    if (failure.isEmpty())
        return true;
    // The failure is attributed to the caller's file and line from the defaulted source_location.
    QTest::qFail(qPrintable(failure), where.file_name(), static_cast<int>(where.line()));
    return false;
}

QString RaisedText(const std::function<void()>& call, const std::source_location& where)
{
    QString failure;
    try {
        call();
        failure = QStringLiteral("nothing was raised");
    } catch (const TTalbreckException& e) {
        // Any of the program's exceptions returns its text without failing the test; another
        // std::exception or no exception fails it and returns empty.
        return e.Text();
    } catch (const std::exception& e) {
        failure = QStringLiteral("another error than the program's: ") + QString::fromUtf8(e.what());
    }
    QTest::qFail(qPrintable(failure), where.file_name(), static_cast<int>(where.line()));
    return {};
}
