#pragma once

// The script side of the report engine: the sandboxed script engine with the
// data, variables and helpers, the template's sections compiled into
// functions, and the watchdog that stops a script running too long or
// taking too much memory. Private to the report engine.

#include "reports/uReportData.h"

#include <QJSValue>
#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QJSEngine;

struct TReportScriptLimits
{
    int seconds = 60;          // one run of a section
    qint64 memoryBytes = 0;    // growth of the process while a section runs or compiles; 0 = none
    qint64 htmlChars = 0;      // the HTML one section may write; 0 = none
};

class TReportScript
{
public:
    // A section of the template compiled into one function of (page, pages).
    struct Section
    {
        QJSValue function;
        std::vector<int> lines; // template line of each line of the generated script
        bool empty = true;
    };

    TReportScript(const TReportScriptLimits& limits, const QMap<QString, QVariant>& variables,
                  const std::vector<TReportData*>& dataSets);
    ~TReportScript();
    TReportScript(const TReportScript&) = delete;
    TReportScript& operator=(const TReportScript&) = delete;

    // Raise TReportScriptError with the template's line.
    Section Compile(const QString& source);
    QString Run(const Section& section, int page, int pages);

private:
    template <class F> QJSValue guarded(F&& work);
    [[noreturn]] void fail(const QJSValue& error, const std::vector<int>& lines);

    TReportScriptLimits m_limits;
    std::unique_ptr<QJSEngine> m_js;
    int m_stopped = 0; // why the watchdog stopped the last call: 0 not, 1 time, 2 memory
};
