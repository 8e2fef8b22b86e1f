#include "bookkeeping/fBankaDetail.h"
#include "ui_fBankaDetail.h"

#include "bookkeeping/fBankVypis.h"
#include "bookkeeping/uPUTisk.h"
#include "db/uDB_FB.h"
#include "ui/uDB_GUI.h"

#include <QRegularExpressionValidator>

TfrmBankaDetail::TfrmBankaDetail(QWidget* parent)
    : TfrmDokladDetail(parent)
    , ui(std::make_unique<Ui::TfrmBankaDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmBankaDetail"));
    SetHelpFile(QStringLiteral("pu_bankadetail"));
    ui->txtVS->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->txtVS));
    connect(ui->cmdBankVypis, &QToolButton::clicked, this, &TfrmBankaDetail::BankVypis);
    BindParts();
}

TfrmBankaDetail::~TfrmBankaDetail() = default;

QString TfrmBankaDetail::CaptionFor(const QString& agenda) const
{
    return agenda == Agenda::BANKAP ? QStringLiteral("Bankovní doklad - příjem") : QStringLiteral("Bankovní doklad - výdaj");
}

bool TfrmBankaDetail::LoadHeader()
{
    auto q = xProcCall(QStringLiteral("pu_banka_detail"), {ID}, {}, true);
    if (!q->Fetch())
        return true;
    m_agenda = q->GetText(QStringLiteral("ID_Agenda"));
    lblDoklad->setText(q->GetText(QStringLiteral("CD")));
    txtPopis->setText(q->GetText(QStringLiteral("DisplayName")));
    cmbUcet->SelectID(q->GetValue(QStringLiteral("ID_Ucet")));
    ui->txtVS->setText(q->GetText(QStringLiteral("VS")));
    dtmVystaveni->setDate(q->GetDate(QStringLiteral("Datum_Vystaveni")));
    dtmPlneni->setDate(q->GetDate(QStringLiteral("Datum_Plneni")));
    m_vypis = q->GetValue(QStringLiteral("ID_BANKA_VYPIS"));
    const bool locked = q->GetInteger(QStringLiteral("ZAMEK")) != 0;
    const QVariant partner = q->GetValue(QStringLiteral("ID_Kontakt"));
    q.reset();
    SetPartnerKind(PartnerKind(m_agenda));
    SetPartner(partner);
    return locked;
}

void TfrmBankaDetail::ClearHeader()
{
    ui->txtVS->clear();
    m_vypis = Null;
}

void TfrmBankaDetail::SetHeaderEditable(bool on)
{
    TfrmDokladDetail::SetHeaderEditable(on);
    ui->txtVS->setEnabled(on);
    ui->cmdBankVypis->setEnabled(on);
    ui->cmbBankVypis->setEnabled(on);
}

void TfrmBankaDetail::fillVypis()
{
    ui->cmbBankVypis->clear();
    QVariant current = Null;
    {
        auto q = xProcCall(QStringLiteral("PU_BANKA_VYPIS_ALL"), {cmbUcet->SelectedID()}, {}, true);
        ui->cmbBankVypis->AddWithID(QStringLiteral("<žádný>"), Null);
        while (q->Fetch()) {
            const QVariant id = q->GetValue(QStringLiteral("ID"));
            ui->cmbBankVypis->AddWithID(q->GetText(QStringLiteral("DisplayName")), id);
            if (q->GetInteger(QStringLiteral("Aktualni")) == 1)
                current = id; // the last current statement of the account
        }
    }
    if (ID != 0) {
        auto q = xProcCall(QStringLiteral("pu_banka_detail"), {ID}, {}, true);
        if (q->Fetch())
            current = q->GetValue(QStringLiteral("id_banka_vypis"));
    }
    ui->cmbBankVypis->setCurrentIndex(0);
    ui->cmbBankVypis->SelectID(current);
}

void TfrmBankaDetail::BookChanged()
{
    if (cmbUcet->count() > 0)
        fillVypis();
    TfrmDokladDetail::BookChanged();
}

void TfrmBankaDetail::BankVypis()
{
    const QVariant selected = ui->cmbBankVypis->SelectedID();
    qint64 vypis = VarIsNull(selected) ? 0 : selected.toLongLong();
    TfrmBankVypis manager(this);
    if (manager.ChooseVypis(vypis, cmbUcet->SelectedID().toLongLong()) != mrOK)
        return;
    fillVypis();
    ui->cmbBankVypis->SelectID(vypis);
    if (vypis != 0)
        xProcCall(QStringLiteral("pu_banka_vypis_aktualni"), {vypis});
}

qint64 TfrmBankaDetail::SaveHeader(const QVariant& idRada)
{
    const QVariant vypis = ui->cmbBankVypis->SelectedID();
    const QVariantList rest = {txtPopis->text(), cmbUcet->SelectedID(), ui->txtVS->text(), dtmVystaveni->date(), dtmPlneni->date(),
                               Partner(), VarIsNull(vypis) ? Null : vypis};
    if (ID != 0) {
        xProcCall(QStringLiteral("pu_banka_edit"), QVariantList{ID} + rest);
        return ID;
    }
    auto q = xProcCall(QStringLiteral("pu_banka_new"), QVariantList{idRada} + rest, {}, true);
    return q->Fetch() ? q->GetInteger(QStringLiteral("ID_Doklad")) : 0;
}

QString TfrmBankaDetail::UhradaVS() const
{
    return ui->txtVS->text();
}

void TfrmBankaDetail::UhradaChosen(const QString& cd, const QVariant& idKontakt, const QString& vs)
{
    TfrmDokladDetail::UhradaChosen(cd, idKontakt, vs);
    ui->txtVS->setText(vs);
}

void TfrmBankaDetail::PrintData(TReportDataList& dataSets, QString& reportName)
{
    dataSets.push_back(xReportDataSet(QStringLiteral("dsBankovniDoklad"), xProcText(QStringLiteral("pu_banka_detail"), {ID}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsKontakt"), xProcText(QStringLiteral("pu_kontakt_detail"), {Partner()}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPolozky"), xProcText(QStringLiteral("PU_Denik_Polozka_ALL"), {ID}, {}, true)));
    DokladTiskData(dataSets, ID); // the bank book and the statement
    reportName = m_agenda + QStringLiteral("_Detail");
}
