/*
 * Travel-order detail window: it fills the pickers, then either loads a stored order or sets
 * defaults for a new one, and stores the order with its checked means of transport in one
 * transaction. m_loading is raised around every programmatic fill so the picker signal handlers do
 * not run vehicleRule or contractRule halfway through; each fill ends by running the rules once
 * itself. Trips can be listed, totalled, added or edited only once the order has an ID, and the
 * trips tab and the settlement ask to save first. m_changed records any store of the order or of a
 * trip, so reject can close with OK.
 */
#include "travel/fPrikazDetail.h"
#include "ui_fPrikazDetail.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "travel/fCestaDetail.h"
#include "travel/fVyuctovaniDetail.h"
#include "travel/uCestovni.h"
#include "ui/SListViewDB.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

#include <QShowEvent>

using namespace Cestovni;

namespace {
// PrepareOrder shows this and stops when FillContracts finds no contract to choose.
const QString kNoContract = QStringLiteral("Nejsou k dispozici žádné smlouvy!");
}

TfrmPrikazDetail::TfrmPrikazDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmPrikazDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrikazDetail"));
    setWindowTitle(QStringLiteral("Cestovní příkaz"));
    SetHelpFile(QStringLiteral("ce_prikazdetail"));
    ui->lblNazev->SetIcon(OutlookIcon(21));
    LimitNote(ui->rtePoznamka);

    // Unsorted, the list keeps the row order that CE_CESTA_ALL returns; loadTrips reads that same
    // order for its first departure and last arrival.
    TSListViewDB* list = ui->lstCesta;
    list->Sort = false;
    list->Column_ID = QStringLiteral("ID");
    list->SetColumns({
        {QStringLiteral("Odjezd dtm."), 125, QString()},
        {QStringLiteral("Příjezd dtm."), 125, QString()},
        {QStringLiteral("Odjezd místo"), 110, QStringLiteral("OdjezdMisto")},
        {QStringLiteral("Příjezd místo"), 110, QStringLiteral("PrijezdMisto")},
        {QStringLiteral("Vzdálenost"), 70, QString(), TSColumnKind::Money},
        {QStringLiteral("Jízdné"), 70, QString(), TSColumnKind::Money},
        {QStringLiteral("Prostředek"), 90, QStringLiteral("Prostredek_Typ")},
    });
    // Seven empty sort fields, one per column, so no column offers a sort field.
    list->SortFields = QStringList(7, QString());
    // Only the columns declared without a field name are written here: 0 and 1 are formatted
    // departure and arrival date-times, 4 and 5 are distance and fare as money. Columns 2, 3 and 6
    // come from their field names.
    list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetValue(0, DateTimeToText(row.GetDateTime(QStringLiteral("OdjezdDatum"))));
        item.SetValue(1, DateTimeToText(row.GetDateTime(QStringLiteral("PrijezdDatum"))));
        item.SetValue(4, MoneyToText(row.GetCurrency(QStringLiteral("Vzdalenost")), false, true));
        item.SetValue(5, MoneyToText(row.GetCurrency(QStringLiteral("Jizdne")), false, true));
    };
    // A selected row enables the trip buttons; loadTrips disables them again on each reload,
    // because the reload drops the selection.
    connect(list, &TSListView::SelectItem, this, [this](int) {
        ui->cmdDetail->setEnabled(true);
        ui->cmdSmazatCestu->setEnabled(true);
    });
    connect(list, &TSListView::DblSelectItem, this, [this](int) { DetailCesty(); });
    connect(ui->cmdNovaCesta, &QPushButton::clicked, this, &TfrmPrikazDetail::NovaCesta);
    connect(ui->cmdDetail, &QPushButton::clicked, this, &TfrmPrikazDetail::DetailCesty);
    connect(ui->cmdSmazatCestu, &QPushButton::clicked, this, &TfrmPrikazDetail::SmazatCestu);
    connect(ui->cmdVyuctovani, &QPushButton::clicked, this, &TfrmPrikazDetail::Vyuctovani);
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmPrikazDetail::Tisk);
    // Skipped while the form is being filled. vehicleRule raises m_loading itself before it
    // unchecks the car, so that uncheck does not call it again.
    connect(ui->cmbProstredekTyp, &QListWidget::itemChanged, this, [this] {
        if (!m_loading)
            vehicleRule();
    });
    connect(ui->cmbSmlouva, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            contractRule();
    });
    // tabChanged makes the user save a new order before the trips tab can stay open.
    connect(ui->pgcPrikaz, &QTabWidget::currentChanged, this, &TfrmPrikazDetail::tabChanged);
}

TfrmPrikazDetail::~TfrmPrikazDetail() = default;

// m_changed restarts at false for each opening. Contracts are filled under m_loading so
// contractRule does not run for each index change during the fill. With no contract it returns
// false before Prepare, so the form is never filled.
bool TfrmPrikazDetail::PrepareOrder(qint64 id)
{
    m_changed = false;
    m_loading = true;
    const bool any = FillContracts(ui->cmbSmlouva);
    m_loading = false;
    if (!any) {
        ShowError(kNoContract);
        return false;
    }
    Prepare(id);
    return true;
}

// No contract gives mrCancel without showing the window.
int TfrmPrikazDetail::Open(qint64 id)
{
    if (!PrepareOrder(id))
        return mrCancel;
    return ShowModal();
}

// Each means of transport starts unchecked, and the vehicle combo starts empty; vehicleRule fills
// it only when the car means is checked.
void TfrmPrikazDetail::FillPickers()
{
    m_loading = true;
    FillPlaces(ui->cmbMistoJednani, QStringLiteral("CE_PRIKAZ_MISTOJEDNANI_VIEW"));
    FillPlaces(ui->cmbPocatekMisto, QStringLiteral("CE_CESTA_MISTO_VIEW"));
    FillPlaces(ui->cmbKonecMisto, QStringLiteral("CE_CESTA_MISTO_VIEW"));
    ui->cmbProstredekTyp->clear();
    xDB2Combo(ui->cmbProstredekTyp, xProcCall(QStringLiteral("CE_PROSTREDEK_TYP_ALL"), {}, {}, true));
    for (int i = 0; i < ui->cmbProstredekTyp->count(); ++i)
        ui->cmbProstredekTyp->SetChecked(i, false);
    ui->cmbAuto->clear();
    m_loading = false;
}

// New-order defaults are today's date, the current time for departure, and the first contract.
// Once m_loading is lowered, the rules run once. loadTrips shows an empty list while ID is 0,
// vehicleRule disables the vehicle picker because no means is checked, and contractRule shows the
// first contract's participant.
void TfrmPrikazDetail::ClearData()
{
    m_loading = true;
    ui->lblNazev->SetCaption(QStringLiteral("Nový příkaz"));
    ui->dtmDatum->setDate(Clock::today());
    for (TSComboBox* c : {ui->cmbMistoJednani, ui->cmbPocatekMisto, ui->cmbKonecMisto})
        c->setEditText(QString());
    ui->txtDisplayName->clear();
    ui->txtSpolucestujici->clear();
    ui->rtePoznamka->clear();
    ui->dtmPocatekDatum->setDate(Clock::today());
    ui->dtmPocatekHodina->setTime(Clock::now().time());
    ui->dtmKonecDatum->setDate(Clock::today());
    ui->cmdTisk->setEnabled(false);
    ui->cmbSmlouva->setCurrentIndex(0);
    m_loading = false;
    loadTrips();
    vehicleRule();
    contractRule();
}

// Fills the form from ce_prikaz_detail. If no row is found, m_loading is lowered before the throw
// so the handlers are not left blocked.
void TfrmPrikazDetail::LoadData()
{
    m_loading = true;
    auto q = xProcCall(QStringLiteral("ce_prikaz_detail"), {ID}, {}, true);
    if (!q->Fetch()) {
        m_loading = false;
        throw TTalbreckException(QStringLiteral("Cestovní příkaz již v evidenci není."));
    }
    ui->txtDisplayName->setText(q->GetText(QStringLiteral("DISPLAYNAME")));
    ui->lblNazev->SetCaption(ui->txtDisplayName->text().isEmpty() ? QStringLiteral("Cestovní příkaz") : ui->txtDisplayName->text());
    ui->dtmDatum->setDate(q->GetDate(QStringLiteral("Datum")));
    ui->cmbSmlouva->SelectID(q->GetValue(QStringLiteral("ID_Smlouva")));
    ui->cmbMistoJednani->setEditText(q->GetText(QStringLiteral("MISTOJEDNANI")));
    ui->cmbPocatekMisto->setEditText(q->GetText(QStringLiteral("POCATEKMISTO")));
    const QDateTime start = q->GetDateTime(QStringLiteral("POCATEKDATUM"));
    ui->dtmPocatekDatum->setDate(start.date());
    ui->dtmPocatekHodina->setTime(start.time());
    ui->cmbKonecMisto->setEditText(q->GetText(QStringLiteral("KONECMISTO")));
    ui->dtmKonecDatum->setDate(q->GetDate(QStringLiteral("KONECDATUM")));
    ui->txtSpolucestujici->setText(q->GetText(QStringLiteral("SPOLUCESTUJICI")));
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("Poznamka")));
    // The vehicle ID is kept before the result is released; it can be selected only after
    // vehicleRule has filled the vehicle combo.
    const QVariant auto_ = q->GetValue(QStringLiteral("ID_Auto"));
    q.reset();
    QList<qint64> means;
    auto p = xProcCall(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_ALL"), {ID}, {}, true);
    while (p->Fetch())
        means << p->GetInteger(QStringLiteral("ID_PROSTREDEK_TYP"));
    p.reset();
    for (int i = 0; i < ui->cmbProstredekTyp->count(); ++i)
        ui->cmbProstredekTyp->SetChecked(i, means.contains(ui->cmbProstredekTyp->ItemData(i).toLongLong()));
    m_loading = false;
    // Must come before SelectID. vehicleRule fills cmbAuto only if the car means was just checked,
    // so selecting earlier would hit an empty combo.
    vehicleRule();
    if (!VarIsNull(auto_))
        ui->cmbAuto->SelectID(auto_);
    contractRule();
    loadTrips();
    ui->cmdTisk->setEnabled(true);
}

// Finds the index of the means whose ID is kAuto; the last match wins, and -1 means it is not
// listed. The vehicle picker is enabled only while the car is checked and vehicles exist.
// Otherwise it is cleared or disabled, which makes SaveData store no vehicle.
void TfrmPrikazDetail::vehicleRule()
{
    int car = -1;
    for (int i = 0; i < ui->cmbProstredekTyp->count(); ++i)
        if (ui->cmbProstredekTyp->ItemData(i).toLongLong() == kAuto)
            car = i;
    if (car >= 0 && ui->cmbProstredekTyp->Checked(car)) {
        // No vehicles: the car is unchecked under m_loading so the itemChanged handler does not
        // re-run this rule. The user gets an error and the picker stays disabled.
        if (!FillVehicles(ui->cmbAuto)) {
            m_loading = true;
            ui->cmbProstredekTyp->SetChecked(car, false);
            m_loading = false;
            ShowError(QStringLiteral("Nejsou k dispozici žádná vozidla!"));
            ui->cmbAuto->setEnabled(false);
        } else {
            ui->cmbAuto->setEnabled(true);
        }
    } else {
        ui->cmbAuto->clear();
        ui->cmbAuto->setEnabled(false);
    }
}

// The participant label follows the selected contract.
void TfrmPrikazDetail::contractRule()
{
    ui->lblUcastnik->setText(ContractPerson(ui->cmbSmlouva->SelectedID()));
}

bool TfrmPrikazDetail::SaveData()
{
    // Seconds are dropped from the departure time; for example, 8:15:42 is stored as 8:15:00.
    const QDateTime start(ui->dtmPocatekDatum->date(),
                          QTime(ui->dtmPocatekHodina->time().hour(), ui->dtmPocatekHodina->time().minute(), 0));
    // Without the car the order has no vehicle.
    const QVariant vozidlo = ui->cmbAuto->isEnabled() && !VarIsNull(ui->cmbAuto->SelectedID()) ? ui->cmbAuto->SelectedID() : Null;
    // Parameter order for ce_prikaz_new. ce_prikaz_edit takes the same list with the ID put in
    // front.
    const QVariantList values{ui->txtDisplayName->text(),      ui->cmbSmlouva->SelectedID(),    ui->dtmDatum->date(),
                              ui->cmbPocatekMisto->currentText(), start,                        ui->cmbKonecMisto->currentText(),
                              ui->dtmKonecDatum->date(),       ui->cmbMistoJednani->currentText(), ui->txtSpolucestujici->text(),
                              vozidlo,                         ui->rtePoznamka->toPlainText()};
    const QVariantList means = ui->cmbProstredekTyp->CheckedIDs();
    // A local copy, so ID changes only after a successful save; a failed new order stays at ID 0.
    qint64 id = ID;
    // All calls share one transaction, committed only after the last means link. An edit deletes
    // every stored means link and inserts the checked ones, so unchecked means disappear. A new
    // order takes its ID from the row ce_prikaz_new returns.
    const bool ok = Guarded([&] {
        TTransactionScope tx;
        if (id != 0) {
            QVariantList edit{id};
            edit << values;
            xProcCall(QStringLiteral("ce_prikaz_edit"), edit);
            xProcCall(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_DEL"), {id});
        } else {
            auto q = xProcCall(QStringLiteral("ce_prikaz_new"), values, {}, true);
            q->Fetch();
            id = q->GetInteger(QStringLiteral("ID"));
        }
        for (const QVariant& m : means)
            xProcCall(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_NEW"), {id, m});
        tx.Commit();
    });
    if (ok) {
        ID = id;
        m_changed = true;
        ui->cmdTisk->setEnabled(true);
    }
    return ok;
}

// Lists the trips and recomputes the total distance and the total time. With no trips, first and
// last are both now, so the time span is zero.
void TfrmPrikazDetail::loadTrips()
{
    m_vzdalenost = Money();
    ui->cmdDetail->setEnabled(false);
    ui->cmdSmazatCestu->setEnabled(false);
    QDateTime first = Clock::now();
    QDateTime last = first;
    if (ID == 0) {
        ui->lstCesta->OpenResult(nullptr);
    } else {
        // The list gets the procedure text. The same procedure is then run again to add up the
        // distances and to find the first departure and last arrival. For example, trips
        // 8:00→10:00 and 14:00→16:30 give a span from 8:00 to 16:30.
        ui->lstCesta->OpenSQL(xProcText(QStringLiteral("CE_CESTA_ALL"), {ID, Null}, {}, true));
        auto q = xProcCall(QStringLiteral("CE_CESTA_ALL"), {ID, Null}, {}, true);
        bool firstRow = true;
        while (q->Fetch()) {
            m_vzdalenost += q->GetCurrency(QStringLiteral("Vzdalenost"));
            if (firstRow)
                first = q->GetDateTime(QStringLiteral("OdjezdDatum"));
            firstRow = false;
            last = q->GetDateTime(QStringLiteral("PrijezdDatum"));
        }
    }
    ui->lblVzdalenost->setText(QStringLiteral("Celková vzdálenost: ") + MoneyToText(m_vzdalenost, false, true) + QStringLiteral(" km"));
    ui->lblCas->setText(QStringLiteral("Celkový čas: ") + CasText(first, last));
}

// Acts only when the user switches to the trips tab of an unsaved order. The list is emptied, and
// if the user declines to save, the order tab is shown again.
void TfrmPrikazDetail::tabChanged(int index)
{
    if (m_loading || ui->pgcPrikaz->widget(index) != ui->tabCesty || ID != 0)
        return;
    ui->lstCesta->OpenResult(nullptr);
    if (!SaveFirst(QStringLiteral("Před zadáním cest musíte cestovní příkaz uložit. Chcete příkaz uložit?")))
        ui->pgcPrikaz->setCurrentWidget(ui->tabPrikaz);
}

// A trip needs a stored order. The list and totals reload only when EditTrip reports a change.
void TfrmPrikazDetail::NovaCesta()
{
    if (ID == 0)
        return;
    if (EditTrip(0, true, ID, Null)) {
        m_changed = true;
        loadTrips();
    }
}

// SelectedID above 0 means a row is chosen. After the reload the same trip is selected again,
// because loadTrips reopens the list.
void TfrmPrikazDetail::DetailCesty()
{
    const qint64 trip = ui->lstCesta->SelectedID();
    if (trip > 0 && EditTrip(trip, true, ID, Null)) {
        m_changed = true;
        loadTrips();
        ui->lstCesta->SelectID(trip);
    }
}

// The list reloads even when nothing was deleted, which also disables the trip buttons.
void TfrmPrikazDetail::SmazatCestu()
{
    if (DeleteTrip(ui->lstCesta))
        m_changed = true;
    loadTrips();
}

void TfrmPrikazDetail::Vyuctovani()
{
    // A settlement belongs to a stored order.
    if (!SaveFirst(QStringLiteral("Před vyúčtováním musíte cestovní příkaz uložit. Chcete příkaz uložit?")))
        return;
    // Only reached with a stored order, so ID is not 0 here.
    OpenSettlement(ID, Null);
}

// Prints the order with its trips, means, contract, vehicle and settlement, each data set keyed by
// the stored ID. With no vehicle chosen, ce_auto_detail gets -1 instead of Null.
void TfrmPrikazDetail::Tisk()
{
    if (!PrepareForPrint())
        return;
    const QVariant vozidlo = ui->cmbAuto->isEnabled() && !VarIsNull(ui->cmbAuto->SelectedID()) ? ui->cmbAuto->SelectedID() : QVariant(-1);
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsCestPrikaz"), xProcText(QStringLiteral("ce_prikaz_detail"), {ID}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsCesty"), xProcText(QStringLiteral("CE_CESTA_ALL"), {ID, Null}, {}, true)));
    dataSets.push_back(
        xReportDataSet(QStringLiteral("dsDoprProstredky"), xProcText(QStringLiteral("CE_PRIKAZ_PROSTREDEK_TYP_ALL"), {ID}, {}, true)));
    dataSets.push_back(
        xReportDataSet(QStringLiteral("dsSmlouva"), xProcText(QStringLiteral("ce_smlouva_detail"), {ui->cmbSmlouva->SelectedID()}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsAuto"), xProcText(QStringLiteral("ce_auto_detail"), {vozidlo}, {}, true)));
    // The settlement printed with the order.
    dataSets.push_back(xReportDataSet(QStringLiteral("dsVyuctovani"), xProcText(QStringLiteral("CE_VYUCTOVANI_DETAIL"), {ID, Null}, {}, true)));
    dataSets.push_back(
        xReportDataSet(QStringLiteral("dsVyuctovaniCesty"), xProcText(QStringLiteral("CE_VYUCTOVANI_CESTA_ALL"), {ID, Null}, {}, true)));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmPrikazDetail"));
}

// Closing or Escape still reports OK when the order or a trip was stored during this opening.
void TfrmPrikazDetail::reject()
{
    done(m_changed ? mrOK : mrCancel);
}

// Each showing starts on the order tab. m_loading keeps tabChanged quiet during the switch, and
// focus goes to the order name.
void TfrmPrikazDetail::showEvent(QShowEvent* event)
{
    TSFormDetail::showEvent(event);
    m_loading = true;
    ui->pgcPrikaz->setCurrentWidget(ui->tabPrikaz);
    m_loading = false;
    ui->txtDisplayName->setFocus();
}
