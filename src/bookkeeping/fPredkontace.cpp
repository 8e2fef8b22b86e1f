#include "bookkeeping/fPredkontace.h"
#include "ui_fPredkontace.h"

#include "bookkeeping/fPredkontaceDetail.h"
#include "bookkeeping/uPU.h"
#include "core/uException.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SComboBox.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPalette>

namespace {
enum Column { colAgenda, colPopis, colMD, colD };
}

TfrmPredkontace::TfrmPredkontace(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmPredkontaceFiltr>())
{
    setObjectName(QStringLiteral("frmPredkontace"));
    setWindowTitle(QStringLiteral("Předkontace"));
    SetHelpFile(QStringLiteral("pu_predkontace"));
    Title()->SetCaption(QStringLiteral("Předkontace"));
    Title()->SetIcon(OutlookIcon(3));
    CountKind = QStringLiteral("předkontací");
    actNovy->setText(QStringLiteral("Nová"));
    resize(760, 500);

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    connect(ui->txtPopis, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);
    ui->cmbAgenda->Act_Find = actVyhledat;

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstPredkontace"));
    QList<QIcon> images;
    for (int i = 0; i <= 36; ++i)
        images << ListIcon(i);
    list->SetImages(images);
    list->Column_Caption = QStringLiteral("Agenda");
    list->SetColumns({{QStringLiteral("Agenda"), 150, QStringLiteral("Agenda")},
                      {QStringLiteral("Popis"), 260, QStringLiteral("DisplayName")},
                      {QStringLiteral("Účet MD"), 80},
                      {QStringLiteral("Účet D"), 80}});
    list->SortFields = {QStringLiteral("Agenda"), QStringLiteral("DisplayName COLLATE PXW_CSY"), QStringLiteral("Ucet_MD"), QStringLiteral("Ucet_D")};
    list->OnRowResult = [this](TSListItem& item, const TSQLDB& row) {
        try {
            item.SetImageIndex(AgendaIcon(row.GetText(QStringLiteral("ID_Agenda"))));
        } catch (const TTalbreckException&) {
            // An agenda without an icon keeps none.
        }
        const bool md = row.GetInteger(QStringLiteral("Pouzitelna_MD")) == 1;
        const bool d = row.GetInteger(QStringLiteral("Pouzitelna_D")) == 1;
        item.SetValue(colMD, row.GetText(QStringLiteral("Ucet_MD")) + (md ? QString() : QStringLiteral(" ")));
        item.SetValue(colD, row.GetText(QStringLiteral("Ucet_D")) + (d ? QString() : QStringLiteral(" ")));
        if (md && d)
            return;
        const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
        for (int column : {colAgenda, colPopis, colMD, colD})
            item.SetTextColor(column, grey);
        if (!md)
            item.SetTextColor(colMD, Qt::red);
        if (!d)
            item.SetTextColor(colD, Qt::red);
    };
}

TfrmPredkontace::~TfrmPredkontace() = default;

void TfrmPredkontace::DefaultFilter()
{
    m_filtered = true;
    ui->txtPopis->clear();
    ui->cmbAgenda->setCurrentIndex(0);
}

void TfrmPredkontace::Prepare()
{
    xResult2Combo(ui->cmbAgenda, xProcCall(QStringLiteral("pu_agenda_all"), {}, {}, true), true);
    if (!m_filtered)
        DefaultFilter();
    Vyhledat();
}

int TfrmPredkontace::ShowPredkontace()
{
    Prepare();
    return ShowModal();
}

QString TfrmPredkontace::SearchSQL()
{
    return xProcText(QStringLiteral("pu_predkontace_all"), {Null, ui->cmbAgenda->SelectedID(), ui->txtPopis->text(), 1}, {}, true);
}

int TfrmPredkontace::OpenDetail(qint64& id)
{
    TfrmPredkontaceDetail detail(this);
    const int result = detail.EditPredkontace(id);
    id = detail.ID;
    return result;
}

QString TfrmPredkontace::DeleteQuestion(const QString&) const
{
    return QStringLiteral("Opravdu chcete vybranou předkontaci smazat?");
}

void TfrmPredkontace::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("pu_predkontace_del"), {id});
}

void TfrmPredkontace::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsPredkontace"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets));
}
