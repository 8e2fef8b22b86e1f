#pragma once

#include <QFunctionPointer>
#include <QString>

// A library of the program opened when it is first needed and kept for the
// rest of the run: where it lies (lib/ beside the program's bin/ folder, the
// program's own folder, or where it was built) and the address of its entry.
// Null with the reasons in `error` when it cannot be opened or has no such entry.
QFunctionPointer ProgramLibraryEntry(const QString& fileName, const char* entry, QString* error);
