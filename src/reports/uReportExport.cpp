// The exports of a prepared report: the pages as PDF and PNG, the body as
// HTML and ODT, and the main data set's rows as CSV and XLSX.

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
#include <QTextDocument>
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

void TReportEngine::ExportCsv(const QString& file) const
{
    const TReportData* data = MainDataSet();
    auto field = [](QString text) {
        if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
            || text.contains(QLatin1Char('\r'))) {
            text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            return QLatin1Char('"') + text + QLatin1Char('"');
        }
        return text;
    };
    // Texts only: amounts, numbers and dates are written by the program, and
    // a negative amount stays a number the spreadsheet can count with.
    auto cell = [&](const QVariant& v) {
        const QString text = ReportValueText(v);
        return field(v.metaType().id() == QMetaType::QString ? neutralised(text) : text);
    };
    QString out;
    if (data) {
        QStringList header;
        for (const QString& c : data->Columns())
            header << field(neutralised(c));
        out += header.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        for (const QVariantList& row : data->Rows()) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << cell(v);
            out += cells.join(QLatin1Char(';')) + QStringLiteral("\r\n");
        }
    }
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
    lxw_format* dateTimeFormat = workbook_add_format(wb);
    format_set_num_format(dateTimeFormat, "dd.mm.yyyy hh:mm");
    if (data) {
        for (int c = 0; c < data->Columns().size(); ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), data->Columns()[c].toUtf8().constData(), bold);
        lxw_row_t r = 1;
        for (const QVariantList& row : data->Rows()) {
            for (int c = 0; c < row.size(); ++c) {
                const QVariant& v = row[c];
                const auto col = lxw_col_t(c);
                if (VarIsNull(v))
                    continue;
                if (v.metaType() == QMetaType::fromType<Money>()) {
                    // The file format keeps every number as a double; the
                    // amount is exact up to 2^53 ten-thousandths.
                    worksheet_write_number(ws, r, col, double(v.value<Money>().units()) / Money::Scale, moneyFormat);
                    continue;
                }
                switch (v.metaType().id()) {
                case QMetaType::Int:
                case QMetaType::LongLong:
                case QMetaType::Short:
                case QMetaType::Double:
                case QMetaType::Float:
                    worksheet_write_number(ws, r, col, v.toDouble(), nullptr);
                    break;
                case QMetaType::QDate: {
                    const QDate d = v.toDate();
                    lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                    worksheet_write_datetime(ws, r, col, &dt, dateFormat);
                    break;
                }
                case QMetaType::QDateTime: {
                    const QDateTime d = v.toDateTime();
                    lxw_datetime dt{d.date().year(), d.date().month(), d.date().day(), d.time().hour(), d.time().minute(),
                                    double(d.time().second())};
                    worksheet_write_datetime(ws, r, col, &dt, dateTimeFormat);
                    break;
                }
                default:
                    // Written as a text, never as a formula.
                    worksheet_write_string(ws, r, col, v.toString().toUtf8().constData(), nullptr);
                }
            }
            ++r;
        }
    }
    if (workbook_close(wb) != LXW_NO_ERROR)
        cannotWrite(file);
}
