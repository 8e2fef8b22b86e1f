#include "bookkeeping/fDenikEdit.h"
#include "ui_fDenikEdit.h"

#include "bookkeeping/SZauctovani.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"

TfrmDenikEdit::TfrmDenikEdit(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmDenikEdit>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDenikEdit"));
    SetHelpFile(QStringLiteral("pu_denik"));
    connect(ui->cmdUlozit, &QPushButton::clicked, this, [this] {
        if (Ulozit())
            done(mrOK);
    });
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmDenikEdit::~TfrmDenikEdit() = default;

void TfrmDenikEdit::Prepare(qint64 idDenik)
{
    ui->dtmPlneni->setMinimumDate(QDate(1900, 1, 1));
    ui->dtmPlneni->setMaximumDate(QDate(9999, 12, 31));
    TSZauctovani* editor = ui->grpZauctovani;
    editor->ClearAll();
    m_line.LoadDetail(idDenik);
    editor->SetID_Agenda(m_line.ID_Agenda);
    editor->ShowLine(&m_line);
    bool locked = true;
    {
        auto q = xProcCall(QStringLiteral("PU_DENIK_DETAIL"), {idDenik}, {}, true);
        if (q->Fetch()) {
            ui->lblCD->setText(q->GetText(QStringLiteral("CD")));
            ui->lblAgenda->setText(q->GetText(QStringLiteral("Agenda")));
            m_idDoklad = q->GetInteger(QStringLiteral("ID_Doklad"));
            m_vystaveni = q->GetDate(QStringLiteral("Datum_Vystaveni"));
            m_vs = q->GetText(QStringLiteral("VS"));
            ui->dtmPlneni->setDate(q->GetDate(QStringLiteral("Datum")));
            locked = q->GetInteger(QStringLiteral("ZAMEK")) != 0;
        }
    }
    // The document's own text, not the line's.
    {
        auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {m_idDoklad}, {}, true);
        m_docText = q->Fetch() ? q->GetText(QStringLiteral("DisplayName")) : QString();
    }
    ui->lblPopis->setText(m_docText);
    // The opening balances keep the first day of their year.
    ui->dtmPlneni->setEnabled(!locked && m_line.ID_Agenda != Agenda::POCATEK);
    editor->SetEditable(!locked);
    editor->setEnabled(!locked);
    ui->cmdUlozit->setEnabled(!locked);
    editor->Datum = ui->dtmPlneni;
}

int TfrmDenikEdit::EditDenik(qint64 idDenik)
{
    Prepare(idDenik);
    return ShowModal();
}

bool TfrmDenikEdit::Ulozit()
{
    TSZauctovani* editor = ui->grpZauctovani;
    if (!editor->CheckAccounts(false))
        return false;
    // The shares are checked as the lines' editor checks them.
    if (!SharesFitAmount(m_line, editor->Castka())) {
        ShowWarning(SharesAboveAmountMessage(m_line));
        return false;
    }
    const TDenikPolozka before = m_line;
    editor->StoreLine(&m_line);
    try {
        TTransactionScope tx;
        xProcCall(QStringLiteral("pu_doklad_edit"), {m_idDoklad, m_docText, m_vystaveni, ui->dtmPlneni->date(), m_vs});
        m_line.SaveOwn();
        // Every other line of the document takes the new date of performance.
        QList<qint64> others;
        {
            auto q = xProcCall(QStringLiteral("PU_Denik_Polozka_ALL"), {m_idDoklad}, {}, true);
            while (q->Fetch())
                if (q->GetInteger(QStringLiteral("ID_Denik")) != m_line.ID_Denik.toLongLong()
                    && q->GetDate(QStringLiteral("Datum")) != ui->dtmPlneni->date())
                    others << q->GetInteger(QStringLiteral("ID_Denik"));
        }
        for (const qint64 id : std::as_const(others)) {
            TDenikPolozka other;
            other.LoadDetail(id);
            other.Datum = ui->dtmPlneni->date();
            other.SaveOwn();
        }
        tx.Commit();
    } catch (const TTalbreckDBException& e) {
        // The line is as stored; the editor keeps what was typed for a second try.
        m_line = before;
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    } catch (...) {
        m_line = before;
        throw;
    }
    return true;
}
