#include "reports/uReportText.h"

#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uReportEngine.h"

#include <cmath>

QString DecimalCommaText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == 0) // also -0
        return QStringLiteral("0");
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString ReportValueText(const QVariant& value)
{
    if (VarIsNull(value))
        return QString();
    if (value.metaType() == QMetaType::fromType<Money>())
        return MoneyToText(value.value<Money>());
    switch (value.metaType().id()) {
    case QMetaType::QDate:
        return DateToText(value.toDate());
    case QMetaType::QDateTime:
        return DateTimeToText(value.toDateTime());
    case QMetaType::Double:
    case QMetaType::Float:
        return DecimalCommaText(value.toDouble());
    default:
        return value.toString();
    }
}
