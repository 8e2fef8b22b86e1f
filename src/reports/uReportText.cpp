#include "reports/uReportText.h"

#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uReportEngine.h"

#include <cmath>

QString ReportValueText(const QVariant& value)
{
    return ValueToText(value);
}
