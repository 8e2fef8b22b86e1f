#include "travel/fAutoDetail.h"
#include "ui_fAutoDetail.h"

#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "travel/uCestovni.h"
#include "ui/uDB_GUI.h"

#include <QShowEvent>

using namespace Cestovni;

TfrmAutoDetail::TfrmAutoDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmAutoDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAutoDetail"));
    setWindowTitle(QStringLiteral("Vozidlo"));
    SetHelpFile(QStringLiteral("ce_autodetail"));
    ui->lblNazev->SetIcon(OutlookIcon(19));
    LimitNote(ui->rtePoznamka);
    connect(ui->txtVozidlo, &QLineEdit::editingFinished, this, [this] { ui->lblNazev->SetCaption(ui->txtVozidlo->text()); });
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmAutoDetail::Tisk);
}

TfrmAutoDetail::~TfrmAutoDetail() = default;

void TfrmAutoDetail::FillPickers()
{
    xTable2Combo(ui->cmbAutoDruh, QStringLiteral("CE_AUTODRUH"), false);
    xTable2Combo(ui->cmbPHM, QStringLiteral("CE_PHM"), false);
    // Members aged 18 to 99 in the state "člen".
    xResult2Combo(ui->cmbVlastnik, xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 18, 99, 1}, {}, true), true,
                  QStringLiteral("DisplayName"), QStringLiteral("ID"), true, QStringLiteral("<žádný>"));
}

void TfrmAutoDetail::ClearData()
{
    ui->lblNazev->SetCaption(QStringLiteral("Nové vozidlo"));
    ui->txtVozidlo->clear();
    ui->txtSPZ->clear();
    ui->txtSpotreba->SetValue(Money());
    ui->cmbAutoDruh->setCurrentIndex(0);
    ui->cmbPHM->setCurrentIndex(0);
    ui->cmbVlastnik->setCurrentIndex(0);
    ui->rtePoznamka->clear();
}

void TfrmAutoDetail::LoadData()
{
    auto q = xProcCall(QStringLiteral("ce_auto_detail"), {ID}, {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Vozidlo již v evidenci není."));
    ui->txtVozidlo->setText(q->GetText(QStringLiteral("DisplayName")));
    ui->lblNazev->SetCaption(ui->txtVozidlo->text());
    ui->txtSPZ->setText(q->GetText(QStringLiteral("SPZ")));
    ui->txtSpotreba->SetValue(q->GetCurrency(QStringLiteral("Spotreba")));
    ui->cmbPHM->SelectID(q->GetValue(QStringLiteral("ID_PHM")));
    ui->cmbAutoDruh->SelectID(q->GetValue(QStringLiteral("ID_AutoDruh")));
    const QVariant holder = q->GetValue(QStringLiteral("ID_Clen"));
    // A holder who is no longer offered (under 18, no longer a member) stays the holder.
    if (!ui->cmbVlastnik->SelectID(holder) && !VarIsNull(holder)) {
        ui->cmbVlastnik->AddWithID(q->GetText(QStringLiteral("Drzitel")), holder);
        ui->cmbVlastnik->SelectID(holder);
    }
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("Poznamka")));
}

bool TfrmAutoDetail::SaveData()
{
    const QVariantList values{ui->cmbVlastnik->SelectedID(), ui->txtVozidlo->text(), ui->txtSPZ->text(), ui->cmbPHM->SelectedID(),
                              ui->cmbAutoDruh->SelectedID(), QVariant::fromValue(ui->txtSpotreba->Value()), ui->rtePoznamka->toPlainText()};
    return Guarded([&] {
        if (ID != 0) {
            QVariantList edit{ID};
            edit << values;
            xProcCall(QStringLiteral("ce_auto_edit"), edit);
        } else {
            auto q = xProcCall(QStringLiteral("ce_auto_new"), values, {}, true);
            q->Fetch();
            ID = q->GetInteger(QStringLiteral("ID"));
        }
    });
}

void TfrmAutoDetail::Tisk()
{
    if (!PrepareForPrint())
        return;
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsVozidlo"), xProcText(QStringLiteral("ce_auto_detail"), {ID}, {}, true)));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmAutoDetail"));
}

void TfrmAutoDetail::showEvent(QShowEvent* event)
{
    TSFormDetail::showEvent(event);
    ui->pgcAuto->setCurrentWidget(ui->tabVozidlo);
    ui->txtVozidlo->setFocus();
}
