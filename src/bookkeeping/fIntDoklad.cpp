#include "bookkeeping/fIntDoklad.h"

#include "bookkeeping/fIntDokladDetail.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QAction>

TfrmIntDoklad::TfrmIntDoklad(QWidget* parent)
    : TfrmDokladList(parent)
{
    setObjectName(QStringLiteral("frmIntDoklad"));
    setWindowTitle(QStringLiteral("Interní doklady"));
    SetHelpFile(QStringLiteral("pu_intdoklad"));
    Title()->SetCaption(QStringLiteral("Interní doklady"));
    Title()->SetIcon(OutlookIcon(10));
    CountKind = QStringLiteral("interních dokladů");
    DeleteKind = QStringLiteral("interní doklad");
    actNovy->setToolTip(QStringLiteral("Nový interní doklad"));
    actNovy->setProperty("newDocument", true);
    FilterPanel()->setVisible(false);

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstIntDoklad"));
    list->Column_Caption = QStringLiteral("cd");
    list->SetColumns({{QStringLiteral("Doklad"), 90, QStringLiteral("cd")},
                      {QStringLiteral("Vystaveno"), 80, QStringLiteral("datum_vystaveni"), TSColumnKind::Date},
                      {QStringLiteral("Plnění"), 80, QStringLiteral("datum_plneni"), TSColumnKind::Date},
                      {QStringLiteral("Částka"), 90, QStringLiteral("castka"), TSColumnKind::Money},
                      {QStringLiteral("Popis"), 300, QStringLiteral("displayname")}});
    list->SortFields = {QStringLiteral("CD"), QStringLiteral("datum_vystaveni, ID_DOKLAD"), QStringLiteral("datum_plneni"), QStringLiteral("castka"),
                        QStringLiteral("displayname COLLATE PXW_CSY")};
    AmountColumn = 3;
    SetupList();
    AddStatusPanels(1);
}

TfrmIntDoklad::~TfrmIntDoklad() = default;

QString TfrmIntDoklad::SearchSQL()
{
    return xProcText(QStringLiteral("PU_INTDOKLAD_ALL"), {RokPU()}, {}, true);
}

TfrmDokladDetail* TfrmIntDoklad::Detail()
{
    return KeptWindow<TfrmIntDokladDetail>([] { return new TfrmIntDokladDetail(Modules().MainWindow()); });
}

QString TfrmIntDoklad::NewAgenda() const
{
    return Agenda::INTDOKLAD;
}

void TfrmIntDoklad::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("PU_DOKLAD_DEL"), {id});
}

QStringList TfrmIntDoklad::StatusTexts() const
{
    return {QStringLiteral("Akt. rok: ") + RokPU().toString()};
}

void TfrmIntDoklad::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsIntDoklad"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets));
}
