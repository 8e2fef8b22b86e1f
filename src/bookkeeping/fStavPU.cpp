#include "bookkeeping/fStavPU.h"
#include "ui_fStavPU.h"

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
enum Column { colUcet, colNazev, colPrijem, colVydaj, colSaldo };
}

TfrmStavPU::TfrmStavPU(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmStavPU>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmStavPU"));
    SetHelpFile(QStringLiteral("pu_stav"));
    TSListViewDB* list = ui->lstStav;
    QList<QIcon> images(17);
    images[15] = ListIcon(15);
    images[16] = ListIcon(16);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("Ucet");
    list->Column_Caption = QStringLiteral("Ucet");
    list->SetColumns({{QStringLiteral("Účet"), 70, QStringLiteral("Ucet")},
                      {QStringLiteral("Název"), 220, QStringLiteral("DisplayName")},
                      {QStringLiteral("Příjmy"), 120, QStringLiteral("Prijem"), TSColumnKind::Money},
                      {QStringLiteral("Výdaje"), 120, QStringLiteral("Vydaj"), TSColumnKind::Money},
                      {QStringLiteral("Zůstatek"), 120, QStringLiteral("Saldo"), TSColumnKind::Money}});
    list->SortFields = {QStringLiteral("Ucet"), QStringLiteral("DisplayName COLLATE PXW_CSY"), QStringLiteral("Prijem"),
                        QStringLiteral("Vydaj"), QStringLiteral("Saldo")};
    // The whole account number stays readable beside its icon, the name takes
    // the room left, the amounts keep their width.
    const int numberWidth = list->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + list->style()->pixelMetric(QStyle::PM_SmallIconSize) + 24;
    if (list->columnWidth(colUcet) < numberWidth)
        list->setColumnWidth(colUcet, numberWidth);
    list->horizontalHeader()->setSectionResizeMode(colNazev, QHeaderView::Stretch);
    list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetImageIndex(row.GetText(QStringLiteral("Ucet")).mid(3, 3) != QLatin1String("000") ? 15 : 16);
    };
    connect(list->model(), &QAbstractItemModel::modelReset, this, [this] {
        TSListModel* model = ui->lstStav->Model();
        for (int row = 0; row < model->Count(); ++row)
            for (int column : {colPrijem, colVydaj, colSaldo})
                if (model->Value(row, column).value<Money>().units() < 0)
                    model->SetTextColor(row, column, Qt::blue);
    });
    auto* detail = new QAction(this);
    list->Act_Detail = detail;
    connect(detail, &QAction::triggered, this, &TfrmStavPU::Detail);
    QAction* print = NewAction(this, QStringLiteral("actTisk"), QStringLiteral("Tisk"), QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(print, &QAction::triggered, this, [this] {
        TReportDataList dataSets;
        dataSets.push_back(xReportDataSet(QStringLiteral("dsStavPU"), ui->lstStav->CurrentSQL));
        PrintFromWindow(this, std::move(dataSets));
    });
    connect(ui->cmdTisk, &QPushButton::clicked, print, &QAction::trigger);
    connect(ui->cmdStorno, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmStavPU::~TfrmStavPU() = default;

TSListViewDB* TfrmStavPU::List() const
{
    return ui->lstStav;
}

void TfrmStavPU::Prepare()
{
    const QDate date = BookkeepingDate();
    ui->lblNazev->SetCaption(QStringLiteral("Stav účetnictví ke dni ") + DateToText(date));
    ui->lstStav->OpenSQL(xProcText(QStringLiteral("pu_osnova_stav"), {date}, {}, true));
}

int TfrmStavPU::ShowStav()
{
    Prepare();
    return ShowModal();
}

void TfrmStavPU::Detail()
{
    const int row = ui->lstStav->SelectedIndex();
    if (row < 0)
        return;
    const QString ucet = ui->lstStav->Caption(row);
    done(mrCancel);
    ShowDenikUcet(ucet);
}
