/*
 * Edits one participant in a modal dialog: Prepare fills the fields from a TUcastnik, Store copies
 * them back, and Edit runs both around ShowModal, storing only on mrOK. The name and birth date
 * can be edited only when ID_Clen is null; otherwise they stay disabled and Store leaves them
 * unchanged. Leaving the birth date field reselects the grant category from the age, through
 * eventFilter and BirthDateLeft.
 */
#include "events/fAkceUcastnik.h"
#include "ui_fAkceUcastnik.h"

#include "core/uClock.h"
#include "events/uUcastnik.h"
#include "ui/uDB_GUI.h"

#include <QEvent>
#include <QLineEdit>

TfrmAkceUcastnik::TfrmAkceUcastnik(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmAkceUcastnik>())
{
    ui->setupUi(this);
    SetHelpFile(QStringLiteral("a_kartaakce"));
    // Focus can sit in the date edit's inner line edit, so that widget is filtered as well.
    ui->dtmDatumNarozeni->installEventFilter(this);
    if (QLineEdit* edit = ui->dtmDatumNarozeni->findChild<QLineEdit*>())
        edit->installEventFilter(this);
    connect(ui->cmdUlozit, &QPushButton::clicked, this, [this] { done(mrOK); });
    // Cancel closes with mrCancel, so Edit does not store.
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmAkceUcastnik::~TfrmAkceUcastnik() = default;

void TfrmAkceUcastnik::Prepare(const TUcastnik& participant)
{
    xDB2Combo(ui->cmbKategorie, xProcCall(QStringLiteral("AK_KATEGORIEDOTACNI_ALL"), {}, {}, true));
    ui->txtJmeno->setText(participant.DisplayName);
    const QDate born = participant.DatumNarozeni.toDate();
    // A missing or invalid birth date shows today.
    ui->dtmDatumNarozeni->setDate(born.isValid() ? born : Clock::today());
    // A category not in the combo box leaves nothing selected.
    if (!ui->cmbKategorie->SelectID(participant.ID_KategorieDotacni))
        ui->cmbKategorie->setCurrentIndex(-1);
    const bool own = VarIsNull(participant.ID_Clen);
    ui->txtJmeno->setEnabled(own);
    ui->dtmDatumNarozeni->setEnabled(own);
    if (own)
        ui->txtJmeno->setFocus();
    else
        ui->cmbKategorie->setFocus();
}

void TfrmAkceUcastnik::Store(TUcastnik& participant) const
{
    if (VarIsNull(participant.ID_Clen)) {
        participant.DisplayName = ui->txtJmeno->text();
        participant.DatumNarozeni = ui->dtmDatumNarozeni->date();
    }
    const QVariant category = ui->cmbKategorie->SelectedID();
    // No selected category is stored as an empty string.
    participant.ID_KategorieDotacni = VarIsNull(category) ? QString() : category.toString();
    participant.KategorieDotacni = ui->cmbKategorie->currentIndex() >= 0 ? ui->cmbKategorie->currentText() : QString();
}

int TfrmAkceUcastnik::Edit(TUcastnik& participant)
{
    Prepare(participant);
    const int result = ShowModal();
    if (result == mrOK)
        Store(participant);
    return result;
}

void TfrmAkceUcastnik::BirthDateLeft()
{
    const QString current = ui->cmbKategorie->SelectedID().toString();
    // These two categories are kept whatever the birth date.
    if (current == QLatin1String("vedouci") || current == QLatin1String("ostatni"))
        return;
    ui->cmbKategorie->SelectID(GrantCategoryByAge(AgeInYears(ui->dtmDatumNarozeni->date(), Clock::today())));
}

bool TfrmAkceUcastnik::eventFilter(QObject* watched, QEvent* event)
{
    // Only when the date is editable, that is for a participant outside the register.
    if (event->type() == QEvent::FocusOut
        && (watched == ui->dtmDatumNarozeni || watched->parent() == ui->dtmDatumNarozeni) && ui->dtmDatumNarozeni->isEnabled())
        BirthDateLeft();
    return TSForm::eventFilter(watched, event);
}
