/*
 * Edits one account row of a year's chart, or creates a new analytic account under the row given.
 * PrepareUcet stores m_new before calling the inherited Prepare, and both LoadData and SaveData
 * branch on it. LoadData reads the row through pu_osnova_all and enables fields by the synthetic
 * account's kind. SaveData checks the three-digit analytic part, looks for a clash through
 * PU_ANAL_UCET2ID, then writes through PU_OSNOVA_NEW or pu_osnova_edit.
 */
#include "bookkeeping/fUctovaOsnovaDetail.h"
#include "ui_fUctovaOsnovaDetail.h"

#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "ui/uDB_GUI.h"

#include <QRegularExpressionValidator>

TfrmUctovaOsnovaDetail::TfrmUctovaOsnovaDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmUctovaOsnovaDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmUctovaOsnovaDetail"));
    resize(460, 320);
    SetHelpFile(QStringLiteral("pu_uctovaosnova"));
    // The validator accepts zero to three digits, so partial input gets through while typing;
    // SaveData enforces exactly three.
    ui->txtAnal->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), ui->txtAnal));
    // The row number is a whole number, never below zero.
    ui->txtRadek->FloatType = TFloatType::flInteger;
    ui->txtRadek->HasMinValue = true;
    ui->txtRadek->MinValue = 0;
    ui->layPole->setColumnStretch(2, 1);
    // The title follows typing: synthetic "211" with analytic "100" shows "Účet 211100".
    connect(ui->txtAnal, &QLineEdit::textChanged, this, &TfrmUctovaOsnovaDetail::showTitle);
    connect(ui->txtPopis, &QLineEdit::textChanged, this, &TfrmUctovaOsnovaDetail::showTitle);
}

TfrmUctovaOsnovaDetail::~TfrmUctovaOsnovaDetail() = default;

void TfrmUctovaOsnovaDetail::showTitle()
{
    setWindowTitle(QStringLiteral("Účet ") + m_synt + ui->txtAnal->text());
}

void TfrmUctovaOsnovaDetail::PrepareUcet(qint64 id, bool newAnal)
{
    m_new = newAnal;
    Prepare(id);
}

int TfrmUctovaOsnovaDetail::EditUcet(qint64 id, bool newAnal)
{
    PrepareUcet(id, newAnal);
    return ShowModal();
}

void TfrmUctovaOsnovaDetail::FillPickers()
{
    xTable2Combo(ui->cmbVydani, QStringLiteral("PU_Vydani"), true, true, QStringLiteral("<žádné>"));
}

void TfrmUctovaOsnovaDetail::LoadData()
{
    // The row is re-read by ID with the other parameters empty or Null; when no row comes back,
    // the fields keep whatever they held.
    auto q = xProcCall(QStringLiteral("pu_osnova_all"), {ID, QString(), Null, Null}, {}, true);
    if (!q->Fetch())
        return;
    m_synt = q->GetText(QStringLiteral("Synt"));
    m_rok = q->GetValue(QStringLiteral("ID_Rok"));
    m_anal = q->GetText(QStringLiteral("Anal"));
    m_aktivni = q->GetValue(QStringLiteral("aktivni"));
    const QString druh = q->GetText(QStringLiteral("SYNT_DRUH")).trimmed();
    ui->txtPopis->setText(q->GetText(QStringLiteral("DisplayName")));
    ui->txtAnal->setText(m_anal);
    (q->GetInteger(QStringLiteral("aktivni")) == 1 ? ui->radAktivni : ui->radPasivni)->setChecked(true);
    ui->lblDruh->setText(druh);
    ui->txtRadek->SetValue(double(q->GetInteger(QStringLiteral("Radek"))));
    ui->chkSledovat->setChecked(q->GetInteger(QStringLiteral("sledovat")) == 1);
    ui->cmbVydani->SelectID(q->GetValue(QStringLiteral("ID_Vydani")));
    q.reset();

    // Only a "rozvahový" account lets the user pick the type. SaveData then takes the radio
    // buttons, and otherwise keeps the stored m_aktivni.
    ui->grpTyp->setEnabled(druh == QStringLiteral("rozvahový"));
    // A "závěrkový" account's row number cannot be edited.
    ui->txtRadek->setEnabled(druh != QStringLiteral("závěrkový"));
    // The "000" row stands for the synthetic account itself, so its analytic part is locked.
    ui->txtAnal->setEnabled(m_anal != QLatin1String("000"));
    // A new account starts from the loaded row's name, type and other values, with "100" proposed
    // and the field unlocked even when the row was "000".
    if (m_new) {
        ui->txtAnal->setText(QStringLiteral("100"));
        ui->txtAnal->setEnabled(true);
    }
    showTitle();
}

bool TfrmUctovaOsnovaDetail::SaveData()
{
    const QString anal = ui->txtAnal->text();
    // The validator lets shorter text through, for example "12", which is refused here.
    if (anal.size() != 3) {
        ShowWarning(QStringLiteral("Délka analytického účtu musí být 3 znaky."));
        ui->txtAnal->setFocus();
        return false;
    }
    // "000" passes only while the field is locked, that is, when a stored "000" row keeps its
    // number.
    if (anal == QLatin1String("000") && ui->txtAnal->isEnabled()) {
        ShowWarning(QStringLiteral("Analytický účet se nesmí jmenovat \"000\"."));
        ui->txtAnal->setFocus();
        return false;
    }
    QVariant idSynt;
    {
        // The row is read again for ID_Synt, which a new account is created under; if no row comes
        // back, idSynt stays Null.
        auto q = xProcCall(QStringLiteral("pu_osnova_all"), {ID, QString(), Null, Null}, {}, true);
        if (q->Fetch())
            idSynt = q->GetValue(QStringLiteral("ID_Synt"));
    }
    // A new account is always checked; a stored one only when its number changes.
    if (m_new || anal != m_anal) {
        const QString ucet = m_synt + anal;
        // The full number is looked up in the year: "211" + "101" gives "211101".
        auto q = xProcCall(QStringLiteral("PU_ANAL_UCET2ID"), {ucet, m_rok}, {}, true);
        const qint64 found = q->Fetch() ? q->GetInteger(QStringLiteral("ID")) : 0;
        // found = 0 means the number is free. For a new account any hit clashes. For an edited
        // one, a hit on its own ID does not.
        if (found != 0 && (m_new || found != ID)) {
            q.reset();
            ShowWarning(QStringLiteral("Analytický účet ") + ucet + QStringLiteral(" již v osnově existuje."));
            ui->txtAnal->setFocus();
            return false;
        }
    }
    // Only a balance-sheet account chooses its type; the others keep the stored one.
    const QVariant typ = ui->grpTyp->isEnabled() ? QVariant(ui->radAktivni->isChecked() ? 1 : -1) : m_aktivni;
    const int sledovat = ui->chkSledovat->isChecked() ? 1 : 0;
    // The row number is truncated to a whole number for the procedures.
    const qint64 radek = qint64(ui->txtRadek->Value());
    try {
        if (m_new)
            xProcCall(QStringLiteral("PU_OSNOVA_NEW"),
                      {idSynt, anal, typ, ui->txtPopis->text(), radek, m_rok, sledovat, ui->cmbVydani->SelectedID()});
        else
            xProcCall(QStringLiteral("pu_osnova_edit"), {ID, anal, typ, ui->txtPopis->text(), radek, sledovat, ui->cmbVydani->SelectedID()});
    } catch (const TTalbreckDBException& e) {
        // A severity-3 database error is shown and keeps the window open (false); any other error
        // propagates to the caller.
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
    return true;
}
