#pragma once

// The texts of values shared by the reports library: the report engine and
// the workbook reader write numbers alike.

#include <QString>

// A number with up to fifteen significant digits and a decimal comma, whole
// numbers without decimals ("2015", "1,5"); empty for NaN and infinity.
QString DecimalCommaText(double value);
