#pragma once

#include <functional>

// Shows that the program is busy for its lifetime. Core and the database
// layer know no windows: the program with windows installs what "busy" looks
// like (the wait cursor); without it, as in a command-line tool, nothing is shown.
// Nested cursors show busy once, until the outermost one ends.
class TWaitCursor
{
public:
    TWaitCursor();
    ~TWaitCursor();
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

    // Called with true when the first cursor starts and false when the last ends.
    static void SetIndicator(std::function<void(bool busy)> indicator);
};
