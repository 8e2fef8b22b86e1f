#include "bookkeeping/fDenikFormulare.h"
#include "ui_fDenikFormulare.h"

#include "bookkeeping/SUcet.h"
#include "bookkeeping/uPU.h"
#include "core/uClock.h"
#include "db/uDB_FB.h"
#include "ui/uDB_GUI.h"

TfrmDenikFormulare::TfrmDenikFormulare(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmDenikFormulare>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDenikFormulare"));
    SetHelpFile(QStringLiteral("pu_denikformulare"));
    ui->uctUcet->UcetCheckColor = false;
    ui->uctUcet->SetCaption(QString());
    connect(ui->lstFormular, &QListWidget::currentRowChanged, this, &TfrmDenikFormulare::applyDescriptor);
    connect(ui->lstFormular, &QListWidget::itemDoubleClicked, this, [this] {
        if (ui->cmdTisk->isEnabled())
            Tisk();
    });
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmDenikFormulare::Tisk);
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmDenikFormulare::~TfrmDenikFormulare() = default;

void TfrmDenikFormulare::Prepare(const QVariant& akce)
{
    ui->cmdTisk->setEnabled(false);
    ui->dtmDatumTisk->setDate(Clock::today());
    const QVariant rok = RokPU();
    const int y = VarIsNull(rok) ? Clock::today().year() : rok.toInt();
    ui->cmbUcet->clear();
    xResult2Combo(ui->cmbUcet, xProcCall(QStringLiteral("PU_UCET_ALL"), {QStringLiteral("U"), Null, Null, Null}, {}, true), true);
    ui->cmbAkce->clear();
    xResult2Combo(ui->cmbAkce, xProcCall(QStringLiteral("ak_akce_all"), {QDate(y, 1, 1), QDate(y, 12, 31), Null}, {}, true), true);
    if (!ui->cmbAkce->SelectID(akce)) {
        ui->cmbAkce->setCurrentIndex(0);
        // An event of another year (the budget of last year's camp) is added to the list.
        if (!VarIsNull(akce)) {
            auto q = xProcCall(QStringLiteral("AK_AKCE_DETAIL"), {akce}, {}, true);
            if (q->Fetch()) {
                ui->cmbAkce->AddWithID(q->GetText(QStringLiteral("DisplayName")), akce);
                ui->cmbAkce->SelectID(akce);
            }
        }
    }
    ui->cmbStredisko->clear();
    xTable2Combo(ui->cmbStredisko, QStringLiteral("PU_STREDISKO"), true);
    ui->lstFormular->clear();
    xDB2Combo(ui->lstFormular, xProcCall(QStringLiteral("PU_Formular_ALL"), {Null}, {}, true));
    if (ui->lstFormular->count() > 0)
        ui->lstFormular->setCurrentRow(0);
    applyDescriptor();
}

int TfrmDenikFormulare::ShowFormulare(const QVariant& akce)
{
    Prepare(akce);
    ui->lstFormular->setFocus();
    return ShowModal();
}

void TfrmDenikFormulare::SelectReport(const QString& report)
{
    ui->lstFormular->SelectID(report);
    applyDescriptor();
}

void TfrmDenikFormulare::applyDescriptor()
{
    const QVariant id = ui->lstFormular->SelectedID();
    if (ui->lstFormular->currentRow() < 0 || VarIsNull(id)) {
        ui->cmdTisk->setEnabled(false);
        return;
    }
    auto q = xProcCall(QStringLiteral("PU_Formular_ALL"), {id}, {}, true);
    if (!q->Fetch())
        return;
    const auto flag = [&](const char* name) { return q->GetInteger(QLatin1String(name)) == 1; };
    ui->cmdTisk->setEnabled(true);
    ui->dtmDatumTisk->setEnabled(flag("DATUM_TISK"));
    ui->dtmOd->setEnabled(flag("DATUM_OD"));
    ui->dtmDo->setEnabled(flag("DATUM_DO"));
    ui->cmbStredisko->setEnabled(flag("STREDISKO"));
    ui->cmbAkce->setEnabled(flag("AKCE"));
    const bool books = flag("UCET_PB");
    ui->cmbUcet->setVisible(books);
    ui->cmbUcet->setEnabled(books);
    ui->uctUcet->setVisible(!books);
    ui->uctUcet->setEnabled(!books && flag("UCET"));
    const QVariant rok = RokPU();
    const int y = VarIsNull(rok) ? Clock::today().year() : rok.toInt();
    if (ui->dtmOd->isEnabled())
        ui->dtmOd->setDate(QDate(y, 1, 1));
    if (ui->dtmDo->isEnabled())
        ui->dtmDo->setDate(QDate(y, 12, 31));
    ui->lblPopis->setText(q->GetText(QStringLiteral("popis")));
}

TFormularInput TfrmDenikFormulare::Input() const
{
    TFormularInput in;
    in.report = ui->lstFormular->SelectedID().toString();
    const QString ucet = ui->uctUcet->Text();
    in.ucet = ucet.isEmpty() ? Null : QVariant(ucet);
    in.od = ui->dtmOd->date();
    in.do_ = ui->dtmDo->date();
    in.akce = ui->cmbAkce->SelectedID();
    in.stredisko = ui->cmbStredisko->SelectedID();
    in.datumTisk = ui->dtmDatumTisk->date();
    in.kniha = ui->cmbUcet->SelectedID();
    return in;
}

void TfrmDenikFormulare::Tisk()
{
    ui->lstFormular->setEnabled(false);
    const TFormularInput in = Input();
    try {
        PrintFormular(this, in);
    } catch (...) {
        ui->lstFormular->setEnabled(true);
        throw;
    }
    ui->lstFormular->setEnabled(true);
}
