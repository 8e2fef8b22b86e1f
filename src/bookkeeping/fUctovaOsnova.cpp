#include "bookkeeping/fUctovaOsnova.h"
#include "ui_fUctovaOsnova.h"

#include "bookkeeping/fUctovaOsnovaDetail.h"
#include "bookkeeping/fUctovaOsnovaSynt.h"
#include "bookkeeping/uPU.h"
#include "bookkeeping/uPUInternal.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SComboBox.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolBar>

namespace {

bool isClosed(const QVariant& rok)
{
    if (VarIsNull(rok))
        return true;
    auto q = xProcCall(QStringLiteral("pu_rok_zaverka"), {rok}, {}, true);
    return q->Fetch() && q->GetInteger(QStringLiteral("zaverka")) == 1;
}

} // namespace

TfrmUctovaOsnova::TfrmUctovaOsnova(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmUctovaOsnovaFiltr>())
{
    setObjectName(QStringLiteral("frmUctovaOsnova"));
    setWindowTitle(QStringLiteral("Účtová osnova"));
    SetHelpFile(QStringLiteral("pu_uctovaosnova"));
    Title()->SetCaption(QStringLiteral("Účtová osnova"));
    Title()->SetIcon(OutlookIcon(3));
    CountKind = QStringLiteral("účtů");
    resize(820, 560);

    // "Nový" of the frame adds a synthetic account here.
    actNovy->setText(QStringLiteral("Syntetika"));
    actNovy->setToolTip(QStringLiteral("Přidat syntetický účet"));
    disconnect(actNovy, &QAction::triggered, this, nullptr);
    connect(actNovy, &QAction::triggered, this, &TfrmUctovaOsnova::Syntetika);
    actAnalytika = NewAction(this, QStringLiteral("actAnalytika"), QStringLiteral("Analytika"), QKeySequence(Qt::CTRL | Qt::Key_A),
                             QStringLiteral("new"), Qt::WidgetWithChildrenShortcut);
    actAnalytika->setToolTip(QStringLiteral("Přidat analytický účet k vybranému účtu"));
    if (auto* bar = findChild<QToolBar*>(QStringLiteral("tbAkce")))
        bar->insertAction(actDetail, actAnalytika);
    connect(actAnalytika, &QAction::triggered, this, &TfrmUctovaOsnova::Analytika);

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    ui->txtUcet->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), ui->txtUcet));
    connect(ui->txtUcet, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);
    ui->cmbRok->Act_Find = actVyhledat;
    ui->cmbVydani->Act_Find = actVyhledat;

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstUctovaOsnova"));
    QList<QIcon> images(17);
    images[15] = ListIcon(15);
    images[16] = ListIcon(16);
    list->SetImages(images);
    list->Column_Caption = QStringLiteral("Ucet");
    list->SetColumns({{QStringLiteral("Účet"), 90, QStringLiteral("Ucet")},
                      {QStringLiteral("Název"), 240, QStringLiteral("DisplayName")},
                      {QStringLiteral("Druh"), 90, QStringLiteral("SYNT_DRUH")},
                      {QStringLiteral("Typ"), 90, QStringLiteral("SYNT_TYP")},
                      {QStringLiteral("Řádek"), 60, QStringLiteral("Radek")},
                      {QStringLiteral("Sledovat"), 70},
                      {QStringLiteral("Vydání"), 140, QStringLiteral("Vydani")}});
    list->SortFields = {QStringLiteral("Ucet"),
                        QStringLiteral("DisplayName COLLATE PXW_CSY"),
                        QStringLiteral("SYNT_DRUH COLLATE PXW_CSY"),
                        QStringLiteral("SYNT_TYP COLLATE PXW_CSY"),
                        QStringLiteral("Radek"),
                        QStringLiteral("Sledovat"),
                        QStringLiteral("Vydani COLLATE PXW_CSY")};
    list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetImageIndex(row.GetText(QStringLiteral("Anal")) != QLatin1String("000") ? 15 : 16);
        item.SetValue(5, row.GetInteger(QStringLiteral("Sledovat")) == 1 ? QStringLiteral("ano") : QStringLiteral("ne"));
    };
    OnRefreshPUViews(this, [this] {
        if (m_filtered)
            VychoziFiltr();
    });
}

TfrmUctovaOsnova::~TfrmUctovaOsnova() = default;

QVariant TfrmUctovaOsnova::SelectedRok() const
{
    return ui->cmbRok->SelectedID();
}

void TfrmUctovaOsnova::DefaultFilter()
{
    m_filtered = true;
    ui->txtUcet->clear();
    ui->cmbRok->clear();
    auto q = xProcCall(QStringLiteral("pu_rok_all"), {Null}, {}, true);
    while (q->Fetch())
        ui->cmbRok->AddWithID(q->GetText(QStringLiteral("ID")), q->GetValue(QStringLiteral("ID")));
    q.reset();
    if (!ui->cmbRok->SelectID(RokPU()) && ui->cmbRok->count() > 0)
        ui->cmbRok->setCurrentIndex(ui->cmbRok->count() - 1);
    xTable2Combo(ui->cmbVydani, QStringLiteral("PU_Vydani"), true, true, QStringLiteral("<žádné>"));
}

QString TfrmUctovaOsnova::SearchSQL()
{
    // Until a row is chosen only a synthetic account may be added, and only
    // to a year that is not closed.
    const QVariant rok = SelectedRok();
    actAnalytika->setEnabled(false);
    actDetail->setEnabled(false);
    actSmazat->setEnabled(false);
    actNovy->setEnabled(!isClosed(rok));
    m_askAnal = false;
    return xProcText(QStringLiteral("pu_osnova_all"), {Null, ui->txtUcet->text(), VarIsNull(rok) ? QVariant(0) : rok, ui->cmbVydani->SelectedID()},
                     {}, true);
}

void TfrmUctovaOsnova::RowSelected(int row)
{
    actSmazat->setEnabled(false);
    m_askAnal = false;
    const bool closed = row < 0 || isClosed(SelectedRok());
    actDetail->setEnabled(!closed);
    actAnalytika->setEnabled(!closed);
    actNovy->setEnabled(!closed);
    if (closed)
        return;
    auto q = xProcCall(QStringLiteral("pu_osnova_candel"), {List()->SelectedID()}, {}, true);
    if (q->Fetch()) {
        actSmazat->setEnabled(q->GetInteger(QStringLiteral("smazat")) == 1);
        m_askAnal = q->GetInteger(QStringLiteral("anal")) != 1;
    }
}

void TfrmUctovaOsnova::Prepare()
{
    if (!m_filtered)
        DefaultFilter();
    Vyhledat();
}

int TfrmUctovaOsnova::ShowOsnova()
{
    Prepare();
    return ShowModal();
}

int TfrmUctovaOsnova::OpenDetail(qint64& id)
{
    if (id == 0 || !actDetail->isEnabled())
        return mrCancel;
    TfrmUctovaOsnovaDetail detail(this);
    return detail.EditUcet(id, false);
}

void TfrmUctovaOsnova::Analytika()
{
    const int row = List()->SelectedIndex();
    if (row < 0 || !actAnalytika->isEnabled())
        return;
    if (m_askAnal
        && !Confirm(QStringLiteral("Syntetický účet ") + List()->Caption(row)
                    + QStringLiteral(" je použitý v některém řádku účetního deníku.\nChcete tento účet přesto převést na analytický?")))
        return;
    TfrmUctovaOsnovaDetail detail(this);
    if (detail.EditUcet(List()->SelectedID(), true) == mrOK)
        Vyhledat();
}

void TfrmUctovaOsnova::Syntetika()
{
    const QVariant rok = SelectedRok();
    // The state of the year is asked again: the button may date from before a closing.
    if (!actNovy->isEnabled() || isClosed(rok))
        return;
    TfrmUctovaOsnovaSynt chooser(this);
    qint64 synt = 0;
    if (chooser.ChooseSynt(rok.toInt(), synt) != mrOK || synt <= 0)
        return;
    try {
        xProcCall(QStringLiteral("PU_OSNOVA_NEW"), {synt, QStringLiteral("000"), Null, Null, Null, rok, 0, Null});
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return;
    }
    Vyhledat();
}

QString TfrmUctovaOsnova::DeleteQuestion(const QString& caption) const
{
    return QStringLiteral("Opravdu chcete smazat účet ") + caption + QStringLiteral("?");
}

void TfrmUctovaOsnova::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("PU_OSNOVA_DEL"), {id});
}

void TfrmUctovaOsnova::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsUctovaOsnova"), List()->CurrentSQL));
    const QVariant rok = SelectedRok();
    if (VarIsNull(rok)) {
        PrintFromWindow(this, std::move(dataSets));
        return;
    }
    // The year chosen in the report window is the chart's year; the other
    // filters stay as the list has them.
    const QString account = ui->txtUcet->text();
    const QVariant kind = ui->cmbVydani->SelectedID();
    PrintFromWindowByYear(
        this, std::move(dataSets), objectName(),
        [account, kind](TReportDataList& sets, const QDate& year, const QDate&) {
            if (!year.isValid())
                return;
            std::erase_if(sets, [](const TReportDataPtr& d) { return d->Name() == QLatin1String("dsUctovaOsnova"); });
            sets.push_back(xReportDataSet(QStringLiteral("dsUctovaOsnova"),
                                          xProcText(QStringLiteral("pu_osnova_all"), {Null, account, year.year(), kind}, {}, true)));
        },
        QDate(rok.toInt(), 1, 1));
}
