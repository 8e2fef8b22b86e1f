#include "fees/fPrispevky.h"
#include "ui_fPrispevky.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "fees/fPrJednorazovy.h"
#include "fees/fPrObdobi.h"
#include "fees/fPrOdeslat.h"
#include "fees/fPrPlatba.h"
#include "fees/fPrPredpis.h"
#include "fees/fPrPredpisBeh.h"
#include "fees/uPrispevkyDB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"
#include "ui/uModules.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

namespace {

enum Column { colVS, colPlatce, colClenove, colCastka, colZaplaceno, colZbyva, colSplatnost, colStav, colOdeslano };
enum State { stUnpaid = 1, stOverdue = 2, stPaid = 3, stCancelled = 4, stAll = 0 };
constexpr int kOpenImage = 6;
constexpr int kClosedImage = 27;

} // namespace

TfrmPrispevky::TfrmPrispevky(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmPrispevkyFiltr>())
{
    setObjectName(QStringLiteral("frmPrispevky"));
    setWindowTitle(QStringLiteral("Členské příspěvky"));
    SetHelpFile(QStringLiteral("pr_prispevky"));
    Title()->SetCaption(QStringLiteral("Členské příspěvky"));
    Title()->SetIcon(OutlookIcon(1));
    CountKind = QStringLiteral("předpisů");
    DeleteKind = QStringLiteral("předpis");
    actNovy->setToolTip(QStringLiteral("Předepsat příspěvky období"));
    actDetail->setToolTip(QStringLiteral("Zobrazit předpis s jeho členy a platbami"));
    actSmazat->setToolTip(QStringLiteral("Smazat předpis, o kterém plátce ještě neví"));
    actTisk->setToolTip(QStringLiteral("Tisk zobrazených předpisů"));
    actVyhledat->setToolTip(QStringLiteral("Zobrazit předpisy podle filtru"));

    actSazebnik = NewAction(this, QStringLiteral("actSazebnik"), QStringLiteral("Sazebník"), QKeySequence(Qt::CTRL | Qt::Key_B),
                            QStringLiteral("detail"), Qt::WidgetWithChildrenShortcut);
    actSazebnik->setToolTip(QStringLiteral("Období a sazebník příspěvků (Ctrl+B)"));
    actPredpis = NewAction(this, QStringLiteral("actPredpis"), QStringLiteral("Předpis příspěvků"), QKeySequence(Qt::CTRL | Qt::Key_R),
                           QStringLiteral("new"), Qt::WidgetWithChildrenShortcut);
    actPredpis->setToolTip(QStringLiteral("Předepsat příspěvky období: náhled, pak předpisy s variabilními symboly (Ctrl+R)"));
    actJednorazovy = NewAction(this, QStringLiteral("actJednorazovy"), QStringLiteral("Jednorázový předpis"), QKeySequence(Qt::CTRL | Qt::Key_J),
                               QStringLiteral("new"), Qt::WidgetWithChildrenShortcut);
    actJednorazovy->setToolTip(QStringLiteral("Předepsat vybraným členům tábor, turnaj, dres a podobně: vlastní text, částka a splatnost (Ctrl+J)"));
    actPlatba = NewAction(this, QStringLiteral("actPlatba"), QStringLiteral("Platba"), QKeySequence(Qt::CTRL | Qt::Key_L),
                          QStringLiteral("detail"), Qt::WidgetWithChildrenShortcut);
    actPlatba->setToolTip(QStringLiteral("Zapsat platbu vybraného předpisu (Ctrl+L)"));
    actVratit = NewAction(this, QStringLiteral("actVratit"), QStringLiteral("Vrátit přeplatek"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), QStringLiteral("detail"), Qt::WidgetWithChildrenShortcut);
    actVratit->setToolTip(QStringLiteral("Zapsat vrácení přeplatku vybraného předpisu plátci (Ctrl+Shift+L); "
                                         "nevrácený přeplatek nabídne příští předpis k započtení"));
    actZnovu = NewAction(this, QStringLiteral("actZnovu"), QStringLiteral("Předepsat znovu"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
                         QStringLiteral("new"), Qt::WidgetWithChildrenShortcut);
    actZnovu->setToolTip(QStringLiteral("Předepsat členy vybraného stornovaného předpisu znovu novým předpisem (Ctrl+Shift+R)"));
    actOdeslat = NewAction(this, QStringLiteral("actOdeslat"), QStringLiteral("Výzvy a upomínky"), QKeySequence(Qt::CTRL | Qt::Key_E),
                           QStringLiteral("print"), Qt::WidgetWithChildrenShortcut);
    actOdeslat->setToolTip(QStringLiteral("Poslat výzvy k platbě nebo upomínky e-mailem, nebo je vytisknout (Ctrl+E)"));
    ToolBar()->addSeparator();
    ToolBar()->addAction(actSazebnik);
    ToolBar()->addAction(actPredpis);
    ToolBar()->addAction(actJednorazovy);
    ToolBar()->addAction(actPlatba);
    ToolBar()->addAction(actVratit);
    ToolBar()->addAction(actZnovu);
    ToolBar()->addAction(actOdeslat);
    for (QToolBar* bar : {ToolBar()})
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    connect(actSazebnik, &QAction::triggered, this, [this] { ShowingRefusal([this] { sazebnik(); }); });
    connect(actPredpis, &QAction::triggered, this, [this] { ShowingRefusal([this] { predpis(); }); });
    connect(actJednorazovy, &QAction::triggered, this, [this] { ShowingRefusal([this] { jednorazovy(oneOff(Obdobi()) ? Obdobi() : 0); }); });
    connect(actPlatba, &QAction::triggered, this, [this] { ShowingRefusal([this] { platba(); }); });
    connect(actVratit, &QAction::triggered, this, [this] { ShowingRefusal([this] { vratit(); }); });
    connect(actZnovu, &QAction::triggered, this, [this] { ShowingRefusal([this] { znovu(); }); });
    connect(actOdeslat, &QAction::triggered, this, [this] { ShowingRefusal([this] { odeslat(); }); });

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    ui->cmbStav->AddWithID(QStringLiteral("nezaplacené"), int(stUnpaid));
    ui->cmbStav->AddWithID(QStringLiteral("po splatnosti"), int(stOverdue));
    ui->cmbStav->AddWithID(QStringLiteral("zaplacené"), int(stPaid));
    ui->cmbStav->AddWithID(QStringLiteral("stornované"), int(stCancelled));
    ui->cmbStav->AddWithID(QStringLiteral("platné (bez storna)"), Null);
    ui->cmbStav->AddWithID(QStringLiteral("vše"), int(stAll));
    for (TSComboBox* combo : {ui->cmbObdobi, ui->cmbStav, ui->cmbKategorie, ui->cmbRodina})
        combo->Act_Find = actVyhledat;
    connect(ui->txtHledat, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstPrispevky"));
    QList<QIcon> images(kClosedImage + 1);
    images[kOpenImage] = ListIcon(kOpenImage);
    images[kClosedImage] = ListIcon(kClosedImage);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("VS");
    list->SortColumn = colVS;
    list->SetColumns({
        {QStringLiteral("VS"), 90, QStringLiteral("VS")},
        {QStringLiteral("Plátce"), 170, QStringLiteral("Platce")},
        {QStringLiteral("Členové"), 220, QStringLiteral("Clenove")},
        {QStringLiteral("Předepsáno"), 90, QStringLiteral("Castka"), TSColumnKind::Money},
        {QStringLiteral("Zaplaceno"), 90, QStringLiteral("Zaplaceno"), TSColumnKind::Money},
        {QStringLiteral("Zbývá"), 90, QStringLiteral("Zbyva"), TSColumnKind::Money},
        {QStringLiteral("Splatnost"), 80, QStringLiteral("Splatnost"), TSColumnKind::Date},
        {QStringLiteral("Stav"), 100, QStringLiteral("Stav_Text")},
        {QStringLiteral("Výzva odeslána"), 110, QStringLiteral("Odeslano"), TSColumnKind::Date},
    });
    list->SortFields = {QStringLiteral("VS"),
                        QStringLiteral("Platce COLLATE PXW_CSY, VS"),
                        QStringLiteral("Clenove COLLATE PXW_CSY, VS"),
                        QStringLiteral("Castka, VS"),
                        QStringLiteral("Zaplaceno, VS"),
                        QStringLiteral("Zbyva, VS"),
                        QStringLiteral("Splatnost, VS"),
                        QStringLiteral("Stav_Text, VS"),
                        QStringLiteral("Odeslano, VS")};
    list->SelectFirst = true;
    list->OnRowResult = [this](TSListItem& item, const TSQLDB& row) {
        if (m_leftColumn < 0)
            m_leftColumn = row.ColumnIndex(QStringLiteral("Zbyva"));
        item.SetImageIndex(row.GetValue(m_leftColumn).value<Money>() > Money() ? kOpenImage : kClosedImage);
    };
    connect(list->model(), &QAbstractItemModel::modelReset, this, &TfrmPrispevky::showTotals);

    lblSouhrn = new QLabel(this);
    lblSouhrn->setObjectName(QStringLiteral("lblSouhrn"));
    StatusBar()->addWidget(lblSouhrn, 1);
    showTotals();
}

TfrmPrispevky::~TfrmPrispevky() = default;

void TfrmPrispevky::FillPeriods()
{
    const QVariant category = ui->cmbKategorie->count() ? ui->cmbKategorie->SelectedID() : Null;
    xTable2Combo(ui->cmbKategorie, QStringLiteral("CL_KATEGORIE"), true, true, QStringLiteral("všechny"));
    if (!VarIsNull(category))
        ui->cmbKategorie->SelectID(category);
    const QVariant family = ui->cmbRodina->count() ? ui->cmbRodina->SelectedID() : Null;
    xResult2Combo(ui->cmbRodina, xSQLOpen(QStringLiteral("select ID, Nazev from PR_RODINA order by Nazev"), true), true, QStringLiteral("Nazev"),
                  QStringLiteral("ID"), true, QStringLiteral("všichni plátci"));
    ui->cmbRodina->AddWithID(QStringLiteral("bez rodiny"), 0);
    if (!VarIsNull(family))
        ui->cmbRodina->SelectID(family);
    const QVariant chosen = ui->cmbObdobi->count() ? ui->cmbObdobi->SelectedID() : Null;
    xResult2Combo(ui->cmbObdobi, xProcCall(QStringLiteral("PR_OBDOBI_ALL"), {}, {}, true), true, QStringLiteral("Nazev"), QStringLiteral("ID"),
                  true, QStringLiteral("všechna období"));
    if (!VarIsNull(chosen))
        ui->cmbObdobi->SelectID(chosen);
}

qint64 TfrmPrispevky::Obdobi() const
{
    const QVariant id = ui->cmbObdobi->SelectedID();
    return VarIsNull(id) ? 0 : id.toLongLong();
}

void TfrmPrispevky::Open()
{
    FillPeriods();
    if (!m_opened) {
        m_opened = true;
        DefaultFilter();
    }
    Vyhledat();
}

void TfrmPrispevky::DefaultFilter()
{
    // The newest period (the first after "všechna období"), all valid receivables.
    ui->cmbObdobi->setCurrentIndex(ui->cmbObdobi->count() > 1 ? 1 : 0);
    ui->cmbStav->SelectID(Null);
    ui->cmbKategorie->setCurrentIndex(0);
    ui->cmbRodina->setCurrentIndex(0);
    ui->txtHledat->clear();
}

QString TfrmPrispevky::SearchSQL()
{
    const QVariant period = ui->cmbObdobi->SelectedID();
    return xProcText(QStringLiteral("PR_PREDPIS_ALL"),
                     {period, ui->cmbStav->SelectedID(), ui->txtHledat->text(), Clock::today(), ui->cmbKategorie->SelectedID(),
                      ui->cmbRodina->SelectedID()},
                     {}, true);
}

void TfrmPrispevky::showTotals()
{
    Money charged, paid, left;
    const TSListModel* model = List()->Model();
    for (int row = 0; row < model->Count(); ++row) {
        charged += model->Value(row, colCastka).value<Money>();
        paid += model->Value(row, colZaplaceno).value<Money>();
        left += model->Value(row, colZbyva).value<Money>();
    }
    m_charged = charged;
    m_paid = paid;
    m_left = left;
    // A club that has not begun is told where to.
    if (model->Count() == 0 && ui->cmbObdobi->count() <= 1) {
        lblSouhrn->setText(QStringLiteral("Zatím není žádné období příspěvků: začněte tlačítkem „Sazebník“ (Ctrl+B), pak „Předpis příspěvků“ (Ctrl+R)."));
        return;
    }
    lblSouhrn->setText(QStringLiteral("Předepsáno: %1   Zaplaceno: %2   Zbývá: %3")
                           .arg(MoneyToText(charged, true, true), MoneyToText(paid, true, true), MoneyToText(left, true, true)));
}

int TfrmPrispevky::OpenDetail(qint64& id)
{
    if (id == 0) {
        predpis();
        return mrCancel;
    }
    TfrmPrPredpis w(this);
    return w.Open(id);
}

void TfrmPrispevky::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("PR_PREDPIS_DEL"), {id});
}

QString TfrmPrispevky::DeleteQuestion(const QString& caption) const
{
    const int row = List()->SelectedIndex();
    const QString payer = row >= 0 ? List()->Model()->Text(row, colPlatce) : QString();
    return QStringLiteral("Opravdu chcete smazat předpis %1 (%2)? Jeho členové budou příštím předpisem předepsáni znovu.").arg(caption, payer);
}

void TfrmPrispevky::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPrispevky"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmPrispevky"));
}

bool TfrmPrispevky::oneOff(qint64 periodId)
{
    if (!periodId)
        return false;
    auto q = xSQLOpen(QStringLiteral("select Jednorazovy from PR_OBDOBI where ID = ") + SqlLiteral(periodId), true);
    return q->Fetch() && q->GetValue(0).toInt() == 1;
}

void TfrmPrispevky::jednorazovy(qint64 chargeId)
{
    TfrmPrJednorazovy w(this);
    if (w.Open(chargeId) == mrOK) {
        FillPeriods();
        ui->cmbObdobi->SelectID(chargeId);
        Vyhledat();
        Modules().NotifyChanged(QStringLiteral("fees"));
    }
}

void TfrmPrispevky::sazebnik()
{
    qint64 id = Obdobi();
    // A one-off charge has its amount, not a schedule.
    if (oneOff(id))
        return jednorazovy(id);
    TfrmPrObdobi w(this);
    if (w.Open(id) == mrOK) {
        FillPeriods();
        ui->cmbObdobi->SelectID(id);
        Vyhledat();
        Modules().NotifyChanged(QStringLiteral("fees"));
    }
}

void TfrmPrispevky::predpis()
{
    if (oneOff(Obdobi()))
        return jednorazovy(Obdobi());
    TfrmPrPredpisBeh w(this);
    if (w.Open(Obdobi()) == mrOK) {
        FillPeriods();
        Vyhledat();
        Modules().NotifyChanged(QStringLiteral("fees")); // other lists, the home page's overdue fees
    }
}

void TfrmPrispevky::platba()
{
    const int row = List()->SelectedIndex();
    if (row < 0)
        RefuseFee(QStringLiteral("Vyberte předpis, jehož platbu chcete zapsat."));
    const qint64 id = List()->ID(row);
    TfrmPrPlatba w(this);
    if (w.Open(id, List()->Model()->Value(row, colZbyva).value<Money>(),
               List()->Model()->Text(row, colPlatce) + QStringLiteral(", VS ") + List()->Model()->Text(row, colVS))
        == mrOK) {
        Vyhledat();
        Modules().NotifyChanged(QStringLiteral("fees"));
        List()->SelectID(id);
    }
}

void TfrmPrispevky::vratit()
{
    const int row = List()->SelectedIndex();
    if (row < 0)
        RefuseFee(QStringLiteral("Vyberte přeplacený předpis, jehož přeplatek chcete vrátit."));
    const qint64 id = List()->ID(row);
    const Money over = -FeeLeftToPay(id);
    if (over <= Money())
        RefuseFee(QStringLiteral("Předpis není přeplacen; není co vracet."));
    TfrmPrPlatba w(this);
    if (w.OpenRefund(id, over, List()->Model()->Text(row, colPlatce) + QStringLiteral(", VS ") + List()->Model()->Text(row, colVS)) == mrOK) {
        Vyhledat();
        Modules().NotifyChanged(QStringLiteral("fees"));
        List()->SelectID(id);
    }
}

void TfrmPrispevky::znovu()
{
    const int row = List()->SelectedIndex();
    if (row < 0)
        RefuseFee(QStringLiteral("Vyberte stornovaný předpis, jehož členy chcete předepsat znovu (filtr \"stornované\")."));
    const qint64 id = List()->ID(row);
    if (!Confirm(QStringLiteral("Předepsat členy stornovaného předpisu VS %1 (%2) znovu novým předpisem s dnešním datem?")
                     .arg(List()->Model()->Text(row, colVS), List()->Model()->Text(row, colPlatce))))
        return;
    const QString vs = RechargeCancelledFee(id, Clock::today());
    Vyhledat();
    Modules().NotifyChanged(QStringLiteral("fees"));
    MessageDlg(QStringLiteral("Předepsáno znovu: nový předpis VS %1.").arg(vs), TMsgKind::Information);
}

void TfrmPrispevky::odeslat()
{
    TfrmPrOdeslat w(this);
    if (w.Open(Obdobi()) == mrOK) {
        Vyhledat();
        Modules().NotifyChanged(QStringLiteral("fees"));
    }
}
