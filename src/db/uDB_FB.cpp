/*
 * Wraps the Firebird client interface for the rest of the program. TSQLDB prepares and runs one
 * statement, keeps the current row in a byte buffer laid out by the output metadata, and decodes
 * columns into Qt values, money and Win1250 text. A cursor opened while a TTransactionScope is set
 * on its database joins that scope's transaction and leaves the commit to the scope. Any other
 * cursor starts its own transaction and commits it in Commit or in its destructor. Engine errors
 * become TTalbreckDBException or TTalbreckException, carrying the statement text.
 */
#include "db/uDB_FB.h"

#include "core/uWaitCursor.h"
#include "core/uLog.h"
#include "db/FbClient.h"
#include "db/uDatabase.h"
#include "db/Win1250.h"

#include <QElapsedTimer>

#include <ibase.h>

#include <algorithm>
#include <cstring>
#include <exception>

namespace {

// The error text is split at carriage returns and the second piece is returned without its leading
// newline. "exception 3\r\nMsg\r\nmore" yields Msg. Text with no carriage return yields an empty
// string.
QString descriptionLine(const QString& errorText)
{
    const QStringList lines = errorText.split(QLatin1Char('\r'));
    if (lines.size() < 2)
        return QString();
    QString line = lines[1];
    if (line.startsWith(QLatin1Char('\n')))
        line.remove(0, 1);
    return line;
}

// Severities 1 to 3 get a named marker, and any other value is shown as its number.
QString severityMarker(int severity)
{
    switch (severity) {
    case 1: return QStringLiteral("TALBRECK_ERROR");
    case 2: return QStringLiteral("TALBRECK_INFO");
    case 3: return QStringLiteral("TALBRECK_WARNING");
    default: return QString::number(severity);
    }
}

// The result is minutes, seconds and milliseconds, so 61234 ms gives 01:01:234. Minutes are not
// wrapped at 60.
QString elapsedText(qint64 ms)
{
    return QStringLiteral("%1:%2:%3")
        .arg(ms / 60000, 2, 10, QLatin1Char('0'))
        .arg((ms / 1000) % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

// Day 0 of the engine's dates is 17 November 1858 (Julian day 2400001).
constexpr qint64 kEngineDateToJulian = 2400001;
// Binary text columns (CHARACTER SET OCTETS) come back as bytes.
constexpr unsigned kCharsetOctets = 1;

QDate engineDate(ISC_DATE d) { return QDate::fromJulianDay(d + kEngineDateToJulian); }
// ISC_TIME counts tenths of a millisecond, so 36000000 becomes 3600000 ms, which is 01:00:00.
QTime engineTime(ISC_TIME t) { return QTime::fromMSecsSinceStartOfDay(static_cast<int>(t / 10)); }

// Every transaction of the program: read committed, writing, no waiting for locks.
const unsigned char kTpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_nowait};

// Used on paths that are already failing. If the rollback throws, the interface is released
// instead, so nothing escapes.
void rollbackQuietly(Firebird::ITransaction* tra) noexcept
{
    try {
        fb::Status st;
        tra->rollback(&st);
    } catch (...) {
        tra->release();
    }
}

// The statement as bytes of the connection's code page; a character the code
// page lacks is refused rather than stored as "?".
QByteArray encodeStatement(const QString& sql)
{
    const qsizetype bad = Win1250::firstUnencodable(sql);
    if (bad >= 0)
        throw TTalbreckException(QStringLiteral("Text obsahuje znak ") + Win1250::describeCharacter(sql, bad)
                                     + QStringLiteral(", který databáze neumí uložit."),
                                 sql);
    return Win1250::encode(sql);
}

// Because transactions never wait for locks, a conflict fails at once. It is then reported as
// severity 3 whose second line is ConcurrentEditMessage, which the exception constructor picks out
// as the description. A user-defined exception number becomes the severity. Anything else becomes
// a plain TTalbreckException.
[[noreturn]] void raiseEngineError(const fb::Error& err, const QString& sql)
{
    // Two users editing the same record: the second is told so in the words
    // of a refusal, and everything of that save is rolled back.
    if (err.lockConflict)
        throw TTalbreckDBException(3, QStringLiteral("exception 3\r\n") + ConcurrentEditMessage() + QStringLiteral("\r\n") + err.text, sql);
    if (err.exceptionNumber != 0)
        throw TTalbreckDBException(err.exceptionNumber, err.text, sql);
    throw TTalbreckException(QStringLiteral("Chyba při zpracování SQL: ") + sql, err.text);
}

} // namespace

// ---------------------------------------------------------------- exception

QString ConcurrentEditMessage()
{
    return QStringLiteral("Záznam právě upravuje jiný uživatel. Změny nebyly uloženy, zkuste to prosím znovu.");
}

// The message is the statement, and the description is the second line of the engine's text.
// setText then builds the full text with the severity marker.
TTalbreckDBException::TTalbreckDBException(int severity, const QString& errorText, const QString& sql)
    : TTalbreckException(QStringLiteral("Chyba při zpracování SQL: ") + sql, descriptionLine(errorText))
    , m_severity(severity)
    , m_sql(sql)
    , m_errorText(errorText)
{
    setText(QStringLiteral("Chyba při zpracování SQL: ") + sql + QStringLiteral("\r\n\r\nVyjímka: ") + severityMarker(severity)
            + QStringLiteral("\r\nPopis chyby: ") + Description());
}

// ---------------------------------------------------------------- cursor

TSQLDB::TSQLDB(TDatabase* db)
    : m_db(db ? db : DefaultDatabase())
{
}

// Commits the cursor's own transaction. A cursor inside a scope only detaches.
TSQLDB::~TSQLDB()
{
    release(true);
}

// The result set is closed first, then the statement is freed, and the transaction is ended last.
// If a close or free fails, the interface is released instead. Failures are logged or swallowed,
// never thrown.
void TSQLDB::release(bool commit) noexcept
{
    if (m_rs) {
        try {
            fb::Status st;
            m_rs->close(&st);
        } catch (...) {
            m_rs->release();
        }
        m_rs = nullptr;
    }
    if (m_stmt) {
        try {
            fb::Status st;
            m_stmt->free(&st);
        } catch (...) {
            m_stmt->release();
        }
        m_stmt = nullptr;
    }
    if (m_scope) {
        // The scope's transaction: the scope commits or rolls it back.
        auto& list = m_scope->m_cursors;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        m_scope = nullptr;
        m_tra = nullptr;
    }
    if (m_tra) {
        bool done = false;
        // A failed commit is logged and followed by a rollback, so the transaction never stays
        // open.
        if (commit) {
            try {
                fb::Status st;
                m_tra->commit(&st);
                done = true;
            } catch (const Firebird::FbException& e) {
                WriteLog(QStringLiteral("Commit failed"), LogLevel::Error, fb::Describe(e).text);
            }
        }
        if (!done)
            rollbackQuietly(m_tra);
        m_tra = nullptr;
    }
    m_onRow = false;
}

// Does nothing without a transaction. A scoped cursor only detaches, because its scope decides the
// commit.
void TSQLDB::Commit()
{
    if (!m_tra)
        return;
    if (m_scope) {
        release(false);
        return;
    }
    try {
        fb::Status st;
        if (m_rs) {
            m_rs->close(&st);
            m_rs = nullptr;
        }
        if (m_stmt) {
            m_stmt->free(&st);
            m_stmt = nullptr;
        }
        m_tra->commit(&st);
        m_tra = nullptr;
        m_onRow = false;
    } catch (const Firebird::FbException& e) {
        const fb::Error err = fb::Describe(e);
        release(false);
        raiseEngineError(err, SQL);
    }
}

// Records each column's type and offsets in the row buffer, and sizes the buffer to the whole
// message so one fetch fills it.
void TSQLDB::describe(Firebird::IMessageMetadata* meta)
{
    fb::Status st;
    const unsigned count = meta->getCount(&st);
    m_columns.clear();
    m_columns.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        Column c;
        const char* alias = meta->getAlias(&st, i);
        c.name = Win1250::decode(alias, static_cast<qsizetype>(std::strlen(alias)));
        // The lowest bit only marks a nullable column. Clearing it lets the type compare equal to
        // the SQL_ constants.
        c.type = meta->getType(&st, i) & ~1u;
        c.subType = meta->getSubType(&st, i);
        c.scale = meta->getScale(&st, i);
        c.length = meta->getLength(&st, i);
        c.offset = meta->getOffset(&st, i);
        c.nullOffset = meta->getNullOffset(&st, i);
        c.charSet = meta->getCharSet(&st, i);
        m_columns.push_back(c);
    }
    m_buffer.assign(meta->getMessageLength(&st), 0);
}

void TSQLDB::Open(const QString& sql, bool asSelect)
{
    TWaitCursor cursor;
    // Ends anything from an earlier statement, so the same object can be opened again.
    release(false);
    SQL = sql;
    Elapsed = -1;
    FirstRow = false;
    m_columns.clear();
    QElapsedTimer timer;
    timer.start();

    // Runs only at debug level. It is also called on failure, when Elapsed is still -1 and is not
    // printed.
    auto logStatement = [this](bool completed) {
        if (!LevelOn(LogLevel::Debug))
            return;
        // The statement's shape only: the values in it may be personal.
        const QString shape = MaskSqlLiterals(SQL);
        WriteLog(completed ? shape + QStringLiteral(" (") + elapsedText(Elapsed) + QLatin1Char(')') : shape, LogLevel::Debug);
        WriteSqlLog(SQL, LogLevel::Debug);
    };

    if (!m_db || !m_db->Connected()) {
        logStatement(false);
        throw TTalbreckException(QStringLiteral("Chyba při zpracování SQL: ") + sql,
                                 QStringLiteral("Aplikace není připojena k databázi."));
    }

    try {
        const QByteArray text = encodeStatement(sql);
        fb::Status st;
        // Joins the scope's transaction when one is set on the database. Otherwise the cursor
        // starts its own.
        if (TTransactionScope* scope = m_db->Scope(); scope && scope->m_tra) {
            m_scope = scope;
            m_tra = scope->m_tra;
            scope->m_cursors.push_back(this);
        } else {
            m_tra = m_db->Attachment()->startTransaction(&st, sizeof kTpb, kTpb);
        }
        // The statement is prepared in SQL dialect 3.
        m_stmt = m_db->Attachment()->prepare(&st, m_tra, static_cast<unsigned>(text.size()), text.constData(), 3,
                                             Firebird::IStatement::PREPARE_PREFETCH_METADATA);
        Firebird::IMessageMetadata* out = m_stmt->getOutputMetadata(&st);
        describe(out);
        if (asSelect) {
            m_rs = m_stmt->openCursor(&st, m_tra, nullptr, nullptr, out, 0);
            // The first row is fetched here. The first Fetch call hands it back without fetching
            // again.
            m_onRow = m_rs->fetchNext(&st, m_buffer.data()) == Firebird::IStatus::RESULT_OK;
        } else {
            // An output message is passed only when the statement has columns, as a procedure with
            // return values has.
            m_stmt->execute(&st, m_tra, nullptr, nullptr, m_columns.empty() ? nullptr : out,
                            m_columns.empty() ? nullptr : m_buffer.data());
            // An executed procedure with return values stands on its one row.
            m_onRow = !m_columns.empty();
        }
        out->release();
    } catch (const Firebird::FbException& e) {
        const fb::Error err = fb::Describe(e);
        release(false);
        logStatement(false);
        raiseEngineError(err, sql);
    } catch (...) {
        release(false);
        logStatement(false);
        throw;
    }
    // Elapsed and FirstRow are set only after success.
    Elapsed = timer.elapsed();
    FirstRow = true;
    logStatement(true);
}

// For a select with two rows: the first Fetch returns the row fetched by Open, the second fetches
// row two, and the third gets no row and returns false.
bool TSQLDB::Fetch()
{
    if (FirstRow) {
        FirstRow = false;
        return m_onRow;
    }
    // An executed procedure has no result set, so its second Fetch returns false.
    if (!m_onRow || !m_rs) {
        m_onRow = false;
        return false;
    }
    try {
        fb::Status st;
        m_onRow = m_rs->fetchNext(&st, m_buffer.data()) == Firebird::IStatus::RESULT_OK;
    } catch (const Firebird::FbException& e) {
        const fb::Error err = fb::Describe(e);
        m_onRow = false;
        raiseEngineError(err, SQL);
    }
    return m_onRow;
}

// Names are compared ignoring letter case. The first match wins, and -1 means no match.
int TSQLDB::ColumnIndex(const QString& column) const
{
    for (size_t i = 0; i < m_columns.size(); ++i)
        if (m_columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

int TSQLDB::indexOrThrow(const QString& column) const
{
    const int i = ColumnIndex(column);
    if (i < 0)
        throw TTalbreckException(QStringLiteral("Chyba při čtení sloupce: ") + column,
                                 QStringLiteral("Sloupec \"") + column + QStringLiteral("\" neexistuje."));
    return i;
}

QString TSQLDB::ColumnName(int index) const { return m_columns.at(index).name; }
int TSQLDB::ColumnType(int index) const { return static_cast<int>(m_columns.at(index).type); }
int TSQLDB::ColumnScale(int index) const { return m_columns.at(index).scale; }
int TSQLDB::ColumnSubType(int index) const { return m_columns.at(index).subType; }

// A bad index throws from at() even when no row is current. Off a row every column counts as null.
// Otherwise the engine's short null indicator decides, and any nonzero value means null.
bool TSQLDB::IsNull(int index) const
{
    const Column& c = m_columns.at(index);
    if (!m_onRow)
        return true;
    return *reinterpret_cast<const short*>(m_buffer.data() + c.nullOffset) != 0;
}

// With FetchBlobs off, the blob is not read and Null is returned. Segments are read in 32 KB
// chunks until a result other than a full or partial segment arrives. Subtype 1 is decoded as
// text; any other subtype is returned as bytes.
QVariant TSQLDB::blobValue(const Column& c, const unsigned char* data) const
{
    if (!FetchBlobs)
        return Null;
    ISC_QUAD id;
    std::memcpy(&id, data, sizeof id);
    QByteArray bytes;
    try {
        fb::Status st;
        Firebird::IBlob* blob = m_db->Attachment()->openBlob(&st, m_tra, &id, 0, nullptr);
        char chunk[32768];
        for (;;) {
            unsigned got = 0;
            const int rc = blob->getSegment(&st, sizeof chunk, chunk, &got);
            if (rc == Firebird::IStatus::RESULT_OK || rc == Firebird::IStatus::RESULT_SEGMENT)
                bytes.append(chunk, got);
            else
                break;
        }
        blob->close(&st);
    } catch (const Firebird::FbException& e) {
        throw TTalbreckException(QStringLiteral("Chyba při čtení sloupce: ") + c.name, fb::Describe(e).text);
    }
    if (c.subType == 1)
        return Win1250::decode(bytes);
    return bytes;
}

// A scaled integer becomes Money. An unscaled SHORT or LONG becomes int, while an unscaled INT64
// stays qint64. Unknown types give Null.
QVariant TSQLDB::GetValue(int index) const
{
    if (IsNull(index))
        return Null;
    const Column& c = m_columns[index];
    const unsigned char* data = m_buffer.data() + c.offset;
    auto integer = [&c](qint64 v) -> QVariant {
        if (c.scale == 0)
            return v;
        return QVariant::fromValue(Money::fromScaled(v, c.scale));
    };
    switch (c.type) {
    // The value is preceded by a 2-byte length.
    case SQL_VARYING: {
        quint16 len;
        std::memcpy(&len, data, sizeof len);
        if (c.charSet == kCharsetOctets)
            return QByteArray(reinterpret_cast<const char*>(data + 2), len);
        return Win1250::decode(reinterpret_cast<const char*>(data + 2), len);
    }
    // A fixed-width column is read at its full declared length, padding included.
    case SQL_TEXT:
        if (c.charSet == kCharsetOctets)
            return QByteArray(reinterpret_cast<const char*>(data), c.length);
        return Win1250::decode(reinterpret_cast<const char*>(data), c.length);
    case SQL_SHORT: {
        qint16 v;
        std::memcpy(&v, data, sizeof v);
        return c.scale == 0 ? QVariant(static_cast<int>(v)) : integer(v);
    }
    case SQL_LONG: {
        qint32 v;
        std::memcpy(&v, data, sizeof v);
        return c.scale == 0 ? QVariant(static_cast<int>(v)) : integer(v);
    }
    case SQL_INT64: {
        qint64 v;
        std::memcpy(&v, data, sizeof v);
        return integer(v);
    }
    case SQL_FLOAT: {
        float v;
        std::memcpy(&v, data, sizeof v);
        return static_cast<double>(v);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double v;
        std::memcpy(&v, data, sizeof v);
        return v;
    }
    case SQL_TYPE_DATE: {
        ISC_DATE v;
        std::memcpy(&v, data, sizeof v);
        return engineDate(v);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME v;
        std::memcpy(&v, data, sizeof v);
        return engineTime(v);
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP v;
        std::memcpy(&v, data, sizeof v);
        return QDateTime(engineDate(v.timestamp_date), engineTime(v.timestamp_time));
    }
    case SQL_BOOLEAN:
        return *data != 0;
    case SQL_BLOB:
        return blobValue(c, data);
    default:
        return Null;
    }
}

// Text columns are decoded straight from the buffer. Other values are formatted the Czech way:
// dd.MM.yyyy dates, a decimal comma so 2.5 becomes "2,5", and booleans as 1 or 0.
QString TSQLDB::GetText(int index) const
{
    const Column& c = m_columns.at(index);
    if ((c.type == SQL_VARYING || c.type == SQL_TEXT) && c.charSet != kCharsetOctets) {
        if (IsNull(index))
            return QString();
        const unsigned char* data = m_buffer.data() + c.offset;
        if (c.type == SQL_TEXT)
            return Win1250::decode(reinterpret_cast<const char*>(data), c.length);
        quint16 len;
        std::memcpy(&len, data, sizeof len);
        return Win1250::decode(reinterpret_cast<const char*>(data + 2), len);
    }
    const QVariant v = GetValue(index);
    if (VarIsNull(v))
        return QString();
    switch (v.metaType().id()) {
    case QMetaType::QString: return v.toString();
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime: return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::Double: return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return v.toString();
    }
}

QString TSQLDB::GetText(const QString& column) const { return GetText(indexOrThrow(column)); }
QVariant TSQLDB::GetValue(const QString& column) const { return GetValue(indexOrThrow(column)); }
bool TSQLDB::IsNull(const QString& column) const { return IsNull(indexOrThrow(column)); }

// Only SHORT, LONG and INT64 are read. For any other type it returns false and leaves value and
// scale unchanged.
bool TSQLDB::readScaled(int index, qint64& value, int& scale) const
{
    const Column& c = m_columns[index];
    const unsigned char* data = m_buffer.data() + c.offset;
    switch (c.type) {
    case SQL_SHORT: {
        qint16 v;
        std::memcpy(&v, data, sizeof v);
        value = v;
        break;
    }
    case SQL_LONG: {
        qint32 v;
        std::memcpy(&v, data, sizeof v);
        value = v;
        break;
    }
    case SQL_INT64:
        std::memcpy(&value, data, sizeof value);
        break;
    default:
        return false;
    }
    scale = c.scale;
    return true;
}

// Null gives 0. A scaled integer is rounded to whole units through Money, and any other value must
// convert to an integer or an exception is thrown.
qint64 TSQLDB::GetInteger(const QString& column) const
{
    const int i = indexOrThrow(column);
    if (IsNull(i))
        return 0;
    qint64 raw;
    int scale;
    if (readScaled(i, raw, scale))
        return scale == 0 ? raw : Money::fromScaled(raw, scale).rounded(0).units() / Money::Scale;
    const QVariant v = GetValue(i);
    bool ok = false;
    const qint64 r = v.toLongLong(&ok);
    if (!ok)
        throw TTalbreckException(QStringLiteral("Chyba při čtení sloupce: ") + column,
                                 QStringLiteral("\"") + v.toString() + QStringLiteral("\" není celé číslo."));
    return r;
}

// Null gives a default Money. A double is multiplied by Money::Scale and rounded. Text must parse
// as an amount, or an exception is thrown.
Money TSQLDB::GetCurrency(const QString& column) const
{
    const int i = indexOrThrow(column);
    if (IsNull(i))
        return Money();
    qint64 raw;
    int scale;
    if (readScaled(i, raw, scale))
        return Money::fromScaled(raw, scale);
    const QVariant v = GetValue(i);
    if (v.metaType().id() == QMetaType::Double)
        return Money::fromUnits(llround(v.toDouble() * Money::Scale));
    if (auto m = Money::parse(v.toString()))
        return *m;
    throw TTalbreckException(QStringLiteral("Chyba při čtení sloupce: ") + column,
                             QStringLiteral("\"") + v.toString() + QStringLiteral("\" není částka."));
}

// Null gives 0.0.
double TSQLDB::GetFloat(const QString& column) const
{
    const QVariant v = GetValue(indexOrThrow(column));
    return VarIsNull(v) ? 0.0 : v.toDouble();
}

// A plain date becomes that day at midnight.
QDateTime TSQLDB::GetDateTime(const QString& column) const
{
    const QVariant v = GetValue(indexOrThrow(column));
    if (VarIsNull(v))
        return QDateTime();
    if (v.metaType().id() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

// DATE and TIMESTAMP are read straight from the buffer. Other types go through GetDateTime.
QDate TSQLDB::GetDate(const QString& column) const
{
    const int i = indexOrThrow(column);
    if (IsNull(i))
        return QDate();
    const Column& c = m_columns[i];
    const unsigned char* data = m_buffer.data() + c.offset;
    if (c.type == SQL_TYPE_DATE || c.type == SQL_TIMESTAMP) {
        ISC_DATE d;
        std::memcpy(&d, data, sizeof d); // a time stamp starts with its date
        return engineDate(d);
    }
    return GetDateTime(column).date();
}

// ---------------------------------------------------------------- transaction scope

TTransactionScope::TTransactionScope(TDatabase* db)
    : m_db(db ? db : DefaultDatabase())
    , m_uncaught(std::uncaught_exceptions())
{
    // One scope per database at a time. The uncaught-exception count recorded above lets the
    // destructor tell whether it runs during unwinding.
    if (!m_db || !m_db->Connected())
        throw TTalbreckException(QStringLiteral("Transakci nelze zahájit."), QStringLiteral("Aplikace není připojena k databázi."));
    if (m_db->m_scope)
        throw TTalbreckException(QStringLiteral("Transakci nelze zahájit."),
                                 QStringLiteral("Na tomto spojení už jedna transakce běží; transakce nelze vnořovat."));
    try {
        fb::Status st;
        m_tra = m_db->Attachment()->startTransaction(&st, sizeof kTpb, kTpb);
    } catch (const Firebird::FbException& e) {
        throw TTalbreckException(QStringLiteral("Transakci nelze zahájit."), fb::Describe(e).text);
    }
    // The scope registers itself only after the transaction has started, so a failed start leaves
    // the database untouched.
    m_db->m_scope = this;
}

// Commits unless an exception thrown since construction is unwinding, in which case it rolls back.
// A failed commit is logged and not rethrown from the destructor.
TTransactionScope::~TTransactionScope()
{
    if (!m_tra) {
        finish();
        return;
    }
    if (std::uncaught_exceptions() > m_uncaught) {
        Rollback();
        return;
    }
    try {
        Commit();
    } catch (const TTalbreckException& e) {
        WriteLog(QStringLiteral("Commit failed"), LogLevel::Error, e.Text());
    }
}

void TTransactionScope::closeCursors() noexcept
{
    // The list is copied because each release removes its cursor from m_cursors.
    const std::vector<TSQLDB*> open = m_cursors;
    for (TSQLDB* q : open)
        q->release(false);
    m_cursors.clear();
}

void TTransactionScope::finish() noexcept
{
    if (m_db && m_db->m_scope == this)
        m_db->m_scope = nullptr;
}

// Cursors are closed first. The scope is then detached before the commit, so even a failed commit
// leaves no scope set. A failure rolls back and sets m_lost, so any later Commit reports the loss
// as well.
void TTransactionScope::Commit()
{
    if (!m_tra) {
        if (m_lost)
            throw TTalbreckException(QStringLiteral("Změny nebyly uloženy."),
                                     QStringLiteral("Spojení s databází bylo během transakce uzavřeno."));
        return;
    }
    closeCursors();
    Firebird::ITransaction* tra = m_tra;
    m_tra = nullptr;
    finish();
    try {
        fb::Status st;
        tra->commit(&st);
    } catch (const Firebird::FbException& e) {
        const QString text = fb::Describe(e).text;
        rollbackQuietly(tra);
        m_lost = true;
        throw TTalbreckException(QStringLiteral("Změny nebyly uloženy."), text);
    }
}

// Safe to call twice: the second call only clears the database's scope pointer if it still points
// here.
void TTransactionScope::Rollback() noexcept
{
    if (m_tra) {
        closeCursors();
        rollbackQuietly(m_tra);
        m_tra = nullptr;
    }
    finish();
}

// Clearing m_db keeps later calls from touching the database. m_lost makes a later Commit report
// that the changes were not saved.
void TTransactionScope::abandon() noexcept
{
    if (m_tra)
        m_lost = true;
    Rollback();
    m_db = nullptr;
}
