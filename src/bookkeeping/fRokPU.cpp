#include "bookkeeping/fRokPU.h"
#include "ui_fRokPU.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

TfrmRokPU::TfrmRokPU(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmRokPU>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRokPU"));
    SetHelpFile(QStringLiteral("pu_novyrok"));
    for (QRadioButton* r : {ui->radOsnRok, ui->radOsnPred, ui->radOsnCista})
        connect(r, &QRadioButton::clicked, this, &TfrmRokPU::refreshSources);
    connect(ui->lstOsn, &QListWidget::itemClicked, this, [this] {
        ui->cmdNovy->setEnabled(ui->lstOsn->SelectedID().toLongLong() != -1 && ui->lstOsn->SelectedIndex() >= 0);
    });
    connect(ui->lstOsn, &QListWidget::itemDoubleClicked, this, [this] {
        if (ui->cmdNovy->isEnabled() && Novy())
            done(mrOK);
    });
    connect(ui->cmdNovy, &QPushButton::clicked, this, [this] {
        if (Novy())
            done(mrOK);
    });
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmRokPU::~TfrmRokPU() = default;

int TfrmRokPU::ProposedYear() const
{
    int last = 0;
    auto q = xProcCall(QStringLiteral("pu_rok_all"), {Null}, {}, true);
    while (q->Fetch())
        last = std::max(last, int(q->GetInteger(QStringLiteral("ID"))));
    return last > 0 ? last + 1 : Clock::today().year();
}

void TfrmRokPU::Prepare()
{
    ui->dtpRok->setDate(QDate(ProposedYear(), 1, 1));
    ui->cmdNovy->setEnabled(false);
    ui->radOsnRok->setChecked(true);
    refreshSources();
    if (ui->lstOsn->count() == 0) {
        ui->radOsnPred->setChecked(true);
        refreshSources();
    }
}

void TfrmRokPU::refreshSources()
{
    ui->lstOsn->clear();
    ui->cmdNovy->setEnabled(false);
    if (ui->radOsnCista->isChecked()) {
        ui->cmdNovy->setEnabled(true);
        ui->lstOsn->setEnabled(false);
        return;
    }
    ui->lstOsn->setEnabled(true);
    if (ui->radOsnPred->isChecked())
        xDB2Combo(ui->lstOsn, xProcCall(QStringLiteral("PU_GRUPA_ALL"), {}, {}, true));
    // A new year is copied from the latest one (its chart and balances are
    // the ones that go on), whatever order the list shows.
    int proposed = 0;
    if (ui->radOsnRok->isChecked()) {
        int latest = 0;
        auto q = xProcCall(QStringLiteral("pu_rok_all"), {Null}, {}, true);
        while (q->Fetch()) {
            const int year = int(q->GetInteger(QStringLiteral("ID")));
            ui->lstOsn->AddWithID(q->GetText(QStringLiteral("ID")), q->GetValue(QStringLiteral("ID")));
            if (year > latest) {
                latest = year;
                proposed = ui->lstOsn->count() - 1;
            }
        }
    }
    if (ui->lstOsn->count() > 0) {
        ui->lstOsn->SelectIndex(proposed);
        ui->cmdNovy->setEnabled(true);
    }
}

bool TfrmRokPU::Novy()
{
    const int year = ui->dtpRok->date().year();
    bool exists = false;
    {
        auto q = xProcCall(QStringLiteral("pu_rok_all"), {year}, {}, true);
        exists = q->Fetch();
    }
    if (exists) {
        ShowWarning(QStringLiteral("Rok ") + QString::number(year) + QStringLiteral(" již existuje."));
        Modules().ReloadSettings();
        return false;
    }
    try {
        if (ui->radOsnCista->isChecked())
            xProcCall(QStringLiteral("pu_rok_new"), {year, Null, QString(), Null});
        else if (ui->radOsnPred->isChecked())
            xProcCall(QStringLiteral("pu_rok_new"), {year, Null, QStringLiteral("grupa"), ui->lstOsn->SelectedID()});
        else
            xProcCall(QStringLiteral("pu_rok_new"), {year, ui->lstOsn->SelectedID(), QStringLiteral("rok"), Null});
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
    Modules().ReloadSettings();
    Modules().NotifyChanged(QStringLiteral("years"));
    return true;
}

int TfrmRokPU::NewRok()
{
    Prepare();
    return ShowModal();
}
