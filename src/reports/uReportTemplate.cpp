#include "reports/uReportTemplate.h"

#include <QMap>
#include <QRegularExpression>

TReportPageSetup ReportPageSetup(const QString& attributes)
{
    TReportPageSetup setup;
    static const QRegularExpression attr(QStringLiteral("(\\w+)\\s*=\\s*\"([^\"]*)\""));
    for (auto it = attr.globalMatch(attributes); it.hasNext();) {
        const auto m = it.next();
        const QString key = m.captured(1).toLower();
        const QString value = m.captured(2).trimmed();
        if (key == QLatin1String("size")) {
            static const QMap<QString, QPageSize::PageSizeId> sizes{{QStringLiteral("a3"), QPageSize::A3},
                                                                    {QStringLiteral("a4"), QPageSize::A4},
                                                                    {QStringLiteral("a5"), QPageSize::A5},
                                                                    {QStringLiteral("letter"), QPageSize::Letter},
                                                                    {QStringLiteral("legal"), QPageSize::Legal}};
            setup.layout.setPageSize(QPageSize(sizes.value(value.toLower(), QPageSize::A4)));
        } else if (key == QLatin1String("orientation")) {
            setup.layout.setOrientation(value.compare(QLatin1String("landscape"), Qt::CaseInsensitive) == 0
                                            ? QPageLayout::Landscape
                                            : QPageLayout::Portrait);
        } else if (key == QLatin1String("margins")) {
            QList<qreal> mm;
            for (const QString& part : value.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                mm << part.toDouble();
            if (mm.size() == 1)
                setup.layout.setMargins(QMarginsF(mm[0], mm[0], mm[0], mm[0]));
            else if (mm.size() == 4) // top right bottom left
                setup.layout.setMargins(QMarginsF(mm[3], mm[0], mm[1], mm[2]));
        } else if (key == QLatin1String("main")) {
            setup.main = value;
        }
    }
    return setup;
}

TReportParts SplitReportTemplate(const QString& text)
{
    TReportParts parts;
    static const QRegularExpression directive(QStringLiteral("<%@\\s*(\\w+)([^%]*)%>"));
    QString* target = &parts.body;
    auto blankLines = [](const QString& s) { return QString(s.count(QLatin1Char('\n')), QLatin1Char('\n')); };
    auto appendTo = [&](QString* dest, const QString& piece) {
        for (QString* p : {&parts.body, &parts.header, &parts.footer})
            *p += p == dest ? piece : blankLines(piece);
    };
    qsizetype pos = 0;
    for (auto it = directive.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        appendTo(target, text.mid(pos, m.capturedStart() - pos));
        appendTo(nullptr, m.captured(0));
        pos = m.capturedEnd();
        const QString name = m.captured(1).toLower();
        if (name == QLatin1String("header"))
            target = &parts.header;
        else if (name == QLatin1String("footer"))
            target = &parts.footer;
        else if (name == QLatin1String("end"))
            target = &parts.body;
        else if (name == QLatin1String("page"))
            parts.page = m.captured(2);
    }
    appendTo(target, text.mid(pos));
    return parts;
}
