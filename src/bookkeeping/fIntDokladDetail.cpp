#include "bookkeeping/fIntDokladDetail.h"
#include "ui_fIntDokladDetail.h"

#include "db/uDB_FB.h"

TfrmIntDokladDetail::TfrmIntDokladDetail(QWidget* parent)
    : TfrmDokladDetail(parent)
    , ui(std::make_unique<Ui::TfrmIntDokladDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmIntDokladDetail"));
    SetHelpFile(QStringLiteral("pu_intdokladdetail"));
    BindParts();
}

TfrmIntDokladDetail::~TfrmIntDokladDetail() = default;

bool TfrmIntDokladDetail::LoadHeader()
{
    auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {ID}, {}, true);
    if (!q->Fetch())
        return true;
    m_agenda = Agenda::INTDOKLAD;
    lblDoklad->setText(q->GetText(QStringLiteral("CD")));
    txtPopis->setText(q->GetText(QStringLiteral("DisplayName")));
    dtmVystaveni->setDate(q->GetDate(QStringLiteral("Datum_Vystaveni")));
    dtmPlneni->setDate(q->GetDate(QStringLiteral("Datum_Plneni")));
    return q->GetInteger(QStringLiteral("ZAMEK")) != 0;
}

qint64 TfrmIntDokladDetail::SaveHeader(const QVariant& idRada)
{
    if (ID != 0) {
        xProcCall(QStringLiteral("pu_doklad_edit"), {ID, txtPopis->text(), dtmVystaveni->date(), dtmPlneni->date(), QString()});
        return ID;
    }
    auto q = xProcCall(QStringLiteral("pu_doklad_new"), {idRada, txtPopis->text(), dtmVystaveni->date(), dtmPlneni->date(), QString()}, {}, true);
    return q->Fetch() ? q->GetInteger(QStringLiteral("ID_Doklad")) : 0;
}

void TfrmIntDokladDetail::UhradaChosen(const QString& cd, const QVariant&, const QString&)
{
    txtPopis->setText(QStringLiteral("Úhrada dokladu ") + cd);
}

void TfrmIntDokladDetail::PrintData(TReportDataList& dataSets, QString& reportName)
{
    dataSets.push_back(xReportDataSet(QStringLiteral("dsInterniDoklad"), xProcText(QStringLiteral("pu_doklad_detail"), {ID}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPolozky"), xProcText(QStringLiteral("PU_Denik_Polozka_ALL"), {ID}, {}, true)));
    reportName = QStringLiteral("frmIntDokladDetail");
}
