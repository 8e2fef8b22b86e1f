#include "fees/fPrPredpisBeh.h"
#include "ui_fPrPredpisBeh.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "fees/uPrispevkyDB.h"
#include "resources/Images.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"

#include <QHeaderView>
#include <QShortcut>

namespace {

void setUp(QTableWidget* grid, const QStringList& headers)
{
    grid->setColumnCount(int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void put(QTableWidget* grid, int row, int column, const QString& text, bool right = false)
{
    auto* item = new QTableWidgetItem(text);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->setItem(row, column, item);
}

} // namespace

TfrmPrPredpisBeh::TfrmPrPredpisBeh(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPrPredpisBeh>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrPredpisBeh"));
    SetHelpFile(QStringLiteral("pr_prispevky"));
    ui->lblTitulek->SetIcon(OutlookIcon(1));
    setUp(ui->grdNahled, {QStringLiteral("Plátce"), QStringLiteral("E-mail"), QStringLiteral("Částka"), QStringLiteral("Členové a pravidla")});
    ui->grdNahled->setColumnWidth(0, 180);
    ui->grdNahled->setColumnWidth(1, 170);
    ui->grdNahled->setColumnWidth(2, 90);
    setUp(ui->grdBez, {QStringLiteral("Člen"), QStringLiteral("Proč nic neplatí")});
    ui->grdBez->setColumnWidth(0, 220);
    connect(ui->cmdNahled, &QPushButton::clicked, this, [this] { FeeStep([this] { Nahled(); }); });
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] { FeeStep([this] { Nahled(); }); });
    connect(ui->cmbObdobi, &QComboBox::activated, this, [this] {
        proposeDue();
        FeeStep([this] { Nahled(); });
    });
    connect(ui->cmdPredepsat, &QPushButton::clicked, this, [this] { FeeStep([this] { Predepsat(); }); });
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(m_charged ? mrOK : mrCancel); });
}

TfrmPrPredpisBeh::~TfrmPrPredpisBeh() = default;

// The period's due date; one already past gives a month from the run's date.
void TfrmPrPredpisBeh::proposeDue()
{
    QDate due;
    auto q = xSQLOpen(QStringLiteral("select coalesce(Splatnost, Datum_Do) from PR_OBDOBI where ID = ") + SqlLiteral(ui->cmbObdobi->SelectedID()), true);
    if (q->Fetch())
        due = q->GetValue(0).toDate();
    if (!due.isValid() || due < ui->dtmDatum->date())
        due = ui->dtmDatum->date().addDays(30);
    ui->dtmSplatnost->setDate(due);
}

int TfrmPrPredpisBeh::Open(qint64 periodId)
{
    m_charged = false;
    xResult2Combo(ui->cmbObdobi, xProcCall(QStringLiteral("PR_OBDOBI_ALL"), {}, {}, true), false, QStringLiteral("Nazev"));
    if (ui->cmbObdobi->count() == 0)
        RefuseFee(QStringLiteral("Nejprve založte období příspěvků a jeho sazebník (tlačítko \"Sazebník\")."));
    if (periodId)
        ui->cmbObdobi->SelectID(periodId);
    else
        ui->cmbObdobi->setCurrentIndex(0);
    ui->dtmDatum->setDate(Clock::today());
    proposeDue();
    Nahled();
    ui->cmdPredepsat->setFocus();
    return ShowModal();
}

void TfrmPrPredpisBeh::Nahled()
{
    m_plan = PlanFeeRun(ui->cmbObdobi->SelectedID().toLongLong());
    ui->grdNahled->setRowCount(int(m_plan.receivables.size()));
    int row = 0;
    for (const TFeeReceivable& r : m_plan.receivables) {
        QStringList items;
        for (const TFeeItem& i : r.items)
            items << QStringLiteral("%1 %2 Kč (%3)").arg(i.name, i.amount.toText(0), i.rule);
        put(ui->grdNahled, row, 0, r.payer);
        put(ui->grdNahled, row, 1, r.mail.isEmpty() ? QStringLiteral("(bez e-mailu)") : r.mail);
        put(ui->grdNahled, row, 2, MoneyToText(r.Total(), true), true);
        put(ui->grdNahled, row, 3, items.join(QStringLiteral("; ")));
        ++row;
    }
    ui->grdBez->setRowCount(int(m_plan.skipped.size()));
    row = 0;
    for (const TFeeSkip& s : m_plan.skipped) {
        put(ui->grdBez, row, 0, s.name);
        put(ui->grdBez, row, 1, s.reason);
        ++row;
    }
    ui->lblSouhrn->setText(QStringLiteral("Přibude %1 pro %2, celkem %3; již předepsáno: %4.")
                               .arg(CountOf(int(m_plan.receivables.size()), "předpis", "předpisy", "předpisů"),
                                    CountOf(m_plan.NewItems(), "člena", "členy", "členů"), MoneyToText(m_plan.Total(), true),
                                    CountOf(m_plan.alreadyCharged, "člen", "členové", "členů")));
    ui->cmdPredepsat->setEnabled(!m_plan.receivables.empty());
}

bool TfrmPrPredpisBeh::Predepsat()
{
    if (m_plan.receivables.empty()) {
        MessageDlg(QStringLiteral("Není co předepsat: všichni členové období už předpis mají, nebo nic neplatí."), TMsgKind::Information);
        return false;
    }
    return FeeStep([this] {
        const TFeeRunResult result = StoreFeeRun(ui->cmbObdobi->SelectedID().toLongLong(), ui->dtmDatum->date(), ui->dtmSplatnost->date(), m_plan);
        m_charged = true;
        Nahled();
        MessageDlg(QStringLiteral("Předepsáno: %1 (%2, variabilní symboly %3 až %4).")
                       .arg(result.Summary(), CountOf(result.receivables, "předpis", "předpisy", "předpisů"), result.symbols.value(0),
                            result.symbols.value(result.symbols.size() - 1)),
                   TMsgKind::Information);
    });
}
