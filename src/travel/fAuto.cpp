#include "travel/fAuto.h"
#include "ui_fAuto.h"

#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "travel/fAutoDetail.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

#include <QAction>
#include <QHBoxLayout>
#include <QShortcut>

namespace {
constexpr int kOsobni = 13;
constexpr int kJine = 14;
}

TfrmAuto::TfrmAuto(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmAutoFiltr>())
{
    setObjectName(QStringLiteral("frmAuto"));
    setWindowTitle(QStringLiteral("Evidence vozidel"));
    SetHelpFile(QStringLiteral("ce_auto"));
    Title()->SetCaption(QStringLiteral("Evidence vozidel"));
    Title()->SetIcon(OutlookIcon(19));
    CountKind = QStringLiteral("vozidel");
    DeleteKind = QStringLiteral("vozidlo");
    actNovy->setText(QStringLiteral("Nové"));
    actNovy->setToolTip(QStringLiteral("Zadat nové vozidlo"));
    actDetail->setToolTip(QStringLiteral("Zobrazit detailní informace o vybraném vozidlu"));
    actSmazat->setToolTip(QStringLiteral("Smazat vybrané vozidlo"));
    actVyhledat->setToolTip(QStringLiteral("Zobrazit vozidla podle zadaných kritérií"));

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    ui->cmbAutoDruh->Act_Find = actVyhledat;
    connect(ui->txtVozidlo, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstAuto"));
    QList<QIcon> images(kJine + 1);
    images[kOsobni] = ListIcon(kOsobni);
    images[kJine] = ListIcon(kJine);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("DISPLAYNAME");
    list->SetColumns({
        {QStringLiteral("Značka"), 180, QStringLiteral("DISPLAYNAME")},
        {QStringLiteral("SPZ"), 90, QStringLiteral("SPZ")},
        {QStringLiteral("PHM"), 90, QStringLiteral("PHM")},
        {QStringLiteral("Druh"), 120, QStringLiteral("AutoDruh")},
        {QStringLiteral("Spotřeba"), 70, QString(), TSColumnKind::Number},
    });
    list->SortFields = {QStringLiteral("DisplayName COLLATE PXW_CSY"), QStringLiteral("SPZ"), QStringLiteral("PHM COLLATE PXW_CSY"),
                        QStringLiteral("AutoDruh COLLATE PXW_CSY"), QStringLiteral("Spotreba")};
    list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetValue(4, row.GetCurrency(QStringLiteral("Spotreba")).toText(2, false).replace(QLatin1Char('.'), QLatin1Char(',')));
        item.SetImageIndex(row.GetInteger(QStringLiteral("ID_AutoDruh")) == 1 ? kOsobni : kJine);
    };
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(esc, &QShortcut::activated, this, &QWidget::close);
}

TfrmAuto::~TfrmAuto() = default;

void TfrmAuto::Open()
{
    xTable2Combo(ui->cmbAutoDruh, QStringLiteral("CE_AUTODRUH"), true);
    if (!m_opened) {
        m_opened = true;
        DefaultFilter();
    }
    Vyhledat();
}

QString TfrmAuto::SearchSQL()
{
    return xProcText(QStringLiteral("ce_auto_all"), {Null, ui->txtVozidlo->text(), ui->cmbAutoDruh->SelectedID()}, {}, true);
}

void TfrmAuto::DefaultFilter()
{
    ui->txtVozidlo->clear();
    if (ui->cmbAutoDruh->count() > 0)
        ui->cmbAutoDruh->setCurrentIndex(0);
}

TSFormDetail* TfrmAuto::DetailForm()
{
    return KeptWindow<TfrmAutoDetail>([] { return new TfrmAutoDetail(Modules().MainWindow()); });
}

void TfrmAuto::RowSelected(int row)
{
    TSFormList::RowSelected(row);
    auto q = xProcCall(QStringLiteral("CE_AUTO_CANDEL"), {List()->ID(row)}, {}, true);
    actSmazat->setEnabled(q->Fetch() && q->GetInteger(QStringLiteral("SMAZAT")) == 1);
}

void TfrmAuto::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("ce_auto_del"), {id});
}

void TfrmAuto::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsVozidla"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmAuto"));
}
