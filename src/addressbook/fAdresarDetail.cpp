#include "addressbook/fAdresarDetail.h"
#include "ui_fAdresarDetail.h"

#include "core/uBankAccount.h"
#include "core/uDialogs.h"
#include "db/uColl.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"
#include "ui/uModules.h"

#include <QRegularExpression>
#include <QEvent>
#include <QRegularExpressionValidator>

namespace {

const QString kUnknown = QStringLiteral("<neznámý>");

// A combo's entries are the active rows of a code list; a stored value that
// is no longer among them is added under its stored name and selected, so
// that it is shown and saved again as it was.
void selectKept(TSComboBox* combo, const QVariant& id, const QString& name)
{
    if (VarIsNull(id) || combo->SelectID(id))
        return;
    combo->AddWithID(name.isEmpty() ? id.toString() : name, id);
    combo->SelectID(id);
}

} // namespace

TfrmAdresarDetail::TfrmAdresarDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmAdresarDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAdresarDetail"));
    SetHelpFile(QStringLiteral("pu_adresardetail"));
    ui->lblNazev->SetIcon(OutlookIcon(7));
    ui->txtKodBanka->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), ui->txtKodBanka));
    ui->txtKodBanka->installEventFilter(this);
    ui->txtJmeno->installEventFilter(this);
    ui->tabMain->setUsesScrollButtons(false);

    connect(ui->cmbKraj, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            fillDistricts();
    });
    connect(ui->cmbOkres, &QComboBox::activated, this, [this] { m_okres = ui->cmbOkres->SelectedID(); });
    // Codes typed in groups, as people write them, are taken.
    TidyOnLeave(ui->txtICO, WithoutBlanks);
    TidyOnLeave(ui->txtCisloUctu, BankAccountText);
    TidyOnLeave(ui->txtKodBanka, WithoutBlanks);
    TidyOnLeave(ui->txtPSC, PostCodeText);
    connect(ui->cmbBanka, &QComboBox::activated, this, [this] {
        const QVariant code = ui->cmbBanka->SelectedID();
        if (!VarIsNull(code))
            ui->txtKodBanka->setText(code.toString());
    });
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmAdresarDetail::Tisk);
    // Everything the club holds of the stored contact, where the members' module serves it.
    connect(ui->cmdVseOOsobe, &QPushButton::clicked, this, [this] {
        if (ID > 0)
            Modules().Call<void(QWidget*, const QString&, qint64)>(QStringLiteral("ExportPersonRecord"), this, QStringLiteral("kontakt"), ID);
    });
}

TfrmAdresarDetail::~TfrmAdresarDetail() = default;

bool TfrmAdresarDetail::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == ui->txtKodBanka)
            bankCodeLeft();
        else if (watched == ui->txtJmeno)
            nameLeft();
    }
    return TSFormDetail::eventFilter(watched, event);
}

void TfrmAdresarDetail::PrepareDetail(qint64 contactID, qint64 memberID)
{
    m_memberID = contactID == 0 ? memberID : 0;
    Prepare(contactID);
}

int TfrmAdresarDetail::ShowDetail(qint64 contactID, qint64 memberID)
{
    PrepareDetail(contactID, memberID);
    return ShowModal();
}

void TfrmAdresarDetail::FillPickers()
{
    m_filling = true;
    xTable2Combo(ui->cmbKraj, QStringLiteral("OD_KRAJ"), true, true, kUnknown);
    xTable2Combo(ui->cmbTyp, QStringLiteral("PU_KONTAKT_TYP"), false);
    xTable2Combo(ui->cmbBanka, QStringLiteral("OD_BANKA"), false);
    m_filling = false;
    m_okres = Null;
    m_storedOkres = Null;
    m_storedKraj = Null;
    ui->tabMain->setCurrentWidget(ui->tabKontakt);
    ui->txtJmeno->setFocus();
}

void TfrmAdresarDetail::fillDistricts()
{
    const QVariant kraj = ui->cmbKraj->SelectedID();
    // The stored district is offered in its own region even when deleted since.
    const bool ownRegion = !VarIsNull(m_storedOkres) && VarEquals(kraj, m_storedKraj);
    m_filling = true;
    xResult2Combo(ui->cmbOkres, xProcCall(QStringLiteral("od_okres_all"), {kraj, ownRegion ? m_storedOkres : Null}, {}, true), true,
                  QStringLiteral("DisplayName"), QStringLiteral("ID"), true, kUnknown);
    if (VarIsNull(m_okres) || !ui->cmbOkres->SelectID(m_okres))
        ui->cmbOkres->setCurrentIndex(0);
    m_filling = false;
}

void TfrmAdresarDetail::ClearData()
{
    ui->lblNazev->SetCaption(QStringLiteral("Nový kontakt"));
    ui->cmdVseOOsobe->setVisible(Modules().Available(QStringLiteral("ExportPersonRecord")));
    ui->cmdVseOOsobe->setEnabled(false); // nothing is held of a contact not yet saved
    for (QLineEdit* edit : {ui->txtJmeno, ui->txtUlice, ui->txtCP, ui->txtPSC, ui->txtMesto, ui->txtICO, ui->txtDIC,
                            ui->txtCisloUctu, ui->txtKodBanka})
        edit->clear();
    ui->rtePoznamka->clear();
    ui->radNeurcen->setChecked(true);
    // Type 1 "neurčen" is what the database takes when none is given.
    if (!ui->cmbTyp->SelectID(1) && ui->cmbTyp->count() > 0)
        ui->cmbTyp->setCurrentIndex(0);
    ui->cmbBanka->setCurrentIndex(-1);
    m_filling = true;
    ui->cmbKraj->setCurrentIndex(0);
    m_filling = false;
    fillDistricts();
    if (m_memberID != 0)
        fillFromMember(m_memberID);
    m_memberID = 0;
}

void TfrmAdresarDetail::fillFromMember(qint64 memberID)
{
    auto q = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {memberID}, {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Člen již v evidenci není."));
    ui->txtJmeno->setText(q->GetText(QStringLiteral("DisplayName")));
    ui->txtICO->setText(q->GetText(QStringLiteral("RC")));
    ui->txtUlice->setText(q->GetText(QStringLiteral("Ulice")));
    ui->txtCP->setText(q->GetText(QStringLiteral("CP")));
    ui->txtPSC->setText(q->GetText(QStringLiteral("PSC")));
    ui->txtMesto->setText(q->GetText(QStringLiteral("Mesto")));
    ui->radNeurcen->setChecked(true);
    ui->cmbTyp->SelectID(3); // "fyzická osoba" when the list has it
}

void TfrmAdresarDetail::LoadData()
{
    ui->cmdVseOOsobe->setVisible(Modules().Available(QStringLiteral("ExportPersonRecord")));
    ui->cmdVseOOsobe->setEnabled(true);
    auto q = xProcCall(QStringLiteral("pu_kontakt_detail"), {ID}, {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Kontakt již v adresáři není."));
    ui->txtJmeno->setText(q->GetText(QStringLiteral("Jmeno")));
    ui->lblNazev->SetCaption(ui->txtJmeno->text());
    ui->txtUlice->setText(q->GetText(QStringLiteral("Ulice")));
    ui->txtCP->setText(q->GetText(QStringLiteral("CP")));
    ui->txtPSC->setText(q->GetText(QStringLiteral("PSC")));
    ui->txtMesto->setText(q->GetText(QStringLiteral("Mesto")));
    ui->txtICO->setText(q->GetText(QStringLiteral("IC")));
    m_storedIco = ui->txtICO->text();
    ui->txtDIC->setText(q->GetText(QStringLiteral("DIC")));
    ui->txtCisloUctu->setText(q->GetText(QStringLiteral("Cislo_Uctu")));
    ui->txtKodBanka->setText(q->GetText(QStringLiteral("Kod_Banka")));
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("Poznamka")));

    selectKept(ui->cmbTyp, q->GetValue(QStringLiteral("ID_Kontakt_Typ")), q->GetText(QStringLiteral("Kontakt_Typ")));

    m_storedOkres = q->GetValue(QStringLiteral("ID_Okres"));
    m_storedKraj = q->GetValue(QStringLiteral("ID_Kraj"));
    m_okres = m_storedOkres;
    m_filling = true;
    if (VarIsNull(m_storedKraj))
        ui->cmbKraj->setCurrentIndex(0);
    else
        selectKept(ui->cmbKraj, m_storedKraj, q->GetText(QStringLiteral("Kraj")));
    m_filling = false;
    fillDistricts();

    const QString druh = q->GetText(QStringLiteral("ID_Druh"));
    (druh == QLatin1String("dodavatel") ? ui->radDodavatel : druh == QLatin1String("odberatel") ? ui->radOdberatel : ui->radNeurcen)
        ->setChecked(true);
    // The bank shown is the stored code's, none when the code is not in the list.
    if (!ui->cmbBanka->SelectID(ui->txtKodBanka->text()))
        ui->cmbBanka->setCurrentIndex(-1);
}

void TfrmAdresarDetail::bankCodeLeft()
{
    const QString code = ui->txtKodBanka->text().trimmed();
    if (!code.isEmpty())
        ui->cmbBanka->SelectID(code); // no match leaves the drop-down as it is
}

void TfrmAdresarDetail::nameLeft()
{
    const QString name = ui->txtJmeno->text().trimmed();
    if (!name.isEmpty())
        ui->lblNazev->SetCaption(name);
}

QString TfrmAdresarDetail::kind() const
{
    if (ui->radDodavatel->isChecked())
        return QStringLiteral("dodavatel");
    if (ui->radOdberatel->isChecked())
        return QStringLiteral("odberatel");
    return QStringLiteral("neurcen");
}

bool TfrmAdresarDetail::SaveData()
{
    const TBankAccount account = SplitBankAccount(ui->txtCisloUctu->text());
    const TBankAccountCheck check = CheckBankAccount(account.prefix, account.number);
    if (!check.ok
        && MessageDlg(check.message + QStringLiteral("\n") + QStringLiteral("Chcete účet přesto uložit?"), TMsgKind::Error,
                      TMsgButtons::YesNo)
               != TMsgResult::Yes) {
        ui->tabMain->setCurrentWidget(ui->tabKontakt);
        ui->txtCisloUctu->setFocus();
        return false;
    }
    // The field holds a person's birth number too ("IČ/RČ"): only a number
    // of at most eight digits is an organisation's and checked.
    static const QRegularExpression icoLike(QStringLiteral("^\\d{1,8}$"));
    const QString icoText = WithoutBlanks(ui->txtICO->text());
    const bool icoChanged = ID == 0 || icoText != WithoutBlanks(m_storedIco);
    const TBankAccountCheck ico = icoChanged && icoLike.match(icoText).hasMatch() ? CheckIco(icoText) : TBankAccountCheck{};
    if (!ico.ok
        && MessageDlg(ico.message + QStringLiteral("\nChcete IČO přesto uložit?"), TMsgKind::Error, TMsgButtons::YesNo)
               != TMsgResult::Yes) {
        ui->tabMain->setCurrentWidget(ui->tabKontakt);
        ui->txtICO->setFocus();
        return false;
    }
    const QVariantList values = {ui->txtJmeno->text(),  ui->txtUlice->text(),        ui->txtCP->text(),
                                 ui->txtMesto->text(),  PostCodeText(ui->txtPSC->text()), ui->cmbOkres->SelectedID(),
                                 BankAccountText(ui->txtCisloUctu->text()), WithoutBlanks(ui->txtKodBanka->text()), icoText,
                                 ui->txtDIC->text(),    ui->cmbTyp->SelectedID(),    ui->rtePoznamka->toPlainText(),
                                 kind()};
    try {
        if (ID == 0) {
            auto q = xProcCall(QStringLiteral("pu_kontakt_new"), values, {}, true);
            if (!q->Fetch())
                throw TTalbreckException(QStringLiteral("Kontakt se nepodařilo uložit."));
            ID = q->GetInteger(QStringLiteral("ID_Kontakt"));
        } else {
            xProcCall(QStringLiteral("pu_kontakt_edit"), QVariantList{ID} + values);
        }
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
    // What is stored now is what a reload keeps offering.
    m_storedOkres = ui->cmbOkres->SelectedID();
    m_storedKraj = ui->cmbKraj->SelectedID();
    return true;
}

void TfrmAdresarDetail::Tisk()
{
    if (!PrepareForPrint())
        return;
    TReportDataList sets;
    sets.push_back(xReportDataSet(QStringLiteral("dsKontakt"), xProcText(QStringLiteral("pu_kontakt_detail"), {ID}, {}, true)));
    PrintFromWindow(this, std::move(sets), QStringLiteral("frmAdresarDetail"));
}
