/*
 * Contract list window: it adds a filter panel with text and from/to dates to the base list's
 * filter area, and sets up the list's columns and sorting. The base list calls back here to build
 * the search query, reset the filter, get the detail window, widen the dates after a save, delete,
 * print and react to a row selection. Each date is in force only while its check box is unticked,
 * and a ticked box sends Null. Open applies the default filter only at the first opening and
 * searches every time.
 */
#include "travel/fSmlouvy.h"
#include "ui_fSmlouvy.h"

#include "core/uClock.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "travel/fSmlouvyDetail.h"
#include "travel/uCestovni.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QAction>
#include <QHBoxLayout>

TfrmSmlouvy::TfrmSmlouvy(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmSmlouvyFiltr>())
{
    setObjectName(QStringLiteral("frmSmlouvy"));
    setWindowTitle(QStringLiteral("Smlouvy"));
    SetHelpFile(QStringLiteral("ce_smlouvy"));
    Title()->SetCaption(QStringLiteral("Smlouvy"));
    Title()->SetIcon(OutlookIcon(17));
    CountKind = QStringLiteral("smluv");
    DeleteKind = QStringLiteral("smlouvu");
    actNovy->setText(QStringLiteral("Nová"));
    actNovy->setToolTip(QStringLiteral("Zadat novou smlouvu"));
    actDetail->setToolTip(QStringLiteral("Zobrazit detailní informace o smlouvě"));
    actSmazat->setToolTip(QStringLiteral("Smazat vybranou smlouvu"));
    actVyhledat->setToolTip(QStringLiteral("Zobrazit smlouvy podle zadaných kritérií"));

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    connect(ui->txtText, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);
    // Ticking the check box removes that date limit, disables its picker, and searches again at
    // once.
    connect(ui->chkOd, &QCheckBox::clicked, this, [this] {
        ui->dtpOd->setEnabled(!ui->chkOd->isChecked());
        Vyhledat();
    });
    connect(ui->chkDo, &QCheckBox::clicked, this, [this] {
        ui->dtpDo->setEnabled(!ui->chkDo->isChecked());
        Vyhledat();
    });

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstSmlouva"));
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QString();
    list->SetColumns({
        {QStringLiteral("Datum"), 80, QStringLiteral("Datum"), TSColumnKind::Date},
        {QStringLiteral("Název smlouvy"), 200, QStringLiteral("DisplayName")},
        {QStringLiteral("Jméno"), 150, QStringLiteral("Jmeno")},
        {QStringLiteral("Adresa"), 200, QString()},
        {QStringLiteral("Podepisující osoba"), 150, QStringLiteral("ReferentJmeno")},
    });
    // One sort field per column, with Czech collation for the text columns; the address column
    // sorts by street only.
    list->SortFields = {QStringLiteral("Datum"), QStringLiteral("DisplayName COLLATE PXW_CSY"), QStringLiteral("Jmeno COLLATE PXW_CSY"),
                        QStringLiteral("Ulice COLLATE PXW_CSY"), QStringLiteral("ReferentJmeno COLLATE PXW_CSY")};
    // The address column is built as street, house number, comma, town; for example "Dlouhá 12,
    // Brno".
    list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetValue(3, row.GetText(QStringLiteral("Ulice")) + QLatin1Char(' ') + row.GetText(QStringLiteral("CP")) + QStringLiteral(", ")
                             + row.GetText(QStringLiteral("Mesto")));
    };
}

TfrmSmlouvy::~TfrmSmlouvy() = default;

void TfrmSmlouvy::Open()
{
    if (!m_opened) {
        m_opened = true;
        DefaultFilter();
    }
    Vyhledat();
}

QString TfrmSmlouvy::SearchSQL()
{
    // A ticked check box sends Null, so that side of the date range is open.
    const QVariant from = ui->chkOd->isChecked() ? Null : QVariant(ui->dtpOd->date());
    const QVariant to = ui->chkDo->isChecked() ? Null : QVariant(ui->dtpDo->date());
    return xProcText(QStringLiteral("ce_smlouva_all"), {from, to, ui->txtText->text()}, {}, true);
}

void TfrmSmlouvy::DefaultFilter()
{
    ui->txtText->clear();
    // By default contracts are shown from 1 January of the current year with no upper limit. The
    // to-date is preset a month ahead but ticked off.
    ui->dtpOd->setDate(QDate(Clock::today().year(), 1, 1));
    ui->chkOd->setChecked(false);
    ui->dtpOd->setEnabled(true);
    ui->dtpDo->setDate(Clock::today().addMonths(1));
    ui->chkDo->setChecked(true);
    ui->dtpDo->setEnabled(false);
}

TSFormDetail* TfrmSmlouvy::DetailForm()
{
    return KeptWindow<TfrmSmlouvyDetail>([] { return new TfrmSmlouvyDetail(Modules().MainWindow()); });
}

void TfrmSmlouvy::RowSelected(int row)
{
    TSFormList::RowSelected(row);
    // Delete is enabled only when CE_SMLOUVA_CANDEL returns a row with SMAZAT equal to 1; this
    // runs one query per selection.
    auto q = xProcCall(QStringLiteral("CE_SMLOUVA_CANDEL"), {List()->ID(row)}, {}, true);
    actSmazat->setEnabled(q->Fetch() && q->GetInteger(QStringLiteral("SMAZAT")) == 1);
}

QString TfrmSmlouvy::DeleteQuestion(const QString& caption) const
{
    const int row = List()->SelectedIndex();
    // Uses the trimmed name in column 1, or the caption when no row is selected or the name is
    // blank.
    const QString name = row >= 0 ? List()->Model()->Text(row, 1).trimmed() : QString();
    return TSFormList::DeleteQuestion(name.isEmpty() ? caption : name);
}

bool TfrmSmlouvy::WidenFilterFor(qint64)
{
    // OpenPeriod is given both check boxes and pickers, and its result is returned as is.
    return Cestovni::OpenPeriod(ui->chkOd, ui->dtpOd, ui->chkDo, ui->dtpDo);
}

void TfrmSmlouvy::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("ce_smlouva_del"), {id});
}

void TfrmSmlouvy::Tisk()
{
    TReportDataList dataSets;
    // Prints with the list's current query, so the report matches the filtered rows.
    dataSets.push_back(xReportDataSet(QStringLiteral("dsSmlouvy"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmSmlouvy"));
}
