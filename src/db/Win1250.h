#pragma once

#include <QByteArray>
#include <QString>

// All text exchanged with the database is in the Windows-1250 code page (the
// connection's character set); this is the one place where it is converted.
namespace Win1250 {
QString decode(const char* data, qsizetype size);
inline QString decode(const QByteArray& bytes) { return decode(bytes.constData(), bytes.size()); }
// Characters the code page lacks become "?". Text meant for the database
// goes through encodeChecked, which refuses them.
QByteArray encode(const QString& text);
// The index of the first character the code page cannot hold, -1 when it holds all.
qsizetype firstUnencodable(const QString& text);
// The character at `at` of the text for a message: "„ñ“ (U+00F1)"; a surrogate pair counts as one.
QString describeCharacter(const QString& text, qsizetype at);
} // namespace Win1250
