/*
 * Picks the counter-document and amount of a payment. Prepare resets the choice, fills the year
 * and counter-agenda combos and the document's totals, then Vyhledat lists candidates through
 * PU_UHRADA_DOKLAD_ALL, filtered by year, agenda and variable symbol. rowSelected records the
 * document with the event and cost centre of its first journal line and proposes an amount;
 * amountChanged keeps the remainder label in step. Pridat checks the amount and, for a stored
 * document, writes the link through pu_uhrada_new before closing with OK; ChooseUhrada then copies
 * m_uhrada out. SetUhradaColumns shapes this list and the payments window's list alike.
 */
#include "bookkeeping/fUhradaVyber.h"
#include "ui_fUhradaVyber.h"

#include "bookkeeping/uPU.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"

#include <QAction>
#include <QHeaderView>

namespace {

// The counter-agendas whose documents carry a variable symbol.
bool hasVS(const QVariant& agenda)
{
    // A Null agenda, as from an empty combo, disables the symbol field. Only these four agendas
    // enable it.
    static const QStringList withVS{Agenda::FAP, Agenda::FAV, Agenda::BANKAP, Agenda::BANKAV};
    return !VarIsNull(agenda) && withVS.contains(agenda.toString());
}

} // namespace

// The list of documents shared by the chooser and the payments window.
void SetUhradaColumns(TSListViewDB* list)
{
    QList<QIcon> images;
    // Every list icon is loaded so that any index AgendaIcon returns is present.
    for (int i = 0; i < ListIconCount(); ++i)
        images << ListIcon(i);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("Agenda");
    list->SetColumns({
        {QStringLiteral("Agenda"), 120, QStringLiteral("Agenda")},
        {QStringLiteral("Datum"), 80, QStringLiteral("Datum_Plneni"), TSColumnKind::Date},
        {QStringLiteral("Doklad"), 90, QStringLiteral("CD")},
        {QStringLiteral("Částka"), 90, QStringLiteral("Castka"), TSColumnKind::Money},
        {QStringLiteral("Popis"), 200, QStringLiteral("DisplayName")},
    });
    // The sort expressions follow the columns one to one; the description sorts with the PXW_CSY
    // collation.
    list->SortFields = {QStringLiteral("Agenda"), QStringLiteral("Datum_Plneni"), QStringLiteral("CD"), QStringLiteral("Castka"),
                        QStringLiteral("DisplayName COLLATE PXW_CSY")};
    list->OnRowResult = [](TSListItem& item, const TSQLDB& q) {
        // The icon comes from ID_Agenda, not from the displayed Agenda text.
        item.SetImageIndex(AgendaIcon(q.GetText(QStringLiteral("ID_Agenda"))));
    };
    list->horizontalHeader()->setStretchLastSection(true);
}

TfrmUhradaVyber::TfrmUhradaVyber(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmUhradaVyber>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmUhradaVyber"));
    ui->lblNazev->SetIcon(OutlookIcon(16));
    ui->txtVS->setMaxLength(255);

    actVyhledat = NewAction(this, QStringLiteral("actVyhledat"), QStringLiteral("Vyhledat"), QKeySequence(Qt::Key_F5),
                            QStringLiteral("search"));
    connect(actVyhledat, &QAction::triggered, this, &TfrmUhradaVyber::Vyhledat);
    actStorno = NewAction(this, QStringLiteral("actStorno"), QStringLiteral("Storno"));
    connect(actStorno, &QAction::triggered, this, [this] { done(mrCancel); });
    ui->cmdVyhledat->setIcon(ToolIcon(QStringLiteral("search")));
    connect(ui->cmdVyhledat, &QPushButton::clicked, actVyhledat, &QAction::trigger);
    connect(ui->cmdStorno, &QPushButton::clicked, actStorno, &QAction::trigger);
    connect(ui->cmdUlozit, &QPushButton::clicked, this, &TfrmUhradaVyber::Pridat);

    // Enter in a filter searches, Enter in the amount adds.
    ui->cmbRok->Act_Find = actVyhledat;
    ui->cmbAgenda->Act_Find = actVyhledat;
    ui->txtVS->Act_Find = actVyhledat;
    actPridat = new QAction(this);
    actPridat->setObjectName(QStringLiteral("actPridat"));
    connect(actPridat, &QAction::triggered, this, &TfrmUhradaVyber::Pridat);
    // Enter in the amount goes through actPridat, which enableChoice keeps disabled until a row is
    // chosen.
    ui->txtCastka->Act_Find = actPridat;
    connect(ui->cmbAgenda, &QComboBox::currentIndexChanged, this, &TfrmUhradaVyber::agendaChanged);
    connect(ui->txtCastka, &QLineEdit::textChanged, this, &TfrmUhradaVyber::amountChanged);

    TSListViewDB* list = ui->lstDoklad;
    list->setObjectName(QStringLiteral("lstDoklad"));
    SetUhradaColumns(list);
    list->Act_Detail = actPridat;
    connect(list, &TSListView::SelectItem, this, &TfrmUhradaVyber::rowSelected);
}

TfrmUhradaVyber::~TfrmUhradaVyber() = default;

int TfrmUhradaVyber::ChooseUhrada(qint64 idDoklad, const QString& vs, TUhrada& out, const QString& agenda)
{
    Prepare(idDoklad, vs, agenda);
    const int result = ShowModal();
    // On any other result, `out` is left untouched.
    if (result == mrOK)
        out = m_uhrada;
    return result;
}

void TfrmUhradaVyber::Prepare(qint64 idDoklad, const QString& vs, const QString& agenda)
{
    // The previous opening's choice is cleared so it cannot reach the caller.
    m_uhrada = TUhrada();
    xResult2Combo(ui->cmbRok, xProcCall(QStringLiteral("pu_rok_all"), {Null}, {}, true), true, QStringLiteral("ID"));
    m_idDoklad = idDoklad;
    QString symbol = vs;
    QString title = QStringLiteral("Nová úhrada");
    m_castka = Money();
    m_uhrazeno = Money();
    m_agenda = agenda;
    // With ID 0, the title stays "Nová úhrada", the agenda and symbol are the ones passed in, and
    // the totals are zero.
    if (idDoklad != 0) {
        auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {idDoklad}, {}, true);
        if (q->Fetch()) {
            title += QStringLiteral(": ") + q->GetText(QStringLiteral("CD"));
            m_agenda = q->GetText(QStringLiteral("ID_Agenda"));
            m_castka = q->GetCurrency(QStringLiteral("Castka"));
            m_uhrazeno = q->GetCurrency(QStringLiteral("Uhrazeno"));
            symbol = q->GetText(QStringLiteral("VS"));
        }
    }
    ui->lblNazev->SetCaption(title);
    {
        // Signals are blocked while the combo refills, so agendaChanged runs once, explicitly,
        // after a row is settled.
        const QSignalBlocker quiet(ui->cmbAgenda);
        xResult2Combo(ui->cmbAgenda, xProcCall(QStringLiteral("PU_UHRADA_AGENDA_ALL"), {m_agenda}, {}, true), false);
        // If the fill left nothing selected, the first counter-agenda is chosen.
        if (ui->cmbAgenda->currentIndex() < 0 && ui->cmbAgenda->count() > 0)
            ui->cmbAgenda->setCurrentIndex(0);
    }
    agendaChanged();
    // The bookkeeping year from RokPU is preselected when listed; otherwise the first entry is
    // used.
    if (!ui->cmbRok->SelectID(RokPU()))
        ui->cmbRok->setCurrentIndex(0);
    ui->txtVS->setText(symbol);
    ui->lblCastka->setText(MoneyToText(m_castka));
    ui->lblUhrazeno->setText(MoneyToText(m_uhrazeno));
    // The search reads the combos and the symbol field, so it must come after they are set.
    Vyhledat();
}

void TfrmUhradaVyber::agendaChanged()
{
    ui->txtVS->setEnabled(hasVS(ui->cmbAgenda->SelectedID()));
}

void TfrmUhradaVyber::enableChoice(bool on)
{
    ui->cmdUlozit->setEnabled(on);
    actPridat->setEnabled(on);
    ui->txtCastka->setEnabled(on);
}

void TfrmUhradaVyber::Vyhledat()
{
    // Each search drops the earlier choice: amount zero, labels empty, m_uhrada reset, and adding
    // disabled until a row is selected.
    enableChoice(false);
    ui->txtCastka->SetValue(Money());
    ui->lblAkce->clear();
    ui->lblStredisko->clear();
    m_uhrada = TUhrada();
    // A disabled symbol field does not filter; an empty string is passed instead.
    const QString vs = ui->txtVS->isEnabled() ? ui->txtVS->text() : QString();
    ui->lstDoklad->OpenSQL(xProcText(QStringLiteral("PU_UHRADA_DOKLAD_ALL"),
                                     {m_agenda, ui->cmbRok->SelectedID(), ui->cmbAgenda->SelectedID(), vs}, {}, true));
    amountChanged();
}

void TfrmUhradaVyber::rowSelected(int row)
{
    const qint64 id = ui->lstDoklad->ID(row);
    m_uhrada.ID_Doklad = id;
    // These are reset first, so a document without journal lines leaves them Null.
    m_uhrada.ID_Akce = Null;
    m_uhrada.ID_Stredisko = Null;
    ui->lblAkce->clear();
    ui->lblStredisko->clear();
    // The document's own row is never listed (its agenda is none of its
    // counter-agendas), and the database refuses a document paying itself.
    enableChoice(true);
    Money amount;
    {
        auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {id}, {}, true);
        if (q->Fetch()) {
            // For a stored document, the chosen document's full amount is proposed.
            amount = q->GetCurrency(QStringLiteral("Castka"));
            // A new document pays the chosen one: the panel shows that one's
            // amount, what is paid of it and what this payment leaves.
            if (m_idDoklad == 0) {
                m_castka = amount;
                m_uhrazeno = q->GetCurrency(QStringLiteral("Uhrazeno"));
                ui->lblCastka->setText(MoneyToText(m_castka));
                ui->lblUhrazeno->setText(MoneyToText(m_uhrazeno));
                // The remainder is clamped at zero: an amount of 1000 with 1200 paid gives -200,
                // which becomes 0.
                amount = m_castka - m_uhrazeno;
                if (amount < Money())
                    amount = Money();
            }
        }
    }
    ui->txtCastka->SetValue(amount);
    amountChanged();
    // Only the first journal line fetched supplies the event and cost centre.
    auto q = xProcCall(QStringLiteral("PU_Denik_Polozka_ALL"), {id}, {}, true);
    if (q->Fetch()) {
        m_uhrada.ID_Akce = q->GetValue(QStringLiteral("ID_Akce"));
        m_uhrada.ID_Stredisko = q->GetValue(QStringLiteral("ID_Stredisko"));
        ui->lblAkce->setText(VarIsNull(m_uhrada.ID_Akce) ? QString() : q->GetText(QStringLiteral("Akce")));
        ui->lblStredisko->setText(VarIsNull(m_uhrada.ID_Stredisko) ? QString() : q->GetText(QStringLiteral("Stredisko")));
    }
}

void TfrmUhradaVyber::amountChanged()
{
    // More than is left reads as an overpayment, never as a negative remainder.
    const Money left = m_castka - m_uhrazeno - ui->txtCastka->Value();
    // For 1000 with 400 paid and 700 entered, left is -100, shown as "Přeplatek:" 100.
    ui->lblZbyvaNazev->setText(left < Money() ? QStringLiteral("Přeplatek:") : QStringLiteral("Zbývá uhradit:"));
    ui->lblZbyva->setText(MoneyToText(left < Money() ? -left : left));
}

bool TfrmUhradaVyber::Pridat()
{
    // This guards Enter in the amount and the list's detail action when no row is chosen.
    if (!ui->cmdUlozit->isEnabled() || ui->lstDoklad->SelectedIndex() < 0)
        return false;
    const qint64 chosen = ui->lstDoklad->SelectedID();
    const Money amount = ui->txtCastka->Value();
    // Zero or negative amounts are refused.
    if (amount <= Money()) {
        ShowWarning(QStringLiteral("Částka úhrady musí být větší než nula."));
        ui->txtCastka->setFocus();
        return false;
    }
    // For a new document (ID 0) nothing is written here; the caller gets m_uhrada and writes the
    // link itself.
    if (m_idDoklad != 0) {
        try {
            bool invoice = false;
            {
                auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {m_idDoklad}, {}, true);
                if (q->Fetch())
                    invoice = q->GetInteger(QStringLiteral("FA")) == 1;
            }
            // An invoice is the paid side; any other document pays the chosen one.
            const qint64 paid = invoice ? m_idDoklad : chosen;
            const qint64 paying = invoice ? chosen : m_idDoklad;
            xProcCall(QStringLiteral("pu_uhrada_new"), {paid, paying, QVariant::fromValue(amount)});
        } catch (const TTalbreckDBException& e) {
            // A severity-3 error is shown and the window stays open; any other error propagates.
            if (e.Severity() != 3)
                throw;
            ShowDBMessage(e);
            return false;
        }
    }
    // The amount and document are set only after success; the event and cost centre set by
    // rowSelected stay.
    m_uhrada.Castka = amount;
    m_uhrada.ID_Doklad = chosen;
    done(mrOK);
    return true;
}
