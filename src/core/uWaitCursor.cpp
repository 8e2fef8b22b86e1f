/*
 * Keeps one shared depth counter for all TWaitCursor objects, so nested ones call the installed
 * indicator only at the first start and the last end; SetIndicator while busy turns the old
 * indicator off and the new one on.
 */
#include "core/uWaitCursor.h"

namespace {

struct BusyState
{
    std::function<void(bool)> indicator;
    int depth = 0;
};

BusyState& state()
{
    static BusyState s;
    return s;
}

} // namespace

TWaitCursor::TWaitCursor()
{
    BusyState& s = state();
    if (s.depth++ == 0 && s.indicator)
        s.indicator(true);
}

TWaitCursor::~TWaitCursor()
{
    BusyState& s = state();
    if (--s.depth == 0 && s.indicator)
        s.indicator(false);
}

void TWaitCursor::SetIndicator(std::function<void(bool)> indicator)
{
    BusyState& s = state();
    if (s.depth > 0 && s.indicator)
        s.indicator(false);
    s.indicator = std::move(indicator);
    if (s.depth > 0 && s.indicator)
        s.indicator(true);
}
