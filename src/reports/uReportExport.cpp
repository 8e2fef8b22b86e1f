// The exports of a prepared report: the pages as PDF and PNG, the body as
// HTML and ODT, and the table the report shows as CSV and XLSX.

#include "reports/uReportEngine.h"

#include "db/uDB_FB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTextDocumentWriter>

#include <xlsxwriter.h>

namespace {

[[noreturn]] void cannotWrite(const QString& file, const QString& why = {})
{
    throw TTalbreckException(QStringLiteral("Soubor nelze zapsat: ") + QDir::toNativeSeparators(file), why);
}

// A text a spreadsheet program would take for a formula (it starts with
// "=", "+", "-", "@", a tab or a carriage return) gets an apostrophe in
// front, so data typed or imported by anybody never runs as a formula when
// the file is opened. A text that is just a number ("-12,50") stays.
QString neutralised(const QString& text)
{
    static const QString starts = QStringLiteral("=+-@\t\r");
    if (text.isEmpty() || !starts.contains(text.front()))
        return text;
    static const QRegularExpression plainNumber(QStringLiteral("^[-+]?\\d[\\d \u00A0]*(,\\d+)?$"));
    return plainNumber.match(text).hasMatch() ? text : QLatin1Char('\'') + text;
}

} // namespace

void TReportEngine::ExportPdf(const QString& file) const
{
    QPdfWriter writer(file);
    writer.setResolution(1200);
    writer.setPageLayout(m_layout);
    writer.setCreator(QStringLiteral("ZUNO"));
    writer.setTitle(QFileInfo(m_fileName).completeBaseName());
    QPainter painter;
    if (!painter.begin(&writer))
        cannotWrite(file);
    const qreal scale = writer.resolution() / 72.0;
    for (int p = 0; p < m_pages; ++p) {
        if (p > 0)
            writer.newPage();
        painter.save();
        // The writer's origin is the corner of its paint rectangle; pages are painted from the paper's corner.
        const QRectF margins = m_layout.paintRect(QPageLayout::Point);
        painter.scale(scale, scale);
        painter.translate(-margins.left(), -margins.top());
        PaintPage(&painter, p);
        painter.restore();
    }
    if (!painter.end())
        cannotWrite(file);
}

void TReportEngine::ExportHtml(const QString& file) const
{
    QString html = m_bodyHtml;
    if (!html.contains(QLatin1String("charset"), Qt::CaseInsensitive))
        html.prepend(QStringLiteral("<meta charset=\"utf-8\">\n"));
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(html.toUtf8()) < 0 || !f.commit())
        cannotWrite(file, f.errorString());
}

void TReportEngine::ExportOdt(const QString& file) const
{
    if (!m_body)
        return;
    QTextDocumentWriter writer(file, "odf");
    if (!writer.write(m_body.get()))
        cannotWrite(file);
}

QStringList TReportEngine::ExportPng(const QString& file, int dpi) const
{
    QStringList written;
    const QFileInfo info(file);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    const QSizeF points = PageSizePoints();
    for (int p = 0; p < m_pages; ++p) {
        QImage image((points * dpi / 72.0).toSize(), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(dpi / 72.0, dpi / 72.0);
            PaintPage(&painter, p);
        }
        const QString name = m_pages == 1 ? base + QStringLiteral(".png") : QStringLiteral("%1_%2.png").arg(base).arg(p + 1);
        if (!image.save(name, "PNG"))
            cannotWrite(name);
        written << name;
    }
    return written;
}

namespace {

// What a report shows as a table, as text: its headings and its rows.
struct TShownTable
{
    QStringList header;
    QList<QStringList> rows;
};

QString cellText(const QTextTableCell& cell)
{
    QTextCursor c = cell.firstCursorPosition();
    c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char(' ')).replace(QChar::LineSeparator, QLatin1Char(' ')).simplified();
}

QStringList rowTexts(QTextTable* table, int row)
{
    QStringList cells;
    for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(row, c);
        // A cell spanning several columns is written once, in its first column.
        cells << (cell.column() == c && cell.row() == row ? cellText(cell) : QString());
    }
    return cells;
}

bool boldRow(QTextTable* table, int row)
{
    for (int c = 0; c < table->columns(); ++c) {
        const QTextTableCell cell = table->cellAt(row, c);
        if (!cellText(cell).isEmpty() && cell.firstCursorPosition().charFormat().fontWeight() < QFont::Bold)
            return false;
    }
    return true;
}

// The columns the report shows, as the reader sees them: the widest table
// of its body (and the tables of the same columns after it: the groups of a
// list) with its headings (the table's header rows, or a first row in bold).
// A report without a table is its lines of text, one a row. The data sets'
// own columns (the database's names, a birth number the report does not
// print) never reach the file.
TShownTable shownTable(QTextDocument* body)
{
    TShownTable shown;
    if (!body)
        return shown;
    QList<QTextTable*> tables;
    for (QTextFrame* frame : body->rootFrame()->childFrames())
        if (auto* t = qobject_cast<QTextTable*>(frame))
            tables << t;
    QTextTable* widest = nullptr;
    for (QTextTable* t : std::as_const(tables))
        if (!widest || t->rows() * t->columns() > widest->rows() * widest->columns())
            widest = t;
    if (!widest) {
        for (QTextBlock b = body->begin(); b.isValid(); b = b.next())
            if (!b.text().trimmed().isEmpty())
                shown.rows << QStringList{b.text().simplified()};
        return shown;
    }
    for (QTextTable* t : std::as_const(tables)) {
        if (t->columns() != widest->columns())
            continue;
        int headerRows = t->format().headerRowCount();
        if (headerRows == 0 && t->rows() > 1 && boldRow(t, 0))
            headerRows = 1;
        for (int r = 0; r < t->rows(); ++r) {
            const QStringList cells = rowTexts(t, r);
            if (r < headerRows) {
                if (shown.header.isEmpty())
                    shown.header = cells;
                continue;
            }
            if (std::any_of(cells.cbegin(), cells.cend(), [](const QString& c) { return !c.isEmpty(); }))
                shown.rows << cells;
        }
    }
    return shown;
}

} // namespace

void TReportEngine::ExportCsv(const QString& file) const
{
    auto field = [](QString text) {
        text = neutralised(text);
        if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
            || text.contains(QLatin1Char('\r'))) {
            text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            return QLatin1Char('"') + text + QLatin1Char('"');
        }
        return text;
    };
    const TShownTable shown = shownTable(m_body.get());
    QString out;
    auto line = [&](const QStringList& cells) {
        QStringList fields;
        for (const QString& c : cells)
            fields << field(c);
        out += fields.join(QLatin1Char(';')) + QStringLiteral("\r\n");
    };
    if (!shown.header.isEmpty())
        line(shown.header);
    for (const QStringList& row : shown.rows)
        line(row);
    QSaveFile f(file);
    // With the byte-order mark spreadsheet programs read the file as UTF-8.
    if (!f.open(QIODevice::WriteOnly) || f.write("\xEF\xBB\xBF") < 0 || f.write(out.toUtf8()) < 0 || !f.commit())
        cannotWrite(file, f.errorString());
}

void TReportEngine::ExportXlsx(const QString& file) const
{
    const TReportData* data = MainDataSet();
    const QByteArray path = QFile::encodeName(file);
    lxw_workbook* wb = workbook_new(path.constData());
    if (!wb)
        cannotWrite(file);
    const QByteArray sheetName = (data ? data->ReportName() : QStringLiteral("Sestava")).left(31).toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName.constData());
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    lxw_format* moneyFormat = workbook_add_format(wb);
    format_set_num_format(moneyFormat, "#,##0.00");
    lxw_format* dateFormat = workbook_add_format(wb);
    format_set_num_format(dateFormat, "dd.mm.yyyy");
    // Amounts and numbers as the report shows them in Czech ("1 234,50",
    // "-12"), dates as "d.M.yyyy": numbers and dates the spreadsheet counts with.
    static const QRegularExpression number(QStringLiteral("^-?\\d{1,3}(?:[ \u00A0\u202F]\\d{3})*(?:,(\\d+))?$|^-?\\d+(?:,(\\d+))?$"));
    static const QRegularExpression date(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.(\\d{4})$"));
    const TShownTable shown = shownTable(m_body.get());
    lxw_row_t r = 0;
    if (!shown.header.isEmpty()) {
        for (int c = 0; c < shown.header.size(); ++c)
            worksheet_write_string(ws, r, lxw_col_t(c), shown.header[c].toUtf8().constData(), bold);
        ++r;
    }
    for (const QStringList& row : shown.rows) {
        for (int c = 0; c < row.size(); ++c) {
            const QString& text = row[c];
            const auto col = lxw_col_t(c);
            if (text.isEmpty())
                continue;
            if (const auto n = number.match(text); n.hasMatch() && text.size() < 16) {
                QString plain = text;
                plain.remove(QLatin1Char(' ')).remove(QChar(0x00A0)).remove(QChar(0x202F)).replace(QLatin1Char(','), QLatin1Char('.'));
                const bool decimals = !n.captured(1).isEmpty() || !n.captured(2).isEmpty();
                worksheet_write_number(ws, r, col, plain.toDouble(), decimals ? moneyFormat : nullptr);
            } else if (const auto d = date.match(text); d.hasMatch() && QDate(d.captured(3).toInt(), d.captured(2).toInt(), d.captured(1).toInt()).isValid()) {
                lxw_datetime dt{d.captured(3).toInt(), d.captured(2).toInt(), d.captured(1).toInt(), 0, 0, 0};
                worksheet_write_datetime(ws, r, col, &dt, dateFormat);
            } else {
                // Written as a text, never as a formula.
                worksheet_write_string(ws, r, col, text.toUtf8().constData(), nullptr);
            }
        }
        ++r;
    }
    if (workbook_close(wb) != LXW_NO_ERROR)
        cannotWrite(file);
}
