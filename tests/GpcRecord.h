#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringEncoder>

#include <utility>

// Writing a bank's GPC statement file for the tests and the benchmark.

// A number right-aligned in `width` digits with leading zeros.
inline QString GpcField(qint64 value, int width)
{
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// One record: 128 blanks with each field put at its 1-based column, in
// Windows-1250 with CR LF.
inline QByteArray GpcRecord(const QList<std::pair<int, QString>>& fields)
{
    QString s(128, QLatin1Char(' '));
    for (const auto& [column, value] : fields)
        s.replace(column - 1, value.size(), value);
    QStringEncoder enc("windows-1250");
    return QByteArray(enc.encode(s)) + "\r\n";
}
