#include "grants/fRozpocetPU.h"
#include "ui_fRozpocetPU.h"

#include "core/uProject.h"
#include "core/uRegistry.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "grants/fDotaceDetail.h"
#include "grants/uGrants.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QAction>
#include <QAbstractItemModel>

TfrmRozpocetPU::TfrmRozpocetPU(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmRozpocetPU>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRozpocetPU"));
    SetHelpFile(QStringLiteral("pu_rozpocet"));
    const QList<TSColumn> lineColumns{{QStringLiteral("Datum"), 90, QStringLiteral("Datum"), TSColumnKind::Date},
                                      {QStringLiteral("Doklad"), 90, QStringLiteral("CD")},
                                      {QStringLiteral("Částka"), 90, QStringLiteral("Castka"), TSColumnKind::Money},
                                      {QStringLiteral("Dotace"), 90, QStringLiteral("CastkaDotace"), TSColumnKind::Money},
                                      {QStringLiteral("Popis"), 260, QStringLiteral("Popis")}};
    for (TSListViewDB* list : {ui->lstDenik, ui->lstDenikOstatni}) {
        SetAllListIcons(list);
        list->Column_ID = QStringLiteral("ID");
        list->Sort = false;
        list->SetColumns(lineColumns);
        list->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
            item.SetImageIndex(GrantAgendaIcon(row.GetText(QStringLiteral("ID_Agenda"))));
        };
        auto* open = new QAction(list);
        list->Act_Detail = open;
        connect(open, &QAction::triggered, this, [this, list] {
            const int row = list->SelectedIndex();
            if (row >= 0 && GrantOpenDoklad(this, list->ID(row)) == mrOK)
                LoadBudget();
        });
    }
    SetAllListIcons(ui->lstUcet);
    ui->lstUcet->Column_ID = QStringLiteral("ID");
    ui->lstUcet->Sort = false;
    ui->lstUcet->SetColumns({{QStringLiteral("Účet"), 130, QStringLiteral("DisplayName")},
                             {QStringLiteral("Příjmy"), 90, QStringLiteral("Castka_MD"), TSColumnKind::Money},
                             {QStringLiteral("Výdaje"), 90, QStringLiteral("Castka_D"), TSColumnKind::Money},
                             {QStringLiteral("Rozdíl"), 90, QStringLiteral("Saldo"), TSColumnKind::Money}});
    ui->lstUcet->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetImageIndex(row.GetText(QStringLiteral("Typ")) == QLatin1String("B") ? 21 : 20);
    };
    SetAllListIcons(ui->lstDotace);
    ui->lstDotace->Column_ID = QStringLiteral("ID");
    ui->lstDotace->Sort = false;
    ui->lstDotace->SetColumns({{QStringLiteral("Dotace"), 160, QStringLiteral("DisplayName")},
                               {QStringLiteral("Čerpání"), 90, QStringLiteral("Castka_D"), TSColumnKind::Money}});
    ui->lstDotace->OnRowResult = [](TSListItem& item, const TSQLDB&) { item.SetImageIndex(26); };
    auto* grant = new QAction(ui->lstDotace);
    ui->lstDotace->Act_Detail = grant;
    connect(grant, &QAction::triggered, this, [this] {
        const int row = ui->lstDotace->SelectedIndex();
        if (row < 0)
            return;
        auto* detail = KeptWindow<TfrmDotaceDetail>([] { return new TfrmDotaceDetail(Modules().MainWindow()); });
        if (detail->OpenDetail(ui->lstDotace->ID(row)) == mrOK)
            LoadBudget();
    });
    ui->lstVydani->Column_ID = QStringLiteral("ID");
    ui->lstVydani->Sort = false;
    ui->lstVydani->SetColumns({{QStringLiteral("Druh vydání"), 160, QStringLiteral("DISPLAYNAME")},
                               {QStringLiteral("Částka"), 90, QStringLiteral("Castka"), TSColumnKind::Money}});
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmRozpocetPU::Tisk);
    connect(ui->cmdFormulare, &QPushButton::clicked, this, [this] {
        if (const auto show = Modules().Find<void(QWidget*, const QVariant&)>(QStringLiteral("ShowFormulare")))
            show(this, m_akce);
    });
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrOK); });
}

TfrmRozpocetPU::~TfrmRozpocetPU() = default;

void TfrmRozpocetPU::Prepare(qint64 idAkce)
{
    m_akce = idAkce;
    auto q = xProcCall(QStringLiteral("AK_AKCE_DETAIL"), {idAkce}, {}, true);
    QString name;
    if (q->Fetch()) {
        m_year = q->GetDate(QStringLiteral("Datum_Od")).year();
        name = q->GetText(QStringLiteral("DisplayName"));
    }
    q.reset();
    ui->lblNazev->SetCaption(QStringLiteral("Rozpočet - ") + name);
    ui->cmdFormulare->setEnabled(Modules().Available(QStringLiteral("ShowFormulare")));
    LoadBudget();
}

int TfrmRozpocetPU::ShowRozpocet(qint64 idAkce)
{
    Prepare(idAkce);
    return ShowModal();
}

void TfrmRozpocetPU::LoadBudget()
{
    m_prijmy = Money();
    m_vydaje = Money();
    m_dotace = Money();
    ui->lstDenik->OpenSQL(xProcText(QStringLiteral("pu_denik_akce_all"), {m_akce, 1}, {}, true));
    ui->lstDenikOstatni->OpenSQL(xProcText(QStringLiteral("pu_denik_akce_all"), {m_akce, 0}, {}, true));
    ui->lstUcet->OpenSQL(xProcText(QStringLiteral("PU_UCET_ALL"), {QStringLiteral("U"), Null, m_year, m_akce}, {}, true));
    ui->lstDotace->OpenSQL(xProcText(QStringLiteral("pu_dotace_all"), {Null, QString(), m_akce, Null}, {}, true));
    ui->lstVydani->OpenSQL(xProcText(QStringLiteral("pu_vydani_all"), {Null, m_akce}, {}, true));
    const TSListModel* books = ui->lstUcet->Model();
    for (int row = 0; row < books->Count(); ++row) {
        m_prijmy += books->Value(row, 1).value<Money>();
        m_vydaje += books->Value(row, 2).value<Money>();
    }
    const TSListModel* grants = ui->lstDotace->Model();
    for (int row = 0; row < grants->Count(); ++row)
        m_dotace += grants->Value(row, 1).value<Money>();
    // Grants count as receipts.
    m_prijmy += m_dotace;
    ui->lblDotace->setText(MoneyToText(m_dotace, true, true));
    ui->lblDotaceProc->setText(SharePercentText(m_dotace, m_prijmy));
    ui->lblPrijmyPU->setText(MoneyToText(m_prijmy, true, true));
    ui->lblVydajePU->setText(MoneyToText(m_vydaje, true, true));
    ui->lblRozdilPU->setText(MoneyToText(m_prijmy - m_vydaje, true, true));
}

void TfrmRozpocetPU::Tisk()
{
    TReportDataList dataSets;
    const auto add = [&](const char* name, const QString& sql) { dataSets.push_back(xReportDataSet(QLatin1String(name), sql)); };
    add("dsAkce", xProcText(QStringLiteral("AK_AKCE_DETAIL"), {m_akce}, {}, true));
    add("dsClenove", xProcText(QStringLiteral("AK_Akce_Ucast_ALL"), {m_akce, Null}, {}, true));
    add("dsUcetnictvi", xProcText(QStringLiteral("pd_radek_akce"), {m_akce}, {}, true));
    add("dsKategorieDotacni", xProcText(QStringLiteral("AK_KATEGORIEDOTACNI_ALL_AKCE"), {m_akce}, {}, true));
    add("dsUcetniDenik", ui->lstDenik->CurrentSQL);
    add("dsUcetniDenikOstatni", ui->lstDenikOstatni->CurrentSQL);
    add("dsUcty", ui->lstUcet->CurrentSQL);
    add("dsDotace", ui->lstDotace->CurrentSQL);
    add("dsVydani", ui->lstVydani->CurrentSQL);
    auto memo = std::make_unique<TReportMemTable>(QStringLiteral("dsSouhrn"), QStringList{QStringLiteral("PRIJMY"), QStringLiteral("VYDAJE"),
                                                                                             QStringLiteral("ROZDIL"), QStringLiteral("DOTACE")});
    memo->AppendRow({QVariant::fromValue(m_prijmy), QVariant::fromValue(m_vydaje), QVariant::fromValue(m_prijmy - m_vydaje),
                     QVariant::fromValue(m_dotace)});
    dataSets.push_back(std::move(memo));
    // The sums as report variables too, for a club's own template.
    const auto number = [](Money m) { return m.toText(2, false).replace(QLatin1Char(','), QLatin1Char('.')); };
    PrintFromWindowWithVariables(this, std::move(dataSets), QStringLiteral("frmRozpocetPU"),
                                 {{QStringLiteral("Prijmy"), number(m_prijmy)},
                                  {QStringLiteral("Vydaje"), number(m_vydaje)},
                                  {QStringLiteral("Rozdil"), number(m_prijmy - m_vydaje)}});
}

void TfrmRozpocetPU::showEvent(QShowEvent* event)
{
    TSForm::showEvent(event);
    const int height = RegReadInt(Project()->RegKey, QStringLiteral("akce_splitter"), 120);
    ui->splDenik->setSizes({height, height, std::max(120, ui->splDenik->height() - 2 * height)});
}

void TfrmRozpocetPU::hideEvent(QHideEvent* event)
{
    const QList<int> sizes = ui->splDenik->sizes();
    if (!sizes.isEmpty() && sizes.first() > 0)
        RegWrite(Project()->RegKey, QStringLiteral("akce_splitter"), sizes.first());
    TSForm::hideEvent(event);
}
