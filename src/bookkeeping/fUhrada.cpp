/*
 * Shows the payment links of one document. Prepare stores the document ID that every other step
 * uses; Vyhledat reads its number, amount and paid sum through pu_doklad_detail and lists the
 * links through PU_UHRADA_ALL. Nova opens the chooser, which writes the link itself for a stored
 * document, so only a fresh search follows. Smazat deletes the selected link through pu_uhrada_del
 * and searches again either way.
 */
#include "bookkeeping/fUhrada.h"
#include "ui_fUhrada.h"

#include "bookkeeping/fUhradaVyber.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/uGUI.h"

#include <QAction>

TfrmUhrada::TfrmUhrada(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmUhrada>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmUhrada"));
    ui->lblNazev->SetIcon(OutlookIcon(16));

    TSListViewDB* list = ui->lstDoklad;
    actNova = NewAction(this, QStringLiteral("actNova"), QStringLiteral("Nová"), QKeySequence(Qt::CTRL | Qt::Key_N),
                        QStringLiteral("new"));
    actSmazat = NewAction(this, QStringLiteral("actSmazat"), QStringLiteral("Smazat"), QKeySequence(), QStringLiteral("delete"));
    actVyhledat = NewAction(this, QStringLiteral("actVyhledat"), QStringLiteral("Vyhledat"), QKeySequence(Qt::Key_F5),
                            QStringLiteral("search"));
    ui->tbAkce->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ui->tbAkce->addAction(actNova);
    ui->tbAkce->addAction(actSmazat);
    ui->tbAkce->addAction(actVyhledat);
    connect(actNova, &QAction::triggered, this, &TfrmUhrada::Nova);
    connect(actSmazat, &QAction::triggered, this, &TfrmUhrada::Smazat);
    connect(actVyhledat, &QAction::triggered, this, &TfrmUhrada::Vyhledat);
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrOK); });

    list->setObjectName(QStringLiteral("lstDoklad"));
    SetUhradaColumns(list);
    list->Act_Delete = actSmazat;
    list->Act_New = actNova;
    // Selecting a row enables "Smazat"; each search disables it until a row is selected.
    connect(list, &TSListView::SelectItem, this, [this] { actSmazat->setEnabled(true); });
}

TfrmUhrada::~TfrmUhrada() = default;

TfrmUhradaVyber* TfrmUhrada::Vyber()
{
    // The chooser is made once with this window as parent and reused on later "Nová" clicks; its
    // Prepare resets its state each time.
    if (!m_vyber)
        m_vyber = new TfrmUhradaVyber(this);
    return m_vyber;
}

int TfrmUhrada::ShowUhrady(qint64 idDoklad)
{
    Prepare(idDoklad);
    // The modal result is ignored.
    ShowModal();
    return mrOK;
}

void TfrmUhrada::Prepare(qint64 idDoklad)
{
    m_idDoklad = idDoklad;
    Vyhledat();
}

void TfrmUhrada::Vyhledat()
{
    // When the document is not found, the amounts stay zero and the number stays empty.
    Money castka;
    Money uhrazeno;
    QString cd;
    {
        auto q = xProcCall(QStringLiteral("pu_doklad_detail"), {m_idDoklad}, {}, true);
        if (q->Fetch()) {
            cd = q->GetText(QStringLiteral("CD"));
            castka = q->GetCurrency(QStringLiteral("Castka"));
            uhrazeno = q->GetCurrency(QStringLiteral("Uhrazeno"));
        }
    }
    ui->lblNazev->SetCaption(QStringLiteral("Úhrada dokladu: ") + cd);
    ui->lblCastka->setText(MoneyToText(castka));
    ui->lblUhrazeno->setText(MoneyToText(uhrazeno));
    // Not clamped here: 1000 with 1200 paid shows -200.
    ui->lblZbyva->setText(MoneyToText(castka - uhrazeno));
    actSmazat->setEnabled(false);
    ui->lstDoklad->OpenSQL(xProcText(QStringLiteral("PU_UHRADA_ALL"), {m_idDoklad}, {}, true));
    actSmazat->setEnabled(ui->lstDoklad->SelectedIndex() >= 0);
    ui->statusBar->showMessage(QStringLiteral("Počet dokladů: ") + QString::number(ui->lstDoklad->Count()));
}

void TfrmUhrada::Nova()
{
    TUhrada chosen;
    // The stored document's ID goes with an empty symbol and agenda. The chooser takes both from
    // the document and writes the link before returning OK.
    if (Vyber()->ChooseUhrada(m_idDoklad, QString(), chosen, QString()) == mrOK)
        Vyhledat();
}

void TfrmUhrada::Smazat()
{
    TSListViewDB* list = ui->lstDoklad;
    const int row = list->SelectedIndex();
    if (row < 0)
        return;
    // Column 2 is "Doklad", the document number set up in SetUhradaColumns.
    const QString cd = list->Model()->Text(row, 2);
    if (!Confirm(QStringLiteral("Opravdu chcete smazat úhradu dokladem: ") + cd + QStringLiteral("?")))
        return;
    try {
        xProcCall(QStringLiteral("pu_uhrada_del"), {list->ID(row)});
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
    }
    // The search runs again after a refused delete too, so the totals and list match the database.
    Vyhledat();
}
