#include "bookkeeping/fUcetNovy.h"
#include "ui_fUcetNovy.h"

#include "core/uDialogs.h"

TfrmUcetNovy::TfrmUcetNovy(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmUcetNovy>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmUcetNovy"));
    connect(ui->cmdUlozit, &QPushButton::clicked, this, [this] {
        // A book without a name cannot be told from the others.
        if (ui->txtNazev->text().trimmed().isEmpty()) {
            ShowWarning(QStringLiteral("Zadejte název pokladny nebo účtu."));
            ui->txtNazev->setFocus();
            return;
        }
        done(mrOK);
    });
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmUcetNovy::~TfrmUcetNovy() = default;

int TfrmUcetNovy::AskUcet(QString& name, QString& typ)
{
    ui->txtNazev->clear();
    ui->radBanka->setChecked(true);
    if (ShowModal() != mrOK)
        return mrCancel;
    name = ui->txtNazev->text().trimmed();
    typ = ui->radBanka->isChecked() ? QStringLiteral("B") : QStringLiteral("P");
    return mrOK;
}
