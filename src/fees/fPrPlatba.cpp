#include "fees/fPrPlatba.h"
#include "ui_fPrPlatba.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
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

int TfrmPrPlatba::OpenRefund(qint64 receivableId, Money overpayment, const QString& caption)
{
    m_refund = true;
    setWindowTitle(QStringLiteral("Vrácení přeplatku"));
    m_receivable = receivableId;
    ui->lblTitulek->setText(QStringLiteral("Vrácení přeplatku: ") + caption);
    ui->dtmDatum->setDate(Clock::today());
    ui->txtCastka->SetValue(overpayment > Money() ? overpayment : Money());
    ui->radBanka->setChecked(true);
    ui->txtPoznamka->clear();
    ui->txtCastka->setFocus();
    ui->txtCastka->selectAll();
    return ShowModal();
}

int TfrmPrPlatba::Open(qint64 receivableId, Money remaining, const QString& caption)
{
    m_refund = false;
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
    if (m_refund)
        return ShowingRefusal([this] {
            RefundFeeOverpayment(m_receivable, ui->dtmDatum->date(), ui->txtCastka->Value(), ui->radHotove->isChecked() ? u'H' : u'B',
                                 ui->txtPoznamka->text());
        });
    // What is left is read now: a statement paired meanwhile counts.
    const Money amount = ui->txtCastka->Value();
    bool asked = true;
    const bool checked = ShowingRefusal([&] {
        const Money left = FeeLeftToPay(m_receivable);
        if (amount > Money() && amount > left)
            asked = MessageDlg(QStringLiteral("Platba %1 je o %2 vyšší, než zbývá zaplatit (%3).\n"
                                              "Přeplatek zůstane plátci k započtení v příštím předpisu nebo k vrácení.\n\n"
                                              "Zapsat platbu přesto?")
                                   .arg(MoneyToText(amount, true), MoneyToText(amount - std::max(left, Money()), true),
                                        MoneyToText(std::max(left, Money()), true)),
                               TMsgKind::Confirmation, TMsgButtons::YesNoDefaultNo)
                == TMsgResult::Yes;
    });
    if (!checked || !asked) {
        ui->txtCastka->setFocus();
        ui->txtCastka->selectAll();
        return false;
    }
    return ShowingRefusal([this] {
        RecordFeePayment(m_receivable, ui->dtmDatum->date(), ui->txtCastka->Value(), ui->radHotove->isChecked() ? u'H' : u'B',
                         ui->txtPoznamka->text());
    });
}
