/*
 * Tests for reading member data from spreadsheets and importing it. The helpers build .xlsx
 * workbooks with libxlsxwriter, and they build .ods files by writing content.xml into a zip by
 * hand. The tests then check how TWorkbook turns cells into display text, how ReadImportSheet and
 * ImportArguments read and check import rows, and how the TfrmImportExcel window reads a file and
 * transfers members into the database. importRow and importSheet lay out an import sheet with a
 * title in row 1, the column captions in row 2 and people from row 3. Failures are caught as
 * TTalbreckException and compared by their text, and dialogs the window raises are collected
 * through Dialogs::takeShown. Cases that touch the database open the project themselves and count
 * rows in CL_CLEN and CL_RODIC.
 */
#include "TestEnv.h"

#include "core/uDialogs.h"
#include "core/uException.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "members/fImportExcel.h"
#include "members/uImportClenu.h"
#include "reports/uWorkbook.h"
#include "ui/SListView.h"

#include <QDate>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <xlsxwriter.h>
#include <zip.h>

namespace {

using Rows = QList<QVariantList>; // from row 1; a QString, a number, a bool or a QDate per cell

// Writes a workbook the way a spreadsheet program does: shared strings,
// numbers, truth values and dates with a custom and a built-in date format.
void writeXlsx(const QString& path, const QList<std::pair<QString, Rows>>& sheets)
{
    // QVERIFY and QCOMPARE inside this void helper return from the helper on failure and mark the
    // running test failed, but the calling test continues after the call.
    lxw_workbook* wb = workbook_new(QFile::encodeName(path).constData());
    QVERIFY(wb);
    // There are two date formats, a format string and a built-in format index. Which one a date
    // gets depends on the parity of its column, so the reader is exercised on both.
    lxw_format* custom = workbook_add_format(wb);
    format_set_num_format(custom, "d.m.yyyy");
    lxw_format* builtIn = workbook_add_format(wb);
    format_set_num_format_index(builtIn, 14);
    for (const auto& [name, rows] : sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, name.toUtf8().constData());
        for (int r = 0; r < rows.size(); ++r) {
            for (int c = 0; c < rows[r].size(); ++c) {
                const QVariant& v = rows[r][c];
                const auto row = lxw_row_t(r);
                const auto col = lxw_col_t(c);
                if (v.typeId() == QMetaType::QString) {
                    // An empty string writes nothing, so the cell does not exist in the file, the
                    // way a blank cell is left out.
                    if (!v.toString().isEmpty())
                        worksheet_write_string(ws, row, col, v.toString().toUtf8().constData(), nullptr);
                } else if (v.typeId() == QMetaType::Bool) {
                    worksheet_write_boolean(ws, row, col, v.toBool(), nullptr);
                } else if (v.typeId() == QMetaType::QDate) {
                    const QDate d = v.toDate();
                    lxw_datetime dt {d.year(), d.month(), d.day(), 0, 0, 0};
                    // Odd zero-based columns get the custom format and even ones the built-in
                    // format. In workbookCells, 1.3.2019 sits at index 3 (custom) and 24.12.2020
                    // at index 4 (built-in), and both must read back as d.m.yyyy text.
                    worksheet_write_datetime(ws, row, col, &dt, c % 2 ? custom : builtIn);
                } else {
                    // Every other value, including ints such as 2019 or -3, is written as a
                    // double.
                    worksheet_write_number(ws, row, col, v.toDouble(), nullptr);
                }
            }
        }
    }
    // The file is only written when the workbook is closed, so write errors show up here.
    QCOMPARE(workbook_close(wb), LXW_NO_ERROR);
}

void addZipEntry(zipFile zip, const char* name, const QByteArray& data, bool stored)
{
    // A zeroed zip_fileinfo leaves the entry's date and attributes at zero.
    zip_fileinfo info {};
    // Method 0 stores the entry uncompressed, which is used for mimetype; ODF expects mimetype as
    // the first, uncompressed entry. content.xml is deflated.
    QCOMPARE(zipOpenNewFileInZip(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, stored ? 0 : Z_DEFLATED, Z_DEFAULT_COMPRESSION),
             ZIP_OK);
    QCOMPARE(zipWriteInFileInZip(zip, data.constData(), unsigned(data.size())), ZIP_OK);
    QCOMPARE(zipCloseFileInZip(zip), ZIP_OK);
}

// Writes an OpenDocument spreadsheet as a spreadsheet program does: empty
// cells as repeated columns, a long run of empty rows after the data.
void writeOds(const QString& path, const QList<std::pair<QString, Rows>>& sheets)
{
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2"><office:body><office:spreadsheet>)";
    for (const auto& [name, rows] : sheets) {
        xml += "<table:table table:name=\"" + name.toHtmlEscaped().toUtf8() + "\">";
        // Declares 40 columns in a single repeated element, as a spreadsheet program does, without
        // listing them.
        xml += "<table:table-column table:number-columns-repeated=\"40\"/>";
        for (const QVariantList& row : rows) {
            xml += "<table:table-row>";
            // Counts consecutive blank cells so that they become one cell with
            // number-columns-repeated, placed before the next filled cell.
            int empty = 0;
            auto flushEmpty = [&] {
                if (empty > 0)
                    xml += "<table:table-cell table:number-columns-repeated=\"" + QByteArray::number(empty) + "\"/>";
                empty = 0;
            };
            // Only empty strings count as blank; every other value produces a cell.
            for (const QVariant& v : row) {
                if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) {
                    ++empty;
                    continue;
                }
                flushEmpty();
                if (v.typeId() == QMetaType::QString) {
                    // A double blank is written as <text:s/>.
                    QByteArray text = v.toString().toHtmlEscaped().toUtf8();
                    // For example, "Žofie  O'Neill" becomes "Žofie <text:s/>O'Neill", and the
                    // reader must turn that back into two spaces.
                    text.replace("  ", " <text:s/>");
                    xml += "<table:table-cell office:value-type=\"string\"><text:p>" + text + "</text:p></table:table-cell>";
                } else if (v.typeId() == QMetaType::Bool) {
                    // The <text:p> text ("PRAVDA", "x", "1 234") differs from the stored value.
                    // The expected texts in workbookCells therefore show that the reader uses
                    // office:boolean-value, office:date-value and office:value rather than the
                    // displayed text.
                    xml += QByteArray("<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"")
                           + (v.toBool() ? "true" : "false") + "\"><text:p>PRAVDA</text:p></table:table-cell>";
                } else if (v.typeId() == QMetaType::QDate) {
                    xml += "<table:table-cell office:value-type=\"date\" office:date-value=\"" + v.toDate().toString(Qt::ISODate).toUtf8()
                           + "\"><text:p>x</text:p></table:table-cell>";
                } else {
                    // 17 significant digits make doubles such as 1.5 or 8503151239 round-trip
                    // exactly through the text attribute.
                    xml += "<table:table-cell office:value-type=\"float\" office:value=\"" + QByteArray::number(v.toDouble(), 'g', 17)
                           + "\"><text:p>1 234</text:p></table:table-cell>";
                }
            }
            // Blanks at the end of a row are never flushed. Instead every row ends with one empty
            // cell repeated 1000 times, which the reader must not treat as data.
            xml += "<table:table-cell table:number-columns-repeated=\"1000\"/></table:table-row>";
        }
        // After the data come 1048000 empty rows of 1024 cells each. The reader must not expand
        // them, and workbookCells still expects LastRow to be 2.
        xml += "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell table:number-columns-repeated=\"1024\"/>"
               "</table:table-row></table:table>";
    }
    xml += "</office:spreadsheet></office:body></office:document-content>";

    // Append mode 0 creates a new archive rather than adding to an existing one.
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), 0);
    QVERIFY(zip);
    addZipEntry(zip, "mimetype", "application/vnd.oasis.opendocument.spreadsheet", true);
    addZipEntry(zip, "content.xml", xml, false);
    QCOMPARE(zipClose(zip, nullptr), ZIP_OK);
}

// A sheet row of the import: the given columns set, the rest empty.
QVariantList importRow(const QString& surname, const QString& rc, const QString& kategorie, const QList<std::pair<int, QVariant>>& more = {})
{
    // Cells start as empty QStrings, which both writers treat as blank. Only index 0 (surname), 1
    // ("Jan", so messages name the member "Novák Jan"), 3 (birth number) and 9 (category) are set.
    QVariantList row(ImportColumnCount, QString());
    row[0] = surname;
    row[1] = QStringLiteral("Jan");
    row[3] = rc;
    row[9] = kategorie;
    // `more` uses 1-based column numbers like the sheet and the rowChecks data, hence column - 1;
    // for example {5, 2015} fills index 4.
    for (const auto& [column, value] : more)
        row[column - 1] = value;
    return row;
}

Rows importSheet(const Rows& people, int columns = ImportColumnCount)
{
    Rows rows;
    // Row 1 holds only a title, so the captions land in row 2 and people start in row 3.
    rows << QVariantList {QStringLiteral("Členové oddílu")};
    QVariantList header;
    // A columns value below ImportColumnCount gives a narrower sheet, as importSheetRows does with
    // 12.
    for (int c = 0; c < columns; ++c)
        header << ImportColumnCaptions().at(c);
    rows << header;
    for (QVariantList person : people) {
        // Each person is cut to the header's width.
        person.resize(columns);
        rows << person;
    }
    return rows;
}

// Row and columns are 1-based, as TWorkbookSheet::Cell takes them. Empty cells are included, so
// the list always has `columns` entries.
QStringList sheetRowTexts(const TWorkbookSheet& sheet, int row, int columns)
{
    QStringList out;
    for (int c = 1; c <= columns; ++c)
        out << sheet.Cell(row, c);
    return out;
}

// Returns an empty string when f throws nothing, which lets a test compare against an empty
// expected error. Only TTalbreckException is caught; any other exception reaches the test
// framework.
QString exceptionText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const TTalbreckException& e) {
        return e.Text();
    }
    return {};
}

} // namespace

// Most cases read workbooks only; the window's cases open the database themselves.
class TestMemberImport : public DbTestCase
{
    Q_OBJECT

public:
    TestMemberImport()
        : DbTestCase(Open::WorldOnly)
    {
    }

private:
    // dataDir() is joined to the name with no separator added.
    QString file(const char* name) const { return env->dataDir() + QString::fromLatin1(name); }

private Q_SLOTS:
    // Both workbook formats give a cell the text the user sees in it.
    void workbookCells_data()
    {
        // Each data row runs workbookCells once, first with a written .xlsx and then with a
        // written .ods.
        QTest::addColumn<bool>("ods");
        QTest::newRow("xlsx") << false;
        QTest::newRow("ods") << true;
    }

    void workbookCells()
    {
        QFETCH(bool, ods);
        // Row 2 covers a double blank and an apostrophe, an int, a fraction, a date in each
        // format, true and false, a blank cell, text after the blank, a ten-digit number and a
        // negative number.
        const Rows rows = {
            {QStringLiteral("Název")},
            {QStringLiteral("Říha Žofie  O'Neill"), 2019, 1.5, QDate(2019, 3, 1), QDate(2020, 12, 24), true, false, QString(),
             QStringLiteral("za mezerou"), 8503151239.0, -3},
        };
        const QString path = file(ods ? "cells.ods" : "cells.xlsx");
        // A sheet placed before "Import" shows that Sheet looks up by name and that SheetNames
        // keeps the file's order.
        if (ods)
            writeOds(path, {{QStringLiteral("Jiný"), {{QStringLiteral("x")}}}, {QStringLiteral("Import"), rows}});
        else
            writeXlsx(path, {{QStringLiteral("Jiný"), {{QStringLiteral("x")}}}, {QStringLiteral("Import"), rows}});

        TWorkbook book(path);
        QCOMPARE(book.SheetNames(), QStringList({QStringLiteral("Jiný"), QStringLiteral("Import")}));
        const TWorkbookSheet sheet = book.Sheet(QStringLiteral("Import"));
        QCOMPARE(sheet.Cell(1, 1), QStringLiteral("Název"));
        // Reads 12 columns, one past the 11 written, and expects "" there. The expected texts show
        // 1.5 read as "1,5", true and false as "1" and "0", and 8503151239 written out whole
        // without an exponent.
        QCOMPARE(sheetRowTexts(sheet, 2, 12),
                 QStringList({QStringLiteral("Říha Žofie  O'Neill"), "2019", "1,5", "1.3.2019", "24.12.2020", "1", "0", "", "za mezerou",
                              "8503151239", "-3", ""}));
        // In the .ods case this holds despite the 1048000 repeated empty rows that writeOds
        // appends.
        QCOMPARE(sheet.LastRow(), 2);
        QCOMPARE(book.Sheet(QStringLiteral("Jiný")).Cell(1, 1), QStringLiteral("x"));
    }

    // A small .ods may promise billions of cells or gigabytes of text through
    // its repeat counts: the sheet is refused with a message, never spread out.
    void repeatedOdsContent_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<QString>("message");
        // 1048576 rows times 16384 columns of a filled cell is about 17 billion cells, far above
        // the 2000000 limit in the message.
        QTest::newRow("a filled cell over every row and column")
            << QByteArray("<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell table:number-columns-repeated=\"16384\" "
                          "office:value-type=\"string\"><text:p>x</text:p></table:table-cell></table:table-row>")
            << "List \"List\" sešitu má příliš mnoho vyplněných buněk (nejvýše 2000000).";
        // 40 spacers of 1000000000 spaces each would make one cell billions of characters long,
        // above the 32767 limit.
        QTest::newRow("spaces beyond what a cell holds")
            << "<table:table-row><table:table-cell><text:p>a" + QByteArray("<text:s text:c=\"1000000000\"/>").repeated(40)
                   + "</text:p></table:table-cell></table:table-row>"
            << "Buňka na řádku 1 listu \"List\" je delší než 32767 znaků.";
        // 300 × 100 = 30000 cells stays under the cell limit, and each cell of 1 + 30000 = 30001
        // characters stays under 32767. Together that is 30000 × 30001 = 900030000 characters,
        // above the 67108864 limit.
        QTest::newRow("long text repeated")
            << QByteArray("<table:table-row table:number-rows-repeated=\"300\"><table:table-cell table:number-columns-repeated=\"100\">"
                          "<text:p>a<text:s text:c=\"30000\"/></text:p></table:table-cell></table:table-row>")
            << "List \"List\" sešitu obsahuje příliš mnoho textu (nejvýše 67108864 znaků).";
    }

    void repeatedOdsContent()
    {
        QFETCH(QByteArray, rows);
        QFETCH(QString, message);
        // Wraps the data row in a single sheet named "List", which the expected messages quote.
        const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2"><office:body><office:spreadsheet><table:table table:name="List">)"
                               + rows + "</table:table></office:spreadsheet></office:body></office:document-content>";
        zipFile zip = zipOpen64(QFile::encodeName(file("opakovani.ods")).constData(), 0);
        QVERIFY(zip);
        addZipEntry(zip, "mimetype", "application/vnd.oasis.opendocument.spreadsheet", true);
        addZipEntry(zip, "content.xml", xml, false);
        QCOMPARE(zipClose(zip, nullptr), ZIP_OK);

        // The workbook is opened outside the lambda, so opening these files must not throw; the
        // limits are hit when Sheet reads the table.
        TWorkbook book(file("opakovani.ods"));
        const QString text = exceptionText([&] { book.Sheet(QStringLiteral("List")); });
        // startsWith is used because the message goes on with advice, and the next line checks for
        // a phrase from that advice.
        QVERIFY2(text.startsWith(message), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("importujte jej znovu")), qPrintable(text));
    }

    // Files that are no workbook the program reads get a message saying what to do.
    void unreadableFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        // Every content is saved under the same name, sesit.xlsx, so each message quotes that name
        // whatever the bytes are. The first content is eight fixed bytes followed by 600 zero
        // bytes.
        QTest::newRow("old binary workbook") << QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0')
                                             << "Soubor \"sesit.xlsx\" je sešit starého formátu Excelu (.xls) nebo je chráněný heslem.";
        QTest::newRow("text file") << QByteArray("Příjmení;Jméno\n") << "Soubor \"sesit.xlsx\" není sešit ve formátu .xlsx ani .ods.";
        QTest::newRow("damaged zip") << QByteArray("PK\x03\x04garbage") << "Soubor \"sesit.xlsx\" není sešit ve formátu .xlsx ani .ods.";
    }

    void unreadableFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        WriteBytes(file("sesit.xlsx"), content);
        QList<QStringList> rows;
        const QString text = exceptionText([&] { ReadImportSheet(file("sesit.xlsx"), rows); });
        // Every failure shares this opening line, and the specific reason follows it.
        QVERIFY2(text.startsWith(QStringLiteral("Chyba při otevírání souboru pro import.")), qPrintable(text));
        QVERIFY2(text.contains(message), qPrintable(text));
        // A failed read leaves the output list untouched.
        QVERIFY(rows.isEmpty());
    }

    void importSheetRows()
    {
        // Rows end at the first empty first cell; a sheet of fewer columns leaves the rest empty.
        writeXlsx(file("kratky.xlsx"), {{QStringLiteral("Import"),
                                         importSheet({importRow(QStringLiteral("Novák"), QStringLiteral("850315/1239"), QStringLiteral("dorost")),
                                                      importRow(QStringLiteral("Dvořák"), QStringLiteral("900101/0007"), QStringLiteral("vedouci")),
                                                      importRow(QString(), QStringLiteral("x"), QStringLiteral("x")),
                                                      importRow(QStringLiteral("Za koncem"), QString(), QString())},
                                                     12)}});
        QList<QStringList> rows;
        ReadImportSheet(file("kratky.xlsx"), rows);
        // The third person has an empty surname, which ends the read, so "Za koncem" after it is
        // never read and only two rows come back.
        QCOMPARE(rows.size(), 2);
        // Although the sheet has only 12 columns, each row returned is padded to ImportColumnCount
        // texts.
        QCOMPARE(rows[1].size(), ImportColumnCount);
        // Index 2 is never set by importRow, so it reads as "".
        QCOMPARE(rows[1].mid(0, 4), QStringList({"Dvořák", "Jan", "", "900101/0007"}));
        QCOMPARE(rows[1][9], QStringLiteral("vedouci"));
        // Everything from index 12 on, past the sheet's width, is an empty string.
        QCOMPARE(rows[1].mid(12), QStringList(ImportColumnCount - 12));

        // No sheet "Import", and a sheet without the header row.
        writeXlsx(file("bez.xlsx"), {{QStringLiteral("List1"), importSheet({})}});
        // The only sheet is named List1, so the read fails on the missing sheet.
        QVERIFY(exceptionText([&] { ReadImportSheet(file("bez.xlsx"), rows); }).contains(QStringLiteral("nemá list \"Import\"")));
        // A sheet named Import with only a title row, and no caption row, fails while counting
        // rows.
        writeXlsx(file("prazdny.xlsx"), {{QStringLiteral("Import"), {{QStringLiteral("jen nadpis")}}}});
        QVERIFY(exceptionText([&] { ReadImportSheet(file("prazdny.xlsx"), rows); })
                    .startsWith(QStringLiteral("Chyba při načtení počtu řádek.")));

        // The shipped sample: its header is the 32 columns and it holds three
        // fictitious people, each of whom passes the checks of a transfer.
        const TWorkbookSheet sample = TWorkbook(QStringLiteral(ZUNO_IMPORT_SAMPLE)).Sheet(QStringLiteral("Import"));
        // The sample's row 2 matches the captions exactly, and the cell just past the last caption
        // is empty.
        QCOMPARE(sheetRowTexts(sample, 2, ImportColumnCount), ImportColumnCaptions());
        QCOMPARE(sample.Cell(2, ImportColumnCount + 1), QString());
        // rows still holds the two rows read from kratky.xlsx, so it is cleared before the count
        // is taken from the sample alone.
        rows.clear();
        ReadImportSheet(QStringLiteral(ZUNO_IMPORT_SAMPLE), rows);
        // ImportArguments throws on a failed check, so getting one argument per column for each
        // row shows that every sample person passes.
        QCOMPARE(rows.size(), 3);
        for (const QStringList& row : std::as_const(rows))
            QCOMPARE(ImportArguments(row, 2026).size(), ImportColumnCount);
    }

    // The checks made before anything of a row is stored.
    void rowChecks_data()
    {
        QTest::addColumn<QVariantList>("row");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QVariantList>("expected"); // pairs of column (1-based) and argument

        // A birth number that passes the checks, used by most rows so that each row tests one
        // thing.
        const QString rc = QStringLiteral("850315/1239");
        const QString dorost = QStringLiteral("dorost");
        // With the year 2026, an empty membership column 5 becomes 1 January 2026. Among the
        // flags, "Ano" and "x" give 1 and " 0 " is trimmed to 0.
        QTest::newRow("empty membership is this year, flags") << importRow(QStringLiteral("Novák"), rc, dorost,
                                                                            {{6, QStringLiteral("Ano")}, {7, QStringLiteral(" 0 ")},
                                                                             {8, QStringLiteral("x")}})
                                                              << QString() << QVariantList {5, QDate(2026, 1, 1), 6, 1, 7, 0, 8, 1};
        // "NE" gives 0 and "1" gives 1. An untouched column 8 gives 0, while "x" in the row above
        // gave 1.
        QTest::newRow("flags no") << importRow(QStringLiteral("Novák"), rc, dorost, {{6, QStringLiteral("NE")}, {7, QStringLiteral("1")}})
                                  << QString() << QVariantList {6, 0, 7, 1, 8, 0};
        // " 2019 " is trimmed and turned into 1 January of that year.
        QTest::newRow("membership year") << importRow(QStringLiteral("Novák"), rc, dorost, {{5, QStringLiteral(" 2019 ")}}) << QString()
                                         << QVariantList {5, QDate(2019, 1, 1)};
        QTest::newRow("membership not a year") << importRow(QStringLiteral("Novák"), rc, dorost, {{5, QStringLiteral("loni")}})
                                               << "Neplatná hodnota členství 'loni' u člena 'Novák Jan'. Členství musí obsahovat rok."
                                               << QVariantList {};
        // Categories are matched case-insensitively and without diacritics, and the argument is
        // the lowercase plain form, for example "Žactvo" → "zactvo" and "junioři" → "juniori".
        QTest::newRow("category in capitals") << importRow(QStringLiteral("Novák"), rc, QStringLiteral("Dorost")) << QString()
                                              << QVariantList {10, dorost};
        QTest::newRow("category written in Czech") << importRow(QStringLiteral("Novák"), rc, QStringLiteral("Žactvo")) << QString()
                                                   << QVariantList {10, QStringLiteral("zactvo")};
        QTest::newRow("category Junioři") << importRow(QStringLiteral("Novák"), rc, QStringLiteral("junioři")) << QString()
                                          << QVariantList {10, QStringLiteral("juniori")};
        // A missing category and an unknown one get different messages, but both list the same
        // five allowed values.
        QTest::newRow("no category") << importRow(QStringLiteral("Novák"), rc, QString())
                                     << "Kategorie u člena 'Novák Jan' není zadána.\nMusí obsahovat jednu z následujících hodnot: dorost, "
                                        "juniori, ostatni, vedouci, zactvo"
                                     << QVariantList {};
        QTest::newRow("unknown category") << importRow(QStringLiteral("Novák"), rc, QStringLiteral("Senior"))
                                          << "Kategorie u člena 'Novák Jan' obsahuje neplatnou hodnotu 'Senior'.\nMusí obsahovat jednu z "
                                             "následujících hodnot: dorost, juniori, ostatni, vedouci, zactvo"
                                          << QVariantList {};
        // The parent kind in column 11 is passed on as a code: "Matka" gives "2".
        QTest::newRow("parent kinds") << importRow(QStringLiteral("Novák"), rc, dorost, {{11, QStringLiteral("Matka")}}) << QString()
                                      << QVariantList {11, QStringLiteral("2")};
        // Ten digits without a slash gain one after the sixth, giving "850315/1239". Blanks around
        // the slash are removed, and a nine-digit birth number is accepted.
        QTest::newRow("birth number without slash") << importRow(QStringLiteral("Novák"), QStringLiteral("8503151239"), dorost) << QString()
                                                    << QVariantList {4, rc};
        QTest::newRow("birth number with blanks") << importRow(QStringLiteral("Novák"), QStringLiteral("850315 / 123"), dorost) << QString()
                                                  << QVariantList {4, QStringLiteral("850315/123")};
        // Month 23 is 3 + 20 and is accepted. In the next row, month 13 fails.
        QTest::newRow("birth number since 2004 (+20)") << importRow(QStringLiteral("Novák"), QStringLiteral("052315/0006"), dorost)
                                                       << QString() << QVariantList {4, QStringLiteral("052315/0006")};
        QTest::newRow("birth number bad date") << importRow(QStringLiteral("Novák"), QStringLiteral("851315/1234"), dorost)
                                               << "Rodné číslo '851315/1234' u člena 'Novák Jan' není platné." << QVariantList {};
        // A 1001-character text in column 19 is refused, and the message names the column by its
        // caption.
        QTest::newRow("text longer than the call takes") << importRow(QStringLiteral("Novák"), rc, dorost, {{19, QString(1001, QLatin1Char('x'))}})
                                                         << "Údaj \"Bydliště - ulice\" u člena 'Novák Jan' je příliš dlouhý (1001 znaků)."
                                                         << QVariantList {};
        // An empty birth number gets the same message as an invalid one, with '' quoted.
        QTest::newRow("birth number missing") << importRow(QStringLiteral("Novák"), QString(), dorost)
                                              << "Rodné číslo '' u člena 'Novák Jan' není platné." << QVariantList {};
    }

    void rowChecks()
    {
        QFETCH(QVariantList, row);
        QFETCH(QString, error);
        QFETCH(QVariantList, expected);
        QStringList texts;
        // Every cell of importRow is a QString, so toString yields the text the sheet would hold.
        for (const QVariant& v : row)
            texts << v.toString();
        QVariantList args;
        // 2026 is the year that an empty membership falls back to.
        const QString text = exceptionText([&] { args = ImportArguments(texts, 2026); });
        // An empty expected error means ImportArguments must not throw at all.
        QCOMPARE(text, error);
        // Error rows have an empty expected list, so nothing is compared. Otherwise each pair
        // checks one argument by its 1-based column.
        for (int i = 0; i + 1 < expected.size(); i += 2)
            QCOMPARE(args.value(expected[i].toInt() - 1), expected[i + 1]);
    }

    // The window: a good workbook stored whole; a bad row stops the transfer,
    // the rows stored before it leave the list and a second transfer stores
    // only the rest.
    void transfer()
    {
        project = env->openProject();
        const QString rc = QStringLiteral("850315/1239");
        // Novák fills most of the optional columns, including 19 and 23, and a number 2015 as
        // membership. O'Neill's five-digit card number in column 9 is what makes the first
        // transfer fail. Šťastná has birth-number month 51.
        Rows people = {
            importRow(QStringLiteral("Novák"), rc, QStringLiteral("dorost"),
                      {{5, 2015}, {6, QStringLiteral("ano")}, {11, QStringLiteral("otec")}, {12, QStringLiteral("Petr Novák")},
                       {17, QStringLiteral("777 888 999")}, {19, QStringLiteral("Dlouhá")}, {23, QStringLiteral("Krátká")},
                       {27, QStringLiteral("modrá")}, {32, QStringLiteral("první")}}),
            importRow(QStringLiteral("O'Neill"), QStringLiteral("9001010007"), QStringLiteral("vedouci"),
                      {{9, QStringLiteral("12345")}, {11, QStringLiteral("matka")}, {12, QStringLiteral("Eva")}}),
            importRow(QStringLiteral("Šťastná"), QStringLiteral("905101/0004"), QStringLiteral("ostatni")),
        };
        writeXlsx(file("clenove.xlsx"), {{QStringLiteral("Import"), importSheet(people)}});

        TfrmImportExcel window;
        auto* prevod = window.findChild<QPushButton*>(QStringLiteral("cmdPrevod"));
        // The transfer button stays disabled until a file with people has been read.
        QVERIFY(!prevod->isEnabled());
        QVERIFY(window.ReadFile(file("clenove.xlsx")));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblPocet"))->text(), QStringLiteral("Počet členů: 3"));
        QVERIFY(prevod->isEnabled());
        const auto* list = window.findChild<TSListView*>(QStringLiteral("lstImport"));
        QCOMPARE(list->Count(), 3);
        // List indexes are zero-based and follow the sheet's order.
        QCOMPARE(list->Caption(1), QStringLiteral("O'Neill"));
        // Header section 3 shows the birth number, as column index 3 does in the import rows.
        QCOMPARE(list->Model()->headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("RČ"));
        // With ZUNO_SCREENSHOTS set to a folder the window's picture is kept there to look at.
        window.show();
        // grab() needs no display check beyond returning a non-null picture.
        const QPixmap shot = window.grab();
        QVERIFY(!shot.isNull());
        if (const QString folder = qEnvironmentVariable("ZUNO_SCREENSHOTS"); !folder.isEmpty())
            QVERIFY(shot.save(folder + QStringLiteral("/import.png")));

        // The card number of the second person is too long: the first person
        // stays stored, nothing of the second is, and both it and the third stay listed.
        QVERIFY(!window.Transfer());
        // Transfer returned false, and exactly one error dialog names O'Neill and the card-number
        // column.
        auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].kind, TMsgKind::Error);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("Chyba při uložení člena 'O'Neill Jan'")), qPrintable(shown[0].text));
        QVERIFY(shown[0].text.contains(QStringLiteral("Průkaz KČT")));
        // The same failure is also written to ZUNO.log in the data directory.
        QVERIFY(ReadText(env->dataDir() + QStringLiteral("ZUNO.log")).contains(QStringLiteral("Import z Excelu: Chyba při uložení člena")));
        // Only Novák was stored before the failing row.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN")), 1);
        // Novák's row left the list, so O'Neill moved up to index 0 and Šťastná stays after it.
        QCOMPARE(list->Count(), 2);
        QCOMPARE(list->Caption(0), QStringLiteral("O'Neill"));
        // After a failed transfer the window has not been closed with mrOK.
        QCOMPARE(window.result(), 0);

        // Only one member exists, so this selects Novák's ID.
        const qint64 id = QueryInt(QStringLiteral("select ID from CL_CLEN"));
        auto d = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {id}, {}, true);
        QVERIFY(d->Fetch());
        QCOMPARE(d->GetText(QStringLiteral("RC")), rc);
        // The numeric membership 2015 was stored as 1 January 2015, and "ano" in column 6 as 1.
        QCOMPARE(d->GetDate(QStringLiteral("Clenstvi")), QDate(2015, 1, 1));
        QCOMPARE(d->GetInteger(QStringLiteral("Clen")), 1);
        QCOMPARE(d->GetText(QStringLiteral("Mobil")), QStringLiteral("777 888 999"));
        // Trvale_Ulice holds column 23's "Krátká", not column 19's "Dlouhá".
        QCOMPARE(d->GetText(QStringLiteral("Trvale_Ulice")), QStringLiteral("Krátká"));
        QCOMPARE(d->GetText(QStringLiteral("Poznamka")), QStringLiteral("první"));
        // Novák's parent from columns 11 and 12 was stored, and nothing of O'Neill's was.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_RODIC")), 1);

        // Corrected in the sheet and read again whole: the stored person is
        // left out, and everybody is stored once.
        people[1][8] = QStringLiteral("1234");
        // Index 8 is column 9, so the card number now has four digits.
        writeXlsx(file("clenove.xlsx"), {{QStringLiteral("Import"), importSheet(people)}});
        QVERIFY(window.ReadFile(file("clenove.xlsx")));
        // Reading again into the same window skips Novák, matched by birth number, and reports a
        // count of 1 without listing names.
        shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, QStringLiteral("Řádky s osobami, které už v seznamu členů jsou (stejné rodné číslo), byly vynechány (počet: 1)."));
        QCOMPARE(list->Count(), 2);
        QVERIFY(window.Transfer());
        // A full transfer closes the window with mrOK and raises no dialog.
        QCOMPARE(window.result(), int(mrOK));
        QCOMPARE(Dialogs::takeShown().size(), 0);
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN")), 3);
        // Each of the two parents given (Novák's and O'Neill's) is stored once.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_RODIC")), 2);
        // Šťastná was stored with Pohlavi 'Z'.
        QCOMPARE(QueryInt(QStringLiteral("select count(*) from CL_CLEN where Prijmeni = 'Šťastná' and Pohlavi = 'Z'")), 1);

        // The same workbook imported again another day: everybody is in the
        // register already (the birth number written either way), nothing to transfer.
        people[0][3] = QStringLiteral("8503151239");
        // Novák's birth number without a slash still matches the stored "850315/1239".
        writeXlsx(file("clenove.xlsx"), {{QStringLiteral("Import"), importSheet(people)}});
        // A fresh window has no list left over from the first one.
        TfrmImportExcel again;
        QVERIFY(again.ReadFile(file("clenove.xlsx")));
        shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        // With all three skipped, the message also lists their names in sheet order.
        QCOMPARE(shown[0].text, QStringLiteral("Řádky s osobami, které už v seznamu členů jsou (stejné rodné číslo), byly vynechány (počet: 3).\n"
                                               "Novák Jan, O'Neill Jan, Šťastná Jan"));
        // Nothing is left to import, so the count is 0 and the button stays disabled.
        QCOMPARE(again.findChild<QLabel*>(QStringLiteral("lblPocet"))->text(), QStringLiteral("Počet členů: 0"));
        QVERIFY(!again.findChild<QPushButton*>(QStringLiteral("cmdPrevod"))->isEnabled());
    }

    // A sheet with its headers and no person says why nothing can be imported.
    void emptySheetSaysWhy()
    {
        project = env->openProject();
        writeXlsx(file("prazdny.xlsx"), {{QStringLiteral("Import"), importSheet({})}});
        TfrmImportExcel window;
        // ReadFile still succeeds: an empty sheet is not a read error.
        QVERIFY(window.ReadFile(file("prazdny.xlsx")));
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        // The message is a Warning, unlike the Error of a failed transfer.
        QCOMPARE(shown[0].kind, TMsgKind::Warning);
        QVERIFY2(shown[0].text.startsWith(QStringLiteral("Na listu „Import“ nejsou od 3. řádku žádné osoby")), qPrintable(shown[0].text));
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdPrevod"))->isEnabled());
    }

    void readFailureKeepsWhatWasRead()
    {
        // This case opens no project.
        TfrmImportExcel window;
        WriteBytes(file("stary.xls"), QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, '\0'));
        // The old binary content makes ReadFile return false and show the read error.
        QVERIFY(!window.ReadFile(file("stary.xls")));
        const auto shown = Dialogs::takeShown();
        QCOMPARE(shown.size(), 1);
        // The dialog advises saving the file as a .xlsx workbook.
        QVERIFY(shown[0].text.contains(QStringLiteral("uložte jako sešit .xlsx")));
        // After the failed read, the count and the disabled button are the same as before any
        // read.
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lblPocet"))->text(), QStringLiteral("Počet členů: 0"));
        QVERIFY(!window.findChild<QPushButton*>(QStringLiteral("cmdPrevod"))->isEnabled());
    }
};

// TestMemberImport is a Q_OBJECT class defined in this .cpp, so its moc output is included at the
// end of the file.
QTEST_MAIN(TestMemberImport)
#include "tst_memberimport.moc"
