#include "bookkeeping/fPokladna.h"
#include "ui_fPokladna.h"

#include "bookkeeping/fPokladnaDetail.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QAction>
#include <QHBoxLayout>

TfrmPokladna::TfrmPokladna(QWidget* parent)
    : TfrmDokladList(parent)
    , ui(std::make_unique<Ui::TfrmPokladnaFiltr>())
{
    setObjectName(QStringLiteral("frmPokladna"));
    setWindowTitle(QStringLiteral("Pokladna"));
    SetHelpFile(QStringLiteral("pu_pokladna"));
    Title()->SetCaption(QStringLiteral("Pokladna"));
    Title()->SetIcon(OutlookIcon(13));
    CountKind = QStringLiteral("pokladních dokladů");
    DeleteKind = QStringLiteral("pokladní doklad");
    actVydaj = AddReceiptExpenseActions(QStringLiteral("Nový pokladní příjem"), QStringLiteral("Nový pokladní výdaj"), Agenda::POKLADNAV);

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    connect(ui->txtPopis, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);
    for (QRadioButton* radio : {ui->radPrijem, ui->radVydaj, ui->radVse})
        connect(radio, &QRadioButton::clicked, actVyhledat, &QAction::trigger);

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstPokladna"));
    list->Column_Caption = QStringLiteral("CD");
    list->SetColumns({{QStringLiteral("Doklad"), 90, QStringLiteral("CD")},
                      {QStringLiteral("Vystaveno"), 80, QStringLiteral("datum_vystaveni"), TSColumnKind::Date},
                      {QStringLiteral("Plnění"), 80, QStringLiteral("datum_plneni"), TSColumnKind::Date},
                      {QStringLiteral("Částka"), 90, QStringLiteral("castka"), TSColumnKind::Money},
                      {QStringLiteral("Popis"), 250, QStringLiteral("displayname")},
                      {QStringLiteral("Kontakt"), 180, QStringLiteral("kontakt")}});
    list->SortFields = {QStringLiteral("CD"), QStringLiteral("datum_vystaveni, ID_DOKLAD"), QStringLiteral("datum_plneni"), QStringLiteral("castka"),
                        QStringLiteral("displayname COLLATE PXW_CSY"), QStringLiteral("kontakt COLLATE PXW_CSY")};
    AmountColumn = 3;
    SetupList();
    AddStatusPanels(4);
}

TfrmPokladna::~TfrmPokladna() = default;

QString TfrmPokladna::SearchSQL()
{
    const QVariant agenda = ui->radPrijem->isChecked() ? QVariant(Agenda::POKLADNAP)
                            : ui->radVydaj->isChecked() ? QVariant(Agenda::POKLADNAV)
                                                        : Null;
    return xProcText(QStringLiteral("PU_POKLADNA_ALL"), {RokPU(), ui->txtPopis->text(), agenda}, {}, true);
}

void TfrmPokladna::DefaultFilter()
{
    ui->txtPopis->clear();
    ui->radVse->setChecked(true);
}

TfrmDokladDetail* TfrmPokladna::Detail()
{
    return KeptWindow<TfrmPokladnaDetail>([] { return new TfrmPokladnaDetail(Modules().MainWindow()); });
}

QString TfrmPokladna::NewAgenda() const
{
    return Agenda::POKLADNAP;
}

void TfrmPokladna::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("pu_pokladna_del"), {id});
}


void TfrmPokladna::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPokladna"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets));
}
