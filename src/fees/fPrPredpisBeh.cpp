#include "fees/fPrPredpisBeh.h"
#include "ui_fPrPredpisBeh.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "fees/uPrTabulka.h"
#include "fees/uPrispevkyDB.h"
#include "resources/Images.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"

#include <QHeaderView>
#include <QShortcut>


TfrmPrPredpisBeh::TfrmPrPredpisBeh(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPrPredpisBeh>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrPredpisBeh"));
    SetHelpFile(QStringLiteral("pr_prispevky"));
    ui->lblTitulek->SetIcon(OutlookIcon(1));
    PrepareFeeGrid(ui->grdNahled, {QStringLiteral("Plátce"), QStringLiteral("E-mail"), QStringLiteral("Částka"), QStringLiteral("Členové a pravidla"),
                                     QStringLiteral("Započte se přeplatek")});
    ui->grdNahled->setColumnWidth(0, 160);
    ui->grdNahled->setColumnWidth(1, 170);
    ui->grdNahled->setColumnWidth(2, 90);
    ui->grdNahled->setColumnWidth(3, 250);
    ui->lblSouhrn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui->layTlacitka->setStretchFactor(ui->lblSouhrn, 1);
    PrepareFeeGrid(ui->grdBez, {QStringLiteral("Člen"), QStringLiteral("Proč nic neplatí")});
    ui->grdBez->setColumnWidth(0, 220);
    PrepareFeeGrid(ui->grdRodiny, {QStringLiteral("Rodina"), QStringLiteral("E-mail"), QStringLiteral("Členové"), QStringLiteral("Proč")});
    ui->grdRodiny->setColumnWidth(0, 160);
    ui->grdRodiny->setColumnWidth(1, 170);
    ui->grdRodiny->setColumnWidth(2, 260);
    connect(ui->cmdRodina, &QPushButton::clicked, this, [this] { ShowingRefusal([this] { PotvrditRodinu(); }); });
    connect(ui->grdRodiny, &QTableWidget::itemSelectionChanged, this,
            [this] { ui->cmdRodina->setEnabled(ui->grdRodiny->currentRow() >= 0 && !m_families.empty()); });
    connect(ui->cmdNahled, &QPushButton::clicked, this, [this] { ShowingRefusal([this] { Nahled(); }); });
    connect(new QShortcut(QKeySequence(Qt::Key_F5), this), &QShortcut::activated, this, [this] { ShowingRefusal([this] { Nahled(); }); });
    connect(ui->cmbObdobi, &QComboBox::activated, this, [this] {
        proposeDue();
        ShowingRefusal([this] { Nahled(); });
    });
    connect(ui->dtmDatum, &QDateEdit::dateChanged, this, [this] {
        if (m_opened)
            ShowingRefusal([this] { Nahled(); });
    });
    connect(ui->chkPreplatky, &QCheckBox::toggled, this, [this] {
        if (m_opened)
            ShowingRefusal([this] { Nahled(); });
    });
    connect(ui->cmdPredepsat, &QPushButton::clicked, this, [this] { ShowingRefusal([this] { Predepsat(); }); });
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
    xResult2Combo(ui->cmbObdobi, xProcCall(QStringLiteral("PR_OBDOBI_ALL"), {}, QStringLiteral(" where Jednorazovy = 0"), true), false,
                  QStringLiteral("Nazev"));
    if (ui->cmbObdobi->count() == 0)
        RefuseFee(QStringLiteral("Nejprve založte období příspěvků a jeho sazebník (tlačítko \"Sazebník\")."));
    if (periodId)
        ui->cmbObdobi->SelectID(periodId);
    else
        ui->cmbObdobi->setCurrentIndex(0);
    m_opened = false;
    ui->dtmDatum->setDate(Clock::today());
    proposeDue();
    m_opened = true;
    Nahled();
    ui->cmdPredepsat->setFocus();
    return ShowModal();
}

void TfrmPrPredpisBeh::Nahled()
{
    // Who has not begun membership by the run's day waits for a later run.
    m_plan = PlanFeeRun(ui->cmbObdobi->SelectedID().toLongLong(), ui->dtmDatum->date(), &m_families);
    ui->grdNahled->setRowCount(int(m_plan.receivables.size()));
    int row = 0;
    Money credit;
    for (const TFeeReceivable& r : m_plan.receivables) {
        QStringList items;
        for (const TFeeItem& i : r.items)
            items << QStringLiteral("%1 %2 Kč (%3)").arg(i.name, i.amount.toText(0), i.rule);
        ui->grdNahled->setItem(row, 0, FeeCell(r.payer));
        ui->grdNahled->setItem(row, 1, FeeCell(r.mail.isEmpty() ? QStringLiteral("(bez e-mailu)") : r.mail));
        ui->grdNahled->setItem(row, 2, FeeCell(MoneyToText(r.Total(), true), true));
        ui->grdNahled->setItem(row, 3, FeeCell(items.join(QStringLiteral("; "))));
        QStringList credits;
        if (ui->chkPreplatky->isChecked() && r.Credit() > Money()) {
            for (const TFeeCredit& c : r.credits)
                credits << QStringLiteral("VS ") + c.vs;
            credit += r.Credit();
        }
        ui->grdNahled->setItem(row, 4, FeeCell(credits.isEmpty() ? QString()
                                                                 : QStringLiteral("−%1 (%2)").arg(MoneyToText(r.Credit(), true), credits.join(QStringLiteral(", ")))));
        ++row;
    }
    ui->grdBez->setRowCount(int(m_plan.skipped.size()));
    row = 0;
    for (const TFeeSkip& s : m_plan.skipped) {
        ui->grdBez->setItem(row, 0, FeeCell(s.name));
        ui->grdBez->setItem(row, 1, FeeCell(s.reason));
        ++row;
    }
    ui->grdRodiny->setRowCount(int(m_families.size()));
    row = 0;
    for (const TFamilyProposal& f : m_families) {
        ui->grdRodiny->setItem(row, 0, FeeCell(f.name));
        ui->grdRodiny->setItem(row, 1, FeeCell(f.mail.isEmpty() ? QStringLiteral("(bez e-mailu)") : f.mail));
        ui->grdRodiny->setItem(row, 2, FeeCell(f.names.join(QStringLiteral(", "))));
        ui->grdRodiny->setItem(row, 3, FeeCell(f.reason));
        ++row;
    }
    if (!m_families.empty())
        ui->grdRodiny->setCurrentCell(0, 0);
    ui->cmdRodina->setEnabled(!m_families.empty());
    ui->lblSouhrn->setText(QStringLiteral("Přibude %1 pro %2, celkem %3; již předepsáno: %4.")
                               .arg(CountOf(int(m_plan.receivables.size()), "předpis", "předpisy", "předpisů"),
                                    CountOf(m_plan.NewItems(), "člena", "členy", "členů"), MoneyToText(m_plan.Total(), true),
                                    CountOf(m_plan.alreadyCharged, "člen", "členové", "členů"))
                           + (credit > Money() ? QStringLiteral(" Započte se přeplatek %1.").arg(MoneyToText(credit, true)) : QString()));
    ui->cmdPredepsat->setEnabled(!m_plan.receivables.empty());
}

bool TfrmPrPredpisBeh::PotvrditRodinu()
{
    const int row = ui->grdRodiny->currentRow();
    if (row < 0 || row >= int(m_families.size()))
        return false;
    const TFamilyProposal family = m_families[size_t(row)];
    if (MessageDlg(QStringLiteral("Založit rodinu „%1“ (%2) a platit za ni jedním předpisem?")
                       .arg(family.name, family.names.join(QStringLiteral(", "))),
                   TMsgKind::Confirmation, TMsgButtons::YesNo)
        != TMsgResult::Yes)
        return false;
    return ShowingRefusal([this, &family] {
        ConfirmFamily(family);
        Nahled();
    });
}

bool TfrmPrPredpisBeh::Predepsat()
{
    if (m_plan.receivables.empty()) {
        MessageDlg(QStringLiteral("Není co předepsat: všichni členové období už předpis mají, nebo nic neplatí."), TMsgKind::Information);
        return false;
    }
    return ShowingRefusal([this] {
        const TFeeRunResult result = StoreFeeRun(ui->cmbObdobi->SelectedID().toLongLong(), ui->dtmDatum->date(), ui->dtmSplatnost->date(), m_plan,
                                                   ui->chkPreplatky->isChecked());
        m_charged = true;
        Nahled();
        MessageDlg(QStringLiteral("Předepsáno: %1 (%2, %3).")
                           .arg(result.Summary(), CountOf(result.receivables, "předpis", "předpisy", "předpisů"), result.SymbolsText())
                       + (result.credited > Money() ? QStringLiteral("\nZapočteny přeplatky: %1.").arg(MoneyToText(result.credited, true))
                                                    : QString()),
                   TMsgKind::Information);
    });
}
