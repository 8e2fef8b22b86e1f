#include "fees/fPrPlatba.h"
#include "ui_fPrPlatba.h"

#include "core/uClock.h"
#include "db/uDB_FB.h"
#include "fees/uPrZauctovani.h"
#include "fees/uPrispevkyDB.h"
#include "resources/Images.h"
#include "ui/uDB_GUI.h"

TfrmPrPlatba::TfrmPrPlatba(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPrPlatba>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrPlatba"));
    SetHelpFile(QStringLiteral("pr_prispevky"));
    ui->lblTitulek->SetIcon(OutlookIcon(1));
    connect(ui->cmdUlozit, &QPushButton::clicked, this, [this] {
        if (Ulozit())
            done(mrOK);
    });
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmPrPlatba::~TfrmPrPlatba() = default;

int TfrmPrPlatba::Open(qint64 receivableId, Money remaining, const QString& caption)
{
    m_receivable = receivableId;
    ui->lblTitulek->setText(QStringLiteral("Platba: ") + caption);
    ui->dtmDatum->setDate(Clock::today());
    ui->txtCastka->SetValue(remaining > Money() ? remaining : Money());
    ui->radBanka->setChecked(true);
    ui->txtPoznamka->clear();
    ui->txtCastka->setFocus();
    ui->txtCastka->selectAll();
    return ShowModal();
}

bool TfrmPrPlatba::Ulozit()
{
    return ShowingRefusal([this] {
        RecordFeePayment(m_receivable, ui->dtmDatum->date(), ui->txtCastka->Value(), ui->radHotove->isChecked() ? u'H' : u'B',
                         ui->txtPoznamka->text());
    });
}
