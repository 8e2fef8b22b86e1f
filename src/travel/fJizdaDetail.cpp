/*
 * Edits one car log book and its list of trips. PrepareBook fills the contract and vehicle pickers
 * and refuses when either is empty. Next, ClearData or LoadData fills the header and loadTrips
 * reloads the trips, while the row callback totals the distance in m_vzdalenost. Trips are edited
 * in log-book mode through EditTrip and DeleteTrip and need a stored book, so opening the trips
 * tab or the settlement first asks to save. m_loading blocks the contract and tab handlers during
 * changes made by code, and m_changed lets closing with Storno report OK once anything was stored.
 */
#include "travel/fJizdaDetail.h"
#include "ui_fJizdaDetail.h"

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
#include "ui/uModules.h"

#include <QShowEvent>

using namespace Cestovni;

TfrmJizdaDetail::TfrmJizdaDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmJizdaDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmJizdaDetail"));
    setWindowTitle(QStringLiteral("Kniha jízd"));
    SetHelpFile(QStringLiteral("ce_jizdadetail"));
    ui->lblNazev->SetIcon(OutlookIcon(20));
    LimitNote(ui->rtePoznamka);

    TSListViewDB* list = ui->lstCesta;
    // Trips keep the order the query returns them in.
    list->Sort = false;
    list->Column_ID = QStringLiteral("ID");
    list->SetColumns({
        {QStringLiteral("Odjezd dtm."), 125, QString()},
        {QStringLiteral("Odjezd místo"), 110, QStringLiteral("ODJEZDMISTO")},
        {QStringLiteral("Příjezd dtm."), 125, QString()},
        {QStringLiteral("Příjezd místo"), 110, QStringLiteral("PRIJEZDMISTO")},
        {QStringLiteral("Účel cesty"), 140, QStringLiteral("DISPLAYNAME")},
        {QStringLiteral("Zpět"), 40, QString()},
        {QStringLiteral("Vzdálenost"), 70, QString(), TSColumnKind::Money},
    });
    // Seven empty sort expressions, one per column, so no column sorts.
    list->SortFields = QStringList(7, QString());
    // The callback runs once per loaded row, so the total grows over a load, and loadTrips zeroes
    // it first. A return trip counts twice: 12 km with "Zpět" adds 24.
    list->OnRowResult = [this](TSListItem& item, const TSQLDB& row) {
        item.SetValue(0, DateTimeToText(row.GetDateTime(QStringLiteral("ODJEZDDATUM"))));
        item.SetValue(2, DateTimeToText(row.GetDateTime(QStringLiteral("PRIJEZDDATUM"))));
        const bool zpet = row.GetInteger(QStringLiteral("ZPATECNI")) == 1;
        item.SetValue(5, zpet ? QStringLiteral("ano") : QStringLiteral("ne"));
        const Money km = row.GetCurrency(QStringLiteral("Vzdalenost"));
        item.SetValue(6, MoneyToText(km, false, true));
        m_vzdalenost += zpet ? km * 2 : km;
    };
    // Detail and delete become available only once a row is picked; loadTrips disables them again.
    connect(list, &TSListView::SelectItem, this, [this](int) {
        ui->cmdDetail->setEnabled(true);
        ui->cmdSmazatCestu->setEnabled(true);
    });
    connect(list, &TSListView::DblSelectItem, this, [this](int) { DetailCesty(); });
    connect(ui->cmdNovaCesta, &QPushButton::clicked, this, &TfrmJizdaDetail::NovaCesta);
    connect(ui->cmdDetail, &QPushButton::clicked, this, &TfrmJizdaDetail::DetailCesty);
    connect(ui->cmdSmazatCestu, &QPushButton::clicked, this, &TfrmJizdaDetail::SmazatCestu);
    connect(ui->cmdVyuctovani, &QPushButton::clicked, this, &TfrmJizdaDetail::Vyuctovani);
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmJizdaDetail::Tisk);
    // Contract changes made while loading are skipped; ClearData and LoadData call contractRule
    // themselves afterwards.
    connect(ui->cmbSmlouva, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            contractRule();
    });
    connect(ui->pgcJizda, &QTabWidget::currentChanged, this, &TfrmJizdaDetail::tabChanged);
}

TfrmJizdaDetail::~TfrmJizdaDetail() = default;

bool TfrmJizdaDetail::PrepareBook(qint64 id)
{
    m_changed = false;
    // m_loading covers the picker fills so their index changes do not run contractRule. m_changed
    // is reset for each opening.
    m_loading = true;
    const bool contracts = FillContracts(ui->cmbSmlouva);
    // Vehicles are filled only when contracts exist, so with no contracts only the contract error
    // is shown.
    const bool vehicles = contracts && FillVehicles(ui->cmbAuto);
    m_loading = false;
    if (!contracts) {
        ShowError(QStringLiteral("Nejsou k dispozici žádné smlouvy!"));
        return false;
    }
    if (!vehicles) {
        ShowError(QStringLiteral("Nejsou k dispozici žádná vozidla!"));
        return false;
    }
    Prepare(id);
    return true;
}

int TfrmJizdaDetail::Open(qint64 id)
{
    // A refused book returns mrCancel without showing the window.
    if (!PrepareBook(id))
        return mrCancel;
    return ShowModal();
}

void TfrmJizdaDetail::ClearData()
{
    m_loading = true;
    ui->lblNazev->SetCaption(QStringLiteral("Nová kniha jízd"));
    // A new book preselects the first contract and the first vehicle.
    ui->cmbSmlouva->setCurrentIndex(0);
    ui->cmbAuto->setCurrentIndex(0);
    ui->txtNazev->clear();
    ui->dtmDatum->setDate(Clock::today());
    ui->rtePoznamka->clear();
    // Printing stays off until the book is stored.
    ui->cmdTisk->setEnabled(false);
    m_loading = false;
    // loadTrips empties the list while ID is 0.
    loadTrips();
    contractRule();
}

void TfrmJizdaDetail::LoadData()
{
    m_loading = true;
    auto q = xProcCall(QStringLiteral("ce_jizda_detail"), {ID}, {}, true);
    if (!q->Fetch()) {
        // m_loading is cleared before the throw, so the handlers are not left blocked.
        m_loading = false;
        throw TTalbreckException(QStringLiteral("Kniha jízd již v evidenci není."));
    }
    ui->txtNazev->setText(q->GetText(QStringLiteral("DISPLAYNAME")));
    ui->lblNazev->SetCaption(ui->txtNazev->text());
    ui->cmbSmlouva->SelectID(q->GetValue(QStringLiteral("ID_SMLOUVA")));
    ui->cmbAuto->SelectID(q->GetValue(QStringLiteral("ID_AUTO")));
    ui->dtmDatum->setDate(q->GetDate(QStringLiteral("DATUM")));
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("POZNAMKA")));
    q.reset();
    m_loading = false;
    // This call is explicit because the handler skipped the contract selection made above while
    // m_loading was set.
    contractRule();
    loadTrips();
    ui->cmdTisk->setEnabled(true);
}

void TfrmJizdaDetail::contractRule()
{
    // The participant label shows the person of the selected contract.
    ui->lblUcastnik->setText(ContractPerson(ui->cmbSmlouva->SelectedID()));
}

bool TfrmJizdaDetail::SaveData()
{
    const QVariantList values{ui->txtNazev->text(), ui->cmbSmlouva->SelectedID(), ui->cmbAuto->SelectedID(), ui->dtmDatum->date(),
                              ui->rtePoznamka->toPlainText()};
    const bool ok = Guarded([&] {
        if (ID != 0) {
            QVariantList edit{ID};
            edit << values;
            xProcCall(QStringLiteral("ce_jizda_edit"), edit);
        } else {
            auto q = xProcCall(QStringLiteral("ce_jizda_new"), values, {}, true);
            q->Fetch();
            // The new book's ID comes from the first row of ce_jizda_new, so later saves edit it
            // and trips can be attached to it.
            ID = q->GetInteger(QStringLiteral("ID"));
        }
    });
    if (ok) {
        // Recording the change lets Storno close the window with OK.
        m_changed = true;
        ui->cmdTisk->setEnabled(true);
    }
    return ok;
}

void TfrmJizdaDetail::loadTrips()
{
    m_vzdalenost = Money();
    ui->cmdDetail->setEnabled(false);
    ui->cmdSmazatCestu->setEnabled(false);
    // An unsaved book runs no query; its list is just emptied.
    if (ID == 0)
        ui->lstCesta->OpenResult(nullptr);
    else
        ui->lstCesta->OpenSQL(xProcText(QStringLiteral("CE_CESTA_ALL"), {Null, ID}, {}, true));
    // The total is read after the list reload, as the row callback left it.
    ui->lblVzdalenost->setText(QStringLiteral("Celková vzdálenost: ") + MoneyToText(m_vzdalenost, false, true) + QStringLiteral(" km"));
}

void TfrmJizdaDetail::tabChanged(int index)
{
    // This acts only when the user moves to the trips tab of an unsaved book.
    if (m_loading || ui->pgcJizda->widget(index) != ui->tabCesty || ID != 0)
        return;
    ui->lstCesta->OpenResult(nullptr);
    // The list is emptied first. If the user declines saving, the header tab is shown again.
    if (!SaveFirst(QStringLiteral("Před zadáním cest musíte knihu jízd uložit. Chcete knihu uložit?")))
        ui->pgcJizda->setCurrentWidget(ui->tabJizda);
}

void TfrmJizdaDetail::NovaCesta()
{
    if (ID == 0)
        return;
    // EditTrip runs in log-book mode: no order, with this book. The list is reloaded only when it
    // reports a change.
    if (EditTrip(0, false, Null, ID)) {
        m_changed = true;
        loadTrips();
    }
}

void TfrmJizdaDetail::DetailCesty()
{
    const qint64 trip = ui->lstCesta->SelectedID();
    if (trip > 0 && EditTrip(trip, false, Null, ID)) {
        m_changed = true;
        loadTrips();
        // After the reload the edited trip is selected again.
        ui->lstCesta->SelectID(trip);
    }
}

void TfrmJizdaDetail::SmazatCestu()
{
    if (DeleteTrip(ui->lstCesta))
        m_changed = true;
    // The list is reloaded whether or not a trip was deleted.
    loadTrips();
}

void TfrmJizdaDetail::Vyuctovani()
{
    // A settlement belongs to a stored log book.
    if (!SaveFirst(QStringLiteral("Před vyúčtováním musíte knihu jízd uložit. Chcete knihu uložit?")))
        return;
    // Once SaveFirst succeeds, ID refers to the stored book.
    OpenSettlement(Null, ID);
}

void TfrmJizdaDetail::Tisk()
{
    if (!PrepareForPrint())
        return;
    TReportDataList dataSets;
    // The book, its trips and its contract are printed from stored data, not from unsaved edits in
    // the form.
    dataSets.push_back(xReportDataSet(QStringLiteral("dsKnihaJizd"), xProcText(QStringLiteral("ce_jizda_detail"), {ID}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsCesty"), xProcText(QStringLiteral("CE_CESTA_ALL"), {Null, ID}, {}, true)));
    dataSets.push_back(
        xReportDataSet(QStringLiteral("dsSmlouva"), xProcText(QStringLiteral("ce_smlouva_detail"), {ui->cmbSmlouva->SelectedID()}, {}, true)));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmJizdaDetail"));
}

void TfrmJizdaDetail::reject()
{
    // Storno or Escape closes with OK when a trip or the book was stored during this opening.
    done(m_changed ? mrOK : mrCancel);
}

void TfrmJizdaDetail::showEvent(QShowEvent* event)
{
    TSFormDetail::showEvent(event);
    m_loading = true;
    // The tab switch happens under m_loading, so tabChanged does not ask to save.
    ui->pgcJizda->setCurrentWidget(ui->tabJizda);
    m_loading = false;
    ui->txtNazev->setFocus();
}
