#include "fees/fPrJednorazovy.h"
#include "ui_fPrJednorazovy.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "fees/uPrTabulka.h"
#include "fees/uPrispevkyDB.h"
#include "payment/uSpd.h"
#include "resources/Images.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"

#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace {

enum Column { colClen, colKategorie, colNarozen, colPlatce, colPoznamka };

// Whether the person is a member on the day (the dates of membership, else the tick).
bool memberOn(const TFeeMember& m, const QDate& day)
{
    if (!m.member && !m.left.isValid())
        return false;
    return (!m.joined.isValid() || m.joined <= day) && (!m.left.isValid() || m.left >= day);
}

// Ticks the row's member, or unticks; a member charged already stays as is.
void tick(QTableWidgetItem* item, bool on)
{
    if (item && (item->flags() & Qt::ItemIsUserCheckable))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

} // namespace

TfrmPrJednorazovy::TfrmPrJednorazovy(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPrJednorazovy>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrJednorazovy"));
    SetHelpFile(QStringLiteral("pr_prispevky"));
    ui->lblTitulek->SetIcon(OutlookIcon(1));
    PrepareFeeGrid(ui->grdClenove, {QStringLiteral("Člen"), QStringLiteral("Kategorie"), QStringLiteral("Narozen"), QStringLiteral("Plátce"),
                                     QStringLiteral("Poznámka")});
    ui->grdClenove->setColumnWidth(colClen, 220);
    ui->grdClenove->setColumnWidth(colKategorie, 120);
    ui->grdClenove->setColumnWidth(colNarozen, 90);
    ui->grdClenove->setColumnWidth(colPlatce, 200);
    ui->grdClenove->installEventFilter(this);
    ui->lblSouhrn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui->layTlacitka->setStretchFactor(ui->lblSouhrn, 1);

    connect(ui->cmbPredpis, &QComboBox::activated, this, [this] {
        const QVariant id = ui->cmbPredpis->SelectedID();
        ShowingRefusal([this, id] { load(VarIsNull(id) ? 0 : id.toLongLong()); });
    });
    connect(ui->txtHledat, &QLineEdit::textChanged, this, [this] { Filtrovat(); });
    connect(ui->cmbKategorie, &QComboBox::currentIndexChanged, this, [this] { Filtrovat(); });
    connect(ui->chkClenove, &QCheckBox::toggled, this, [this] { Filtrovat(); });
    connect(ui->dtmDatum, &QDateEdit::dateChanged, this, [this] {
        if (ui->chkClenove->isChecked())
            Filtrovat();
    });
    connect(ui->txtCastka, &QLineEdit::editingFinished, this, [this] { refreshPlan(); });
    connect(ui->cmdVybrat, &QPushButton::clicked, this, [this] { Vybrat(true); });
    connect(ui->cmdZrusit, &QPushButton::clicked, this, [this] { ZrusitVyber(); });
    connect(ui->grdClenove, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_filling && item->column() == colClen)
            refreshPlan();
    });
    connect(ui->cmdPredepsat, &QPushButton::clicked, this, [this] { ShowingRefusal([this] { Predepsat(); }); });
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(m_charged ? mrOK : mrCancel); });
}

TfrmPrJednorazovy::~TfrmPrJednorazovy() = default;

bool TfrmPrJednorazovy::eventFilter(QObject* watched, QEvent* event)
{
    // The space bar ticks the row's member whichever cell of the row is current.
    if (watched == ui->grdClenove && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        const int row = ui->grdClenove->currentRow();
        if (QTableWidgetItem* item = row >= 0 ? ui->grdClenove->item(row, colClen) : nullptr)
            tick(item, item->checkState() != Qt::Checked);
        return true;
    }
    return TSForm::eventFilter(watched, event);
}

int TfrmPrJednorazovy::Open(qint64& chargeId)
{
    m_charged = false;
    xTable2Combo(ui->cmbKategorie, QStringLiteral("CL_KATEGORIE"), true, true, QStringLiteral("všechny"));
    xTable2Combo(ui->cmbTyp, QStringLiteral("PD_RADEK_TYP"), false);
    m_categories.clear();
    for (int i = 1; i < ui->cmbKategorie->count(); ++i)
        m_categories.insert(ui->cmbKategorie->ItemData(i).toString(), ui->cmbKategorie->itemText(i));
    load(chargeId);
    (chargeId ? static_cast<QWidget*>(ui->txtHledat) : ui->txtText)->setFocus();
    const int result = ShowModal();
    if (m_charged)
        chargeId = m_id;
    return m_charged ? mrOK : result;
}

// The charges made before, the new one first; the chosen one's values and
// its members.
void TfrmPrJednorazovy::load(qint64 chargeId)
{
    m_id = chargeId;
    xResult2Combo(ui->cmbPredpis, xProcCall(QStringLiteral("PR_OBDOBI_ALL"), {}, QStringLiteral(" where Jednorazovy = 1"), true), true,
                  QStringLiteral("Nazev"), QStringLiteral("ID"), true, QStringLiteral("(nový předpis)"));
    if (!chargeId || !ui->cmbPredpis->SelectID(chargeId))
        ui->cmbPredpis->setCurrentIndex(0);
    if (chargeId) {
        m_schedule = LoadFeeSchedule(chargeId);
        auto q = xSQLOpen(QStringLiteral("select o.Nazev, o.Datum_Od, o.Splatnost, s.Castka, o.ID_JU_Typ, o.PU_Ucet_D from PR_OBDOBI o"
                                         " left join PR_SAZBA s on s.ID_Obdobi = o.ID"
                                         " where o.ID = ")
                              + SqlLiteral(chargeId),
                          true);
        if (!q->Fetch())
            RefuseFee(QStringLiteral("Jednorázový předpis mezitím někdo smazal."));
        ui->txtText->setText(q->GetText(QStringLiteral("Nazev")));
        ui->dtmDatum->setDate(q->GetDate(QStringLiteral("Datum_Od")));
        ui->dtmSplatnost->setDate(q->GetDate(QStringLiteral("Splatnost")));
        ui->txtCastka->SetValue(q->GetCurrency(QStringLiteral("Castka")));
        ui->cmbTyp->SelectID(q->GetValue(QStringLiteral("ID_JU_Typ")));
        ui->txtUcet->setText(q->GetText(QStringLiteral("PU_Ucet_D")));
    } else {
        m_schedule = TFeeSchedule();
        m_schedule.oneOff = true;
        ui->txtText->clear();
        ui->txtCastka->SetValue(Money());
        ui->dtmDatum->setDate(Clock::today());
        ui->dtmSplatnost->setDate(Clock::today().addDays(14));
        // A camp or a kit: participants' fees, not membership fees.
        const int fees = ui->cmbTyp->findText(QStringLiteral("účastnické poplatky"));
        ui->cmbTyp->setCurrentIndex(fees >= 0 ? fees : 0);
        ui->txtUcet->clear();
    }
    m_members = LoadFeeMembers(chargeId);
    std::sort(m_members.begin(), m_members.end(),
              [](const TFeeMember& a, const TFeeMember& b) { return QString::localeAwareCompare(a.name, b.name) < 0; });

    m_filling = true;
    ui->grdClenove->setRowCount(int(m_members.size()));
    int row = 0;
    for (const TFeeMember& m : m_members) {
        auto* name = FeeCell(m.name);
        name->setData(Qt::UserRole, m.id);
        name->setFlags(m.charged ? Qt::ItemIsSelectable : Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        name->setCheckState(m.charged ? Qt::Checked : Qt::Unchecked);
        ui->grdClenove->setItem(row, colClen, name);
        ui->grdClenove->setItem(row, colKategorie, FeeCell(m_categories.value(m.category)));
        ui->grdClenove->setItem(row, colNarozen, FeeCell(m.born.isValid() ? m.born.toString(QStringLiteral("d.M.yyyy")) : QString()));
        ui->grdClenove->setItem(row, colPlatce, FeeCell(QString()));
        ui->grdClenove->setItem(row, colPoznamka,
                                FeeCell(m.charged ? QStringLiteral("již předepsáno (%1)").arg(MoneyToText(m.chargedAmount, true)) : QString()));
        ++row;
    }
    m_filling = false;
    Filtrovat();
    refreshPlan();
}

QSet<qint64> TfrmPrJednorazovy::Vybrani() const
{
    QSet<qint64> out;
    for (int row = 0; row < ui->grdClenove->rowCount(); ++row) {
        const QTableWidgetItem* item = ui->grdClenove->item(row, colClen);
        if (item->checkState() == Qt::Checked && (item->flags() & Qt::ItemIsUserCheckable))
            out.insert(item->data(Qt::UserRole).toLongLong());
    }
    return out;
}

void TfrmPrJednorazovy::Filtrovat()
{
    // "novak" finds "Novák" as the member list does.
    const QString text = WithoutDiacritics(ui->txtHledat->text().trimmed());
    const QVariant category = ui->cmbKategorie->SelectedID();
    const bool members = ui->chkClenove->isChecked();
    const QDate day = ui->dtmDatum->date();
    for (int row = 0; row < int(m_members.size()); ++row) {
        const TFeeMember& m = m_members[size_t(row)];
        const bool shown = m.charged
                           || ((text.isEmpty() || WithoutDiacritics(m.name).contains(text, Qt::CaseInsensitive))
                               && (VarIsNull(category) || category.toString() == m.category) && (!members || memberOn(m, day)));
        ui->grdClenove->setRowHidden(row, !shown);
    }
}

void TfrmPrJednorazovy::Vybrat(bool all)
{
    m_filling = true;
    for (int row = 0; row < ui->grdClenove->rowCount(); ++row)
        if (all ? !ui->grdClenove->isRowHidden(row) : ui->grdClenove->item(row, colClen)->isSelected())
            tick(ui->grdClenove->item(row, colClen), true);
    m_filling = false;
    refreshPlan();
}

void TfrmPrJednorazovy::ZrusitVyber()
{
    m_filling = true;
    for (int row = 0; row < ui->grdClenove->rowCount(); ++row)
        tick(ui->grdClenove->item(row, colClen), false);
    m_filling = false;
    refreshPlan();
}

// Who pays for each member chosen, and what the charge adds.
void TfrmPrJednorazovy::refreshPlan()
{
    const QSet<qint64> chosen = Vybrani();
    m_schedule.from = m_schedule.to = ui->dtmDatum->date();
    m_schedule.rates = {TFeeRate{QString(), std::nullopt, std::nullopt, ui->txtCastka->Value(), QString()}};
    m_plan = PlanFees(m_schedule, m_members, &chosen);
    QHash<qint64, QString> payers;
    for (const TFeeReceivable& r : m_plan.receivables)
        for (const TFeeItem& i : r.items)
            payers.insert(i.memberId, r.payer);
    m_filling = true;
    for (int row = 0; row < ui->grdClenove->rowCount(); ++row)
        ui->grdClenove->item(row, colPlatce)->setText(payers.value(ui->grdClenove->item(row, colClen)->data(Qt::UserRole).toLongLong()));
    m_filling = false;
    ui->lblSouhrn->setText(QStringLiteral("Přibude %1 pro %2, celkem %3.")
                               .arg(CountOf(int(m_plan.receivables.size()), "předpis", "předpisy", "předpisů"),
                                    CountOf(m_plan.NewItems(), "člena", "členy", "členů"), MoneyToText(m_plan.Total(), true)));
    ui->cmdPredepsat->setEnabled(!m_plan.receivables.empty());
}

bool TfrmPrJednorazovy::Predepsat()
{
    refreshPlan();
    if (m_plan.receivables.empty()) {
        MessageDlg(QStringLiteral("Vyberte členy, kterým se má předepsat (mezerníkem nebo tlačítkem \"Vybrat zobrazené\")."), TMsgKind::Information);
        return false;
    }
    return ShowingRefusal([this] {
        qint64 id = m_id;
        const TFeeRunResult result = StoreOneOffCharge(id, ui->txtText->text(), ui->dtmDatum->date(), ui->dtmSplatnost->date(),
                                                       ui->txtCastka->Value(), Vybrani(), ui->cmbTyp->SelectedID().toLongLong(),
                                                       ui->txtUcet->text().trimmed());
        m_charged = true;
        load(id);
        MessageDlg(QStringLiteral("Předepsáno „%1“: %2 (%3, %4).")
                       .arg(ui->txtText->text(), CountOf(result.newItems, "člen", "členové", "členů"),
                            CountOf(result.receivables, "předpis", "předpisy", "předpisů"), result.SymbolsText()),
                   TMsgKind::Information);
    });
}
