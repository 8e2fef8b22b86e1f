#include "bookkeeping/fBanka.h"
#include "ui_fBanka.h"

#include "bookkeeping/fBankaDetail.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

#include <QAction>
#include <QHBoxLayout>

TfrmBanka::TfrmBanka(QWidget* parent)
    : TfrmDokladList(parent)
    , ui(std::make_unique<Ui::TfrmBankaFiltr>())
{
    setObjectName(QStringLiteral("frmBanka"));
    setWindowTitle(QStringLiteral("Banka"));
    SetHelpFile(QStringLiteral("pu_banka"));
    Title()->SetCaption(QStringLiteral("Banka"));
    Title()->SetIcon(OutlookIcon(16));
    CountKind = QStringLiteral("bankovních dokladů");
    DeleteKind = QStringLiteral("bankovní doklad");
    actVydaj = AddReceiptExpenseActions(QStringLiteral("Nový bankovní příjem"), QStringLiteral("Nový bankovní výdaj"), Agenda::BANKAV);

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    connect(ui->txtPopis, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);
    ui->cmbBankVypis->Act_Find = actVyhledat;
    for (QRadioButton* radio : {ui->radPrijem, ui->radVydaj, ui->radVse})
        connect(radio, &QRadioButton::clicked, actVyhledat, &QAction::trigger);

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstBanka"));
    list->Column_Caption = QStringLiteral("CD");
    list->SetColumns({{QStringLiteral("Doklad"), 90, QStringLiteral("CD")},
                      {QStringLiteral("Vystaveno"), 80, QStringLiteral("datum_vystaveni"), TSColumnKind::Date},
                      {QStringLiteral("Plnění"), 80, QStringLiteral("datum_plneni"), TSColumnKind::Date},
                      {QStringLiteral("Částka"), 90, QStringLiteral("castka"), TSColumnKind::Money},
                      {QStringLiteral("Výpis"), 100, QStringLiteral("banka_vypis")},
                      {QStringLiteral("Popis"), 250, QStringLiteral("displayname")},
                      {QStringLiteral("Kontakt"), 180, QStringLiteral("kontakt")}});
    list->SortFields = {QStringLiteral("CD"), QStringLiteral("datum_vystaveni, ID_DOKLAD"), QStringLiteral("datum_plneni"), QStringLiteral("castka"),
                        QStringLiteral("banka_vypis COLLATE PXW_CSY"), QStringLiteral("displayname COLLATE PXW_CSY"), QStringLiteral("kontakt COLLATE PXW_CSY")};
    AmountColumn = 3;
    SetupList();
    AddStatusPanels(4);
}

TfrmBanka::~TfrmBanka() = default;

QString TfrmBanka::SearchSQL()
{
    const QVariant agenda = ui->radPrijem->isChecked() ? QVariant(Agenda::BANKAP)
                            : ui->radVydaj->isChecked() ? QVariant(Agenda::BANKAV)
                                                        : Null;
    return xProcText(QStringLiteral("PU_BANKA_ALL"), {RokPU(), ui->cmbBankVypis->SelectedID(), ui->txtPopis->text(), agenda}, {}, true);
}

void TfrmBanka::DefaultFilter()
{
    fillVypis();
    ui->cmbBankVypis->setCurrentIndex(0);
    ui->txtPopis->clear();
    ui->radVse->setChecked(true);
}

TfrmDokladDetail* TfrmBanka::Detail()
{
    return KeptWindow<TfrmBankaDetail>([] { return new TfrmBankaDetail(Modules().MainWindow()); });
}

QString TfrmBanka::NewAgenda() const
{
    return Agenda::BANKAP;
}

void TfrmBanka::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("pu_banka_del"), {id});
}


void TfrmBanka::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsBanka"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets));
}

void TfrmBanka::fillVypis()
{
    ui->cmbBankVypis->clear();
    xResult2Combo(ui->cmbBankVypis, xProcCall(QStringLiteral("PU_BANKA_VYPIS_ALL"), {Null}, {}, true), true);
}

int TfrmBanka::OpenDetail(qint64& id)
{
    const int result = TfrmDokladList::OpenDetail(id);
    if (result == mrOK) {
        // A statement made in the document window is offered at once.
        const QVariant kept = ui->cmbBankVypis->SelectedID();
        fillVypis();
        ui->cmbBankVypis->SelectID(kept);
    }
    return result;
}
