#include "fees/fPrPredpis.h"
#include "ui_fPrPredpis.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "fees/fPrPlatba.h"
#include "fees/uPrTabulka.h"
#include "fees/uPrVyzvy.h"
#include "fees/uPrispevkyDB.h"
#include "resources/Images.h"
#include "ui/uDB_GUI.h"

#include <QHash>
#include <QHeaderView>


TfrmPrPredpis::TfrmPrPredpis(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPrPredpis>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrPredpis"));
    SetHelpFile(QStringLiteral("pr_prispevky"));
    ui->lblTitulek->SetIcon(OutlookIcon(1));
    PrepareFeeGrid(ui->grdPolozky, {QStringLiteral("Člen"), QStringLiteral("Částka"), QStringLiteral("Pravidlo")});
    ui->grdPolozky->setColumnWidth(0, 200);
    ui->grdPolozky->setColumnWidth(1, 100);
    PrepareFeeGrid(ui->grdPlatby, {QStringLiteral("Datum"), QStringLiteral("Částka"), QStringLiteral("Způsob"), QStringLiteral("Poznámka")});
    ui->grdPlatby->setColumnWidth(0, 100);
    ui->grdPlatby->setColumnWidth(1, 100);
    ui->grdPlatby->setColumnWidth(2, 90);
    PrepareFeeGrid(ui->grdZpravy, {QStringLiteral("Kdy"), QStringLiteral("Co"), QStringLiteral("Komu"), QStringLiteral("Výsledek")});
    ui->grdZpravy->setColumnWidth(0, 120);
    ui->grdZpravy->setColumnWidth(1, 110);
    ui->grdZpravy->setColumnWidth(2, 180);
    connect(ui->cmdPlatba, &QPushButton::clicked, this, &TfrmPrPredpis::NovaPlatba);
    connect(ui->cmdSmazatPlatbu, &QPushButton::clicked, this, &TfrmPrPredpis::SmazatPlatbu);
    connect(ui->cmdStorno, &QPushButton::clicked, this, &TfrmPrPredpis::Stornovat);
    connect(ui->cmdOpravit, &QPushButton::clicked, this, &TfrmPrPredpis::Opravit);
    connect(ui->cmdPridat, &QPushButton::clicked, this, &TfrmPrPredpis::PridatClena);
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(m_changed ? mrOK : mrCancel); });
}

TfrmPrPredpis::~TfrmPrPredpis() = default;

int TfrmPrPredpis::Open(qint64 id)
{
    m_id = id;
    m_changed = false;
    fill();
    ui->cmdZavrit->setFocus();
    return ShowModal();
}

void TfrmPrPredpis::fill()
{
    auto q = xProcCall(QStringLiteral("PR_PREDPIS_ALL"), {Null, 0, Null, Null, Null, Null, m_id}, {}, true);
    if (!q->Fetch())
        RefuseFee(QStringLiteral("Předpis mezitím někdo smazal."));
    const QString mail = q->GetText(QStringLiteral("Email"));
    m_caption = q->GetText(QStringLiteral("Platce")) + QStringLiteral(", VS ") + q->GetText(QStringLiteral("VS"));
    setWindowTitle(QStringLiteral("Předpis ") + q->GetText(QStringLiteral("VS")));
    ui->lblPlatce->setText(q->GetText(QStringLiteral("Platce")) + (mail.isEmpty() ? QStringLiteral(" (bez e-mailu)") : QStringLiteral(", ") + mail));
    ui->lblVS->setText(q->GetText(QStringLiteral("VS")));
    ui->lblSplatnost->setText(q->GetText(QStringLiteral("Obdobi")) + QStringLiteral(", splatné ")
                              + q->GetDate(QStringLiteral("Splatnost")).toString(QStringLiteral("d. M. yyyy")));
    m_remaining = q->GetCurrency(QStringLiteral("Zbyva"));
    const bool cancelled = q->GetInteger(QStringLiteral("Storno")) == 1;
    QString state = QStringLiteral("%1: předepsáno %2, zaplaceno %3, zbývá %4")
                        .arg(q->GetText(QStringLiteral("Stav_Text")), MoneyToText(q->GetCurrency(QStringLiteral("Castka")), true),
                             MoneyToText(q->GetCurrency(QStringLiteral("Zaplaceno")), true), MoneyToText(m_remaining, true));
    if (cancelled)
        state += QStringLiteral(" (") + q->GetText(QStringLiteral("Storno_Duvod")) + QLatin1Char(')');
    q.reset();
    ui->lblStav->setText(state);
    ui->cmdPlatba->setEnabled(!cancelled);
    ui->cmdStorno->setEnabled(!cancelled);
    ui->cmdOpravit->setEnabled(!cancelled);
    ui->cmdPridat->setEnabled(!cancelled);

    // Each member's corrections with their reasons, shown by the rule.
    QHash<qint64, QStringList> fixes;
    auto f = xSQLOpen(QStringLiteral("select ID_Clen, Datum, Puvodne, Duvod from PR_OPRAVA where ID_Predpis = %1 order by ID").arg(m_id), true);
    while (f->Fetch())
        fixes[f->GetInteger(QStringLiteral("ID_Clen"))] << QStringLiteral("opraveno %1 z %2: %3")
                                                                 .arg(f->GetDate(QStringLiteral("Datum")).toString(QStringLiteral("d. M. yyyy")),
                                                                      MoneyToText(f->GetCurrency(QStringLiteral("Puvodne")), true),
                                                                      f->GetText(QStringLiteral("Duvod")));
    f.reset();
    ui->grdPolozky->setRowCount(0);
    auto items = xSQLOpen(QStringLiteral("select ID_Clen, Jmeno, Castka, Pravidlo from PR_POLOZKA where ID_Predpis = %1 order by ID").arg(m_id), true);
    while (items->Fetch()) {
        const int row = ui->grdPolozky->rowCount();
        ui->grdPolozky->insertRow(row);
        auto* name = FeeCell(items->GetText(QStringLiteral("Jmeno")));
        name->setData(Qt::UserRole, items->GetInteger(QStringLiteral("ID_Clen")));
        ui->grdPolozky->setItem(row, 0, name);
        ui->grdPolozky->setItem(row, 1, FeeCell(MoneyToText(items->GetCurrency(QStringLiteral("Castka")), true), true));
        QStringList rule{items->GetText(QStringLiteral("Pravidlo"))};
        rule << fixes.value(items->GetInteger(QStringLiteral("ID_Clen")));
        ui->grdPolozky->setItem(row, 2, FeeCell(rule.join(QStringLiteral("; "))));
    }
    items.reset();
    ui->grdPlatby->setRowCount(0);
    auto pays = xProcCall(QStringLiteral("PR_PLATBA_ALL"), {m_id}, {}, true);
    while (pays->Fetch()) {
        const int row = ui->grdPlatby->rowCount();
        ui->grdPlatby->insertRow(row);
        auto* date = FeeCell(pays->GetDate(QStringLiteral("Datum")).toString(QStringLiteral("dd.MM.yyyy")));
        date->setData(Qt::UserRole, pays->GetInteger(QStringLiteral("ID")));
        ui->grdPlatby->setItem(row, 0, date);
        ui->grdPlatby->setItem(row, 1, FeeCell(MoneyToText(pays->GetCurrency(QStringLiteral("Castka")), true), true));
        ui->grdPlatby->setItem(row, 2, FeeCell(pays->GetText(QStringLiteral("Zpusob"))));
        ui->grdPlatby->setItem(row, 3, FeeCell(pays->GetText(QStringLiteral("Poznamka"))));
    }
    ui->cmdSmazatPlatbu->setEnabled(ui->grdPlatby->rowCount() > 0);
    pays.reset();

    ui->grdZpravy->setRowCount(0);
    auto sent = xSQLOpen(QStringLiteral("select Cas, Druh, Adresa, Vysledek from PR_ODESLANI where ID_Predpis = %1 order by Cas, ID").arg(m_id), true);
    while (sent->Fetch()) {
        const int row = ui->grdZpravy->rowCount();
        ui->grdZpravy->insertRow(row);
        ui->grdZpravy->setItem(row, 0, FeeCell(sent->GetDateTime(QStringLiteral("Cas")).toString(QStringLiteral("dd.MM.yyyy HH:mm"))));
        ui->grdZpravy->setItem(row, 1, FeeCell(NoticeCaption(TFeeNotice(sent->GetInteger(QStringLiteral("Druh"))))));
        ui->grdZpravy->setItem(row, 2, FeeCell(sent->GetText(QStringLiteral("Adresa"))));
        ui->grdZpravy->setItem(row, 3, FeeCell(sent->GetText(QStringLiteral("Vysledek"))));
    }
}

void TfrmPrPredpis::NovaPlatba()
{
    TfrmPrPlatba w(this);
    if (w.Open(m_id, m_remaining, m_caption) == mrOK) {
        m_changed = true;
        fill();
    }
}

void TfrmPrPredpis::SmazatPlatbu()
{
    const int row = ui->grdPlatby->currentRow() >= 0 ? ui->grdPlatby->currentRow() : ui->grdPlatby->rowCount() - 1;
    if (row < 0)
        return;
    const qint64 id = ui->grdPlatby->item(row, 0)->data(Qt::UserRole).toLongLong();
    if (!Confirm(QStringLiteral("Opravdu chcete smazat platbu %1 ze dne %2?")
                     .arg(ui->grdPlatby->item(row, 1)->text(), ui->grdPlatby->item(row, 0)->text())))
        return;
    if (ShowingRefusal([id] { xProcCall(QStringLiteral("PR_PLATBA_DEL"), {id}); })) {
        m_changed = true;
        fill();
    }
}

void TfrmPrPredpis::Stornovat()
{
    const std::optional<QString> reason =
        TextInputDialog(this, QStringLiteral("Stornovat předpis"), QStringLiteral("Důvod storna předpisu ") + m_caption + QLatin1Char(':'), QString());
    if (!reason)
        return;
    if (ShowingRefusal([this, &reason] { xProcCall(QStringLiteral("PR_PREDPIS_STORNO"), {m_id, *reason}); })) {
        m_changed = true;
        fill();
    }
}

void TfrmPrPredpis::Opravit()
{
    const int row = ui->grdPolozky->currentRow() >= 0 ? ui->grdPolozky->currentRow() : (ui->grdPolozky->rowCount() == 1 ? 0 : -1);
    if (row < 0) {
        MessageDlg(QStringLiteral("Vyberte člena, jehož částku chcete opravit."), TMsgKind::Information);
        return;
    }
    const qint64 member = ui->grdPolozky->item(row, 0)->data(Qt::UserRole).toLongLong();
    const QString name = ui->grdPolozky->item(row, 0)->text();
    if (const auto fix = askCorrection(QStringLiteral("Nová částka za člena %1 (Kč):").arg(name),
                                       ui->grdPolozky->item(row, 1)->text().remove(QStringLiteral(" Kč"))))
        store([&] { CorrectFeeItem(m_id, member, fix->first, fix->second, Clock::today()); });
}

std::optional<std::pair<Money, QString>> TfrmPrPredpis::askCorrection(const QString& label, const QString& proposal)
{
    const std::optional<QString> text = TextInputDialog(this, QStringLiteral("Oprava předpisu"), label, proposal);
    if (!text)
        return std::nullopt;
    const std::optional<Money> amount = Money::parse(*text);
    if (!amount) {
        ShowWarning(QStringLiteral("„%1“ není částka; zadejte ji například jako 1 200 nebo 800,50.").arg(*text));
        return std::nullopt;
    }
    const std::optional<QString> reason =
        TextInputDialog(this, QStringLiteral("Oprava předpisu"), QStringLiteral("Důvod opravy (uvede se v příští výzvě):"), QString());
    if (!reason)
        return std::nullopt;
    return std::make_pair(*amount, *reason);
}

void TfrmPrPredpis::store(const std::function<void()>& correction)
{
    if (ShowingRefusal(correction)) {
        m_changed = true;
        fill();
    }
}

void TfrmPrPredpis::PridatClena()
{
    const std::optional<QString> name =
        TextInputDialog(this, QStringLiteral("Oprava předpisu"), QStringLiteral("Přidat člena (příjmení a jméno):"), QString());
    if (!name || name->trimmed().isEmpty())
        return;
    QList<qint64> found;
    auto q = xSQLOpen(QStringLiteral("select ID from CL_CLEN where upper(trim(Prijmeni || ' ' || coalesce(Jmeno, ''))) = upper(%1)"
                                     " or upper(trim(coalesce(Jmeno, '') || ' ' || Prijmeni)) = upper(%1)")
                          .arg(SqlLiteral(name->simplified())),
                      true);
    while (q->Fetch())
        found << q->GetValue(0).toLongLong();
    q.reset();
    if (found.size() != 1) {
        ShowWarning(found.isEmpty() ? QStringLiteral("Člen „%1“ v evidenci není; zadejte příjmení a jméno, jak jsou v seznamu členů.").arg(name->simplified())
                                    : QStringLiteral("Jménem „%1“ je v evidenci víc lidí; odlište je v jejich kartách a přidejte člena znovu.").arg(name->simplified()));
        return;
    }
    if (const auto fix = askCorrection(QStringLiteral("Částka za člena %1 (Kč):").arg(name->simplified()), QString()))
        store([&] { AddFeeItem(m_id, found.first(), fix->first, fix->second, Clock::today()); });
}
