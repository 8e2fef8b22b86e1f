#include "fees/fPrClen.h"
#include "ui_fPrClen.h"

#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "fees/uPrispevky.h"
#include "fees/uPrTabulka.h"
#include "fees/uPrispevkyDB.h"
#include "resources/Images.h"
#include "ui/uDB_GUI.h"

#include <QHeaderView>

TfrmPrClen::TfrmPrClen(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPrClen>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrClen"));
    SetHelpFile(QStringLiteral("pr_prispevky"));
    ui->lblTitulek->SetIcon(OutlookIcon(1));
    QTableWidget* grid = ui->grdUcet;
    PrepareFeeGrid(grid, {QStringLiteral("Datum"), QStringLiteral("Předpis"), QStringLiteral("Popis"), QStringLiteral("Předepsáno"),
                          QStringLiteral("Zaplaceno"), QStringLiteral("Zůstatek")});
    grid->horizontalHeader()->setStretchLastSection(false);
    grid->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    grid->setColumnWidth(0, 85);
    grid->setColumnWidth(1, 100);
    for (int c = 3; c < 6; ++c)
        grid->setColumnWidth(c, 95);
    connect(ui->chkOsvobozen, &QCheckBox::toggled, ui->txtDuvod, &QWidget::setEnabled);
    connect(ui->chkCastka, &QCheckBox::toggled, ui->txtCastka, &QWidget::setEnabled);
    connect(ui->cmbRodina, &QComboBox::currentIndexChanged, this, [this] { ShowingRefusal([this] { fillPayers(); }); });
    connect(ui->cmdNovaRodina, &QPushButton::clicked, this, [this] { ShowingRefusal([this] { NovaRodina(); }); });
    connect(ui->cmdUlozit, &QPushButton::clicked, this, [this] {
        if (Ulozit())
            done(mrOK);
    });
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmPrClen::~TfrmPrClen() = default;

void TfrmPrClen::fillFamilies()
{
    xResult2Combo(ui->cmbRodina, xSQLOpen(QStringLiteral("select ID, Nazev from PR_RODINA order by Nazev"), true), true, QStringLiteral("Nazev"),
                  QStringLiteral("ID"), true, QStringLiteral("(žádná – platí za sebe, dítě jeho rodič)"));
}

void TfrmPrClen::fillPayers()
{
    ui->cmbPlatce->clear();
    const QVariant family = ui->cmbRodina->SelectedID();
    ui->cmbPlatce->setEnabled(!VarIsNull(family));
    if (VarIsNull(family) || !m_member)
        return;
    ui->cmbPlatce->AddWithID(QStringLiteral("(rodina: %1)").arg(ui->cmbRodina->currentText()), Null);
    QString chosen;
    QStringList listed;
    auto add = [&](const QString& kind, qint64 id, const QString& name, const QString& mail) {
        // A parent typed with each child is listed once.
        const QString text = QStringLiteral("%1 (%2%3)").arg(name, kind == QLatin1String("C") ? QStringLiteral("člen") : QStringLiteral("rodič"),
                                                             mail.isEmpty() ? QString() : QStringLiteral(", ") + mail);
        const QString key = kind + QString::number(id);
        if (listed.contains(key) || ui->cmbPlatce->findText(text) >= 0)
            return;
        listed << key;
        ui->cmbPlatce->AddWithID(text, key);
    };
    auto q = xProcCall(QStringLiteral("PR_RODINA_PLATCI"), {family}, {}, true);
    while (q->Fetch()) {
        add(q->GetText(QStringLiteral("Druh")), q->GetInteger(QStringLiteral("ID")), q->GetText(QStringLiteral("Jmeno")), q->GetText(QStringLiteral("Mail")));
        if (q->GetInteger(QStringLiteral("Zvolen")) == 1)
            chosen = q->GetText(QStringLiteral("Druh")) + QString::number(q->GetInteger(QStringLiteral("ID")));
    }
    q.reset();
    // This member and the member's parents, before the family is saved with them.
    auto own = xSQLOpen(QStringLiteral("select 'C', ID, trim(Prijmeni || ' ' || coalesce(Jmeno, '')), nullif(trim(Mail), '') from CL_CLEN where ID = %1"
                                       " union all select 'R', ID, trim(DisplayName), nullif(trim(Mail), '') from CL_RODIC"
                                       " where ID_Clen = %1 and trim(coalesce(DisplayName, '')) <> ''")
                            .arg(m_member),
                        true);
    while (own->Fetch())
        add(own->GetText(0), own->GetValue(1).toLongLong(), own->GetText(2), own->GetText(3));
    own.reset();
    if (chosen.isEmpty() || !ui->cmbPlatce->SelectID(chosen))
        ui->cmbPlatce->setCurrentIndex(0);
}

int TfrmPrClen::Open(qint64 memberId)
{
    m_member = memberId;
    fillFamilies();
    auto q = xProcCall(QStringLiteral("PR_CLEN_DETAIL"), {memberId}, {}, true);
    if (!q->Fetch())
        RefuseFee(QStringLiteral("Člen již v evidenci není."));
    ui->lblTitulek->setText(QStringLiteral("Příspěvky: ") + q->GetText(QStringLiteral("Jmeno")));
    setWindowTitle(QStringLiteral("Příspěvky člena ") + q->GetText(QStringLiteral("Jmeno")));
    ui->chkOsvobozen->setChecked(q->GetInteger(QStringLiteral("Osvobozen")) == 1);
    ui->txtDuvod->setText(q->GetText(QStringLiteral("Duvod")));
    ui->txtDuvod->setEnabled(ui->chkOsvobozen->isChecked());
    ui->chkCastka->setChecked(!q->IsNull(QStringLiteral("Castka")));
    ui->txtCastka->SetValue(q->GetCurrency(QStringLiteral("Castka")));
    ui->txtCastka->setEnabled(ui->chkCastka->isChecked());
    const QVariant family = q->GetValue(QStringLiteral("ID_Rodina"));
    q.reset();
    if (!VarIsNull(family))
        ui->cmbRodina->SelectID(family);
    else
        ui->cmbRodina->setCurrentIndex(0);
    fillPayers();

    // Children sharing the parent: a family to confirm.
    m_proposed.clear();
    QStringList names;
    auto p = xProcCall(QStringLiteral("PR_RODINA_NAVRH"), {memberId}, {}, true);
    while (p->Fetch()) {
        m_proposed << p->GetInteger(QStringLiteral("ID"));
        names << p->GetText(QStringLiteral("Jmeno"));
        m_proposedParent = p->GetText(QStringLiteral("Rodic"));
        m_proposedMail = p->GetText(QStringLiteral("Mail"));
    }
    ui->lblNavrh->setText(m_proposed.size() > 1
                              ? QStringLiteral("Se stejným rodičem (%1) jsou v evidenci: %2. Příspěvky jim program předepíše společně; "
                                               "tlačítkem \"Nová rodina\" je spojíte natrvalo.")
                                    .arg(m_proposedParent, names.join(QStringLiteral(", ")))
                              : QString());
    fillAccount();
    ui->cmdUlozit->setFocus();
    return ShowModal();
}

void TfrmPrClen::fillAccount()
{
    QTableWidget* grid = ui->grdUcet;
    grid->setRowCount(0);
    Money balance;
    auto q = xProcCall(QStringLiteral("PR_UCET_CLENA"), {m_member}, {}, true);
    while (q->Fetch()) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        auto put = [&](int column, const QString& text, bool right = false) { grid->setItem(row, column, FeeCell(text, right)); };
        put(0, q->GetDate(QStringLiteral("Datum")).toString(QStringLiteral("dd.MM.yyyy")));
        put(1, q->GetText(QStringLiteral("Doklad")));
        put(2, q->GetText(QStringLiteral("Popis")));
        const Money charged = q->GetCurrency(QStringLiteral("Predepsano"));
        const Money paid = q->GetCurrency(QStringLiteral("Zaplaceno"));
        put(3, charged == Money() ? QString() : MoneyToText(charged), true);
        put(4, paid == Money() ? QString() : MoneyToText(paid), true);
        balance = q->GetCurrency(QStringLiteral("Zustatek"));
        put(5, MoneyToText(balance), true);
    }
    ui->lblZustatek->setText(balance > Money()    ? QStringLiteral("Dluží: ") + MoneyToText(balance, true)
                             : balance < Money() ? QStringLiteral("Přeplatek: ") + MoneyToText(-balance, true)
                                                 : QStringLiteral("Vyrovnáno"));
}

void TfrmPrClen::NovaRodina()
{
    const QString proposal = m_proposedParent.isEmpty() ? QString() : QStringLiteral("Rodina – ") + m_proposedParent;
    const std::optional<QString> name = TextInputDialog(this, QStringLiteral("Nová rodina"), QStringLiteral("Název rodiny (plátce):"), proposal);
    if (!name)
        return;
    TTransactionScope tx;
    auto q = xProcCall(QStringLiteral("PR_RODINA_NEW"), {*name, m_proposedMail}, {}, true);
    q->Fetch();
    const qint64 family = q->GetInteger(QStringLiteral("ID"));
    q.reset();
    // The other children sharing the parent join it when the user says so.
    if (m_proposed.size() > 1
        && Confirm(QStringLiteral("Zařadit do rodiny \"%1\" i ostatní děti se stejným rodičem (%2)?").arg(*name).arg(m_proposed.size() - 1)))
        for (const qint64 child : m_proposed)
            if (child != m_member)
                xSQLOpen(QStringLiteral("update or insert into PR_CLEN (ID_Clen, ID_Rodina) values (%1, %2) matching (ID_Clen)").arg(child).arg(family),
                         false);
    tx.Commit();
    fillFamilies();
    ui->cmbRodina->SelectID(family);
}

bool TfrmPrClen::Ulozit()
{
    return ShowingRefusal([this] {
        TTransactionScope tx;
        xProcCall(QStringLiteral("PR_CLEN_EDIT"),
                  {m_member, ui->chkOsvobozen->isChecked() ? 1 : 0, ui->txtDuvod->text(),
                   ui->chkCastka->isChecked() ? QVariant::fromValue(ui->txtCastka->Value()) : Null, ui->cmbRodina->SelectedID()});
        const QVariant family = ui->cmbRodina->SelectedID();
        if (!VarIsNull(family) && ui->cmbPlatce->count() > 0) {
            const QString payer = VarIsNull(ui->cmbPlatce->SelectedID()) ? QString() : ui->cmbPlatce->SelectedID().toString();
            const QVariant id = payer.isEmpty() ? Null : QVariant(payer.mid(1).toLongLong());
            xProcCall(QStringLiteral("PR_RODINA_PLATCE"),
                      {family, payer.startsWith(QLatin1Char('C')) ? id : Null, payer.startsWith(QLatin1Char('R')) ? id : Null});
        }
        tx.Commit();
    });
}

int OpenMemberFees(QWidget* parent, qint64 memberId)
{
    TfrmPrClen w(parent);
    int result = mrCancel;
    ShowingRefusal([&] { result = w.Open(memberId); });
    return result;
}
