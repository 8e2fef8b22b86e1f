#include "property/fMajetek.h"
#include "ui_fMajetek.h"

#include "core/uClock.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "property/fMaj.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStatusBar>

namespace {

enum Column { colInvCislo, colPorDatum, colNazev, colKusu, colPorCena, colPorCenaSum, colTrida, colZpusob, colUmisteni };
constexpr int kActiveImage = 6;
constexpr int kDisposedImage = 27;

} // namespace

TfrmMajetek::TfrmMajetek(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmMajetekFiltr>())
{
    setObjectName(QStringLiteral("frmMajetek"));
    setWindowTitle(QStringLiteral("Majetek"));
    SetHelpFile(QStringLiteral("m_souhrnnezobrazeni"));
    Title()->SetCaption(QStringLiteral("Majetek"));
    Title()->SetIcon(OutlookIcon(2));
    CountKind = QStringLiteral("položek");
    actNovy->setToolTip(QStringLiteral("Zadat nový majetek"));
    actDetail->setToolTip(QStringLiteral("Zobrazit detailní informace o vybraném majetku"));
    actSmazat->setToolTip(QStringLiteral("Smazat vybraný majetek"));
    actTisk->setToolTip(QStringLiteral("Tisk zobrazených dat"));
    actVyhledat->setToolTip(QStringLiteral("Zobrazit seznam majetku podle zadaných kritérií"));

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    for (TSComboBox* combo : {ui->cmbTrida, ui->cmbUmisteni, ui->cmbZpusobZiskani})
        combo->Act_Find = actVyhledat;
    connect(ui->txtNazev, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);
    for (QRadioButton* radio : {ui->radAktivni, ui->radVyrazen, ui->radVse, ui->radZK_Ano, ui->radZK_Ne, ui->radZK_Vse})
        connect(radio, &QRadioButton::clicked, actVyhledat, &QAction::trigger);
    connect(ui->chkOd, &QCheckBox::clicked, this, [this] {
        ui->dtmOd->setEnabled(!ui->chkOd->isChecked());
        Vyhledat();
    });

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstMajetek"));
    QList<QIcon> images(kDisposedImage + 1);
    images[kActiveImage] = ListIcon(kActiveImage);
    images[kDisposedImage] = ListIcon(kDisposedImage);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("INVCISLO");
    list->SortColumn = colPorDatum;
    list->SetColumns({
        {QStringLiteral("Inv. číslo"), 150, QStringLiteral("INVCISLO")},
        {QStringLiteral("Poř. datum"), 80, QStringLiteral("PorDatum"), TSColumnKind::Date},
        {QStringLiteral("Název"), 200, QStringLiteral("DisplayName")},
        {QStringLiteral("Kusů"), 50, QStringLiteral("Kusu"), TSColumnKind::Number},
        {QStringLiteral("Cena za kus"), 90, QStringLiteral("PorCena"), TSColumnKind::Money},
        {QStringLiteral("Celk. cena"), 90, QStringLiteral("PorCenaSum"), TSColumnKind::Money},
        {QStringLiteral("Třída"), 110, QStringLiteral("Trida")},
        {QStringLiteral("Způsob získání"), 110, QStringLiteral("ZpusobZiskani")},
        {QStringLiteral("Umístění"), 110, QStringLiteral("Umisteni")},
    });
    list->SortFields = {QStringLiteral("INVCISLO"),
                        QStringLiteral("PorDatum, ID"),
                        QStringLiteral("DisplayName COLLATE PXW_CSY"),
                        QStringLiteral("Kusu"),
                        QStringLiteral("PorCena"),
                        QStringLiteral("PorCenaSum"),
                        QStringLiteral("Trida COLLATE PXW_CSY"),
                        QStringLiteral("ZpusobZiskani COLLATE PXW_CSY"),
                        QStringLiteral("Umisteni COLLATE PXW_CSY")};
    list->SelectFirst = true;
    list->OnRowResult = [this](TSListItem& item, const TSQLDB& row) {
        if (m_disposedColumn < 0)
            m_disposedColumn = row.ColumnIndex(QStringLiteral("VyrDatum"));
        item.SetImageIndex(row.IsNull(m_disposedColumn) ? kActiveImage : kDisposedImage);
    };
    connect(list->model(), &QAbstractItemModel::modelReset, this, &TfrmMajetek::showTotal);

    lblCelkem = new QLabel(this);
    lblCelkem->setObjectName(QStringLiteral("lblCelkem"));
    StatusBar()->addWidget(lblCelkem, 1);
    showTotal();
}

TfrmMajetek::~TfrmMajetek() = default;

void TfrmMajetek::FillFilters()
{
    xTable2Combo(ui->cmbTrida, QStringLiteral("MJ_TRIDA"), true);
    xTable2Combo(ui->cmbUmisteni, QStringLiteral("MJ_UMISTENI"), true);
    xTable2Combo(ui->cmbZpusobZiskani, QStringLiteral("MJ_ZPUSOBZISKANI"), true);
}

void TfrmMajetek::Open()
{
    FillFilters();
    if (!m_opened) {
        m_opened = true;
        DefaultFilter();
    }
    Vyhledat();
}

QString TfrmMajetek::SearchSQL()
{
    const QVariant state = ui->radAktivni->isChecked() ? QVariant(0) : ui->radVyrazen->isChecked() ? QVariant(1) : Null;
    const QVariant card = ui->radZK_Ano->isChecked() ? QVariant(1) : ui->radZK_Ne->isChecked() ? QVariant(0) : Null;
    const QVariant from = ui->dtmOd->isEnabled() ? QVariant(DateToSQL(ui->dtmOd->date())) : Null;
    return xProcText(QStringLiteral("MJ_Majetek_ALL"),
                     {ui->txtNazev->text(), ui->cmbTrida->SelectedID(), ui->cmbUmisteni->SelectedID(), ui->cmbZpusobZiskani->SelectedID(),
                      state, card, from, Null},
                     {}, true);
}

void TfrmMajetek::showTotal()
{
    Money total;
    const TSListModel* model = List()->Model();
    for (int row = 0; row < model->Count(); ++row)
        total += model->Value(row, colPorCenaSum).value<Money>();
    m_total = total;
    lblCelkem->setText(QStringLiteral("Celková cena: ") + MoneyToText(total, true, true));
}

void TfrmMajetek::DefaultFilter()
{
    ui->txtNazev->clear();
    for (TSComboBox* combo : {ui->cmbTrida, ui->cmbUmisteni, ui->cmbZpusobZiskani})
        if (combo->count() > 0)
            combo->setCurrentIndex(0);
    ui->radAktivni->setChecked(true);
    ui->radZK_Vse->setChecked(true);
    ui->dtmOd->setDate(QDate(Clock::today().year(), 1, 1));
    ui->dtmOd->setEnabled(false);
    ui->chkOd->setChecked(true);
}

TSFormDetail* TfrmMajetek::DetailForm()
{
    return KeptWindow<TfrmMaj>([] { return new TfrmMaj(Modules().MainWindow()); });
}

int TfrmMajetek::OpenDetail(qint64& id)
{
    const bool isNew = id == 0;
    const int result = TSFormList::OpenDetail(id);
    // A new item may have been stored before "Storno" (printing saves it).
    if (isNew && result != mrOK)
        Vyhledat();
    if (result == mrOK)
        FillFilters();
    return result;
}

void TfrmMajetek::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("MJ_MAJETEK_DEL_ID"), {id});
}

QString TfrmMajetek::DeleteQuestion(const QString& caption) const
{
    // An item without inventory numbers is named by its name.
    const int row = List()->SelectedIndex();
    const QString shown = caption.isEmpty() && row >= 0 ? List()->Model()->Text(row, colNazev) : caption;
    return QStringLiteral("Opravdu chcete smazat majetek \"") + shown + QStringLiteral("\" a všechny vazby?");
}

void TfrmMajetek::RowSelected(int row)
{
    TSFormList::RowSelected(row);
    auto q = xProcCall(QStringLiteral("MJ_Majetek_DETAIL"), {List()->ID(row)}, {}, true);
    actSmazat->setEnabled(q->Fetch() && q->GetInteger(QStringLiteral("SMAZAT")) == 1);
}

void TfrmMajetek::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsMajetek"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmMajetek"));
}
