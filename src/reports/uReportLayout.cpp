// Layout and paging of a report: the prepared HTML laid out into pages at a
// fixed resolution, the page bands, and painting and reading the pages.

#include "reports/uReportEngine.h"
#include "reports/uReportScript.h"
#include "reports/uReportTemplate.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>

namespace {

// Pages are laid out at a fixed 96 dots per inch whatever the screen, so the
// preview, the printer and the exports break the pages alike.
constexpr int kLayoutDpi = 96;

QPaintDevice* layoutDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);
        return image;
    }();
    return &device;
}

qreal mmToLayout(qreal mm) { return mm / 25.4 * kLayoutDpi; }

// Pictures come from the data folder or from data: addresses, nothing else.
// A refused picture is an empty one: given nothing, the text layout would
// read the file itself.
class ReportDocument : public QTextDocument
{
public:
    explicit ReportDocument(const QString& folder) : m_folder(folder) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != QTextDocument::ImageResource)
            return {};
        const QImage image = load(name);
        if (!image.isNull())
            return image;
        QImage none(1, 1, QImage::Format_ARGB32);
        none.fill(Qt::transparent);
        return none;
    }

private:
    QImage load(const QUrl& name) const
    {
        if (name.scheme() == QLatin1String("data")) {
            const QString text = name.toString(QUrl::FullyEncoded);
            const int comma = int(text.indexOf(QLatin1Char(',')));
            if (comma < 0 || !text.left(comma).endsWith(QLatin1String(";base64")))
                return {};
            return QImage::fromData(QByteArray::fromBase64(text.mid(comma + 1).toLatin1()));
        }
        if (m_folder.isEmpty() || (!name.scheme().isEmpty() && name.scheme() != QLatin1String("file")))
            return {};
        const QString path = name.isLocalFile() ? name.toLocalFile() : name.path();
        const QFileInfo info(QDir(m_folder), path);
        const QString root = QFileInfo(m_folder).canonicalFilePath() + QLatin1Char('/');
        if (!info.exists() || !info.canonicalFilePath().startsWith(root))
            return {};
        return QImage(info.canonicalFilePath());
    }

private:
    QString m_folder;
};

} // namespace

std::unique_ptr<QTextDocument> TReportEngine::makeDocument(const QString& html, qreal width) const
{
    auto doc = std::make_unique<ReportDocument>(m_resourceFolder);
    doc->documentLayout()->setPaintDevice(layoutDevice());
    doc->setDocumentMargin(0);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    doc->setDefaultFont(font);
    doc->setTextWidth(width);
    doc->setHtml(html);
    return doc;
}

void TReportEngine::prepare(bool openDataSets)
{
    resetPages();
    if (openDataSets)
        for (TReportData* d : m_dataSets)
            d->Open();

    const TReportParts parts = SplitReportTemplate(m_template);
    const TReportPageSetup setup = ReportPageSetup(parts.page);
    m_layout = setup.layout;
    m_mainName = setup.main;

    QElapsedTimer clock;
    clock.start();
    // The layout itself cannot be interrupted; the size of the HTML bounds
    // each step, and the time is looked at between the steps.
    auto inTime = [&] {
        if (clock.elapsed() > qint64(LayoutTimeLimit) * 1000)
            throw TReportScriptError(QStringLiteral("příprava sestavy trvala příliš dlouho a byla zastavena"), 0);
    };

    m_script = std::make_unique<TReportScript>(TReportScriptLimits{ScriptTimeLimit, ScriptMemoryLimit, HtmlSizeLimit},
                                               m_variables, m_dataSets);
    const auto body = m_script->Compile(parts.body);
    const auto header = m_script->Compile(parts.header);
    const auto footer = m_script->Compile(parts.footer);

    const QRectF paint = m_layout.paintRect(QPageLayout::Millimeter);
    const qreal width = mmToLayout(paint.width());
    const qreal height = mmToLayout(paint.height());

    // First pass: the body and the size of the page bands.
    m_bodyHtml = m_script->Run(body, 1, 1);
    if (!header.empty)
        m_headerHeight = makeDocument(m_script->Run(header, 1, 1), width)->size().height();
    if (!footer.empty)
        m_footerHeight = makeDocument(m_script->Run(footer, 1, 1), width)->size().height();
    const qreal bodyHeight = std::max<qreal>(height - m_headerHeight - m_footerHeight, height / 4);
    inTime();
    auto doc = makeDocument(m_bodyHtml, width);
    doc->setPageSize(QSizeF(width, bodyHeight));
    const int pages = std::max(1, doc->pageCount());
    inTime();

    // Second pass: the bands of every page with the page count known.
    for (int p = 1; p <= pages; ++p) {
        if (!header.empty)
            m_headers.push_back(makeDocument(m_script->Run(header, p, pages), width));
        if (!footer.empty)
            m_footers.push_back(makeDocument(m_script->Run(footer, p, pages), width));
        inTime();
    }
    m_body = std::move(doc);
    m_pages = pages;
}

QSizeF TReportEngine::PageSizePoints() const
{
    return m_layout.fullRect(QPageLayout::Point).size();
}

void TReportEngine::PaintPage(QPainter* painter, int page) const
{
    if (page < 0 || page >= m_pages)
        return;
    const QRectF paint = m_layout.paintRect(QPageLayout::Millimeter);
    const qreal width = mmToLayout(paint.width());
    const qreal height = mmToLayout(paint.height());
    const qreal bodyHeight = m_body->pageSize().height();

    painter->save();
    painter->scale(72.0 / kLayoutDpi, 72.0 / kLayoutDpi);
    painter->translate(mmToLayout(paint.left()), mmToLayout(paint.top()));
    QAbstractTextDocumentLayout::PaintContext ctx;
    auto draw = [&](QTextDocument* doc, qreal top, qreal docTop, qreal h) {
        painter->save();
        painter->translate(0, top - docTop);
        ctx.clip = QRectF(0, docTop, width, h);
        painter->setClipRect(ctx.clip);
        doc->documentLayout()->draw(painter, ctx);
        painter->restore();
    };
    if (page < int(m_headers.size()))
        draw(m_headers[page].get(), 0, 0, m_headerHeight);
    draw(m_body.get(), m_headerHeight, page * bodyHeight, bodyHeight);
    if (page < int(m_footers.size()))
        draw(m_footers[page].get(), height - m_footerHeight, 0, m_footerHeight);
    painter->restore();
}

QString TReportEngine::PageText(int page) const
{
    if (page < 0 || page >= m_pages)
        return QString();
    // Block by block: a cursor's selection would widen to whole tables.
    auto text = [](const QTextDocument* doc, int from, int to) {
        QStringList lines;
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (b.position() < from)
                continue;
            if (b.position() >= to)
                break;
            const QString line = b.text().replace(QChar::LineSeparator, QLatin1Char(' ')).trimmed();
            if (!line.isEmpty())
                lines << line;
        }
        return lines.join(QLatin1Char('\n'));
    };
    const qreal h = m_body->pageSize().height();
    auto* layout = m_body->documentLayout();
    // The first position at or below y; a row that would straddle the page
    // edge is laid out on the next page, so the point just below the edge lies in it.
    auto positionAt = [&](qreal y) {
        for (QTextBlock b = m_body->begin(); b.isValid(); b = b.next())
            if (layout->blockBoundingRect(b).bottom() > y + 1)
                return b.position();
        return m_body->characterCount();
    };
    QString out;
    if (page < int(m_headers.size()))
        out += text(m_headers[page].get(), 0, m_headers[page]->characterCount()) + QLatin1Char('\n');
    out += text(m_body.get(), positionAt(page * h), positionAt((page + 1) * h));
    if (page < int(m_footers.size()))
        out += QLatin1Char('\n') + text(m_footers[page].get(), 0, m_footers[page]->characterCount());
    return out;
}
