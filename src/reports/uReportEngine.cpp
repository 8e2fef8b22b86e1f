// The report engine's template, variables and the run of a preparation;
// the script is in uReportScript.cpp, template parsing in uReportTemplate.cpp,
// layout and paging in uReportLayout.cpp, the exports in uReportExport.cpp.

#include "reports/uReportEngine.h"
#include "reports/uReportScript.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextDocument>

TReportScriptError::TReportScriptError(const QString& message, int line)
    : TTalbreckException(line > 0 ? QStringLiteral("Chyba ve skriptu sestavy na řádku %1: %2").arg(line).arg(message)
                                  : QStringLiteral("Chyba ve skriptu sestavy: %1").arg(message))
    , m_message(message)
    , m_line(line)
{
}

TReportEngine::TReportEngine(QObject* parent)
    : QObject(parent)
{
}

TReportEngine::~TReportEngine() = default;

void TReportEngine::LoadFromFile(const QString& path)
{
    // Cleared first, so a missing or unreadable file leaves no template, no file name and no
    // prepared pages.
    Clear();
    QFile f(path);
    if (!f.exists())
        throw TTalbreckException(QStringLiteral("Soubor sestavy neexistuje: ") + QDir::toNativeSeparators(path));
    if (!f.open(QIODevice::ReadOnly))
        throw TTalbreckException(QStringLiteral("Soubor sestavy nelze číst: ") + QDir::toNativeSeparators(path),
                                 f.errorString());
    m_template = QString::fromUtf8(f.readAll());
    // The file name is kept only after the whole file was read as UTF-8.
    m_fileName = path;
}

void TReportEngine::SaveToFile(const QString& path) const
{
    QSaveFile f(path);
    // QSaveFile replaces the target only on commit, so a failed write leaves any existing file
    // unchanged.
    if (!f.open(QIODevice::WriteOnly) || f.write(m_template.toUtf8()) < 0 || !f.commit())
        throw TTalbreckException(QStringLiteral("Soubor sestavy nelze uložit: ") + QDir::toNativeSeparators(path),
                                 f.errorString());
}

void TReportEngine::SetTemplate(const QString& text)
{
    m_template = text;
}

void TReportEngine::Clear()
{
    m_template.clear();
    m_fileName.clear();
    resetPages();
}

void TReportEngine::resetPages()
{
    m_body.reset();
    m_headers.clear();
    m_footers.clear();
    m_bodyHtml.clear();
    // Zero pages make Prepared() false, and PaintPage and PageText then return nothing.
    m_pages = 0;
    m_headerHeight = m_footerHeight = 0;
}

void TReportEngine::SetVariable(const QString& name, const QString& expression)
{
    const QString e = expression.trimmed();
    // "'it''s'" is stored as the text it's; a lone "'" is too short to count as quoted.
    if (e.size() >= 2 && e.startsWith(QLatin1Char('\'')) && e.endsWith(QLatin1Char('\''))) {
        m_variables[name] = e.mid(1, e.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
        return;
    }
    bool ok = false;
    // Integer before double: "12" stays a qlonglong, "12.5" becomes a double, and "abc" is kept as
    // the original, untrimmed expression.
    const qlonglong i = e.toLongLong(&ok);
    if (ok) {
        m_variables[name] = i;
        return;
    }
    const double d = e.toDouble(&ok);
    m_variables[name] = ok ? QVariant(d) : QVariant(expression);
}

TReportData* TReportEngine::MainDataSet() const
{
    // The template's main name is matched case-insensitively against ReportName; with no main name
    // or no match the first data set is used, and nullptr with none.
    for (TReportData* d : m_dataSets)
        if (!m_mainName.isEmpty() && d->ReportName().compare(m_mainName, Qt::CaseInsensitive) == 0)
            return d;
    return m_dataSets.empty() ? nullptr : m_dataSets.front();
}

void TReportEngine::Prepare(bool openDataSets)
{
    // Each Started is paired with a Finished: on any exception the script and pages are dropped
    // and Running() turns false before the exception is rethrown.
    m_running = true;
    Q_EMIT Started();
    try {
        prepare(openDataSets);
    } catch (...) {
        m_script.reset();
        resetPages();
        m_running = false;
        Q_EMIT Finished();
        throw;
    }
    // The script is freed after success too; only the prepared pages stay.
    m_script.reset();
    m_running = false;
    Q_EMIT Finished();
}
