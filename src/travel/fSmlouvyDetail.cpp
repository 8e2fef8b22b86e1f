/*
 * Contract detail window: it fills the club's data, either loads a stored contract or sets
 * defaults, and saves through ce_smlouva_new or ce_smlouva_edit. The term radio buttons drive
 * termRule, which enables either the fixed-term date or the event fields. endRule keeps the
 * event's end date from falling before its start, and equal to it unless an end is ticked.
 * textRule puts in the standard contract text for the chosen payment basis and term unless own
 * text is ticked. m_loading blocks the guarded handlers during fills, and each fill ends by
 * calling termRule once itself.
 */
#include "travel/fSmlouvyDetail.h"
#include "ui_fSmlouvyDetail.h"

#include "core/uClock.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "travel/uCestovni.h"
#include "ui/fPolozkaVyber.h"
#include "ui/uModules.h"

#include <QShowEvent>

using namespace Cestovni;

TfrmSmlouvyDetail::TfrmSmlouvyDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmSmlouvyDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmSmlouvyDetail"));
    setWindowTitle(QStringLiteral("Smlouva o cestovních náhradách"));
    SetHelpFile(QStringLiteral("ce_smlouvydetail"));
    ui->lblNazev->SetIcon(OutlookIcon(17));
    // Index 0 stands for "zakon" and index 1 for "predpis"; LoadData, TextKey and SaveData rely on
    // this order.
    ui->cmbUhrada->addItems({QStringLiteral("dle zákona o cestovních náhradách"), QStringLiteral("stanovené vnitřním předpisem")});
    LimitNote(ui->rtePoznamka);
    LimitNote(ui->rteSmouvaText);
    // The contract's text is shown: the standard text of the settings, read
    // only, or the club's own when "vlastní text smlouvy" is ticked.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->maxLength() > 255)
            e->setMaxLength(255);

    // Only the button being turned on runs termRule, so one switch of term gives one call, not one
    // per toggled button.
    for (QRadioButton* r : {ui->radUzavreni_Neurcita, ui->radUzavreni_Urcita, ui->radUzavreni_Akce})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on && !m_loading)
                termRule();
        });
    connect(ui->cmbUhrada, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_loading)
            textRule();
    });
    connect(ui->chkSmlouvaTextVlastni, &QCheckBox::toggled, this, [this] {
        if (!m_loading)
            textRule();
    });
    // Not guarded by m_loading, so endRule also runs while the form is filled.
    connect(ui->chkDo, &QCheckBox::toggled, this, &TfrmSmlouvyDetail::endRule);
    connect(ui->dtpOd, &QDateEdit::dateChanged, this, &TfrmSmlouvyDetail::endRule);
    connect(ui->cmdClen, &QPushButton::clicked, this, [this] { chooseMember(true); });
    connect(ui->cmdClenPodpis, &QPushButton::clicked, this, [this] { chooseMember(false); });
    connect(ui->cmdAkce, &QPushButton::clicked, this, &TfrmSmlouvyDetail::chooseEvent);
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmSmlouvyDetail::Tisk);
}

TfrmSmlouvyDetail::~TfrmSmlouvyDetail() = default;

// Club name and ICO come from the first row of OD_Oficiality_ALL, if there is one. The event
// fields are reset and m_akce set to Null, and endRule then sets the end date to today's start.
void TfrmSmlouvyDetail::FillPickers()
{
    m_loading = true;
    auto q = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
    if (q->Fetch()) {
        ui->lblOddil->setText(q->GetText(QStringLiteral("Nazev")));
        ui->lblIC->setText(q->GetText(QStringLiteral("ICO")));
    }
    q.reset();
    ui->cmbMistoPodpisu->setEditText(QString());
    ui->cmbUzavreniMisto->setEditText(QString());
    FillPlaces(ui->cmbMistoPodpisu, QStringLiteral("CE_SMLOUVA_MISTOPODPISU_VIEW"));
    FillPlaces(ui->cmbUzavreniMisto, QStringLiteral("AK_MISTO_VIEW"));
    ui->txtUzavreniAkce->clear();
    ui->dtmUrcita->setDate(Clock::today());
    ui->dtpOd->setDate(Clock::today());
    ui->chkDo->setChecked(false);
    m_akce = Null;
    m_loading = false;
    endRule();
}

// The signer's side is filled from the club profile, or left blank when no profile row exists, and
// the function comes from the SL_Vedouci setting. The defaults are an indefinite term and the
// standard text; termRule applies them once.
void TfrmSmlouvyDetail::ClearData()
{
    m_loading = true;
    ui->lblNazev->SetCaption(QStringLiteral("Nová smlouva"));
    auto q = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
    const bool profile = q->Fetch();
    ui->txtSidlo_Ulice->setText(profile ? q->GetText(QStringLiteral("Sidlo_Ulice")) : QString());
    ui->txtSidlo_CP->setText(profile ? q->GetText(QStringLiteral("Sidlo_CP")) : QString());
    ui->txtSidlo_PSC->setText(profile ? q->GetText(QStringLiteral("Sidlo_PSC")) : QString());
    ui->txtSidlo_Mesto->setText(profile ? q->GetText(QStringLiteral("Sidlo_Mesto")) : QString());
    ui->txtJmeno->setText(profile ? q->GetText(QStringLiteral("VEDOUCI_DISPLAYNAME")) : QString());
    q.reset();
    ui->txtFunkce->setText(Modules().Setting(QStringLiteral("SL_Vedouci")).toString());
    ui->dtmU_DatumNarozeni->setDate(Clock::today());
    for (QLineEdit* e : {ui->txtU_Jmeno, ui->txtU_Funkce, ui->txtU_Ulice, ui->txtU_CP, ui->txtU_PSC, ui->txtU_Mesto, ui->txtSmlouva})
        e->clear();
    ui->dtmDatum->setDate(Clock::today());
    ui->cmbMistoPodpisu->setEditText(QString());
    ui->cmbUhrada->setCurrentIndex(0);
    ui->radUzavreni_Neurcita->setChecked(true);
    ui->rtePoznamka->clear();
    ui->rteSmouvaText->clear();
    ui->chkSmlouvaTextVlastni->setChecked(false);
    m_loading = false;
    termRule();
}

// Throws when the contract is gone, lowering m_loading first. A payment value of "predpis" selects
// index 1 and any other value index 0. The term codes urcita and akce choose their radio button,
// and any other code means an indefinite term.
void TfrmSmlouvyDetail::LoadData()
{
    m_loading = true;
    auto q = xProcCall(QStringLiteral("ce_smlouva_detail"), {ID}, {}, true);
    if (!q->Fetch()) {
        m_loading = false;
        throw TTalbreckException(QStringLiteral("Smlouva již v evidenci není."));
    }
    ui->txtSmlouva->setText(q->GetText(QStringLiteral("DISPLAYNAME")));
    ui->lblNazev->SetCaption(ui->txtSmlouva->text());
    ui->dtmDatum->setDate(q->GetDate(QStringLiteral("Datum")));
    ui->cmbMistoPodpisu->setEditText(q->GetText(QStringLiteral("MISTOPODPISU")));
    ui->txtSidlo_Ulice->setText(q->GetText(QStringLiteral("SIDLOULICE")));
    ui->txtSidlo_CP->setText(q->GetText(QStringLiteral("SIDLOCP")));
    ui->txtSidlo_PSC->setText(q->GetText(QStringLiteral("SidloPSC")));
    ui->txtSidlo_Mesto->setText(q->GetText(QStringLiteral("SidloMesto")));
    ui->txtJmeno->setText(q->GetText(QStringLiteral("REFERENTJMENO")));
    ui->txtFunkce->setText(q->GetText(QStringLiteral("REFERENTFUNKCE")));
    ui->txtU_Jmeno->setText(q->GetText(QStringLiteral("JMENO")));
    ui->txtU_Funkce->setText(q->GetText(QStringLiteral("FUNKCE")));
    if (!q->IsNull(QStringLiteral("DATUMNAROZENI")))
        ui->dtmU_DatumNarozeni->setDate(q->GetDate(QStringLiteral("DATUMNAROZENI")));
    ui->txtU_Ulice->setText(q->GetText(QStringLiteral("ULICE")));
    ui->txtU_CP->setText(q->GetText(QStringLiteral("CP")));
    ui->txtU_PSC->setText(q->GetText(QStringLiteral("PSC")));
    ui->txtU_Mesto->setText(q->GetText(QStringLiteral("MESTO")));
    ui->cmbUhrada->setCurrentIndex(q->GetText(QStringLiteral("UHRADA")).trimmed() == QLatin1String("predpis") ? 1 : 0);
    const QString term = q->GetText(QStringLiteral("ID_UZAVRENI")).trimmed();
    if (term == QLatin1String("urcita")) {
        ui->radUzavreni_Urcita->setChecked(true);
        ui->dtmUrcita->setDate(q->GetDate(QStringLiteral("UzavreniDatumDo")));
    } else if (term == QLatin1String("akce")) {
        ui->radUzavreni_Akce->setChecked(true);
        m_akce = q->GetValue(QStringLiteral("ID_Akce"));
        ui->txtUzavreniAkce->setText(q->GetText(QStringLiteral("UzavreniAkce")));
        ui->cmbUzavreniMisto->setEditText(q->GetText(QStringLiteral("UzavreniAkceMisto")));
        const QDate od = q->GetDate(QStringLiteral("UzavreniDatumOd"));
        const QDate doDne = q->GetDate(QStringLiteral("UzavreniDatumDo"));
        ui->dtpOd->setDate(od);
        // The end box is ticked only for a valid end date that differs from the start, so a
        // one-day event loads with it unticked.
        ui->chkDo->setChecked(doDne.isValid() && doDne != od);
        if (doDne.isValid())
            ui->dtpDo->setDate(doDne);
    } else {
        ui->radUzavreni_Neurcita->setChecked(true);
    }
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("Poznamka")));
    ui->rteSmouvaText->setPlainText(q->GetText(QStringLiteral("SmlouvaText")));
    ui->chkSmlouvaTextVlastni->setChecked(q->GetInteger(QStringLiteral("SmlouvaTextVlastni")) == 1);
    m_loading = false;
    termRule();
}

// Term code of the checked radio button; neurcita when neither of the other two is checked.
QString TfrmSmlouvyDetail::uzavreni() const
{
    return ui->radUzavreni_Urcita->isChecked() ? QStringLiteral("urcita")
           : ui->radUzavreni_Akce->isChecked() ? QStringLiteral("akce")
                                                : QStringLiteral("neurcita");
}

// Setting key for the standard text; for example, "predpis" with an event term gives
// CE_SMLOUVA_PREDPIS_AKCE.
QString TfrmSmlouvyDetail::TextKey() const
{
    return QStringLiteral("CE_SMLOUVA_") + (ui->cmbUhrada->currentIndex() == 1 ? QStringLiteral("PREDPIS") : QStringLiteral("ZAKON"))
           + QLatin1Char('_') + uzavreni().toUpper();
}

// The end date is first enabled together with the event fields, then endRule narrows it to when an
// end is ticked. textRule runs last because its key depends on the term.
void TfrmSmlouvyDetail::termRule()
{
    const bool urcita = ui->radUzavreni_Urcita->isChecked();
    const bool akce = ui->radUzavreni_Akce->isChecked();
    ui->dtmUrcita->setEnabled(urcita);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->txtUzavreniAkce, ui->cmdAkce, ui->cmbUzavreniMisto, ui->dtpOd, ui->chkDo})
        w->setEnabled(akce);
    ui->dtpDo->setEnabled(akce);
    if (akce)
        endRule();
    textRule();
}

// The end date can never be set before the start. While no end is ticked, the end follows the
// start, so an event without an end lasts one day.
void TfrmSmlouvyDetail::endRule()
{
    ui->dtpDo->setMinimumDate(ui->dtpOd->date());
    if (!ui->chkDo->isChecked())
        ui->dtpDo->setDate(ui->dtpOd->date());
    ui->dtpDo->setEnabled(ui->radUzavreni_Akce->isChecked() && ui->chkDo->isChecked());
}

// With own text the field is editable and keeps what was typed; otherwise it is read only and
// replaced with the setting named by TextKey.
void TfrmSmlouvyDetail::textRule()
{
    const bool own = ui->chkSmlouvaTextVlastni->isChecked();
    ui->rteSmouvaText->setReadOnly(!own);
    if (!own)
        ui->rteSmouvaText->setPlainText(Modules().Setting(TextKey()).toString());
}

// participant true copies the member into the participant fields, false into the signer's name.
// Image 0 marks male members and 1 all others.
void TfrmSmlouvyDetail::chooseMember(bool participant)
{
    TfrmPolozkaVyber chooser(this);
    qint64 id = 0;
    const auto rows = [](TSListItem& item, const TSQLDB& row) {
        item.SetImageIndex(row.GetText(QStringLiteral("Pohlavi")) == QStringLiteral("mužské") ? 0 : 1);
    };
    if (chooser.ChooseOne(QStringLiteral("Vyberte člena"), xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 0, 99, Null}, {}, true),
                          1, rows, id)
        != mrOK)
        return;
    if (participant)
        TakeParticipant(id);
    else
        TakeSigner(id);
}

void TfrmSmlouvyDetail::TakeSigner(qint64 clen)
{
    auto q = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {clen}, {}, true);
    if (q->Fetch())
        ui->txtJmeno->setText(q->GetText(QStringLiteral("DisplayName")));
}

// Copies name and address. The birth date is replaced only when the birth number is neither empty
// nor "/", CL_RC returns a date with no error text, and that date is after 1 January 1900.
// Otherwise the date stays as it was.
void TfrmSmlouvyDetail::TakeParticipant(qint64 clen)
{
    auto q = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {clen}, {}, true);
    if (!q->Fetch())
        return;
    ui->txtU_Jmeno->setText(q->GetText(QStringLiteral("DisplayName")));
    ui->txtU_Ulice->setText(q->GetText(QStringLiteral("Ulice")));
    ui->txtU_CP->setText(q->GetText(QStringLiteral("CP")));
    ui->txtU_PSC->setText(q->GetText(QStringLiteral("PSC")));
    ui->txtU_Mesto->setText(q->GetText(QStringLiteral("Mesto")));
    const QString rc = q->GetText(QStringLiteral("RC")).trimmed();
    q.reset();
    // Without a valid birth number the date of birth stays as it is.
    if (rc.isEmpty() || rc == QLatin1String("/"))
        return;
    auto r = xProcCall(QStringLiteral("CL_RC"), {rc}, {}, true);
    if (!r->Fetch() || r->IsNull(QStringLiteral("DatumNarozeni")) || !r->GetText(QStringLiteral("Chyba")).isEmpty())
        return;
    const QDate born = r->GetDate(QStringLiteral("DatumNarozeni"));
    if (born.isValid() && born > QDate(1900, 1, 1))
        ui->dtmU_DatumNarozeni->setDate(born);
}

// The chosen event's data replaces the event fields through TakeEvent.
void TfrmSmlouvyDetail::chooseEvent()
{
    TfrmPolozkaVyber chooser(this);
    qint64 id = 0;
    const auto rows = [](TSListItem& item, const TSQLDB&) { item.SetImageIndex(4); };
    if (chooser.ChooseOne(QStringLiteral("Vyberte akci"), xProcCall(QStringLiteral("ak_akce_all"), {Null, Null, Null}, {}, true), 6, rows, id)
        != mrOK)
        return;
    TakeEvent(id);
}

// m_akce changes only when the event exists. The end box follows whether the event has an end
// date, and endRule then reapplies the minimum and the enabling.
void TfrmSmlouvyDetail::TakeEvent(qint64 akce)
{
    auto q = xProcCall(QStringLiteral("AK_AKCE_DETAIL"), {akce}, {}, true);
    if (!q->Fetch())
        return;
    m_akce = akce;
    ui->txtUzavreniAkce->setText(q->GetText(QStringLiteral("DisplayName")));
    ui->cmbUzavreniMisto->setEditText(q->GetText(QStringLiteral("Misto")));
    ui->dtpOd->setDate(q->GetDate(QStringLiteral("Datum_Od")));
    const bool end = !q->IsNull(QStringLiteral("Datum_Do"));
    ui->chkDo->setChecked(end);
    if (end)
        ui->dtpDo->setDate(q->GetDate(QStringLiteral("Datum_Do")));
    endRule();
}

// Event and period values stay Null unless the term uses them. A fixed term runs from the contract
// date to its end date, and an event term takes the event's ID, dates, name and place.
bool TfrmSmlouvyDetail::SaveData()
{
    const QString term = uzavreni();
    QVariant akce = Null, od = Null, doDne = Null, nazevAkce = Null, mistoAkce = Null;
    if (term == QLatin1String("urcita")) {
        od = ui->dtmDatum->date();
        doDne = ui->dtmUrcita->date();
    } else if (term == QLatin1String("akce")) {
        akce = VarIsNull(m_akce) ? Null : m_akce;
        od = ui->dtpOd->date();
        doDne = ui->dtpDo->date();
        nazevAkce = ui->txtUzavreniAkce->text();
        mistoAkce = ui->cmbUzavreniMisto->currentText();
    }
    // The standard text is refreshed first, so what is stored matches the current payment basis
    // and term.
    if (!ui->chkSmlouvaTextVlastni->isChecked())
        textRule();
    // Parameter order for ce_smlouva_new. ce_smlouva_edit takes the same list with the ID put in
    // front.
    const QVariantList values{ui->txtSmlouva->text(),
                              ui->dtmDatum->date(),
                              ui->cmbMistoPodpisu->currentText(),
                              ui->txtU_Jmeno->text(),
                              ui->txtU_Ulice->text(),
                              ui->txtU_CP->text(),
                              ui->txtU_PSC->text(),
                              ui->txtU_Mesto->text(),
                              ui->dtmU_DatumNarozeni->date(),
                              ui->txtU_Funkce->text(),
                              ui->cmbUhrada->currentIndex() == 1 ? QStringLiteral("predpis") : QStringLiteral("zakon"),
                              term,
                              akce,
                              od,
                              doDne,
                              nazevAkce,
                              mistoAkce,
                              ui->txtSidlo_Ulice->text(),
                              ui->txtSidlo_CP->text(),
                              ui->txtSidlo_PSC->text(),
                              ui->txtSidlo_Mesto->text(),
                              ui->txtJmeno->text(),
                              ui->txtFunkce->text(),
                              ui->rtePoznamka->toPlainText(),
                              ui->rteSmouvaText->toPlainText(),
                              ui->chkSmlouvaTextVlastni->isChecked() ? 1 : 0};
    // Unlike the order, there is no transaction here. A new contract sets ID directly from the row
    // ce_smlouva_new returns.
    return Guarded([&] {
        if (ID != 0) {
            QVariantList edit{ID};
            edit << values;
            xProcCall(QStringLiteral("ce_smlouva_edit"), edit);
        } else {
            auto q = xProcCall(QStringLiteral("ce_smlouva_new"), values, {}, true);
            q->Fetch();
            ID = q->GetInteger(QStringLiteral("ID"));
        }
    });
}

// Prints the stored contract after PrepareForPrint allows it; a false result prints nothing.
void TfrmSmlouvyDetail::Tisk()
{
    if (!PrepareForPrint())
        return;
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsSmlouva"), xProcText(QStringLiteral("ce_smlouva_detail"), {ID}, {}, true)));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmSmlouvyDetail"));
}

// Each showing starts on the parties tab with focus on the contract name.
void TfrmSmlouvyDetail::showEvent(QShowEvent* event)
{
    TSFormDetail::showEvent(event);
    ui->pgcSmlouva->setCurrentWidget(ui->tabStrany);
    ui->txtSmlouva->setFocus();
}
