/*
 * Edits one trip, either of a travel order (m_prikaz true) or of a car log book, in a TSFormDetail
 * window. PrepareTrip stores the mode and both parent IDs before Prepare, because applyMode,
 * ClearData, LoadData and SaveData all read them. ClearData proposes a start time and place from
 * the parent's latest trip or from the order itself. LoadData fills the form from the stored trip
 * and takes its parent IDs. SaveData sends one ordered value list to CE_CESTA_NEW or
 * CE_CESTA_EDIT, blanking the fields of the other mode.
 */
#include "travel/fCestaDetail.h"
#include "ui_fCestaDetail.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "travel/uCestovni.h"
#include "ui/uDB_GUI.h"

#include <QShowEvent>

using namespace Cestovni;

TfrmCestaDetail::TfrmCestaDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmCestaDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmCestaDetail"));
    setWindowTitle(QStringLiteral("Cesta"));
    SetHelpFile(QStringLiteral("ce_cestadetail"));
    ui->lblNazev->SetIcon(OutlookIcon(21));
    LimitNote(ui->rtePoznamka);
    // The total-time label follows all four date and time editors. The return flag and the
    // distance also call updateTime, but the label is computed only from the two moments.
    for (QDateEdit* d : {ui->dtmPocatekDatum, ui->dtmKonecDatum})
        connect(d, &QDateEdit::dateChanged, this, &TfrmCestaDetail::updateTime);
    for (QTimeEdit* t : {ui->dtmPocatekHodina, ui->dtmKonecHodina})
        connect(t, &QTimeEdit::timeChanged, this, &TfrmCestaDetail::updateTime);
    connect(ui->chkZpet, &QCheckBox::toggled, this, &TfrmCestaDetail::updateTime);
    connect(ui->txtVzdalenost, &QLineEdit::textChanged, this, &TfrmCestaDetail::updateTime);
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmCestaDetail::Tisk);
}

TfrmCestaDetail::~TfrmCestaDetail() = default;

void TfrmCestaDetail::PrepareTrip(qint64 id, bool prikaz, const QVariant& idPrikaz, const QVariant& idJizda)
{
    // These must be set before Prepare, since the overridden fill, clear, load and save steps read
    // the mode and the parent IDs.
    m_prikaz = prikaz;
    m_idPrikaz = idPrikaz;
    m_idJizda = idJizda;
    Prepare(id);
}

int TfrmCestaDetail::Open(qint64 id, bool prikaz, const QVariant& idPrikaz, const QVariant& idJizda)
{
    PrepareTrip(id, prikaz, idPrikaz, idJizda);
    return ShowModal();
}

void TfrmCestaDetail::applyMode()
{
    // The fare, local transport, meal allowance and means-of-transport fields are shown only for
    // an order trip. The purpose and "Zpět" fields are shown only for a log-book trip.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->lblJizdne, ui->txtJizdne, ui->lblJizdneKc, ui->lblMistniDoprava, ui->txtMistniDoprava,
                                                      ui->lblMistniDopravaKc, ui->lblStravne, ui->txtStravne, ui->lblStravneKc,
                                                      ui->lblProstredekTyp, ui->cmbProstredekTyp})
        w->setVisible(m_prikaz);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->lblUcelCesty, ui->txtUcelCesty, ui->chkZpet})
        w->setVisible(!m_prikaz);
}

void TfrmCestaDetail::FillPickers()
{
    // Running applyMode here keeps the visible fields in step with m_prikaz every time the pickers
    // are refilled.
    applyMode();
    ui->cmbProstredekTyp->clear();
    xDB2Combo(ui->cmbProstredekTyp, xProcCall(QStringLiteral("CE_PROSTREDEK_TYP_ALL"), {}, {}, true));
    // The typed texts are blanked before the place lists are refilled, so a place from the
    // previously shown trip does not carry over.
    ui->cmbPocatekMisto->setEditText(QString());
    ui->cmbKonecMisto->setEditText(QString());
    FillPlaces(ui->cmbPocatekMisto, QStringLiteral("CE_CESTA_MISTO_VIEW"));
    FillPlaces(ui->cmbKonecMisto, QStringLiteral("CE_CESTA_MISTO_VIEW"));
}

void TfrmCestaDetail::ClearData()
{
    ui->lblNazev->SetCaption(m_prikaz ? QStringLiteral("Cestovní příkaz - nová cesta") : QStringLiteral("Kniha jízd - nová cesta"));
    // A log-book trip is made by car; an order's trip starts with the car too.
    ui->cmbProstredekTyp->SelectID(kAuto);
    // Every amount is reset, including the ones hidden in the current mode.
    for (TSCurrencyEdit* e : {ui->txtMistniDoprava, ui->txtStravne, ui->txtVzdalenost, ui->txtVedlejsiVydaje, ui->txtJizdne})
        e->SetValue(Money());
    ui->txtUcelCesty->clear();
    ui->rtePoznamka->clear();
    ui->chkZpet->setChecked(false);

    // Now is the fallback start when the parent has no trips and the order gives no usable date.
    QDateTime start = Clock::now();
    // Each fetched row overwrites start and place, so the last row wins. For example, rows
    // arriving in Brno at 10:00 and then in Praha at 18:00 give a start of Praha, 18:00.
    auto q = xProcCall(QStringLiteral("CE_CESTA_ALL"), {m_idPrikaz, m_idJizda}, {}, true);
    QString place;
    bool any = false;
    while (q->Fetch()) {
        any = true;
        start = q->GetDateTime(QStringLiteral("PRIJEZDDATUM"));
        place = q->GetText(QStringLiteral("PRIJEZDMISTO"));
    }
    // The trip query is released before the order query is opened.
    q.reset();
    // The first trip of an order starts where and when the order does.
    if (!any && m_prikaz && !VarIsNull(m_idPrikaz)) {
        auto o = xProcCall(QStringLiteral("ce_prikaz_detail"), {m_idPrikaz}, {}, true);
        if (o->Fetch()) {
            const QDateTime begins = o->GetDateTime(QStringLiteral("POCATEKDATUM"));
            // POCATEKDATUM is preferred. Otherwise the order's Datum at 08:00 is used; if neither
            // is valid, start stays at now.
            if (begins.isValid())
                start = begins;
            else if (o->GetDate(QStringLiteral("Datum")).isValid())
                start = QDateTime(o->GetDate(QStringLiteral("Datum")), QTime(8, 0));
            place = o->GetText(QStringLiteral("POCATEKMISTO"));
            // The order's start time is kept either way, but only a non-blank start place counts
            // as a prefill.
            any = !place.trimmed().isEmpty();
        }
    }
    // Only an order trip gets its start place prefilled; a new log-book trip starts with an empty
    // place even after earlier trips.
    if (any && m_prikaz)
        ui->cmbPocatekMisto->setEditText(place);
    // Departure and arrival get the same moment, so a new trip's total time starts at zero.
    for (QDateEdit* d : {ui->dtmPocatekDatum, ui->dtmKonecDatum})
        d->setDate(start.date());
    for (QTimeEdit* t : {ui->dtmPocatekHodina, ui->dtmKonecHodina})
        t->setTime(start.time());
    updateTime();
}

void TfrmCestaDetail::LoadData()
{
    // A missing record throws. The parent IDs from the record replace the ones passed to
    // PrepareTrip.
    auto q = xProcCall(QStringLiteral("ce_cesta_detail"), {ID}, {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Cesta již v evidenci není."));
    m_idPrikaz = q->GetValue(QStringLiteral("ID_Prikaz"));
    m_idJizda = q->GetValue(QStringLiteral("ID_Jizda"));
    ui->cmbPocatekMisto->setEditText(q->GetText(QStringLiteral("ODJEZDMISTO")));
    ui->cmbKonecMisto->setEditText(q->GetText(QStringLiteral("PRIJEZDMISTO")));
    const QDateTime odjezd = q->GetDateTime(QStringLiteral("ODJEZDDATUM"));
    const QDateTime prijezd = q->GetDateTime(QStringLiteral("PRIJEZDDATUM"));
    ui->dtmPocatekDatum->setDate(odjezd.date());
    ui->dtmPocatekHodina->setTime(odjezd.time());
    ui->dtmKonecDatum->setDate(prijezd.date());
    ui->dtmKonecHodina->setTime(prijezd.time());
    ui->txtVzdalenost->SetValue(q->GetCurrency(QStringLiteral("VZDALENOST")));
    // Only a stored 1 ticks "Zpět"; any other value leaves it clear.
    ui->chkZpet->setChecked(q->GetInteger(QStringLiteral("ZPATECNI")) == 1);
    ui->txtVedlejsiVydaje->SetValue(q->GetCurrency(QStringLiteral("VEDLEJSIVYDAJE")));
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("POZNAMKA")));
    ui->txtMistniDoprava->SetValue(q->GetCurrency(QStringLiteral("MistniDoprava")));
    ui->txtJizdne->SetValue(q->GetCurrency(QStringLiteral("Jizdne")));
    ui->txtStravne->SetValue(q->GetCurrency(QStringLiteral("Stravne")));
    // A log-book trip always shows kAuto, whatever type is stored.
    ui->cmbProstredekTyp->SelectID(m_prikaz ? q->GetValue(QStringLiteral("ID_Prostredek_Typ")) : QVariant(kAuto));
    // The stored purpose, so that saving a log-book trip keeps it.
    ui->txtUcelCesty->setText(m_prikaz ? QString() : q->GetText(QStringLiteral("UCELCESTY")));
    ui->lblNazev->SetCaption(m_prikaz ? QStringLiteral("Cestovní příkaz - cesta")
                                      : QStringLiteral("Kniha jízd - ") + q->GetText(QStringLiteral("DISPLAYNAME")));
    updateTime();
}

void TfrmCestaDetail::updateTime()
{
    // The label shows CasText of the span from the departure moment to the arrival moment.
    ui->lblCelkCas->setText(CasText(Moment(ui->dtmPocatekDatum, ui->dtmPocatekHodina), Moment(ui->dtmKonecDatum, ui->dtmKonecHodina)));
}

bool TfrmCestaDetail::SaveData()
{
    // A journey longer than a month is most likely a mistyped date (it would
    // be paid for every day of it): the user confirms it. An arrival before
    // the departure is refused by the database.
    const QDateTime departure = Moment(ui->dtmPocatekDatum, ui->dtmPocatekHodina);
    const QDateTime arrival = Moment(ui->dtmKonecDatum, ui->dtmKonecHodina);
    // Example: a departure on 15 Mar at 08:00 gives a limit of 15 Apr 08:00. An arrival at exactly
    // that time passes silently; one at 08:01 asks. Declining returns false and nothing is stored.
    if (arrival > departure.addMonths(1)
        && !Confirm(QStringLiteral("Cesta trvá od %1 do %2, déle než měsíc. Opravdu ji chcete uložit?")
                        .arg(DateToText(departure.date()), DateToText(arrival.date()))))
        return false;
    // In log-book mode the means of transport is always kAuto.
    const QVariant prostredek = m_prikaz ? ui->cmbProstredekTyp->SelectedID() : QVariant(kAuto);
    // The element order must match the stored procedures' parameters. CE_CESTA_EDIT receives the
    // same list with ID put in front. Order amounts are sent as zero Money for a log-book trip,
    // and the purpose as an empty string for an order trip.
    const QVariantList values{m_idPrikaz,
                              m_idJizda,
                              m_prikaz ? QString() : ui->txtUcelCesty->text(),
                              Moment(ui->dtmPocatekDatum, ui->dtmPocatekHodina),
                              ui->cmbPocatekMisto->currentText(),
                              Moment(ui->dtmKonecDatum, ui->dtmKonecHodina),
                              ui->cmbKonecMisto->currentText(),
                              ui->chkZpet->isChecked() ? 1 : 0,
                              QVariant::fromValue(ui->txtVzdalenost->Value()),
                              QVariant::fromValue(ui->txtVedlejsiVydaje->Value()),
                              VarIsNull(prostredek) ? Null : prostredek,
                              QVariant::fromValue(m_prikaz ? ui->txtJizdne->Value() : Money()),
                              QVariant::fromValue(m_prikaz ? ui->txtMistniDoprava->Value() : Money()),
                              QVariant::fromValue(m_prikaz ? ui->txtStravne->Value() : Money()),
                              ui->rtePoznamka->toPlainText()};
    // The result is whether the guarded block ran through. For a new trip, ID is taken from the
    // first row of CE_CESTA_NEW, so a later save of the same window edits that record.
    return Guarded([&] {
        if (ID != 0) {
            QVariantList edit{ID};
            edit << values;
            xProcCall(QStringLiteral("CE_CESTA_EDIT"), edit);
        } else {
            auto q = xProcCall(QStringLiteral("CE_CESTA_NEW"), values, {}, true);
            q->Fetch();
            ID = q->GetInteger(QStringLiteral("ID"));
        }
    });
}

void TfrmCestaDetail::Tisk()
{
    // When PrepareForPrint refuses, nothing is printed. The report reads the stored record by ID,
    // not the values in the form.
    if (!PrepareForPrint())
        return;
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsKnihaJizdCesta"), xProcText(QStringLiteral("ce_cesta_detail"), {ID}, {}, true)));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmCestaDetail"));
}

void TfrmCestaDetail::showEvent(QShowEvent* event)
{
    TSFormDetail::showEvent(event);
    // Each showing opens the trip tab and puts focus on the start place.
    ui->pgcCesta->setCurrentWidget(ui->tabCesta);
    ui->cmbPocatekMisto->setFocus();
}
