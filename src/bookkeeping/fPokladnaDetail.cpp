#include "bookkeeping/fPokladnaDetail.h"
#include "ui_fPokladnaDetail.h"

#include "bookkeeping/uPUTisk.h"
#include "db/uDB_FB.h"

TfrmPokladnaDetail::TfrmPokladnaDetail(QWidget* parent)
    : TfrmDokladDetail(parent)
    , ui(std::make_unique<Ui::TfrmPokladnaDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPokladnaDetail"));
    SetHelpFile(QStringLiteral("pu_pokladnadetail"));
    BindParts();
}

TfrmPokladnaDetail::~TfrmPokladnaDetail() = default;

QString TfrmPokladnaDetail::CaptionFor(const QString& agenda) const
{
    return agenda == Agenda::POKLADNAP ? QStringLiteral("Pokladní doklad - příjem") : QStringLiteral("Pokladní doklad - výdaj");
}

bool TfrmPokladnaDetail::LoadHeader()
{
    auto q = xProcCall(QStringLiteral("pu_pokladna_detail"), {ID}, {}, true);
    if (!q->Fetch())
        return true;
    m_agenda = q->GetText(QStringLiteral("ID_Agenda"));
    lblDoklad->setText(q->GetText(QStringLiteral("CD")));
    txtPopis->setText(q->GetText(QStringLiteral("DisplayName")));
    cmbUcet->SelectID(q->GetValue(QStringLiteral("ID_Ucet")));
    dtmVystaveni->setDate(q->GetDate(QStringLiteral("Datum_Vystaveni")));
    dtmPlneni->setDate(q->GetDate(QStringLiteral("Datum_Plneni")));
    const bool locked = q->GetInteger(QStringLiteral("ZAMEK")) != 0;
    const QVariant partner = q->GetValue(QStringLiteral("ID_Kontakt"));
    q.reset();
    SetPartnerKind(PartnerKind(m_agenda));
    SetPartner(partner);
    return locked;
}

qint64 TfrmPokladnaDetail::SaveHeader(const QVariant& idRada)
{
    if (ID != 0) {
        xProcCall(QStringLiteral("pu_pokladna_edit"),
                  {ID, txtPopis->text(), cmbUcet->SelectedID(), dtmVystaveni->date(), dtmPlneni->date(), Partner()});
        return ID;
    }
    auto q = xProcCall(QStringLiteral("pu_pokladna_new"),
                       {idRada, txtPopis->text(), cmbUcet->SelectedID(), dtmVystaveni->date(), dtmPlneni->date(), Partner()}, {}, true);
    return q->Fetch() ? q->GetInteger(QStringLiteral("ID_Doklad")) : 0;
}

void TfrmPokladnaDetail::PrintData(TReportDataList& dataSets, QString& reportName)
{
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPokladna"), xProcText(QStringLiteral("pu_pokladna_detail"), {ID}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsKontakt"), xProcText(QStringLiteral("pu_kontakt_detail"), {Partner()}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPolozky"), xProcText(QStringLiteral("PU_Denik_Polozka_ALL"), {ID}, {}, true)));
    DokladTiskData(dataSets, ID); // the cash book
    reportName = m_agenda + QStringLiteral("_Detail");
}
