#include "bookkeeping/fBankVypis.h"
#include "ui_fBankVypis.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/uDB_GUI.h"

#include <QHeaderView>

namespace {

constexpr int kCurrentIcon = 22;
constexpr int kOtherIcon = 23;

} // namespace

TfrmBankVypis::TfrmBankVypis(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmBankVypis>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmBankVypis"));
    SetHelpFile(QStringLiteral("pu_banka"));
    ui->lblNazev->SetIcon(OutlookIcon(16));
    ui->txtVypis->setMaxLength(255);
    ui->dtmVypis->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));

    TSListViewDB* list = ui->lstVypis;
    list->setObjectName(QStringLiteral("lstVypis"));
    QList<QIcon> images;
    for (int i = 0; i <= kOtherIcon; ++i)
        images << (i == kCurrentIcon || i == kOtherIcon ? ListIcon(i) : QIcon());
    list->SetImages(images);
    list->Sort = false;
    list->Column_ID = QStringLiteral("ID");
    list->SetColumns({
        {QStringLiteral("Datum"), 90, QStringLiteral("Datum"), TSColumnKind::Date},
        {QStringLiteral("Výpis"), 200, QStringLiteral("DisplayName")},
    });
    list->SortFields = {QString(), QString()};
    list->horizontalHeader()->setStretchLastSection(true);
    list->OnRowResult = [](TSListItem& item, const TSQLDB& q) {
        item.SetImageIndex(q.GetInteger(QStringLiteral("Aktualni")) == 1 ? kCurrentIcon : kOtherIcon);
    };
    connect(list, &TSListView::SelectItem, this, &TfrmBankVypis::rowSelected);
    connect(list, &TSListView::DblSelectItem, this, [this] {
        if (ui->cmdOK->isEnabled())
            ui->cmdOK->click();
    });

    connect(ui->cmbUcet, &QComboBox::currentIndexChanged, this, &TfrmBankVypis::accountChanged);
    connect(ui->cmdUlozit, &QPushButton::clicked, this, &TfrmBankVypis::Ulozit);
    connect(ui->cmdAktualni, &QPushButton::clicked, this, &TfrmBankVypis::Aktualni);
    connect(ui->cmdZalozit, &QPushButton::clicked, this, &TfrmBankVypis::Novy);
    connect(ui->cmdSmazat, &QPushButton::clicked, this, &TfrmBankVypis::Smazat);
    connect(ui->cmdOK, &QPushButton::clicked, this, [this] {
        if (SelectedVypis() != 0)
            done(mrOK);
    });
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmBankVypis::~TfrmBankVypis() = default;

int TfrmBankVypis::ChooseVypis(qint64& idVypis, qint64 idUcet)
{
    if (!Prepare(idVypis, idUcet))
        return mrCancel;
    const int result = ShowModal();
    idVypis = SelectedVypis();
    return result;
}

bool TfrmBankVypis::Prepare(qint64 idVypis, qint64 idUcet)
{
    m_idUcet = idUcet;
    {
        const QSignalBlocker quiet(ui->cmbUcet);
        xResult2Combo(ui->cmbUcet, xProcCall(QStringLiteral("PU_UCET_COMBO"), {QStringLiteral("B")}, {}, true), false);
        if (ui->cmbUcet->count() == 0) {
            ShowError(QStringLiteral("Nejsou nastavené bankovní účty !"));
            return false;
        }
        if (!ui->cmbUcet->SelectID(idUcet))
            ui->cmbUcet->setCurrentIndex(0);
    }
    NactiSeznam();
    if (idVypis != 0)
        ui->lstVypis->SelectID(idVypis);
    return true;
}

void TfrmBankVypis::accountChanged()
{
    NactiSeznam();
}

void TfrmBankVypis::NactiSeznam()
{
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdSmazat), static_cast<QWidget*>(ui->cmdUlozit),
                       static_cast<QWidget*>(ui->cmdAktualni), static_cast<QWidget*>(ui->cmdOK),
                       static_cast<QWidget*>(ui->txtVypis), static_cast<QWidget*>(ui->dtmVypis)})
        w->setEnabled(false);
    ui->txtVypis->clear();
    ui->dtmVypis->setDate(Clock::today());
    const QVariant ucet = ui->cmbUcet->SelectedID();
    ui->lstVypis->OpenSQL(xProcText(QStringLiteral("PU_BANKA_VYPIS_ALL"), {VarIsNull(ucet) ? Null : ucet}, {}, true));
    ui->cmdZalozit->setEnabled(ui->cmbUcet->count() > 0);
    updateOK();
}

void TfrmBankVypis::updateOK()
{
    // A statement is chosen only for the account the window was opened for.
    const QVariant ucet = ui->cmbUcet->SelectedID();
    ui->cmdOK->setEnabled(!VarIsNull(ucet) && ucet.toLongLong() == m_idUcet && ui->lstVypis->Count() > 0
                          && ui->lstVypis->SelectedIndex() >= 0);
}

void TfrmBankVypis::rowSelected(int row)
{
    const qint64 id = ui->lstVypis->ID(row);
    {
        auto q = xProcCall(QStringLiteral("PU_BANKA_VYPIS_DETAIL"), {id}, {}, true);
        if (q->Fetch()) {
            ui->txtVypis->setText(q->GetText(QStringLiteral("DisplayName")));
            if (!q->IsNull(QStringLiteral("Datum")))
                ui->dtmVypis->setDate(q->GetDate(QStringLiteral("Datum")));
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdUlozit), static_cast<QWidget*>(ui->cmdAktualni),
                       static_cast<QWidget*>(ui->txtVypis), static_cast<QWidget*>(ui->dtmVypis)})
        w->setEnabled(true);
    bool mayDelete = false;
    {
        auto q = xProcCall(QStringLiteral("PU_BANKA_VYPIS_CANDEL"), {id}, {}, true);
        if (q->Fetch())
            mayDelete = q->GetInteger(QStringLiteral("smazat")) == 1;
    }
    ui->cmdSmazat->setEnabled(mayDelete);
    updateOK();
}

qint64 TfrmBankVypis::SelectedVypis() const
{
    return ui->lstVypis->SelectedID();
}

bool TfrmBankVypis::change(const std::function<void()>& call)
{
    return ShowingRefusal(call);
}

void TfrmBankVypis::Ulozit()
{
    const qint64 id = SelectedVypis();
    if (id == 0)
        return;
    const QString name = ui->txtVypis->text().trimmed();
    if (name.isEmpty()) {
        ShowWarning(QStringLiteral("Zadejte jméno výpisu."));
        ui->txtVypis->setFocus();
        return;
    }
    if (change([&] { xProcCall(QStringLiteral("PU_BANKA_VYPIS_EDIT"), {id, name, ui->dtmVypis->date()}); }))
        NactiSeznam();
}

void TfrmBankVypis::Aktualni()
{
    const qint64 id = SelectedVypis();
    if (id == 0)
        return;
    if (change([&] { xProcCall(QStringLiteral("pu_banka_vypis_aktualni"), {id}); }))
        NactiSeznam();
}

void TfrmBankVypis::Novy()
{
    const QVariant ucet = ui->cmbUcet->SelectedID();
    if (VarIsNull(ucet))
        return;
    const std::optional<QString> answer
        = TextInputDialog(this, QStringLiteral("Založení nového výpisu"), QStringLiteral("Zadejte jméno nového výpisu: "), QString());
    if (!answer)
        return;
    const QString name = answer->trimmed();
    if (name.isEmpty()) {
        ShowWarning(QStringLiteral("Zadejte jméno výpisu."));
        return;
    }
    qint64 id = 0;
    if (!change([&] {
            auto q = xProcCall(QStringLiteral("PU_BANKA_VYPIS_NEW"), {ucet, name, Clock::today()}, {}, true);
            if (q->Fetch())
                id = q->GetInteger(QStringLiteral("ID"));
        }))
        return;
    NactiSeznam();
    if (id != 0)
        ui->lstVypis->SelectID(id);
}

void TfrmBankVypis::Smazat()
{
    const qint64 id = SelectedVypis();
    if (id == 0)
        return;
    change([&] { xProcCall(QStringLiteral("PU_BANKA_VYPIS_DEL"), {id}); });
    NactiSeznam();
}
