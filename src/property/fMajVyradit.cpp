#include "property/fMajVyradit.h"
#include "ui_fMajVyradit.h"

#include "core/uClock.h"
#include "resources/Images.h"

TfrmMajVyradit::TfrmMajVyradit(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmMajVyradit>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmMajVyradit"));
    SetHelpFile(QStringLiteral("m_vyrazenimajetku"));
    ui->lblTitulek->SetIcon(OutlookIcon(2));
    connect(ui->cmdVyradit, &QPushButton::clicked, this, [this] { done(mrOK); });
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmMajVyradit::~TfrmMajVyradit() = default;

int TfrmMajVyradit::Open()
{
    ui->dtmDatum->setDate(Clock::today());
    ui->rtePoznamka->clear();
    ui->dtmDatum->setFocus();
    return ShowModal();
}

QDate TfrmMajVyradit::Datum() const
{
    return ui->dtmDatum->date();
}

QString TfrmMajVyradit::Poznamka() const
{
    return ui->rtePoznamka->toPlainText().trimmed();
}
