#include "fees/fPrObdobi.h"
#include "ui_fPrObdobi.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "fees/uPrispevkyDB.h"
#include "resources/Images.h"
#include "ui/SComboBox.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"

#include <QHeaderView>

namespace {

enum Column { colKategorie, colVekOd, colVekDo, colCastka, colPopis };

std::optional<int> ageOf(const QString& text, bool& ok)
{
    ok = true;
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const int age = text.trimmed().toInt(&ok);
    return age;
}

} // namespace

TfrmPrObdobi::TfrmPrObdobi(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPrObdobi>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrObdobi"));
    SetHelpFile(QStringLiteral("pr_prispevky"));
    ui->lblTitulek->SetIcon(OutlookIcon(1));
    ui->grdSazby->setColumnCount(5);
    ui->grdSazby->setHorizontalHeaderLabels({QStringLiteral("Kategorie"), QStringLiteral("Věk od"), QStringLiteral("Věk do"),
                                             QStringLiteral("Částka (Kč)"), QStringLiteral("Popis")});
    ui->grdSazby->horizontalHeader()->setStretchLastSection(true);
    ui->grdSazby->setColumnWidth(colKategorie, 160);
    ui->grdSazby->setColumnWidth(colVekOd, 70);
    ui->grdSazby->setColumnWidth(colVekDo, 70);
    ui->grdSazby->setColumnWidth(colCastka, 110);
    ui->grdSazby->verticalHeader()->hide();
    ui->cmbOdchod->AddWithID(QStringLiteral("celý příspěvek"), 0);
    ui->cmbOdchod->AddWithID(QStringLiteral("poměrnou část (dny členství v období)"), 1);
    ui->cmbOdchod->AddWithID(QStringLiteral("nic"), 2);
    connect(ui->chkPristup, &QCheckBox::toggled, this, [this](bool on) {
        ui->dtmPristup->setEnabled(on);
        ui->spnPodil->setEnabled(on);
    });
    connect(ui->cmdPridat, &QPushButton::clicked, this, [this] {
        PridatSazbu(QString(), QString(), QString(), QString(), QString());
        ui->grdSazby->setCurrentCell(ui->grdSazby->rowCount() - 1, colCastka);
        ui->grdSazby->setFocus();
    });
    connect(ui->cmdOdebrat, &QPushButton::clicked, this, [this] {
        const int row = ui->grdSazby->currentRow();
        if (row < 0)
            return;
        if (const QTableWidgetItem* item = ui->grdSazby->item(row, colPopis); item && item->data(Qt::UserRole).toLongLong() > 0)
            m_deleted << item->data(Qt::UserRole).toLongLong();
        ui->grdSazby->removeRow(row);
    });
    connect(ui->cmdUlozit, &QPushButton::clicked, this, [this] {
        if (Ulozit())
            done(mrOK);
    });
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmPrObdobi::~TfrmPrObdobi() = default;

void TfrmPrObdobi::PridatSazbu(const QString& category, const QString& ageFrom, const QString& ageTo, const QString& amount,
                               const QString& caption)
{
    const int row = ui->grdSazby->rowCount();
    ui->grdSazby->insertRow(row);
    auto* combo = new TSComboBox(ui->grdSazby);
    xTable2Combo(combo, QStringLiteral("CL_KATEGORIE"), true, true, QStringLiteral("všechny"));
    if (!category.isEmpty())
        combo->SelectID(category);
    ui->grdSazby->setCellWidget(row, colKategorie, combo);
    ui->grdSazby->setItem(row, colVekOd, new QTableWidgetItem(ageFrom));
    ui->grdSazby->setItem(row, colVekDo, new QTableWidgetItem(ageTo));
    auto* money = new QTableWidgetItem(amount);
    money->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui->grdSazby->setItem(row, colCastka, money);
    ui->grdSazby->setItem(row, colPopis, new QTableWidgetItem(caption));
}

int TfrmPrObdobi::Open(qint64& id)
{
    fill(id);
    ui->txtNazev->setFocus();
    const int result = ShowModal();
    if (result == mrOK)
        id = m_id;
    return result;
}

void TfrmPrObdobi::fill(qint64 id)
{
    m_id = id;
    m_deleted.clear();
    ui->grdSazby->setRowCount(0);
    if (id == 0) {
        setWindowTitle(QStringLiteral("Nové období příspěvků"));
        // After the newest period, else the current year.
        QDate from(Clock::today().year(), 1, 1);
        auto q = xSQLOpen(QStringLiteral("select max(Datum_Do) from PR_OBDOBI where Jednorazovy = 0"), true);
        if (q->Fetch() && !q->IsNull(0))
            from = q->GetValue(0).toDate().addDays(1);
        const QDate to = from.addYears(1).addDays(-1);
        ui->txtNazev->setText(QStringLiteral("Příspěvky %1").arg(from.year()));
        ui->dtmOd->setDate(from);
        ui->dtmDo->setDate(to);
        ui->dtmSplatnost->setDate(QDate(from.year(), 3, 31) >= from ? QDate(from.year(), 3, 31) : from.addMonths(2));
        ui->chkPristup->setChecked(false);
        ui->dtmPristup->setDate(QDate(from.year(), 6, 30));
        ui->spnPodil->setValue(50);
        ui->spnSleva->setValue(0);
        ui->txtStrop->clear();
        ui->cmbOdchod->SelectID(0);
        PridatSazbu(QString(), QStringLiteral("18"), QString(), QString(), QStringLiteral("Dospělí"));
        PridatSazbu(QString(), QStringLiteral("0"), QStringLiteral("17"), QString(), QStringLiteral("Děti a mládež"));
    } else {
        setWindowTitle(QStringLiteral("Sazebník příspěvků"));
        auto q = xProcCall(QStringLiteral("PR_OBDOBI_ALL"), {}, QStringLiteral(" where ID = ") + SqlLiteral(id), true);
        if (!q->Fetch())
            RefuseFee(QStringLiteral("Období příspěvků mezitím někdo smazal."));
        ui->txtNazev->setText(q->GetText(QStringLiteral("Nazev")));
        ui->dtmOd->setDate(q->GetDate(QStringLiteral("Datum_Od")));
        ui->dtmDo->setDate(q->GetDate(QStringLiteral("Datum_Do")));
        ui->dtmSplatnost->setDate(q->IsNull(QStringLiteral("Splatnost")) ? q->GetDate(QStringLiteral("Datum_Do"))
                                                                        : q->GetDate(QStringLiteral("Splatnost")));
        const bool cutoff = !q->IsNull(QStringLiteral("Pristup_Od"));
        ui->chkPristup->setChecked(cutoff);
        ui->dtmPristup->setDate(cutoff ? q->GetDate(QStringLiteral("Pristup_Od")) : QDate(ui->dtmOd->date().year(), 6, 30));
        ui->spnPodil->setValue(int(q->GetInteger(QStringLiteral("Pristup_Podil"))));
        ui->spnSleva->setValue(int(q->GetInteger(QStringLiteral("Sleva"))));
        ui->txtStrop->setText(q->IsNull(QStringLiteral("Strop")) ? QString() : q->GetCurrency(QStringLiteral("Strop")).toText(0, false));
        ui->cmbOdchod->SelectID(int(q->GetInteger(QStringLiteral("Odchod"))));
        q.reset();
        auto r = xProcCall(QStringLiteral("PR_SAZBA_ALL"), {id}, {}, true);
        while (r->Fetch()) {
            PridatSazbu(r->GetText(QStringLiteral("ID_Kategorie")), r->GetText(QStringLiteral("Vek_Od")), r->GetText(QStringLiteral("Vek_Do")),
                        r->GetCurrency(QStringLiteral("Castka")).toText(2, false), r->GetText(QStringLiteral("Popis")));
            ui->grdSazby->item(ui->grdSazby->rowCount() - 1, colPopis)->setData(Qt::UserRole, r->GetInteger(QStringLiteral("ID")));
        }
    }
    ui->dtmPristup->setEnabled(ui->chkPristup->isChecked());
    ui->spnPodil->setEnabled(ui->chkPristup->isChecked());
}

bool TfrmPrObdobi::Ulozit()
{
    return ShowingRefusal([this] {
        QVariant cap = Null;
        if (!ui->txtStrop->text().trimmed().isEmpty()) {
            const std::optional<Money> m = Money::parse(ui->txtStrop->text());
            if (!m)
                RefuseFee(QStringLiteral("Strop plátce \"%1\" není částka.").arg(ui->txtStrop->text()));
            cap = QVariant::fromValue(*m);
        }
        struct Rate
        {
            qint64 id;
            QVariant category, from, to;
            Money amount;
            QString caption;
        };
        QList<Rate> rates;
        for (int row = 0; row < ui->grdSazby->rowCount(); ++row) {
            auto text = [&](int column) {
                const QTableWidgetItem* item = ui->grdSazby->item(row, column);
                return item ? item->text().trimmed() : QString();
            };
            bool okFrom = true, okTo = true;
            const std::optional<int> from = ageOf(text(colVekOd), okFrom);
            const std::optional<int> to = ageOf(text(colVekDo), okTo);
            if (!okFrom || !okTo)
                RefuseFee(QStringLiteral("Sazba na řádku %1: věk se zadává celým číslem let.").arg(row + 1));
            const std::optional<Money> amount = Money::parse(text(colCastka));
            if (!amount)
                RefuseFee(QStringLiteral("Sazba na řádku %1: zadejte částku v Kč.").arg(row + 1));
            auto* combo = qobject_cast<TSComboBox*>(ui->grdSazby->cellWidget(row, colKategorie));
            const QVariant category = combo ? combo->SelectedID() : Null;
            rates << Rate{ui->grdSazby->item(row, colPopis)->data(Qt::UserRole).toLongLong(),
                          VarIsNull(category) || category.toString().isEmpty() ? Null : category,
                          from ? QVariant(*from) : Null,
                          to ? QVariant(*to) : Null,
                          *amount,
                          text(colPopis)};
        }
        if (rates.isEmpty())
            RefuseFee(QStringLiteral("Sazebník nemá žádnou sazbu; přidejte alespoň jednu."));
        TTransactionScope tx;
        auto q = xProcCall(QStringLiteral("PR_OBDOBI_EDIT"),
                           {m_id ? QVariant(m_id) : Null, ui->txtNazev->text(), ui->dtmOd->date(), ui->dtmDo->date(), ui->dtmSplatnost->date(),
                            ui->chkPristup->isChecked() ? QVariant(ui->dtmPristup->date()) : Null,
                            ui->chkPristup->isChecked() ? ui->spnPodil->value() : 100, ui->spnSleva->value(), cap,
                            ui->cmbOdchod->SelectedID()},
                           {}, true);
        q->Fetch();
        const qint64 id = q->GetInteger(QStringLiteral("ID_Obdobi"));
        q.reset();
        for (const qint64 gone : m_deleted)
            xProcCall(QStringLiteral("PR_SAZBA_DEL"), {gone});
        for (const Rate& rate : rates)
            xProcCall(QStringLiteral("PR_SAZBA_EDIT"),
                      {rate.id ? QVariant(rate.id) : Null, id, rate.category, rate.from, rate.to, QVariant::fromValue(rate.amount), rate.caption},
                      {}, true)
                ->Fetch();
        tx.Commit();
        m_id = id;
        fill(id);
    });
}
