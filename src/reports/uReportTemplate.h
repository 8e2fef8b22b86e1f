#pragma once

// Reading a template's text: its page directive and its parts. Private to
// the report engine.

#include <QPageLayout>
#include <QString>

// The paper of a report and its main data set, from the `page` directive.
struct TReportPageSetup
{
    QPageLayout layout{QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter};
    QString main;
};

// The attributes of the `page` directive: size, orientation, margins, main.
TReportPageSetup ReportPageSetup(const QString& attributes);

// The template split into its body, header and footer, each of them keeping
// the template's line numbers (other parts become empty lines), and the
// attributes of its page directive.
struct TReportParts
{
    QString body, header, footer, page;
};

TReportParts SplitReportTemplate(const QString& text);
