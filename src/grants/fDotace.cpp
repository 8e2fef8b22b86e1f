#include "grants/fDotace.h"
#include "ui_fDotace.h"

#include "db/uDB_FB.h"
#include "grants/fDotaceDetail.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QAction>
#include <QHBoxLayout>

namespace {
constexpr int kGrantIcon = 26;
}

TfrmDotace::TfrmDotace(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmDotaceFiltr>())
{
    setObjectName(QStringLiteral("frmDotace"));
    setWindowTitle(QStringLiteral("Dotace"));
    SetHelpFile(QStringLiteral("pu_dotace"));
    Title()->SetCaption(QStringLiteral("Dotace"));
    Title()->SetIcon(OutlookIcon(18));
    CountKind = QStringLiteral("dotací");
    actNovy->setText(QStringLiteral("Nová"));
    actNovy->setToolTip(QStringLiteral("Zadat novou dotace"));
    actDetail->setToolTip(QStringLiteral("Zobrazit detailní informace o vybrané dotace"));
    actSmazat->setToolTip(QStringLiteral("Smazat vybranou dotaci"));
    actTisk->setToolTip(QStringLiteral("Tisk zobrazených dat"));
    actVyhledat->setToolTip(QStringLiteral("Zobrazit dotace podle zadaných kritérií"));

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    connect(ui->txtPopis, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstDotace"));
    QList<QIcon> images(kGrantIcon + 1);
    images[kGrantIcon] = ListIcon(kGrantIcon);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("DisplayName");
    list->SetColumns({{QStringLiteral("Název"), 260, QStringLiteral("DisplayName")},
                      {QStringLiteral("Datum"), 80, QStringLiteral("Datum"), TSColumnKind::Date},
                      {QStringLiteral("Výnosy"), 100, QStringLiteral("Castka_MD"), TSColumnKind::Money},
                      {QStringLiteral("Náklady"), 100, QStringLiteral("Castka_D"), TSColumnKind::Money},
                      {QStringLiteral("Rozdíl"), 100, QStringLiteral("Saldo"), TSColumnKind::Money}});
    list->SortFields = {QStringLiteral("DisplayName COLLATE PXW_CSY"), QStringLiteral("Datum"), QStringLiteral("Castka_MD"),
                        QStringLiteral("Castka_D"), QStringLiteral("Saldo")};
    list->OnRowResult = [](TSListItem& item, const TSQLDB&) { item.SetImageIndex(kGrantIcon); };
}

TfrmDotace::~TfrmDotace() = default;

void TfrmDotace::Open()
{
    if (!m_opened) {
        m_opened = true;
        DefaultFilter();
    }
    Vyhledat();
}

QString TfrmDotace::SearchSQL()
{
    return xProcText(QStringLiteral("pu_dotace_all"), {Null, ui->txtPopis->text(), Null, 1}, {}, true);
}

void TfrmDotace::DefaultFilter()
{
    ui->txtPopis->clear();
}

TSFormDetail* TfrmDotace::DetailForm()
{
    return KeptWindow<TfrmDotaceDetail>([] { return new TfrmDotaceDetail(Modules().MainWindow()); });
}

void TfrmDotace::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("pu_dotace_del"), {id});
}

QString TfrmDotace::DeleteQuestion(const QString&) const
{
    return QStringLiteral("Opravdu chcete vybranou dotaci smazat?");
}

void TfrmDotace::RowSelected(int row)
{
    TSFormList::RowSelected(row);
    if (row < 0)
        return;
    auto q = xProcCall(QStringLiteral("PU_DOTACE_CANDEL"), {List()->ID(row)}, {}, true);
    actSmazat->setEnabled(q->Fetch() && q->GetInteger(QStringLiteral("SMAZAT")) == 1);
}

void TfrmDotace::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsDotace"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmDotace"));
}
