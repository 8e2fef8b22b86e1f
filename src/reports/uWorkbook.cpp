/*
 * Reads .xlsx and .ods workbooks, which are zip packages opened with minizip, into TWorkbookSheet
 * maps of display texts. The constructor checks the file's first bytes and opens the package. It
 * then reads the mimetype entry to pick a kind, and runs Impl::openXlsx or Impl::openOds to
 * collect the sheet names and the data shared by all sheets. Sheet() parses a single sheet on each
 * call: xlsxSheet unpacks that sheet's part, while odsSheet rescans the kept content part.
 * Impl::part caps every unpacked entry, SheetBudget caps the cells and text of each sheet, and
 * every failure throws TTalbreckException through fail.
 */
#include "reports/uWorkbook.h"

#include "core/uException.h"
#include "reports/uReportText.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>
#include <unzip.h>

namespace {

// The %1 placeholder receives the file name without its folder, as every message here does.
const QString kNotWorkbook = QStringLiteral("Soubor \"%1\" není sešit ve formátu .xlsx ani .ods.");

// Marked noreturn, so callers may dereference or use a result straight after a failing check.
[[noreturn]] void fail(const QString& message, const QString& description = {})
{
    throw TTalbreckException(message, description);
}

// The column number of a cell reference such as "AB12" (28), 0 when there is none.
int columnOfReference(QStringView ref)
{
    // Uppercase letters only. "AB12" gives A → 1, then 1*26+2 = 28, and the digit '1' stops the
    // loop. A lowercase or digit first character gives 0.
    int column = 0;
    for (QChar c : ref) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            column = column * 26 + (c.unicode() - 'A' + 1);
        else
            break;
        // Stops int overflow on long letter runs and rejects columns past the last one. "XFD"
        // gives 16384 and is kept, while "XFE" gives 16385 and returns 0, so the caller falls back
        // to the next column.
        if (column > TWorkbook::MaxColumns)
            return 0;
    }
    return column;
}

// An invalid date gives an empty text, which SetCell then ignores.
QString dateText(const QDate& date, double dayFraction)
{
    if (!date.isValid())
        return {};
    QString text = date.toString(QStringLiteral("d.M.yyyy"));
    // The day fraction is rounded to whole seconds, so 0.5 gives 43200 and the time "12:00:00". A
    // fraction that rounds to 0 or to 86400 adds no time, and the date is not moved to the next
    // day.
    const int seconds = static_cast<int>(std::lround(dayFraction * 86400.0));
    if (seconds > 0 && seconds < 86400)
        text += QLatin1Char(' ') + QTime(0, 0).addSecs(seconds).toString(QStringLiteral("H:mm:ss"));
    return text;
}

// A date written as ISO text ("2019-01-01" or "2019-01-01T10:00:00"); text
// that is no such date stays as it is.
QString isoDateText(const QString& raw)
{
    // Longer text is read as a date and time cut to 19 characters, which drops fractions and a
    // zone suffix. For example, "2019-01-01T10:00:00.5Z" becomes "1.1.2019 10:00:00". Shorter text
    // becomes midnight, so only the date is written.
    const QDateTime dt = raw.size() > 10 ? QDateTime::fromString(raw.left(19), Qt::ISODate)
                                         : QDateTime(QDate::fromString(raw, Qt::ISODate), QTime(0, 0));
    return dt.isValid() ? dateText(dt.date(), dt.time().msecsSinceStartOfDay() / 86400000.0) : raw;
}

// Whether a number format code shows a date: it has a day, month or year
// part outside quoted text, escaped characters and [colour] sections.
bool isDateFormatCode(const QString& code)
{
    // Scans only up to the first ';', so only the first section decides. For example, "d.m.yyyy"
    // returns true at its 'd', and "[Red]0.00" returns false. Only d and y count, so a code with
    // just months or times, such as "mm:ss", returns false.
    bool quoted = false;
    bool bracket = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (quoted) {
            quoted = c != QLatin1Char('"');
            continue;
        }
        if (bracket) {
            bracket = c != QLatin1Char(']');
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted = true;
        else if (c == QLatin1Char('['))
            bracket = true;
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*'))
            ++i;
        else if (c == QLatin1Char(';'))
            break;
        else if (QStringLiteral("dDyY").contains(c))
            return true;
    }
    return false;
}

// A part path of the package relative to the folder of the part that names it.
QString resolvePartPath(const QString& baseFolder, const QString& target)
{
    // A leading '/' counts from the package root. With base "xl/worksheets/", the target
    // "../media/a.png" becomes "xl/media/a.png". A ".." at the root is dropped rather than
    // escaping the package.
    QString path = target.startsWith(QLatin1Char('/')) ? target.mid(1) : baseFolder + target;
    QStringList out;
    for (const QString& piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String(".."))
            out.isEmpty() ? void() : out.removeLast();
        else if (piece != QLatin1String("."))
            out << piece;
    }
    return out.join(QLatin1Char('/'));
}

// The text of an element with its runs (<r><t>), without phonetic hints;
// the reader stands on the element's start and ends on its end.
QString richText(QXmlStreamReader& xml)
{
    QString text;
    // The element's own name is taken before reading on, so only its matching end tag stops the
    // loop.
    const QStringView end = xml.name();
    // Counts nested rPh elements, so that t elements inside phonetic hints are left out.
    int skip = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++skip;
            else if (xml.name() == QLatin1String("t") && skip == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --skip;
            else if (xml.name() == end && skip == 0)
                break;
        }
    }
    return text;
}

// What one sheet may hold: its filled cells and their text, repeats
// counted; a sheet beyond it is refused before it is spread out.
class SheetBudget
{
public:
    explicit SheetBudget(const QString& sheet) : m_sheet(sheet) {}

    // Totals are checked after adding, so the call that first passes a limit throws. The .ods
    // reader passes counts already multiplied by the row's repeats, so an oversized repeated row
    // is refused before SetCell expands it.
    void Take(qint64 cells, qint64 characters)
    {
        m_cells += cells;
        m_characters += characters;
        if (m_cells > TWorkbook::MaxCells)
            fail(QStringLiteral("List \"%1\" sešitu má příliš mnoho vyplněných buněk (nejvýše %2).")
                     .arg(m_sheet)
                     .arg(TWorkbook::MaxCells),
                 kTrimAdvice);
        if (m_characters > TWorkbook::MaxSheetText)
            fail(QStringLiteral("List \"%1\" sešitu obsahuje příliš mnoho textu (nejvýše %2 znaků).")
                     .arg(m_sheet)
                     .arg(TWorkbook::MaxSheetText),
                 kTrimAdvice);
    }

    // The row is used only in the message. Lengths up to MaxCellText inclusive pass.
    void CheckCellText(qsizetype length, int row) const
    {
        if (length > TWorkbook::MaxCellText)
            fail(QStringLiteral("Buňka na řádku %1 listu \"%2\" je delší než %3 znaků.").arg(row).arg(m_sheet).arg(TWorkbook::MaxCellText),
                 QStringLiteral("Sešit je nejspíš poškozený. Zkraťte text buňky, uložte sešit a importujte jej znovu."));
    }

private:
    static inline const QString kTrimAdvice = QStringLiteral(
        "Sešit je poškozený, nebo je v něm řádek či buňka s obsahem opakovaná až do konce listu. "
        "Smažte řádky a sloupce za daty, uložte sešit a importujte jej znovu.");
    QString m_sheet;
    qint64 m_cells = 0;
    qint64 m_characters = 0;
};

} // namespace

// Empty texts and positions out of range are dropped, so Cell returns an empty text for both. The
// column bound keeps the column within the 16 low bits of the key. Setting the same cell again
// replaces its text.
void TWorkbookSheet::SetCell(int row, int column, const QString& text)
{
    if (text.isEmpty() || row < 1 || column < 1 || row > TWorkbook::MaxRows || column > TWorkbook::MaxColumns)
        return;
    m_cells.insert(key(row, column), text);
    // Only filled cells raise the last row, so trailing empty rows do not count.
    m_lastRow = std::max(m_lastRow, row);
}

// Holds the open package for the workbook's lifetime, together with what opening found. Sheets are
// parsed later from these fields.
struct TWorkbook::Impl
{
    enum class Kind { Xlsx, Ods };

    QString fileName;
    unzFile zip = nullptr;
    Kind kind = Kind::Xlsx;
    QStringList names;
    QHash<QString, QString> sheetParts; // xlsx: sheet name -> part path
    QStringList sharedStrings;
    // Indexed by a cell's s attribute, in the order of xf elements inside cellXfs.
    QList<bool> dateStyles; // xlsx: per cell style, whether it shows a date
    QByteArray odsContent;  // ods: the whole content part
    // Chooses the 1904 date base instead of the 1899-12-30 base for serial dates.
    bool date1904 = false;

    // Also runs when the TWorkbook constructor throws after opening, because d is already built.
    ~Impl()
    {
        if (zip)
            unzClose(zip);
    }

    // An absent entry gives nullopt, while an entry that is present but unreadable throws. Each
    // call locates the entry again on the shared handle; the argument 1 makes the name match
    // case-sensitive.
    std::optional<QByteArray> part(const QString& path) const
    {
        if (unzLocateFile(zip, path.toUtf8().constData(), 1) != UNZ_OK)
            return std::nullopt;
        unz_file_info64 info {};
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
            fail(kNotWorkbook.arg(QFileInfo(fileName).fileName()));
        // Bit 0 of the zip entry flags marks an encrypted entry.
        if (info.flag & 1)
            fail(QStringLiteral("Sešit \"%1\" je chráněný heslem.").arg(QFileInfo(fileName).fileName()),
                 QStringLiteral("Uložte jej bez hesla a importujte znovu."));
        // The declared size is checked first and bounds the reserve. The read loop still counts
        // the actual bytes, because the header may understate them.
        if (info.uncompressed_size > quint64(MaxPartSize) || unzOpenCurrentFile(zip) != UNZ_OK)
            fail(kNotWorkbook.arg(QFileInfo(fileName).fileName()));
        QByteArray data;
        data.reserve(static_cast<qsizetype>(info.uncompressed_size));
        char buffer[65536];
        for (;;) {
            const int n = unzReadCurrentFile(zip, buffer, sizeof buffer);
            if (n < 0 || data.size() + n > MaxPartSize) {
                unzCloseCurrentFile(zip);
                fail(QStringLiteral("Sešit \"%1\" je poškozený.").arg(QFileInfo(fileName).fileName()));
            }
            // A read of 0 bytes marks the end of the entry.
            if (n == 0)
                break;
            data.append(buffer, n);
        }
        // Closing reports whether reading the entry ended cleanly, which minizip uses to report a
        // checksum mismatch.
        if (unzCloseCurrentFile(zip) != UNZ_OK)
            fail(QStringLiteral("Sešit \"%1\" je poškozený.").arg(QFileInfo(fileName).fileName()));
        return data;
    }

    // The relationships of a part: ID -> (type, resolved target).
    QHash<QString, std::pair<QString, QString>> relationships(const QString& partPath) const
    {
        QHash<QString, std::pair<QString, QString>> result;
        // "xl/workbook.xml" maps to "xl/_rels/workbook.xml.rels". An empty path, meaning the
        // package root, gives slash -1 and maps to "_rels/.rels".
        const int slash = partPath.lastIndexOf(QLatin1Char('/'));
        const QString folder = partPath.left(slash + 1);
        const auto data = part(folder + QStringLiteral("_rels/") + partPath.mid(slash + 1) + QStringLiteral(".rels"));
        if (!data)
            return result;
        QXmlStreamReader xml(*data);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
                const auto a = xml.attributes();
                // External targets are left out, because they are not parts of the package.
                if (a.value(QLatin1String("TargetMode")) != QLatin1String("External"))
                    result.insert(a.value(QLatin1String("Id")).toString(),
                                  {a.value(QLatin1String("Type")).toString(),
                                   resolvePartPath(folder, a.value(QLatin1String("Target")).toString())});
            }
        }
        return result;
    }

    // Returns the first relationship whose type ends with the suffix, or an empty text. QHash
    // order is unspecified, so if several match, which one is returned is not fixed.
    static QString relationshipOfType(const QHash<QString, std::pair<QString, QString>>& rels, QStringView typeEnd)
    {
        for (const auto& [type, target] : rels)
            if (type.endsWith(typeEnd))
                return target;
        return {};
    }

    void openXlsx()
    {
        // The root relationships name the main workbook part. The usual path serves when they are
        // missing.
        QString workbookPath = relationshipOfType(relationships(QString()), u"/officeDocument");
        if (workbookPath.isEmpty())
            workbookPath = QStringLiteral("xl/workbook.xml");
        const auto workbook = part(workbookPath);
        if (!workbook)
            fail(kNotWorkbook.arg(QFileInfo(fileName).fileName()));
        const auto rels = relationships(workbookPath);

        QXmlStreamReader xml(*workbook);
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("workbookPr")) {
                // Only "1" or "true" turns the 1904 base on.
                const QStringView v = xml.attributes().value(QLatin1String("date1904"));
                date1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet")) {
                QString name;
                QString rid;
                for (const QXmlStreamAttribute& a : xml.attributes()) {
                    if (a.name() == QLatin1String("name"))
                        name = a.value().toString();
                    else if (a.name() == QLatin1String("id") && !a.namespaceUri().isEmpty())
                        rid = a.value().toString();
                }
                // Names keep the workbook's order. A sheet whose relationship is unknown maps to
                // an empty path, and Sheet() then fails for it.
                names << name;
                sheetParts.insert(name, rels.value(rid).second);
            }
        }
        if (xml.hasError())
            fail(QStringLiteral("Sešit \"%1\" je poškozený.").arg(QFileInfo(fileName).fileName()), xml.errorString());

        const QString stringsPath = relationshipOfType(rels, u"/sharedStrings");
        // Each si becomes one entry, in order, so an s cell's value is an index into this list. A
        // missing part leaves the list empty, and such cells then read as empty.
        if (const auto strings = part(stringsPath.isEmpty() ? QStringLiteral("xl/sharedStrings.xml") : stringsPath)) {
            QXmlStreamReader s(*strings);
            while (!s.atEnd()) {
                s.readNext();
                if (s.isStartElement() && s.name() == QLatin1String("si"))
                    sharedStrings << richText(s);
            }
        }

        const QString stylesPath = relationshipOfType(rels, u"/styles");
        if (const auto styles = part(stylesPath.isEmpty() ? QStringLiteral("xl/styles.xml") : stylesPath)) {
            QHash<int, bool> customDates;
            QXmlStreamReader s(*styles);
            bool inCellXfs = false;
            while (!s.atEnd()) {
                s.readNext();
                // The end of cellXfs is checked before the start-element filter, because end tags
                // would otherwise be skipped.
                if (s.isEndElement() && s.name() == QLatin1String("cellXfs"))
                    inCellXfs = false;
                if (!s.isStartElement())
                    continue;
                const auto a = s.attributes();
                if (s.name() == QLatin1String("numFmt")) {
                    customDates.insert(a.value(QLatin1String("numFmtId")).toInt(),
                                       isDateFormatCode(a.value(QLatin1String("formatCode")).toString()));
                } else if (s.name() == QLatin1String("cellXfs")) {
                    inCellXfs = true;
                } else if (inCellXfs && s.name() == QLatin1String("xf")) {
                    const int id = a.value(QLatin1String("numFmtId")).toInt();
                    // A custom format with the same id overrides these ranges. For example, id 14
                    // with no custom entry is a date, and id 164 with code "0.00" is not.
                    const bool builtInDate = (id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36)
                                             || (id >= 50 && id <= 58);
                    dateStyles << (customDates.contains(id) ? customDates.value(id) : builtInDate);
                }
            }
        }
    }

    void openOds()
    {
        // The sheets' names and cells are all in one part, unpacked once here.
        const auto content = part(QStringLiteral("content.xml"));
        if (!content)
            fail(kNotWorkbook.arg(QFileInfo(fileName).fileName()));
        // Kept whole so that odsSheet can parse any sheet later without unpacking the part again.
        odsContent = *content;
        QXmlStreamReader xml(odsContent);
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QLatin1String("table")
                && xml.namespaceUri().startsWith(QLatin1String("urn:oasis:names:tc:opendocument:xmlns:table"))) {
                names << xml.attributes().value(QLatin1String("table:name")).toString();
                xml.skipCurrentElement();
            }
        }
        if (xml.hasError())
            fail(QStringLiteral("Sešit \"%1\" je poškozený.").arg(QFileInfo(fileName).fileName()), xml.errorString());
    }

    QString xlsxNumber(const QString& raw, int style) const
    {
        bool ok = false;
        const double value = raw.toDouble(&ok);
        // Text that is not a number is returned unchanged.
        if (!ok)
            return raw;
        // A missing style (-1) or an unknown one is not a date. Negative serials and those from
        // 2958466 up stay numbers.
        if (style >= 0 && style < dateStyles.size() && dateStyles.at(style) && value >= 0 && value < 2958466) {
            const QDate base = date1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
            const double days = std::floor(value);
            // With the 1900 base, 43466.5 becomes 1899-12-30 plus 43466 days, which is "1.1.2019
            // 12:00:00".
            return dateText(base.addDays(static_cast<qint64>(days)), value - days);
        }
        return DecimalCommaText(value);
    }

    TWorkbookSheet xlsxSheet(const QString& name) const
    {
        // An unknown or empty part path finds no entry, so the sheet is reported as unreadable.
        const auto data = part(sheetParts.value(name));
        if (!data)
            fail(QStringLiteral("List \"%1\" sešitu nelze přečíst.").arg(name));
        TWorkbookSheet sheet;
        SheetBudget budget(name);
        QXmlStreamReader xml(*data);
        int row = 0;
        int column = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("row")) {
                const int r = a.value(QLatin1String("r")).toInt();
                // A missing or zero r attribute means the row after the previous one. Each row
                // restarts the column count.
                row = r > 0 ? r : row + 1;
                column = 0;
                // Rows past the limit end the reading; everything after them is ignored.
                if (row > MaxRows)
                    break;
            } else if (xml.name() == QLatin1String("c")) {
                const QStringView ref = a.value(QLatin1String("r"));
                const int c = columnOfReference(ref);
                column = c > 0 ? c : column + 1;
                const QStringView type = a.value(QLatin1String("t"));
                const int style = a.hasAttribute(QLatin1String("s")) ? a.value(QLatin1String("s")).toInt() : -1;
                QString value;
                bool haveValue = false;
                QString text;
                // The cell's children: <v> the value, <is> an inline text, <f> a formula.
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                        break;
                    if (!xml.isStartElement())
                        continue;
                    if (xml.name() == QLatin1String("v")) {
                        value = xml.readElementText();
                        haveValue = true;
                    } else if (xml.name() == QLatin1String("is")) {
                        text = richText(xml);
                    } else {
                        xml.skipCurrentElement();
                    }
                }
                // s looks up a shared string, and a bad index gives empty. b gives "1" or "0", str
                // and e give the value as written, and d gives ISO date text. inlineStr keeps the
                // text read from is. A cell with no type is formatted as a number.
                if (type == QLatin1String("s")) {
                    bool ok = false;
                    const int index = value.toInt(&ok);
                    text = ok && index >= 0 && index < sharedStrings.size() ? sharedStrings.at(index) : QString();
                } else if (type == QLatin1String("b")) {
                    text = haveValue ? (value.trimmed() == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("0")) : QString();
                } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                    text = value;
                } else if (type == QLatin1String("d")) {
                    text = isoDateText(value);
                } else if (type != QLatin1String("inlineStr") && haveValue) {
                    text = xlsxNumber(value, style);
                }
                // Only filled cells are charged against the budget. The length check comes first
                // so that a single long cell gets its own message.
                if (!text.isEmpty()) {
                    budget.CheckCellText(text.size(), row);
                    budget.Take(1, text.size());
                }
                sheet.SetCell(row, column, text);
            }
        }
        if (xml.hasError())
            fail(QStringLiteral("List \"%1\" sešitu je poškozený.").arg(name), xml.errorString());
        return sheet;
    }

    // The text of an OpenDocument cell's paragraphs: spaces (text:s),
    // tabs and line breaks as written; paragraphs on lines of their own.
    static QString odsCellText(QXmlStreamReader& xml, const SheetBudget& budget, int row)
    {
        QString text;
        int paragraphs = 0;
        int depth = 1;
        while (!xml.atEnd() && depth > 0) {
            budget.CheckCellText(text.size(), row);
            xml.readNext();
            if (xml.isStartElement()) {
                ++depth;
                const QStringView n = xml.name();
                if (n == QLatin1String("p") || n == QLatin1String("h")) {
                    // The second and later paragraphs each start on a new line.
                    if (paragraphs++ > 0)
                        text += QLatin1Char('\n');
                } else if (n == QLatin1String("s")) {
                    const int count = xml.attributes().hasAttribute(QLatin1String("text:c"))
                                          ? xml.attributes().value(QLatin1String("text:c")).toInt()
                                          : 1;
                    // Never more spaces than a cell may hold, whatever the count says.
                    text += QString(std::clamp(count, 1, TWorkbook::MaxCellText + 1), QLatin1Char(' '));
                } else if (n == QLatin1String("tab")) {
                    text += QLatin1Char('\t');
                } else if (n == QLatin1String("line-break")) {
                    text += QLatin1Char('\n');
                } else if (n == QLatin1String("annotation")) {
                    xml.skipCurrentElement();
                    // skipCurrentElement already consumed the annotation's end tag, so depth is
                    // lowered here instead. This keeps cell comments out of the text.
                    --depth;
                }
            } else if (xml.isEndElement()) {
                --depth;
            } else if (xml.isCharacters() && depth >= 2) {
                text += xml.text();
            }
        }
        budget.CheckCellText(text.size(), row);
        return text;
    }

    TWorkbookSheet odsSheet(const QString& name) const
    {
        TWorkbookSheet sheet;
        SheetBudget budget(name);
        QXmlStreamReader xml(odsContent);
        bool inSheet = false;
        int row = 0;
        int column = 0;
        int rowRepeat = 1;
        QList<std::pair<int, QString>> rowCells;
        auto attr = [&xml](const char* qualified) { return xml.attributes().value(QLatin1String(qualified)); };
        while (!xml.atEnd()) {
            xml.readNext();
            const QStringView n = xml.name();
            if (xml.isStartElement() && n == QLatin1String("table")) {
                // Only the first table with this exact name is read; all other tables are skipped
                // whole.
                if (inSheet || attr("table:name") != name) {
                    xml.skipCurrentElement();
                    continue;
                }
                inSheet = true;
            } else if (xml.isEndElement() && n == QLatin1String("table") && inSheet) {
                break;
            }
            if (!inSheet)
                continue;
            if (xml.isStartElement() && n == QLatin1String("table-row")) {
                // A missing or invalid repeat count means 1.
                rowRepeat = std::max(1, attr("table:number-rows-repeated").toInt());
                column = 0;
                rowCells.clear();
            } else if (xml.isEndElement() && n == QLatin1String("table-row")) {
                // A repeated row is stored once per repeat only when it holds anything.
                const int repeats = rowCells.isEmpty() ? 1 : std::min(rowRepeat, MaxRows - row);
                if (!rowCells.isEmpty()) {
                    qint64 characters = 0;
                    for (const auto& cell : std::as_const(rowCells))
                        characters += cell.second.size();
                    budget.Take(qint64(rowCells.size()) * repeats, characters * repeats);
                }
                for (int i = 0; i < repeats; ++i)
                    for (const auto& [c, t] : rowCells)
                        sheet.SetCell(row + 1 + i, c, t);
                // Empty rows move by their full repeat count without being expanded.
                row += rowCells.isEmpty() ? rowRepeat : repeats;
                if (row >= MaxRows)
                    break;
            } else if (xml.isStartElement() && (n == QLatin1String("table-cell") || n == QLatin1String("covered-table-cell"))) {
                const int repeat = std::max(1, attr("table:number-columns-repeated").toInt());
                const QStringView type = attr("office:value-type");
                QString text;
                // The shown value comes from the office:value attribute, not from the cell's text,
                // so a percentage such as 0.5 is written as that fraction. The cell's content is
                // skipped because it is not needed.
                if (type == QLatin1String("float") || type == QLatin1String("percentage") || type == QLatin1String("currency")) {
                    bool ok = false;
                    const double v = attr("office:value").toDouble(&ok);
                    text = ok ? DecimalCommaText(v) : QString();
                    xml.skipCurrentElement();
                } else if (type == QLatin1String("date")) {
                    text = isoDateText(attr("office:date-value").toString());
                    xml.skipCurrentElement();
                } else if (type == QLatin1String("boolean")) {
                    // Any value other than "true" gives "0".
                    text = attr("office:boolean-value") == QLatin1String("true") ? QStringLiteral("1") : QStringLiteral("0");
                    xml.skipCurrentElement();
                } else {
                    // Strings, times and cells with no type take the text of their paragraphs. The
                    // row is passed 1-based so that messages show it that way.
                    text = odsCellText(xml, budget, row + 1);
                }
                if (!text.isEmpty()) {
                    // At most the columns of one row; the row's repeats are counted when it ends.
                    const int spread = std::min(repeat, MaxColumns - column);
                    for (int i = 0; i < spread; ++i)
                        rowCells.append({column + 1 + i, text});
                }
                column = std::min(column + repeat, MaxColumns);
            }
        }
        if (xml.hasError())
            fail(QStringLiteral("List \"%1\" sešitu je poškozený.").arg(name), xml.errorString());
        return sheet;
    }
};

TWorkbook::TWorkbook(const QString& fileName)
    : d(std::make_unique<Impl>())
{
    d->fileName = fileName;
    const QString shown = QFileInfo(fileName).fileName();
    // Only the first 8 bytes are read, to tell the file format before minizip opens the file.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("Soubor \"%1\" nelze otevřít.").arg(shown), file.errorString());
    const QByteArray head = file.read(8);
    file.close();
    // The compound-file signature: the old binary workbook, or a workbook locked with a password.
    if (head == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        fail(QStringLiteral("Soubor \"%1\" je sešit starého formátu Excelu (.xls) nebo je chráněný heslem.").arg(shown),
             QStringLiteral("Otevřete jej v tabulkovém procesoru a uložte jako sešit .xlsx (bez hesla). Pak jej importujte znovu."));
    // Anything that does not start with the zip signature "PK" is refused before minizip opens it.
    if (!head.startsWith("PK"))
        fail(kNotWorkbook.arg(shown));
    d->zip = unzOpen64(QFile::encodeName(fileName).constData());
    if (!d->zip)
        fail(kNotWorkbook.arg(shown));
    // Only the exact OpenDocument spreadsheet mimetype selects .ods. Any other package is tried as
    // .xlsx, and openXlsx throws when it finds no workbook part.
    if (const auto mime = d->part(QStringLiteral("mimetype")); mime && mime->trimmed() == "application/vnd.oasis.opendocument.spreadsheet") {
        d->kind = Impl::Kind::Ods;
        d->openOds();
    } else {
        d->kind = Impl::Kind::Xlsx;
        d->openXlsx();
    }
}

TWorkbook::~TWorkbook() = default;

// The names come in the order the workbook lists them.
QStringList TWorkbook::SheetNames() const { return d->names; }

bool TWorkbook::HasSheet(const QString& name) const { return d->names.contains(name); }

TWorkbookSheet TWorkbook::Sheet(const QString& name) const
{
    if (!HasSheet(name))
        fail(QStringLiteral("Sešit \"%1\" nemá list \"%2\".").arg(QFileInfo(d->fileName).fileName(), name));
    // The sheet is parsed again on every call, because nothing is cached.
    return d->kind == Impl::Kind::Ods ? d->odsSheet(name) : d->xlsxSheet(name);
}
