#include "bookkeeping/fPocatek.h"
#include "ui_fPocatek.h"

#include "bookkeeping/SDenikPolozky.h"
#include "bookkeeping/SZauctovani.h"
#include "bookkeeping/fDenikDotace.h"
#include "bookkeeping/uPU.h"
#include "db/uDB_FB.h"

TfrmPocatek::TfrmPocatek(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPocatek>())
    , m_polozky(new TSDenikPolozky(this))
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPocatek"));
    SetHelpFile(QStringLiteral("pu_pocatek"));
    m_polozky->SetID_Agenda(Agenda::POCATEK);
    m_polozky->Attach(ui->lstPolozky, ui->cmdNovaPolozka, ui->cmdSmazatPolozku, ui->cmdUlozitPolozku, ui->lblCastka, ui->grpZauctovani,
                      ui->dtmPlneni);
    m_polozky->OnEditDotace = [this](TDenikPolozka* line) {
        TfrmDenikDotace split(this);
        return split.OpenDotace(line) == mrOK;
    };
    // A new line is dated 1 January; the date cannot be changed.
    connect(ui->cmdNovaPolozka, &QPushButton::released, this, [this] {
        const QVariant year = RokPU();
        if (!VarIsNull(year))
            ui->dtmPlneni->setDate(QDate(year.toInt(), 1, 1));
        ui->dtmPlneni->setEnabled(false);
    });
    connect(m_polozky, &TSDenikPolozky::LineSelected, this, [this] {
        ui->cmdUlozit->setEnabled(!m_locked);
        ui->grpZauctovani->setEnabled(!m_locked);
        ui->dtmPlneni->setEnabled(false);
    });
    connect(ui->cmdUlozit, &QPushButton::clicked, this, [this] {
        if (Ulozit())
            done(mrOK);
    });
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmPocatek::~TfrmPocatek() = default;

void TfrmPocatek::Prepare(qint64 idDenik)
{
    m_polozky->SetID_Agenda(Agenda::POCATEK);
    ui->grpZauctovani->FillChoices();
    ui->dtmPlneni->setMinimumDate(QDate(1900, 1, 1));
    ui->dtmPlneni->setMaximumDate(QDate(9999, 12, 31));
    if (idDenik > 0) {
        m_idDoklad = DokladOfDenik(idDenik);
    } else {
        auto q = xProcCall(QStringLiteral("PU_DOKLAD_POCATEK"), {}, {}, true);
        m_idDoklad = q->Fetch() ? q->GetInteger(QStringLiteral("ID_Doklad")) : 0;
    }
    m_locked = m_idDoklad == 0 || IsDokladZamek(m_idDoklad);
    {
        auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {m_idDoklad}, {}, true);
        if (q->Fetch())
            ui->dtmPlneni->setDate(q->GetDate(QStringLiteral("Datum_Plneni")));
    }
    m_polozky->SetReadOnly(m_locked);
    m_polozky->LoadLines(m_idDoklad);
    if (idDenik > 0)
        m_polozky->SelectLine(idDenik);
    else if (m_polozky->VisibleCount() == 0 && !m_locked)
        m_polozky->StartNewLine();
    ui->dtmPlneni->setEnabled(false);
    ui->cmdUlozit->setEnabled(!m_locked);
}

int TfrmPocatek::OpenPocatek(qint64 idDenik)
{
    Prepare(idDenik);
    return ShowModal();
}

bool TfrmPocatek::Ulozit()
{
    if (m_locked)
        return false;
    if (!m_polozky->ConfirmPendingLine() || !m_polozky->CommitLine())
        return false;
    const TSDenikPolozky::TSnapshot before = m_polozky->Snapshot();
    try {
        TTransactionScope tx;
        m_polozky->ID_Doklad = m_idDoklad;
        m_polozky->SaveLines();
        xProcCall(QStringLiteral("pu_denik_vlastnijmeni"), {RokPU()});
        tx.Commit();
    } catch (const TTalbreckDBException& e) {
        m_polozky->Restore(before);
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    } catch (...) {
        // Whatever stopped the save, the lines are as they were before it:
        // no line keeps the ID of a rolled-back row, and what was typed stays.
        m_polozky->Restore(before);
        throw;
    }
    BalancesChanged();
    return true;
}
