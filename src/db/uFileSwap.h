#pragma once

#include <QString>

// Putting one database file in place of another without a moment in which
// the name holds no whole database: the old file gets a second name first
// (a hard link, or a copy where links are not possible), then the new file
// is renamed over the old name in one step.
namespace FileSwap {

// Makes `replacement` the file `live`: `live` is kept under `kept` first and
// `replacement` takes the permissions of `live`. `kept` must not exist.
// The replacement's data and both names are on the disk before and after the
// rename, so a power cut leaves the old or the new file, never one half
// written. Throws TTalbreckException; on a failure `live` is as it was.
void Replace(const QString& live, const QString& replacement, const QString& kept);

// Puts `kept` back under the name `live` in one step. False when it cannot.
bool PutBack(const QString& kept, const QString& live);

// True when both names lead to the same file (one is a hard link of the other).
bool SameFile(const QString& a, const QString& b);

// `path` when nothing is there, else "<stem> (2)<suffix>", "<stem> (3)<suffix>", …
QString FreeName(const QString& path);

// Creates the folder and any missing parents readable by the owner only
// (0700); folders that exist keep their permissions. False when it cannot.
bool MakePrivatePath(const QString& folder);

// Copies a file; the copy is readable and writable by the owner only (0600).
// Throws TTalbreckException naming both files; nothing is left on a failure.
void PrivateCopy(const QString& from, const QString& to);

} // namespace FileSwap
