#pragma once

// The texts of values shared by the reports library: the report engine and
// the workbook reader write numbers alike.

// DecimalCommaText and ValueToText are the program's own (core/uSystem.h).
#include "core/uSystem.h"
