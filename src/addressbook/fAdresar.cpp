#include "addressbook/fAdresar.h"
#include "ui_fAdresar.h"

#include "addressbook/fAdresarDetail.h"
#include "db/uColl.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/fPolozkaVyber.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"
#include "ui/uModules.h"

#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kDodavatel = QStringLiteral("dodavatel");
const QString kOdberatel = QStringLiteral("odberatel");
constexpr int kContactImage = 11; // the contact's row icon

} // namespace

TfrmAdresar::TfrmAdresar(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmAdresarFiltr>())
{
    setObjectName(QStringLiteral("frmAdresar"));
    setWindowTitle(QStringLiteral("Adresář"));
    SetHelpFile(QStringLiteral("pu_adresar"));
    setMinimumSize(620, 400);
    resize(720, 480);
    Title()->SetCaption(QStringLiteral("Adresář"));
    Title()->SetIcon(OutlookIcon(7));
    CountKind = QStringLiteral("kontaktů");
    DeleteKind = QStringLiteral("kontakt");
    actNovy->setText(QStringLiteral("Nová"));

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    ui->txtJmeno->setMaxLength(255);
    ui->txtJmeno->Act_Find = actVyhledat;
    ui->cmbTyp->Act_Find = actVyhledat;
    for (QRadioButton* kind : {ui->radDodavatel, ui->radOdberatel, ui->radVse})
        connect(kind, &QRadioButton::clicked, actVyhledat, &QAction::trigger);

    TSListViewDB* list = List();
    actVyber = NewAction(list, QStringLiteral("actVyber"), QStringLiteral("Výběr"), QKeySequence(), QStringLiteral("detail"),
                         Qt::WidgetShortcut);
    actVyber->setEnabled(false);
    connect(actVyber, &QAction::triggered, this, &TfrmAdresar::vyber);
    mnuImportClen = new QAction(QStringLiteral("&Import člena"), this);
    mnuImportClen->setObjectName(QStringLiteral("mnuImportClen"));
    mnuImportClen->setIcon(ToolIcon(QStringLiteral("import")));
    connect(mnuImportClen, &QAction::triggered, this, &TfrmAdresar::ImportClen);
    if (auto* bar = findChild<QToolBar*>(QStringLiteral("tbAkce"))) {
        bar->insertAction(actDetail, actVyber);
        if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(actNovy))) {
            auto* menu = new QMenu(this);
            menu->addAction(mnuImportClen);
            button->setMenu(menu);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }

    list->setObjectName(QStringLiteral("lstKontakt"));
    QList<QIcon> images;
    for (int i = 0; i <= kContactImage; ++i)
        images << (i == kContactImage ? ListIcon(i) : QIcon());
    list->SetImages(images);
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("Jmeno");
    list->SetColumns({
        {QStringLiteral("Jméno"), 200, QStringLiteral("Jmeno")},
        {QStringLiteral("Adresa"), 250, QStringLiteral("Adresa")},
        {QStringLiteral("Typ kontaktu"), 110, QStringLiteral("Kontakt_Typ")},
        {QStringLiteral("Druh"), 80, QStringLiteral("Druh")},
    });
    list->SortFields = {QStringLiteral("DisplayName COLLATE PXW_CSY"), QStringLiteral("Adresa COLLATE PXW_CSY"),
                        QStringLiteral("Kontakt_Typ COLLATE PXW_CSY"), QStringLiteral("Druh")};
    list->OnRowResult = [](TSListItem& item, const TSQLDB&) { item.SetImageIndex(kContactImage); };
}

TfrmAdresar::~TfrmAdresar() = default;

TfrmAdresarDetail* TfrmAdresar::DetailWindow()
{
    if (!m_detail)
        m_detail = new TfrmAdresarDetail(this);
    return m_detail;
}

void TfrmAdresar::Open(const QVariant& kind)
{
    const QString k = VarIsNull(kind) ? QString() : kind.toString();
    const bool wasChoosing = !VarIsNull(m_kind);
    m_kind = (k == kDodavatel || k == kOdberatel) ? QVariant(k) : Null;
    m_chosen = 0;
    xTable2Combo(ui->cmbTyp, QStringLiteral("PU_KONTAKT_TYP"), true);
    if (!m_opened) {
        m_opened = true;
        DefaultFilter();
    }

    // Every kind may be chosen again first; a chooser then fixes its own.
    for (QRadioButton* r : {ui->radDodavatel, ui->radOdberatel, ui->radVse})
        r->setEnabled(true);
    const bool choosing = !VarIsNull(m_kind);
    if (choosing) {
        const bool supplier = m_kind.toString() == kDodavatel;
        (supplier ? ui->radDodavatel : ui->radOdberatel)->setChecked(true);
        (supplier ? ui->radOdberatel : ui->radDodavatel)->setEnabled(false);
        ui->radVse->setEnabled(false);
    } else if (wasChoosing) {
        ui->radVse->setChecked(true); // the chooser's kind is not the keeper's filter
    }
    Title()->SetCaption(choosing ? QStringLiteral("Vyberte kontakt") : QStringLiteral("Adresář"));
    // Enter and a double click open the contact when keeping, choose it when choosing.
    const QList<QKeySequence> enter = {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)};
    actVyber->setVisible(choosing);
    actVyber->setShortcuts(choosing ? enter : QList<QKeySequence>());
    actDetail->setShortcuts(choosing ? QList<QKeySequence>() : enter);
    List()->Act_Detail = choosing ? actVyber : actDetail;
    actVyber->setEnabled(false);
    actDetail->setEnabled(false);
    actSmazat->setEnabled(false);
    Vyhledat();
    if (List()->SelectedIndex() >= 0)
        RowSelected(List()->SelectedIndex());
}

QString TfrmAdresar::SearchSQL()
{
    const QVariant kind = ui->radDodavatel->isChecked()   ? QVariant(kDodavatel)
                          : ui->radOdberatel->isChecked() ? QVariant(kOdberatel)
                                                          : Null;
    return xProcText(QStringLiteral("pu_kontakt_all"), {ui->txtJmeno->text(), ui->cmbTyp->SelectedID(), kind}, {}, true);
}

void TfrmAdresar::DefaultFilter()
{
    ui->txtJmeno->clear();
    if (ui->cmbTyp->count() > 0)
        ui->cmbTyp->setCurrentIndex(0);
    // A chooser keeps its kind; keeping the contacts shows every kind.
    if (VarIsNull(m_kind))
        ui->radVse->setChecked(true);
}

void TfrmAdresar::RowSelected(int row)
{
    TSFormList::RowSelected(row);
    actVyber->setEnabled(true);
    bool mayDelete = false;
    auto q = xProcCall(QStringLiteral("PU_KONTAKT_CANDEL"), {List()->ID(row)}, {}, true);
    if (q->Fetch())
        mayDelete = q->GetInteger(QStringLiteral("SMAZAT")) == 1;
    actSmazat->setEnabled(mayDelete);
}

int TfrmAdresar::OpenDetail(qint64& id)
{
    TfrmAdresarDetail* detail = DetailWindow();
    const int result = detail->ShowDetail(id, 0);
    id = detail->ID;
    return result;
}

void TfrmAdresar::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("pu_kontakt_del"), {id});
}

void TfrmAdresar::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsAdresar"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmAdresar"));
}

void TfrmAdresar::vyber()
{
    if (List()->SelectedIndex() < 0)
        return;
    m_chosen = List()->SelectedID();
    done(mrOK);
}

void TfrmAdresar::ImportClen()
{
    TfrmPolozkaVyber chooser(this);
    qint64 member = 0;
    const auto rowLooks = [](TSListItem& item, const TSQLDB& q) {
        item.SetImageIndex(q.GetText(QStringLiteral("Pohlavi")) == QStringLiteral("mužské") ? 0 : 1);
    };
    if (chooser.ChooseOne(QStringLiteral("Vyberte člena"),
                          xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 0, 99, Null}, {}, true), 1, rowLooks, member)
        != mrOK)
        return;
    TfrmAdresarDetail* detail = DetailWindow();
    if (detail->ShowDetail(0, member) != mrOK)
        return;
    Vyhledat();
    List()->SelectID(detail->ID);
}

int PickContact(QWidget* parent, const QVariant& kind, QVariant& id)
{
    Q_UNUSED(parent)
    auto* window = KeptWindow<TfrmAdresar>([] { return new TfrmAdresar(Modules().MainWindow()); });
    window->Open(kind);
    const int result = window->ShowModal();
    if (result == mrOK && window->ChosenID() != 0)
        id = window->ChosenID();
    return result;
}
