#include "bookkeeping/uDokladList.h"

#include "bookkeeping/uDokladDetail.h"
#include "bookkeeping/uPU.h"
#include "bookkeeping/uPUInternal.h"
#include "db/uDB_FB.h"
#include "resources/Images.h"
#include "core/uSystem.h"
#include "ui/SListViewDB.h"
#include "ui/uGUI.h"
#include "ui/uModules.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

TfrmDokladList::TfrmDokladList(QWidget* parent)
    : TSFormList(parent)
{
    OnRefreshPUViews(this, [this] {
        VychoziFiltr();
    });
}

TfrmDokladList::~TfrmDokladList() = default;

void TfrmDokladList::SetupList()
{
    TSListViewDB* list = List();
    QList<QIcon> images;
    for (int i = 0; i < ListIconCount(); ++i)
        images << ListIcon(i);
    list->SetImages(images);
    list->Column_ID = QStringLiteral("ID_Doklad");
    list->SelectFirst = true;
    const auto previous = list->OnRowResult;
    // Every search of a window runs the same procedure: the agenda's column
    // is looked up once; a list of one agenda has no such column.
    list->OnRowResult = [this, previous, agendaColumn = -2](TSListItem& item, const TSQLDB& row) mutable {
        if (agendaColumn == -2)
            agendaColumn = row.ColumnIndex(QStringLiteral("id_agenda"));
        item.SetImageIndex(AgendaIcon(agendaColumn >= 0 ? row.GetText(agendaColumn) : NewAgenda()));
        if (previous)
            previous(item, row);
    };
    connect(list->model(), &QAbstractItemModel::modelReset, this, &TfrmDokladList::AfterFill);
}

void TfrmDokladList::AddStatusPanels(int count)
{
    for (int i = 0; i < count; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblStatus%1").arg(i + 1));
        StatusBar()->addWidget(label);
        m_panels << label;
    }
}

void TfrmDokladList::Open()
{
    if (!m_opened) {
        m_opened = true;
        DefaultFilter();
    }
    Vyhledat();
}

void TfrmDokladList::AfterFill()
{
    m_prijmy = Money();
    m_vydaje = Money();
    const TSListModel* model = List()->Model();
    const int receiptIcons[] = {AgendaIcon(Agenda::POKLADNAP), AgendaIcon(Agenda::BANKAP)};
    for (int row = 0; row < model->Count(); ++row) {
        const Money amount = model->Value(row, AmountColumn).value<Money>();
        if (amount.units() < 0)
            List()->Model()->SetTextColor(row, AmountColumn, Qt::blue);
        const int icon = model->Image(row);
        if (icon == receiptIcons[0] || icon == receiptIcons[1])
            m_prijmy += amount;
        else
            m_vydaje += amount;
    }
    const QStringList texts = StatusTexts();
    for (int i = 0; i < m_panels.size() && i < texts.size(); ++i)
        m_panels[i]->setText(texts[i]);
    const bool locked = IsRokZamek(0);
    for (QAction* a : findChildren<QAction*>())
        if (a->property("newDocument").toBool())
            a->setEnabled(!locked && !VarIsNull(RokPU()));
    if (const auto refresh = Modules().Find<void()>(QStringLiteral("RefreshBalances")))
        refresh();
}

void TfrmDokladList::NewDoklad(const QString& agenda)
{
    m_newAgenda = agenda;
    TSFormList::Detail(0);
}

int TfrmDokladList::OpenDetail(qint64& id)
{
    TfrmDokladDetail* detail = Detail();
    const QString agenda = id == 0 ? (m_newAgenda.isEmpty() ? NewAgenda() : m_newAgenda) : QString();
    m_newAgenda.clear();
    const int result = detail->OpenDoklad(id, 0, agenda);
    if (result == mrOK)
        id = detail->ID;
    return result;
}

void TfrmDokladList::RowSelected(int row)
{
    TSFormList::RowSelected(row);
    if (row < 0)
        return;
    auto q = xProcCall(QStringLiteral("PU_DOKLAD_CANDEL"), {List()->ID(row)}, {}, true);
    actSmazat->setEnabled(q->Fetch() && q->GetInteger(QStringLiteral("SMAZAT")) == 1);
}

QStringList TfrmDokladList::StatusTexts() const
{
    return {QStringLiteral("Příjmy: ") + MoneyToText(m_prijmy, false, true), QStringLiteral("Výdaje: ") + MoneyToText(m_vydaje, false, true),
            QStringLiteral("Rozdíl: ") + MoneyToText(m_prijmy - m_vydaje, false, true), QStringLiteral("Akt. rok: ") + RokPU().toString()};
}

QAction* TfrmDokladList::AddReceiptExpenseActions(const QString& receiptHint, const QString& expenseHint, const QString& expenseAgenda)
{
    actNovy->setText(QStringLiteral("Příjem"));
    actNovy->setToolTip(receiptHint);
    actNovy->setProperty("newDocument", true);
    QAction* expense = NewAction(this, QStringLiteral("actVydaj"), QStringLiteral("Výdaj"), QKeySequence(Qt::CTRL | Qt::Key_M),
                                 QStringLiteral("new"), Qt::WidgetWithChildrenShortcut);
    expense->setToolTip(expenseHint);
    expense->setProperty("newDocument", true);
    if (auto* bar = findChild<QToolBar*>(QStringLiteral("tbAkce")))
        bar->insertAction(actDetail, expense);
    connect(expense, &QAction::triggered, this, [this, expenseAgenda] { NewDoklad(expenseAgenda); });
    return expense;
}
