#include "bookkeeping/fFA.h"
#include "ui_fFA.h"

#include "bookkeeping/fFADetail.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

#include <QAction>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QHBoxLayout>

namespace {
enum Column { colCD, colKontakt, colVystaveno, colSplatnost, colCastka, colUhrazeno, colDatumUhrady, colPopis };
}

TfrmFA::TfrmFA(QWidget* parent)
    : TfrmDokladList(parent)
    , ui(std::make_unique<Ui::TfrmFAFiltr>())
{
    setObjectName(QStringLiteral("frmFA"));
    SetHelpFile(QStringLiteral("pu_fa"));
    CountKind = QStringLiteral("faktur");
    DeleteKind = QStringLiteral("fakturu");
    actNovy->setText(QStringLiteral("Nová"));
    actNovy->setProperty("newDocument", true);

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    connect(ui->txtPopis, &QLineEdit::returnPressed, actVyhledat, &QAction::trigger);
    ui->cmbKontakt->Act_Find = actVyhledat;
    connect(ui->chkNeuhrazene, &QCheckBox::toggled, actVyhledat, &QAction::trigger);

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstFA"));
    list->Column_Caption = QStringLiteral("CD");
    list->SetColumns({{QStringLiteral("Doklad"), 90, QStringLiteral("CD")},
                      {QStringLiteral("Odběratel"), 180, QStringLiteral("kontakt")},
                      {QStringLiteral("Vystaveno"), 80, QStringLiteral("datum_vystaveni"), TSColumnKind::Date},
                      {QStringLiteral("Splatnost"), 80, QStringLiteral("datum_splatnosti"), TSColumnKind::Date},
                      {QStringLiteral("Částka"), 90, QStringLiteral("castka"), TSColumnKind::Money},
                      {QStringLiteral("Uhrazeno"), 90, QStringLiteral("uhrazeno"), TSColumnKind::Money},
                      {QStringLiteral("Datum úhrady"), 80, QStringLiteral("datum_uhrady"), TSColumnKind::Date},
                      {QStringLiteral("Popis"), 250, QStringLiteral("displayname")}});
    list->SortFields = {QStringLiteral("CD"), QStringLiteral("kontakt COLLATE PXW_CSY"), QStringLiteral("datum_vystaveni, ID_DOKLAD"),
                        QStringLiteral("datum_splatnosti"), QStringLiteral("castka"), QStringLiteral("uhrazeno"), QStringLiteral("datum_uhrady"),
                        QStringLiteral("displayname COLLATE PXW_CSY")};
    AmountColumn = colCastka;
    SetupList();
    AddStatusPanels(4);
}

TfrmFA::~TfrmFA() = default;

void TfrmFA::ShowAgenda(const QString& agenda)
{
    const bool changed = agenda != m_agenda || ui->cmbKontakt->count() == 0;
    m_agenda = agenda;
    const bool received = agenda == Agenda::FAP;
    const QString title = received ? QStringLiteral("Faktury přijaté") : QStringLiteral("Faktury vydané");
    const QString partner = received ? QStringLiteral("Dodavatel") : QStringLiteral("Odběratel");
    setWindowTitle(title);
    Title()->SetCaption(title);
    Title()->SetIcon(OutlookIcon(received ? 15 : 14));
    List()->Model()->setHeaderData(colKontakt, Qt::Horizontal, partner, Qt::EditRole);
    ui->lblKontakt->setText(partner + QStringLiteral(":"));
    actNovy->setToolTip(received ? QStringLiteral("Nová přijatá faktura") : QStringLiteral("Nová vydaná faktura"));
    const QVariant kept = ui->cmbKontakt->SelectedID();
    ui->cmbKontakt->clear();
    xResult2Combo(ui->cmbKontakt,
                  xProcCall(QStringLiteral("pu_kontakt_all"), {QString(), Null, received ? QStringLiteral("dodavatel") : QStringLiteral("odberatel")},
                            {}, true),
                  true);
    if (changed)
        DefaultFilter();
    else
        ui->cmbKontakt->SelectID(kept);
    Open();
}

QString TfrmFA::SearchSQL()
{
    // The procedure lists the year's invoices and the unpaid ones of the years
    // before it; "jen neuhrazené" keeps those not paid in full.
    const QString unpaid = ui->chkNeuhrazene->isChecked() ? QStringLiteral("where uhrazeno < castka") : QString();
    return xProcText(QStringLiteral("pu_fa_ALL"), {RokPU(), m_agenda, ui->cmbKontakt->SelectedID(), ui->txtPopis->text()}, unpaid, true);
}

void TfrmFA::DefaultFilter()
{
    if (ui->cmbKontakt->count() > 0)
        ui->cmbKontakt->setCurrentIndex(0);
    ui->txtPopis->clear();
    const QSignalBlocker quiet(ui->chkNeuhrazene);
    ui->chkNeuhrazene->setChecked(false);
}

TfrmDokladDetail* TfrmFA::Detail()
{
    return KeptWindow<TfrmFADetail>([] { return new TfrmFADetail(Modules().MainWindow()); });
}

void TfrmFA::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("pu_fa_del"), {id});
}

void TfrmFA::AfterFill()
{
    m_castka = Money();
    m_uhrazeno = Money();
    const TSListModel* model = List()->Model();
    for (int row = 0; row < model->Count(); ++row) {
        m_castka += model->Value(row, colCastka).value<Money>();
        m_uhrazeno += model->Value(row, colUhrazeno).value<Money>();
    }
    TfrmDokladList::AfterFill();
}

QStringList TfrmFA::StatusTexts() const
{
    return {QStringLiteral("Částka: ") + MoneyToText(m_castka, false, true), QStringLiteral("Uhrazeno: ") + MoneyToText(m_uhrazeno, false, true),
            QStringLiteral("Zbývá proplatit: ") + MoneyToText(m_castka - m_uhrazeno, false, true),
            QStringLiteral("Akt. rok: ") + RokPU().toString()};
}

void TfrmFA::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("ds") + m_agenda, List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmFA_") + m_agenda);
}
