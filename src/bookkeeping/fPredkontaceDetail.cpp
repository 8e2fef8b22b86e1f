#include "bookkeeping/fPredkontaceDetail.h"
#include "ui_fPredkontaceDetail.h"

#include "bookkeeping/uPU.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "ui/uDB_GUI.h"

#include <QGridLayout>
#include <QLabel>

TfrmPredkontaceDetail::TfrmPredkontaceDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmPredkontaceDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPredkontaceDetail"));
    resize(460, 200);
    SetHelpFile(QStringLiteral("pu_predkontace"));
    for (TSUcet* field : {ui->uctMD, ui->uctD}) {
        field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // The caption is the grid's label: the field's own stays hidden.
        if (auto* caption = field->findChild<QLabel*>(QStringLiteral("lblCaption")))
            caption->hide();
        ui->layPole->setAlignment(field, Qt::AlignLeft);
    }
    ui->uctMD->UcetCheckColor = true;
    ui->uctD->UcetCheckColor = true;
    connect(ui->txtPopis, &QLineEdit::editingFinished, this, [this] { setWindowTitle(ui->txtPopis->text()); });
}

TfrmPredkontaceDetail::~TfrmPredkontaceDetail() = default;

int TfrmPredkontaceDetail::EditPredkontace(qint64 id)
{
    return OpenDetail(id);
}

void TfrmPredkontaceDetail::FillPickers()
{
    xResult2Combo(ui->cmbAgenda, xProcCall(QStringLiteral("pu_agenda_all"), {}, {}, true), false);
    ui->cmbAgenda->setFocus();
}

void TfrmPredkontaceDetail::ClearData()
{
    setWindowTitle(QStringLiteral("Nová předkontace"));
    ui->txtPopis->clear();
    ui->uctMD->Clear();
    ui->uctD->Clear();
}

void TfrmPredkontaceDetail::LoadData()
{
    auto q = xProcCall(QStringLiteral("pu_predkontace_all"), {ID, Null, QString(), 1}, {}, true);
    if (!q->Fetch()) {
        ClearData();
        return;
    }
    const QString name = q->GetText(QStringLiteral("DisplayName"));
    const QString md = q->GetText(QStringLiteral("Ucet_MD"));
    const QString d = q->GetText(QStringLiteral("Ucet_D"));
    ui->cmbAgenda->SelectID(q->GetValue(QStringLiteral("ID_Agenda")));
    q.reset();
    setWindowTitle(name);
    ui->txtPopis->setText(name);
    TUcet ucet;
    UcetToID(md, ucet);
    ui->uctMD->SetUcet(ucet);
    UcetToID(d, ucet);
    ui->uctD->SetUcet(ucet);
}

bool TfrmPredkontaceDetail::SaveData()
{
    const QVariant agenda = ui->cmbAgenda->SelectedID();
    const QString md = ui->uctMD->Text();
    const QString d = ui->uctD->Text();
    {
        auto q = xProcCall(QStringLiteral("pu_predkontace_all"), {Null, agenda, QString(), Null}, {}, true);
        while (q->Fetch()) {
            if (q->GetInteger(QStringLiteral("ID")) != ID && q->GetText(QStringLiteral("Ucet_MD")) == md
                && q->GetText(QStringLiteral("Ucet_D")) == d) {
                const QString other = q->GetText(QStringLiteral("DisplayName"));
                q.reset();
                ShowWarning(QStringLiteral("Účty jsou v této agendě použity v předkontaci: ") + other + QStringLiteral("."));
                return false;
            }
        }
    }
    if (!ui->uctMD->Validate(false) || !ui->uctD->Validate(false))
        return false;
    try {
        if (ID != 0) {
            xProcCall(QStringLiteral("pu_predkontace_edit"), {ID, agenda, ui->txtPopis->text(), md, d});
        } else {
            auto q = xProcCall(QStringLiteral("pu_predkontace_new"), {agenda, ui->txtPopis->text(), md, d}, {}, true);
            if (q->Fetch())
                ID = q->GetInteger(QStringLiteral("ID"));
        }
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
    return true;
}
