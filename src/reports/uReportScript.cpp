#include "reports/uReportScript.h"

#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uReportEngine.h"

#include <QJSEngine>
#include <QRegularExpression>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

QString jsString(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"': out += QLatin1String("\\\""); break;
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case 0x2028: out += QLatin1String("\\u2028"); break;
        case 0x2029: out += QLatin1String("\\u2029"); break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// A value as the script sees it: Money as its exact decimal text ("1234.5"),
// dates as ISO texts, numbers as numbers.
void appendJson(QString& out, const QVariant& v)
{
    if (VarIsNull(v)) {
        out += QLatin1String("null");
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
        out += QString::number(v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        out += QString::number(v.toDouble(), 'g', 17);
        return;
    case QMetaType::Bool:
        out += v.toBool() ? QLatin1String("true") : QLatin1String("false");
        return;
    case QMetaType::QDate:
        out += jsString(v.toDate().toString(Qt::ISODate));
        return;
    case QMetaType::QDateTime:
        out += jsString(v.toDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
        return;
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<Money>()) {
        out += jsString(v.value<Money>().toSqlLiteral());
        return;
    }
    out += jsString(v.toString());
}

QString dataJson(const TReportData& data)
{
    QStringList keys;
    for (const QString& c : data.Columns())
        keys << jsString(c) + QLatin1Char(':');
    QString out;
    out.reserve(int(data.Rows().size()) * 32 * std::max<qsizetype>(1, keys.size()));
    out += QLatin1Char('[');
    bool firstRow = true;
    for (const QVariantList& row : data.Rows()) {
        if (!firstRow)
            out += QLatin1Char(',');
        firstRow = false;
        out += QLatin1Char('{');
        for (int i = 0; i < keys.size(); ++i) {
            if (i)
                out += QLatin1Char(',');
            out += keys[i];
            appendJson(out, row.value(i));
        }
        out += QLatin1Char('}');
    }
    out += QLatin1Char(']');
    return out;
}

// The exact money arithmetic of the script's helpers.
class ReportHelpers : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE QString money(const QString& value, bool withCurrency) const
    {
        const auto m = Money::parse(value);
        return m ? MoneyToText(*m, withCurrency) : value;
    }

    // Values that are not amounts (null, empty) count as zero.
    Q_INVOKABLE QString sum(const QVariantList& values) const
    {
        Money total;
        for (const QVariant& v : values) {
            if (v.isNull())
                continue;
            if (const auto m = Money::parse(v.toString()))
                total += *m;
        }
        return total.toSqlLiteral();
    }
};

const char* kPrelude = R"JS(
var __h;
function __col(r, c) { var v = r[c]; return v === undefined ? r[String(c).toUpperCase()] : v; }
function esc(v) {
  if (v === null || v === undefined) return "";
  return String(v).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}
function money(v, currency) { return (v === null || v === undefined || v === "") ? "" : __h.money(String(v), !!currency); }
function date(v) { if (!v) return ""; v = String(v); return v.substr(8, 2) + "." + v.substr(5, 2) + "." + v.substr(0, 4); }
function datetime(v) { if (!v) return ""; v = String(v); return date(v) + (v.length > 10 ? " " + v.substr(11, 5) : ""); }
function number(v, decimals) {
  if (v === null || v === undefined || v === "") return "";
  var s = Number(v).toFixed(decimals === undefined ? 0 : decimals);
  var neg = s.charAt(0) === "-"; if (neg) s = s.substr(1);
  var p = s.split(".");
  return (neg ? "-" : "") + p[0].replace(/\B(?=(\d{3})+(?!\d))/g, " ") + (p.length > 1 ? "," + p[1] : "");
}
function count(rows, pred) { return pred ? rows.filter(pred).length : rows.length; }
function sum(rows, c) {
  var a = new Array(rows.length);
  for (var i = 0; i < rows.length; ++i) { var v = __col(rows[i], c); a[i] = (v === null || v === undefined) ? "" : String(v); }
  return __h.sum(a);
}
function group(rows, c) {
  var m = new Map(), out = [];
  for (var i = 0; i < rows.length; ++i) {
    var k = __col(rows[i], c), g = m.get(k);
    if (!g) { g = { key: k, rows: [] }; m.set(k, g); out.push(g); }
    g.rows.push(rows[i]);
  }
  return out;
}
var __idx = new WeakMap();
function details(rows, c, value) {
  var byCol = __idx.get(rows); if (!byCol) { byCol = {}; __idx.set(rows, byCol); }
  var m = byCol[c];
  if (!m) {
    m = new Map(); byCol[c] = m;
    for (var i = 0; i < rows.length; ++i) {
      var k = __col(rows[i], c), l = m.get(k);
      if (!l) { l = []; m.set(k, l); }
      l.push(rows[i]);
    }
  }
  return m.get(value) || [];
}
)JS";

// The limits the script cannot lift: the size of the HTML it writes, and the
// built-in calls that would make a huge text or array in one step, where the
// watchdog cannot stop them. Binary buffers, which reports never need, are
// taken away. Called with the global object as `this` and the limit.
const char* kLimits = R"JS(
(function (max, tooBig) {
  var g = this;
  function fixed(o, n, v) { Object.defineProperty(o, n, { value: v, writable: false, configurable: false, enumerable: false }); }
  function check(n) { if (!(Number(n) <= max)) throw new RangeError(tooBig); }
  var repeat = String.prototype.repeat, padStart = String.prototype.padStart, padEnd = String.prototype.padEnd;
  var join = Array.prototype.join, fill = Array.prototype.fill, from = Array.from;
  fixed(String.prototype, "repeat", function (n) { check(String(this).length * Math.max(0, Number(n) || 0)); return repeat.call(this, n); });
  fixed(String.prototype, "padStart", function (n, s) { check(Number(n) || 0); return padStart.call(this, n, s); });
  fixed(String.prototype, "padEnd", function (n, s) { check(Number(n) || 0); return padEnd.call(this, n, s); });
  fixed(Array.prototype, "join", function (s) { check(this.length); return join.call(this, s); });
  fixed(Array.prototype, "fill", function () { check(this.length); return fill.apply(this, arguments); });
  fixed(Array, "from", function (a) { if (a !== null && a !== undefined) check(Number(a.length) || 0); return from.apply(this, arguments); });
  ["ArrayBuffer", "SharedArrayBuffer", "DataView", "Atomics", "Int8Array", "Uint8Array", "Uint8ClampedArray", "Int16Array",
   "Uint16Array", "Int32Array", "Uint32Array", "Float32Array", "Float64Array"].forEach(function (n) { delete g[n]; });
  fixed(g, "__max", max);
  fixed(g, "__big", function () { throw new RangeError(tooBig); });
})
)JS";

// The memory the process holds now; 0 where it cannot be read.
qint64 residentBytes()
{
#ifdef Q_OS_LINUX
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return 0;
    long size = 0;
    long resident = 0;
    const int read = std::fscanf(f, "%ld %ld", &size, &resident);
    std::fclose(f);
    return read == 2 ? qint64(resident) * sysconf(_SC_PAGESIZE) : 0;
#else
    return 0;
#endif
}

// Stops a script that runs too long or makes the process grow too much: the
// engine may be interrupted from another thread. Memory is looked at every
// few milliseconds, so a script is stopped soon after it passes the limit.
class Watchdog
{
public:
    enum Reason { None = 0, Time = 1, Memory = 2 };

    Watchdog(QJSEngine* engine, int seconds, qint64 memoryBytes)
        : m_thread([this, engine, seconds, memoryBytes] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
            const qint64 base = memoryBytes > 0 ? residentBytes() : 0;
            std::unique_lock lock(m_mutex);
            while (!m_done) {
                m_cv.wait_for(lock, std::chrono::milliseconds(10));
                if (m_done)
                    break;
                Reason why = None;
                if (std::chrono::steady_clock::now() >= deadline)
                    why = Time;
                else if (base > 0 && residentBytes() - base > memoryBytes)
                    why = Memory;
                if (why != None) {
                    m_reason = why;
                    engine->setInterrupted(true);
                    break;
                }
            }
        })
    {
    }
    ~Watchdog() { Finish(); }

    // Ends the watch; why the engine was stopped, if it was.
    Reason Finish()
    {
        if (m_thread.joinable()) {
            {
                std::lock_guard lock(m_mutex);
                m_done = true;
            }
            m_cv.notify_one();
            m_thread.join();
        }
        return m_reason;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_done = false;
    std::atomic<Reason> m_reason{None};
    std::thread m_thread;
};

const QString kTooBig = QStringLiteral("sestava je příliš velká (smí mít nejvýše %1 znaků HTML)");

} // namespace

TReportScript::TReportScript(const TReportScriptLimits& limits, const QMap<QString, QVariant>& variables,
                             const std::vector<TReportData*>& dataSets)
    : m_limits(limits)
    , m_js(std::make_unique<QJSEngine>())
{
    m_js->evaluate(QString::fromUtf8(kPrelude), QStringLiteral("pomocne"));
    QJSValue global = m_js->globalObject();
    const qint64 max = m_limits.htmlChars > 0 ? m_limits.htmlChars : (qint64(1) << 40);
    m_js->evaluate(QString::fromUtf8(kLimits), QStringLiteral("meze"))
        .callWithInstance(global, {QJSValue(double(max)), QJSValue(kTooBig.arg(max))});
    global.setProperty(QStringLiteral("__h"), m_js->newQObject(new ReportHelpers(m_js.get())));
    QJSValue vars = m_js->newObject();
    for (auto it = variables.cbegin(); it != variables.cend(); ++it) {
        const QJSValue v = m_js->toScriptValue(it.value());
        vars.setProperty(it.key(), v);
        global.setProperty(it.key(), v);
    }
    global.setProperty(QStringLiteral("vars"), vars);
    QJSValue parse = m_js->evaluate(QStringLiteral("JSON.parse"));
    for (TReportData* d : dataSets)
        global.setProperty(d->ReportName(), parse.call({QJSValue(dataJson(*d))}));
}

TReportScript::~TReportScript() = default;

template <class F> QJSValue TReportScript::guarded(F&& work)
{
    Watchdog watchdog(m_js.get(), m_limits.seconds, m_limits.memoryBytes);
    QJSValue result = work();
    m_stopped = watchdog.Finish();
    if (m_stopped == Watchdog::Memory)
        throw TReportScriptError(QStringLiteral("skript potřeboval příliš mnoho paměti a byl zastaven"), 0);
    if (m_stopped == Watchdog::Time || m_js->isInterrupted())
        throw TReportScriptError(QStringLiteral("skript běžel příliš dlouho a byl zastaven"), 0);
    return result;
}

void TReportScript::fail(const QJSValue& error, const std::vector<int>& lines)
{
    if (!error.isError())
        throw TReportScriptError(error.toString(), 0);
    int genLine = error.property(QStringLiteral("lineNumber")).toInt();
    if (!error.property(QStringLiteral("fileName")).toString().endsWith(QLatin1String("sestava"))) {
        // Raised inside a helper: the line is where the template called it.
        static const QRegularExpression frame(QStringLiteral("sestava:(\\d+)"));
        const auto m = frame.match(error.property(QStringLiteral("stack")).toString());
        genLine = m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    const int at = genLine >= 1 && genLine <= int(lines.size()) ? lines[genLine - 1] : 0;
    throw TReportScriptError(error.property(QStringLiteral("message")).toString(), at);
}

TReportScript::Section TReportScript::Compile(const QString& source)
{
    Section c;
    if (source.trimmed().isEmpty())
        return c;
    c.empty = false;
    // The section's code, the body of the function (page, pages) that writes
    // the HTML into __o; every piece written is measured against the limit.
    QString body;
    int line = 1;
    c.lines.push_back(line);
    // Appends generated script; `advance` when its line breaks are the template's own.
    auto emit = [&](const QString& code, bool advance) {
        for (const QChar ch : code) {
            body += ch;
            if (ch == QLatin1Char('\n')) {
                if (advance)
                    ++line;
                c.lines.push_back(line);
            }
        }
    };
    const QString measure = QStringLiteral("if (__o.length > __max) __big(); ");
    qsizetype pos = 0;
    while (pos < source.size()) {
        const qsizetype open = source.indexOf(QLatin1String("<%"), pos);
        const QString literal = source.mid(pos, open < 0 ? -1 : open - pos);
        const QStringList lines = literal.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const bool last = i == lines.size() - 1;
            const QString piece = last ? lines[i] : lines[i] + QLatin1Char('\n');
            if (!piece.isEmpty())
                emit(QStringLiteral("__o += ") + jsString(piece) + QStringLiteral("; ") + measure, false);
            if (!last)
                emit(QStringLiteral("\n"), true);
        }
        if (open < 0)
            break;
        const qsizetype close = source.indexOf(QLatin1String("%>"), open + 2);
        if (close < 0) {
            const int at = int(source.left(open).count(QLatin1Char('\n'))) + 1;
            throw TReportScriptError(QStringLiteral("chybí ukončení %> bloku skriptu"), at);
        }
        QString code = source.mid(open + 2, close - open - 2);
        if (code.startsWith(QLatin1Char('='))) {
            emit(QStringLiteral("__o += esc("), false);
            emit(code.mid(1), true);
            emit(QStringLiteral("); ") + measure, false);
        } else if (code.startsWith(QLatin1Char('-'))) {
            emit(QStringLiteral("__o += (function(v){ return v === null || v === undefined ? \"\" : String(v); })("), false);
            emit(code.mid(1), true);
            emit(QStringLiteral("); ") + measure, false);
        } else {
            emit(code, true);
            // A line comment at the end of a block must not swallow what follows.
            emit(QStringLiteral("\n"), false);
        }
        pos = close + 2;
    }
    const QString wrapper = QStringLiteral("(function(page, pages) { var __o = \"\"; ") + body + QStringLiteral("\nreturn __o; })");

    // The body must stand on its own as a function's body: a block that
    // closes a brace it did not open would end the wrapper early and run
    // its code now, outside every limit. The language's own function
    // constructor parses the body alone and runs nothing.
    QJSValue alone = guarded([&] {
        return m_js->evaluate(QStringLiteral("Function")).callAsConstructor({QJSValue(QStringLiteral("page")),
                                                                           QJSValue(QStringLiteral("pages")), QJSValue(body)});
    });
    if (alone.isError() || m_js->hasError()) {
        if (m_js->hasError())
            m_js->catchError();
        // Where the error is: the wrapper parsed, but never run ("throw" comes first).
        const QJSValue parsed = guarded([&] {
            return m_js->evaluate(QStringLiteral("throw \"__rozebrano\"; ") + wrapper, QStringLiteral("sestava"), 1);
        });
        if (parsed.isError())
            fail(parsed, c.lines);
        throw TReportScriptError(QStringLiteral("blok skriptu uzavírá závorku, kterou neotevřel"), 0);
    }
    c.function = guarded([&] { return m_js->evaluate(wrapper, QStringLiteral("sestava"), 1); });
    if (c.function.isError())
        fail(c.function, c.lines);
    return c;
}

QString TReportScript::Run(const Section& section, int page, int pages)
{
    if (section.empty)
        return QString();
    const QJSValue result = guarded([&] { return section.function.call({QJSValue(page), QJSValue(pages)}); });
    if (m_js->hasError() || result.isError())
        fail(m_js->hasError() ? m_js->catchError() : result, section.lines);
    QString html = result.toString();
    if (m_limits.htmlChars > 0 && html.size() > m_limits.htmlChars)
        throw TReportScriptError(kTooBig.arg(m_limits.htmlChars), 0);
    return html;
}

#include "uReportScript.moc"
