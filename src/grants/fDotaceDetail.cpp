#include "grants/fDotaceDetail.h"
#include "ui_fDotaceDetail.h"

#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "grants/uGrants.h"
#include "reports/uPrint.h"
#include "ui/SListViewDB.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"

#include <QAction>
#include <QTimer>

TfrmDotaceDetail::TfrmDotaceDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmDotaceDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDotaceDetail"));
    SetHelpFile(QStringLiteral("pu_dotacedetail"));
    ui->lstVydani->Column_ID = QStringLiteral("ID");
    ui->lstVydani->SetColumns({{QStringLiteral("Vydání"), 260, QStringLiteral("DISPLAYNAME")},
                               {QStringLiteral("Částka"), 110, QStringLiteral("Castka"), TSColumnKind::Money}});
    ui->lstVydani->Sort = false;
    SetAllListIcons(ui->lstDenik);
    ui->lstDenik->Column_ID = QStringLiteral("ID");
    ui->lstDenik->SetColumns({{QStringLiteral("Datum"), 90, QStringLiteral("Datum"), TSColumnKind::Date},
                              {QStringLiteral("Doklad"), 90, QStringLiteral("CD")},
                              {QStringLiteral("Částka"), 90, QStringLiteral("Castka"), TSColumnKind::Money},
                              {QStringLiteral("Dotace"), 90, QStringLiteral("CastkaDotace"), TSColumnKind::Money},
                              {QStringLiteral("Akce"), 140, QStringLiteral("Akce")},
                              {QStringLiteral("Popis"), 200, QStringLiteral("Popis")}});
    ui->lstDenik->Sort = false;
    ui->lstDenik->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetImageIndex(GrantAgendaIcon(row.GetText(QStringLiteral("ID_Agenda"))));
    };
    auto* open = new QAction(this);
    ui->lstDenik->Act_Detail = open;
    connect(open, &QAction::triggered, this, [this] {
        const int row = ui->lstDenik->SelectedIndex();
        if (row >= 0 && GrantOpenDoklad(this, ui->lstDenik->ID(row)) == mrOK)
            LoadData();
    });
    connect(ui->txtPopis, &QLineEdit::editingFinished, this, [this] { ui->lblNazev->SetCaption(ui->txtPopis->text()); });
    connect(ui->cmbAkce, &QComboBox::activated, this, [this] {
        if (ID != 0)
            LoadData();
    });
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmDotaceDetail::Tisk);
}

TfrmDotaceDetail::~TfrmDotaceDetail() = default;

void TfrmDotaceDetail::FillPickers()
{
    const QVariant year = GrantYear();
    const int y = VarIsNull(year) ? GrantWorkingDate().year() : year.toInt();
    ui->cmbAkce->clear();
    xResult2Combo(ui->cmbAkce, xProcCall(QStringLiteral("ak_akce_all"), {QDate(y, 1, 1), QDate(y, 12, 31), Null}, {}, true), true);
    ui->cmbAkce->setCurrentIndex(0);
    LimitPickerToYear(ui->dtmDatum, true, y);
    QTimer::singleShot(0, ui->txtPopis, qOverload<>(&QWidget::setFocus));
}

void TfrmDotaceDetail::ClearData()
{
    ui->lblNazev->SetCaption(QStringLiteral("Nová dotace"));
    ui->txtPopis->clear();
    ui->dtmDatum->setDate(GrantWorkingDate());
    ui->lstDenik->OpenResult(nullptr);
    ui->lstVydani->OpenResult(nullptr);
    for (QLabel* l : {ui->lblPrijmy, ui->lblVydaje, ui->lblRozdil, ui->lblVydajeCelkem})
        l->setText(QStringLiteral("--"));
    ui->cmbAkce->setEnabled(false);
}

void TfrmDotaceDetail::LoadData()
{
    const QVariant akce = ui->cmbAkce->SelectedID();
    {
        // The totals are the grant's own: the event filter narrows only the
        // lines and the expense kinds.
        auto q = xProcCall(QStringLiteral("pu_dotace_all"), {ID, QString(), Null, Null}, {}, true);
        if (q->Fetch()) {
            ui->lblNazev->SetCaption(q->GetText(QStringLiteral("DisplayName")));
            ui->txtPopis->setText(q->GetText(QStringLiteral("DisplayName")));
            // A grant of another year keeps its date: the field takes that year.
            const QDate datum = q->GetDate(QStringLiteral("Datum"));
            if (datum.isValid())
                LimitPickerToYear(ui->dtmDatum, true, datum.year());
            ui->dtmDatum->setDate(datum);
            const Money md = q->GetCurrency(QStringLiteral("Castka_MD"));
            const Money d = q->GetCurrency(QStringLiteral("Castka_D"));
            ui->lblPrijmy->setText(MoneyToText(md, true, true));
            ui->lblVydaje->setText(MoneyToText(d, true, true));
            ui->lblRozdil->setText(MoneyToText(md - d, true, true));
        }
    }
    ui->cmbAkce->setEnabled(true);
    ui->lstDenik->OpenSQL(xProcText(QStringLiteral("pu_denik_all"),
                                    {Null, Null, QString(), Null, akce, Null, ID, Null, Null, Null, Null}, {}, true));
    ui->lstVydani->OpenSQL(xProcText(QStringLiteral("pu_vydani_all"), {ID, akce}, {}, true));
    Money total;
    const TSListModel* model = ui->lstVydani->Model();
    for (int row = 0; row < model->Count(); ++row)
        total += model->Value(row, 1).value<Money>();
    ui->lblVydajeCelkem->setText(MoneyToText(total, true, true));
}

bool TfrmDotaceDetail::SaveData()
{
    try {
        if (ID != 0) {
            xProcCall(QStringLiteral("pu_dotace_edit"), {ID, ui->txtPopis->text(), ui->dtmDatum->date()});
        } else {
            auto q = xProcCall(QStringLiteral("pu_dotace_new"), {ui->txtPopis->text(), ui->dtmDatum->date()}, {}, true);
            if (q->Fetch())
                ID = q->GetInteger(QStringLiteral("ID_Dotace"));
        }
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
    return true;
}

void TfrmDotaceDetail::Tisk()
{
    if (!PrepareForPrint())
        return;
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsDotace"), xProcText(QStringLiteral("pu_dotace_all"), {ID, QString(), Null, Null}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsUcetniDenik"), ui->lstDenik->CurrentSQL));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsVydani"), ui->lstVydani->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmDotaceDetail"));
}
