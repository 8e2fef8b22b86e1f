/*
 * Shows and edits the settlement of one travel order or one car log book. LoadData reads one row
 * from CE_VYUCTOVANI_DETAIL and shows either the law panel or the internal-rule panel, depending
 * on the kind. loadTrips then lists the trips from CE_VYUCTOVANI_CESTA_ALL, and the list's row
 * callback sums their amounts into the m_ totals. SaveData sends the parameters to
 * ce_vyuctovani_edit; the kind held in m_uhrada since LoadData decides which fields go out.
 * Prepocitat and Tisk both save first and then reload the trips, so the totals always come from
 * the database's new reckoning.
 */
#include "travel/fVyuctovaniDetail.h"
#include "ui_fVyuctovaniDetail.h"

#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "travel/uCestovni.h"
#include "ui/SListViewDB.h"

#include <QRadioButton>
#include <QShowEvent>

using namespace Cestovni;

// The trip list gets eight columns: the first three are bound to fields, and the five money
// columns have no field and are filled by OnRowResult.
TfrmVyuctovaniDetail::TfrmVyuctovaniDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmVyuctovaniDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmVyuctovaniDetail"));
    setWindowTitle(QStringLiteral("Vyúčtování"));
    SetHelpFile(QStringLiteral("ce_vyuctovanidetail"));
    ui->lblNazev->SetIcon(OutlookIcon(21));
    ui->layVyuctovani->setStretch(0, 3);
    ui->layVyuctovani->setStretch(1, 2);
    TSListViewDB* list = ui->lstCesta;
    list->Sort = false;
    list->Column_ID = QStringLiteral("ID");
    list->SetColumns({
        {QStringLiteral("Odjezd místo"), 120, QStringLiteral("ODJEZDMISTO")},
        {QStringLiteral("Příjezd místo"), 120, QStringLiteral("PRIJEZDMISTO")},
        {QStringLiteral("Prostředek"), 90, QStringLiteral("PROSTREDEK_TYP")},
        {QStringLiteral("Cestovné"), 80, QString(), TSColumnKind::Money},
        {QStringLiteral("Jízdné"), 70, QString(), TSColumnKind::Money},
        {QStringLiteral("Místní doprava"), 80, QString(), TSColumnKind::Money},
        {QStringLiteral("Vedlejší výdaje"), 80, QString(), TSColumnKind::Money},
        {QStringLiteral("Stravné"), 70, QString(), TSColumnKind::Money},
    });
    list->SortFields = QStringList(8, QString());
    // Runs once per fetched row. It writes columns 3 to 7 and adds the row's amounts to the
    // totals, so the totals must be zeroed before every OpenSQL or reloads would pile them up.
    list->OnRowResult = [this](TSListItem& item, const TSQLDB& row) {
        const Money cestovne = row.GetCurrency(QStringLiteral("CESTOVNE"));
        const Money jizdne = row.GetCurrency(QStringLiteral("JIZDNE"));
        const Money mistni = row.GetCurrency(QStringLiteral("MISTNIDOPRAVA"));
        const Money vedlejsi = row.GetCurrency(QStringLiteral("VEDLEJSIVYDAJE"));
        const Money stravne = row.GetCurrency(QStringLiteral("STRAVNE"));
        // Column 3 is the first money column, and the brace list follows the order of the column
        // definitions above.
        int column = 3;
        for (const Money& m : {cestovne, jizdne, mistni, vedlejsi, stravne})
            item.SetValue(column++, MoneyToText(m, false, true));
        m_cestovne += cestovne;
        m_jizdne += jizdne;
        m_mistniDoprava += mistni;
        m_vedlejsiVydaje += vedlejsi;
        m_stravne += stravne;
        // A return trip counts its distance twice. With VZDALENOST 45, ZPATECNI 1 adds 45 × 2 =
        // 90, and ZPATECNI 0 adds 45.
        m_vzdalenost += row.GetCurrency(QStringLiteral("VZDALENOST")) * (1 + row.GetInteger(QStringLiteral("ZPATECNI")));
    };
    // The rate label is reckoned again after every edit of the three law fields.
    for (TSCurrencyEdit* e : {ui->txtZakonUhrada, ui->txtZakonSpotreba, ui->txtZakonCenaPHM})
        connect(e, &QLineEdit::textChanged, this, &TfrmVyuctovaniDetail::updateRate);
    connect(ui->cmdPrepocitat, &QPushButton::clicked, this, &TfrmVyuctovaniDetail::Prepocitat);
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmVyuctovaniDetail::Tisk);
}

TfrmVyuctovaniDetail::~TfrmVyuctovaniDetail() = default;

void TfrmVyuctovaniDetail::PrepareSettlement(const QVariant& idPrikaz, const QVariant& idJizda)
{
    // Both IDs are kept, because every procedure of this window takes the pair.
    m_idPrikaz = idPrikaz;
    m_idJizda = idJizda;
    // The settlement is always stored: printing saves it without asking.
    Prepare(VarIsNull(idPrikaz) ? idJizda.toLongLong() : idPrikaz.toLongLong());
}

int TfrmVyuctovaniDetail::Open(const QVariant& idPrikaz, const QVariant& idJizda)
{
    PrepareSettlement(idPrikaz, idJizda);
    return ShowModal();
}

void TfrmVyuctovaniDetail::LoadData()
{
    // The label depends only on whether an order ID is set; a null order means a log book.
    ui->lblDruh->setText(VarIsNull(m_idPrikaz) ? QStringLiteral("kniha jízd") : QStringLiteral("cestovní příkaz"));
    auto q = xProcCall(QStringLiteral("CE_VYUCTOVANI_DETAIL"), {m_idPrikaz, m_idJizda}, {}, true);
    // When no row exists for the pair of IDs, loading stops with an exception.
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Vyúčtování nelze načíst."));
    ui->txtJmeno->setText(q->GetText(QStringLiteral("REFERENTJMENO")));
    ui->txtFunkce->setText(q->GetText(QStringLiteral("REFERENTFUNKCE")));
    ui->dtmDatum->setDate(q->GetDate(QStringLiteral("DATUM")));
    // The kind is kept: it decides the rate sent on saving, whatever is shown.
    m_uhrada = q->GetText(QStringLiteral("UHRADA")).trimmed();
    // Any value other than exactly "predpis" after trimming, an empty one included, is treated as
    // the law.
    const bool zakon = m_uhrada != QLatin1String("predpis");
    ui->lblUhrada->setText(zakon ? QStringLiteral("dle zákona o cestovních náhradách") : QStringLiteral("stanovené vnitřním předpisem"));
    ui->panZakon->setVisible(zakon);
    ui->panPredpis->setVisible(!zakon);
    const Money nahrada = q->GetCurrency(QStringLiteral("NAHRADA"));
    // The fields of the hidden panel get an empty Money, so no value of the other kind stays from
    // an earlier settlement.
    ui->txtPredpisUhrada->SetValue(zakon ? Money() : nahrada);
    ui->txtZakonUhrada->SetValue(zakon ? nahrada : Money());
    ui->txtZakonSpotreba->SetValue(zakon ? q->GetCurrency(QStringLiteral("SPOTREBAPHM")) : Money());
    ui->txtZakonCenaPHM->SetValue(zakon ? q->GetCurrency(QStringLiteral("CENAPHM")) : Money());
    // The stored source of the fuel price, or the decree's when the database
    // proposes it; none chosen stays none (never shown or saved as the decree's).
    const QString zdroj = q->GetText(QStringLiteral("ID_CENAPHMDRUH")).trimmed();
    // Auto-exclusivity is switched off while the buttons are set, because Qt refuses to uncheck
    // the checked button of an exclusive group; this is how both buttons can end up unchecked.
    for (QRadioButton* r : {ui->radDoklad, ui->radMPSV}) {
        r->setAutoExclusive(false);
        r->setChecked((r == ui->radDoklad && zdroj == QLatin1String("DOKLAD")) || (r == ui->radMPSV && zdroj == QLatin1String("MPSV")));
        r->setAutoExclusive(true);
    }
    // The settlement query is released before the trip list opens its own.
    q.reset();
    // Called after the three law fields hold their loaded values, so the label matches them.
    updateRate();
    loadTrips();
}

void TfrmVyuctovaniDetail::updateRate()
{
    const Money rate = SazbaZakon(ui->txtZakonUhrada->Value(), ui->txtZakonSpotreba->Value(), ui->txtZakonCenaPHM->Value());
    ui->lblZakonCenaZaKm->setText(MoneyToText(rate, false, true) + QStringLiteral(" Kč/km"));
}

void TfrmVyuctovaniDetail::loadTrips()
{
    // Zeroed before OpenSQL; OnRowResult adds to these totals for each row.
    m_cestovne = m_jizdne = m_mistniDoprava = m_vedlejsiVydaje = m_stravne = m_vzdalenost = Money();
    ui->lstCesta->OpenSQL(xProcText(QStringLiteral("CE_VYUCTOVANI_CESTA_ALL"), {m_idPrikaz, m_idJizda}, {}, true));
    ui->lblVzdalenost->setText(MoneyToText(m_vzdalenost, false, true) + QStringLiteral(" km"));
    ui->lblCenaAUV->setText(MoneyToText(m_cestovne, true, true));
    ui->lblCenaJizdne->setText(MoneyToText(m_jizdne, true, true));
    ui->lblCenaMistniDoprava->setText(MoneyToText(m_mistniDoprava, true, true));
    ui->lblCenaVedlejsiVydaje->setText(MoneyToText(m_vedlejsiVydaje, true, true));
    ui->lblCenaStravne->setText(MoneyToText(m_stravne, true, true));
    // The grand total adds the five amounts; the distance is not part of it.
    ui->lblCenaCelkem->setText(MoneyToText(TotalCelkem(), true, true));
    // The breakdown tab repeats the same total.
    ui->lblCenaCelkemRozpis->setText(ui->lblCenaCelkem->text());
}

Money TfrmVyuctovaniDetail::TotalCelkem() const
{
    return m_cestovne + m_jizdne + m_mistniDoprava + m_vedlejsiVydaje + m_stravne;
}

bool TfrmVyuctovaniDetail::SaveData()
{
    // Uses the same test as LoadData. For "predpis", the rule rate goes out with an empty
    // consumption and fuel price; for any other kind, the three law fields go out.
    const bool predpis = m_uhrada == QLatin1String("predpis");
    const Money rate = predpis ? ui->txtPredpisUhrada->Value() : ui->txtZakonUhrada->Value();
    const Money spotreba = predpis ? Money() : ui->txtZakonSpotreba->Value();
    const Money cena = predpis ? Money() : ui->txtZakonCenaPHM->Value();
    // With neither button checked, an empty source is sent.
    const QString zdroj = ui->radDoklad->isChecked() ? QStringLiteral("DOKLAD") : ui->radMPSV->isChecked() ? QStringLiteral("MPSV") : QString();
    // Guarded returns false when the database refuses the save, so Prepocitat and Tisk stop before
    // reloading or printing.
    return Guarded([&] {
        xProcCall(QStringLiteral("ce_vyuctovani_edit"),
                  {m_idPrikaz, m_idJizda, QVariant::fromValue(rate), QVariant::fromValue(spotreba), QVariant::fromValue(cena), zdroj, Null,
                   ui->dtmDatum->date(), ui->txtJmeno->text(), ui->txtFunkce->text()});
    });
}

// Saving first lets the database reckon the trips with the new parameters before they are listed
// again.
void TfrmVyuctovaniDetail::Prepocitat()
{
    if (SaveData())
        loadTrips();
}

void TfrmVyuctovaniDetail::Tisk()
{
    if (!SaveData())
        return;
    // Reloaded after saving, so the printout shows the amounts just reckoned and CurrentSQL is the
    // query that produced them.
    loadTrips();
    TReportDataList dataSets;
    dataSets.push_back(
        xReportDataSet(QStringLiteral("dsVyuctovani"), xProcText(QStringLiteral("CE_VYUCTOVANI_DETAIL"), {m_idPrikaz, m_idJizda}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsCesty"), ui->lstCesta->CurrentSQL));
    // The report name is one of the two settlement report groups that the travel module registers,
    // chosen the same way as the kind label.
    PrintFromWindow(this, std::move(dataSets),
                    VarIsNull(m_idPrikaz) ? QStringLiteral("frmVyuctovaniDetail_JIZDA") : QStringLiteral("frmVyuctovaniDetail_PRIKAZ"));
}

void TfrmVyuctovaniDetail::showEvent(QShowEvent* event)
{
    TSFormDetail::showEvent(event);
    // Every showing opens on the settlement tab, whatever tab was left open before.
    ui->pgcVyuctovani->setCurrentWidget(ui->tabVyuctovani);
}
