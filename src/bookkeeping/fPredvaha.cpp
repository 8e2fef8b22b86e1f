#include "bookkeeping/fPredvaha.h"
#include "ui_fPredvaha.h"

#include "bookkeeping/uPU.h"
#include "bookkeeping/uPUInternal.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uGUI.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHeaderView>
#include <QStyle>

namespace {
enum Column { colUcet, colNazev, colPS_MD, colPS_D, colObrat_MD, colObrat_D, colKS_MD, colKS_D };

QString pair(const QString& caption, Money md, Money d)
{
    QString text = caption + QStringLiteral(" MD ") + MoneyToText(md) + QStringLiteral(" / D ") + MoneyToText(d);
    if (md != d)
        text += QStringLiteral(" (nesouhlasí)");
    return text;
}
} // namespace

TfrmPredvaha::TfrmPredvaha(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPredvaha>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPredvaha"));
    SetHelpFile(QStringLiteral("pu_obratovapredvaha"));
    TSListViewDB* list = ui->lstPredvaha;
    list->setObjectName(QStringLiteral("lstPredvaha"));
    QList<QIcon> images(17);
    images[15] = ListIcon(15);
    images[16] = ListIcon(16);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("Ucet");
    list->Column_Caption = QStringLiteral("Ucet");
    list->SetColumns({{QStringLiteral("Účet"), 70, QStringLiteral("Ucet")},
                      {QStringLiteral("Název"), 220, QStringLiteral("DisplayName")},
                      {QStringLiteral("Poč. stav MD"), 105, QStringLiteral("PS_MD"), TSColumnKind::Money},
                      {QStringLiteral("Poč. stav D"), 105, QStringLiteral("PS_D"), TSColumnKind::Money},
                      {QStringLiteral("Obrat MD"), 105, QStringLiteral("Obrat_MD"), TSColumnKind::Money},
                      {QStringLiteral("Obrat D"), 105, QStringLiteral("Obrat_D"), TSColumnKind::Money},
                      {QStringLiteral("Kon. stav MD"), 105, QStringLiteral("KS_MD"), TSColumnKind::Money},
                      {QStringLiteral("Kon. stav D"), 105, QStringLiteral("KS_D"), TSColumnKind::Money}});
    list->SortFields = {QStringLiteral("Ucet"),     QStringLiteral("DisplayName COLLATE PXW_CSY"),
                        QStringLiteral("PS_MD"),    QStringLiteral("PS_D"),
                        QStringLiteral("Obrat_MD"), QStringLiteral("Obrat_D"),
                        QStringLiteral("KS_MD"),    QStringLiteral("KS_D")};
    // The whole account number stays readable beside its icon, the name takes
    // the room left, the amounts keep their width.
    const int numberWidth = list->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + list->style()->pixelMetric(QStyle::PM_SmallIconSize) + 24;
    if (list->columnWidth(colUcet) < numberWidth)
        list->setColumnWidth(colUcet, numberWidth);
    list->horizontalHeader()->setSectionResizeMode(colNazev, QHeaderView::Stretch);
    list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        const QString ucet = row.GetText(QStringLiteral("Ucet"));
        item.SetImageIndex(ucet.size() == 6 && ucet.mid(3, 3) != QLatin1String("000") ? 15 : 16);
    };
    connect(list->model(), &QAbstractItemModel::modelReset, this, &TfrmPredvaha::afterFill);

    auto* detail = new QAction(this);
    detail->setObjectName(QStringLiteral("actDetail"));
    list->Act_Detail = detail;
    connect(detail, &QAction::triggered, this, &TfrmPredvaha::Detail);
    QAction* search = NewAction(this, QStringLiteral("actVyhledat"), QStringLiteral("Vyhledat"), QKeySequence(Qt::Key_F5),
                                QStringLiteral("search"));
    connect(search, &QAction::triggered, this, &TfrmPredvaha::Vyhledat);
    connect(ui->cmdVyhledat, &QPushButton::clicked, search, &QAction::trigger);
    QAction* print = NewAction(this, QStringLiteral("actTisk"), QStringLiteral("Tisk"), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, &TfrmPredvaha::Tisk);
    connect(ui->cmdTisk, &QPushButton::clicked, print, &QAction::trigger);
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrCancel); });

    // A filter changed searches at once.
    connect(ui->chkCelyRok, &QCheckBox::toggled, this, [this](bool whole) {
        ui->dtmDo->setEnabled(!whole);
        Vyhledat();
    });
    connect(ui->optSynt, &QRadioButton::toggled, this, &TfrmPredvaha::Vyhledat);
    connect(ui->chkNenulove, &QCheckBox::toggled, this, &TfrmPredvaha::Vyhledat);
    connect(ui->dtmDo, &QDateEdit::editingFinished, this, &TfrmPredvaha::Vyhledat);
}

TfrmPredvaha::~TfrmPredvaha() = default;

TSListViewDB* TfrmPredvaha::List() const
{
    return ui->lstPredvaha;
}

void TfrmPredvaha::Prepare()
{
    const QVariant year = RokPU();
    const int y = VarIsNull(year) ? BookkeepingDate().year() : year.toInt();
    ui->lblNazev->SetCaption(QStringLiteral("Obratová předvaha ") + QString::number(y));
    {
        const QSignalBlocker quiet(ui->chkCelyRok);
        ui->chkCelyRok->setChecked(true);
    }
    LimitPickerToYear(ui->dtmDo, true, y);
    ui->dtmDo->setDate(BookkeepingDate());
    ui->dtmDo->setEnabled(false);
    Vyhledat();
}

int TfrmPredvaha::ShowPredvaha()
{
    Prepare();
    return ShowModal();
}

QString TfrmPredvaha::searchSQL() const
{
    return xProcText(QStringLiteral("PU_PREDVAHA"),
                     {ui->chkCelyRok->isChecked() ? Null : QVariant(ui->dtmDo->date()), ui->optSynt->isChecked() ? 1 : 0,
                      ui->chkNenulove->isChecked() ? 1 : 0},
                     {}, true);
}

void TfrmPredvaha::Vyhledat()
{
    ui->lstPredvaha->OpenSQL(searchSQL());
}

void TfrmPredvaha::afterFill()
{
    m_soucty = TSoucty();
    TSListModel* model = ui->lstPredvaha->Model();
    for (int row = 0; row < model->Count(); ++row) {
        m_soucty.PS_MD += model->Value(row, colPS_MD).value<Money>();
        m_soucty.PS_D += model->Value(row, colPS_D).value<Money>();
        m_soucty.Obrat_MD += model->Value(row, colObrat_MD).value<Money>();
        m_soucty.Obrat_D += model->Value(row, colObrat_D).value<Money>();
        m_soucty.KS_MD += model->Value(row, colKS_MD).value<Money>();
        m_soucty.KS_D += model->Value(row, colKS_D).value<Money>();
    }
    ui->lblCelkem->setText(QStringLiteral("Celkem: ") + pair(QStringLiteral("počáteční stav"), m_soucty.PS_MD, m_soucty.PS_D)
                           + QStringLiteral(";  ") + pair(QStringLiteral("obraty"), m_soucty.Obrat_MD, m_soucty.Obrat_D)
                           + QStringLiteral(";  ") + pair(QStringLiteral("konečný stav"), m_soucty.KS_MD, m_soucty.KS_D));
    const bool balanced = m_soucty.PS_MD == m_soucty.PS_D && m_soucty.Obrat_MD == m_soucty.Obrat_D && m_soucty.KS_MD == m_soucty.KS_D;
    ui->lblCelkem->setStyleSheet(balanced ? QString() : QStringLiteral("color: red"));
}

void TfrmPredvaha::Detail()
{
    const int row = ui->lstPredvaha->SelectedIndex();
    if (row < 0)
        return;
    const QString ucet = ui->lstPredvaha->Caption(row);
    done(mrCancel);
    ShowDenikUcet(ucet);
}

void TfrmPredvaha::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPredvaha"), ui->lstPredvaha->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets));
}
