#pragma once

#include <QString>

// One log per process. A line reads
//   "INFO : zuno 2026-12-11 14:05:00 message (detail)"
// and the file is opened and closed for each line, so it can be read or
// removed while the program runs. A failed write never reaches the caller.
//
// The log and the SQL log are readable by their owner only (0600). Each
// rotates when a line would take it past the size limit: "ZUNO.log" becomes
// "ZUNO.log.1", the older ones move up to ".3" and the oldest is dropped.

enum class LogLevel { Debug = 0, Info = 1, Warn = 2, Error = 3 };

void WriteLog(const QString& message, LogLevel level = LogLevel::Info, const QString& detail = {});
// Appends the SQL text + ";" to the SQL log, its literals masked
// (MaskSqlLiterals).
void WriteSqlLog(const QString& sql, LogLevel level = LogLevel::Debug);

void OpenLog(const QString& path);
void CloseLog();
void SetSqlLog(const QString& path);
void CloseSqlLog();
void SetLevel(LogLevel level, bool on);
bool LevelOn(LogLevel level);
QString LogPath();
QString SqlLogPath();
// The five-character prefix of a level ("DEBUG", "INFO ", "WARN ", "ERROR").
QString LevelPrefix(LogLevel level);
// Forgets the failure reports, so a test can provoke them again.
void ResetLogFailureFlags();

// Rotation: 5 MB and three old files unless a test sets less.
constexpr qint64 kLogMaxBytes = 5 * 1024 * 1024;
constexpr int kLogKeptFiles = 3;
void SetLogRotation(qint64 maxBytes = kLogMaxBytes, int keptFiles = kLogKeptFiles);

// What a log may say about a statement: its shape without the values a user
// typed. The text between apostrophes (names, notes, dates, birth numbers)
// becomes '…'; numbers stay, because they are keys, switches and amounts that
// tell which row a statement touched and say nothing about a person by
// themselves; identifiers, keywords and comments stay. An apostrophe left open
// masks the rest of the text.
//   select * from CL_Clen_ALL('Novák', null, 1)  →  select * from CL_Clen_ALL('…', null, 1)
QString MaskSqlLiterals(const QString& sql);
// The same for a message that may quote a statement or a value the engine
// refused: SQL literals as above, and the value the engine quotes in double
// quotes after "string" or "value" ("conversion error from string "…"").
QString MaskPersonalText(const QString& text);
