#include "bookkeeping/SDenikPolozky.h"

#include "bookkeeping/SZauctovani.h"
#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uSystem.h"
#include "core/uWaitCursor.h"
#include "db/uDB_FB.h"
#include "resources/Images.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SListView.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>

TSDenikPolozky::TSDenikPolozky(QObject* parent)
    : QObject(parent)
{
}

TSDenikPolozky::~TSDenikPolozky() = default;

void TSDenikPolozky::Attach(TSListView* list, QPushButton* cmdNovy, QPushButton* cmdSmazat, QPushButton* cmdUlozit, QLabel* lblCastka,
                            TSZauctovani* editor, QDateEdit* datum)
{
    m_list = list;
    m_cmdNovy = cmdNovy;
    m_cmdSmazat = cmdSmazat;
    m_cmdUlozit = cmdUlozit;
    m_lblCastka = lblCastka;
    m_editor = editor;
    m_datum = datum;
    requireParts();
    editor->Datum = datum;
    editor->SetID_Agenda(m_agenda);

    QList<QIcon> images;
    for (int i = 0; i < ListIconCount(); ++i)
        images << ListIcon(i);
    list->SetImages(images);
    list->Sort = false;
    if (list->Model()->Columns().isEmpty())
        list->SetColumns({{QStringLiteral("Popis"), 200},
                          {QStringLiteral("Částka"), 90, {}, TSColumnKind::Money},
                          {QStringLiteral("Dotace"), 90, {}, TSColumnKind::Money},
                          {QStringLiteral("Kusů"), 50, {}, TSColumnKind::Number},
                          {QStringLiteral("MD"), 60},
                          {QStringLiteral("D"), 60}});

    connect(cmdNovy, &QPushButton::clicked, this, [this] {
        StartNewLine();
        m_editor->setFocus();
        m_editor->PopisEdit()->setFocus();
    });
    connect(cmdSmazat, &QPushButton::clicked, this, &TSDenikPolozky::DeleteSelectedLine);
    connect(cmdUlozit, &QPushButton::clicked, this, [this] {
        if (CommitLine())
            RefreshList();
    });
    connect(list, &TSListView::SelectItem, this, &TSDenikPolozky::rowSelected);
    connect(list, &TSListView::DblSelectItem, this, [this] {
        if (!ReadOnly)
            EditDotace();
    });
    m_actDotace = new QAction(QStringLiteral("Hradit z dotace ..."), list);
    m_actDotace->setObjectName(QStringLiteral("actDotace"));
    connect(m_actDotace, &QAction::triggered, this, &TSDenikPolozky::EditDotace);
    list->setContextMenuPolicy(Qt::ActionsContextMenu);
    list->addAction(m_actDotace);
    editor->ShowDotace([this] { EditDotace(); });
}

void TSDenikPolozky::requireParts() const
{
    if (!m_list)
        throw TTalbreckException(QStringLiteral("K TSDenikPolozky není připojena komponenta TListView."));
    if (!m_editor)
        throw TTalbreckException(QStringLiteral("K TSDenikPolozky není připojena komponenta SZauctovani."));
    if (!m_datum)
        throw TTalbreckException(QStringLiteral("K TSDenikPolozky není připojena komponenta TDateTimePicker."));
}

void TSDenikPolozky::SetID_Agenda(const QString& agenda)
{
    m_agenda = agenda;
    if (m_editor)
        m_editor->SetID_Agenda(agenda);
}

int TSDenikPolozky::VisibleCount() const
{
    int n = 0;
    for (const auto& line : m_lines)
        n += line->LineState != TDenikPolozka::lsDeleted;
    return n;
}

void TSDenikPolozky::LoadLines(qint64 idDoklad)
{
    TWaitCursor wait;
    ID_Doklad = idDoklad;
    m_lines.clear();
    auto q = xProcCall(QStringLiteral("PU_Denik_Polozka_ALL"), {idDoklad}, {}, true);
    while (q->Fetch()) {
        TDenikPolozka* line = AddLine();
        line->ID_Denik = q->GetValue(QStringLiteral("ID_Denik"));
        line->ID_Doklad = idDoklad;
        line->LineState = TDenikPolozka::lsStored;
        line->ID_Agenda = q->GetText(QStringLiteral("ID_Agenda"));
        line->MD = {q->GetText(QStringLiteral("MD")), q->GetInteger(QStringLiteral("ID_Anal_MD"))};
        line->D = {q->GetText(QStringLiteral("D")), q->GetInteger(QStringLiteral("ID_Anal_D"))};
        line->Kusu = int(q->GetInteger(QStringLiteral("Kusu")));
        line->ID_Akce = q->GetValue(QStringLiteral("ID_Akce"));
        line->ID_Stredisko = q->GetValue(QStringLiteral("ID_Stredisko"));
        line->Akce = q->GetText(QStringLiteral("Akce"));
        line->Stredisko = q->GetText(QStringLiteral("Stredisko"));
        line->Castka = q->GetCurrency(QStringLiteral("Castka"));
        line->Popis = q->GetText(QStringLiteral("Popis"));
        line->Datum = q->GetDate(QStringLiteral("Datum"));
        if (OnRowResult)
            OnRowResult(this, line, *q);
    }
    q.reset();
    for (const auto& line : m_lines)
        line->LoadDotace();
    RefreshList();
}

void TSDenikPolozky::SaveLines()
{
    requireParts();
    for (const auto& line : m_lines) {
        line->Datum = m_datum->date();
        line->Save(ID_Doklad);
    }
}

TDenikPolozka* TSDenikPolozky::AddLine()
{
    m_lines.push_back(std::make_unique<TDenikPolozka>());
    TDenikPolozka* line = m_lines.back().get();
    line->ID_Agenda = m_agenda;
    line->Datum = m_datum ? m_datum->date() : BookkeepingDate();
    return line;
}

void TSDenikPolozky::StartNewLine()
{
    NewLinePending = true;
    m_cmdNovy->setEnabled(!ReadOnly);
    m_cmdUlozit->setEnabled(!ReadOnly);
    m_cmdSmazat->setEnabled(false);
    m_editor->SetEditable(!ReadOnly);
    m_editor->setEnabled(true);
    ClearEditor();
}

bool TSDenikPolozky::CommitLine()
{
    if (ReadOnly)
        return true;
    if (!m_editor->CheckAccounts(false))
        return false;
    // A line's grant shares never exceed its amount: lowering the amount
    // below them is refused here, before anything reaches the database.
    if (!NewLinePending && BoundLine() && !SharesFitAmount(*BoundLine(), m_editor->Castka())) {
        ShowWarning(SharesAboveAmountMessage(*BoundLine()));
        m_editor->CastkaEdit()->setFocus();
        return false;
    }
    if (NewLinePending) {
        TDenikPolozka* line = AddLine();
        line->LoadDotace();
        m_editor->StoreLine(line);
        m_editor->ShowLine(line);
        NewLinePending = false;
    } else {
        m_editor->StoreLine();
    }
    return true;
}

void TSDenikPolozky::ShowSelectedLine()
{
    m_cmdNovy->setEnabled(!ReadOnly);
    m_cmdSmazat->setEnabled(!ReadOnly);
    m_cmdUlozit->setEnabled(!ReadOnly);
    m_editor->setEnabled(true);
    m_editor->SetEditable(!ReadOnly);
    m_editor->ShowLine(SelectedLine());
    NewLinePending = false;
}

bool TSDenikPolozky::ConfirmPendingLine()
{
    if (!NewLinePending)
        return true;
    switch (MessageDlg(QStringLiteral("Položka není uložena. Chcete jí uložit?"), TMsgKind::Confirmation, TMsgButtons::YesNoCancel)) {
    case TMsgResult::Yes:
        return CommitLine();
    case TMsgResult::No:
        // The pending line is given up: a save after "No" never writes it.
        NewLinePending = false;
        ClearEditor();
        if (SelectedLine())
            ShowSelectedLine();
        return true;
    default:
        return false;
    }
}

void TSDenikPolozky::SelectLine(qint64 idDenik)
{
    for (int row = 0; row < m_list->Count(); ++row) {
        const auto index = size_t(m_list->ID(row));
        if (index < m_lines.size() && !VarIsNull(m_lines[index]->ID_Denik) && m_lines[index]->ID_Denik.toLongLong() == idDenik) {
            m_list->SelectRow(row);
            return;
        }
    }
}

void TSDenikPolozky::SetReadOnly(bool flag)
{
    ReadOnly = flag;
    ClearView();
}

void TSDenikPolozky::ClearLines()
{
    m_lines.clear();
    RefreshList();
    StartNewLine();
}

void TSDenikPolozky::ClearView()
{
    m_datum->setMinimumDate(QDate(100, 1, 1));
    m_datum->setMaximumDate(QDate(9999, 12, 31));
    m_editor->setEnabled(false);
    m_list->Model()->Clear();
    ClearEditor();
    m_cmdNovy->setEnabled(!ReadOnly);
    m_cmdSmazat->setEnabled(false);
    m_cmdUlozit->setEnabled(false);
    if (m_actDotace)
        m_actDotace->setEnabled(!ReadOnly);
}

void TSDenikPolozky::ClearEditor()
{
    m_editor->ShowLine(nullptr);
    m_editor->ClearAll();
}

void TSDenikPolozky::RefreshList()
{
    const int remembered = m_list->SelectedIndex();
    const TDenikPolozka* bound = m_editor->BoundLine();
    m_refreshing = true;
    ClearView();
    Money total;
    int select = -1;
    {
        TSListFillScope fill(m_list->Model());
        TSListModel* model = m_list->Model();
        for (size_t i = 0; i < m_lines.size(); ++i) {
            TDenikPolozka* line = m_lines[i].get();
            if (line->LineState == TDenikPolozka::lsDeleted)
                continue;
            const int row = model->AddRow();
            model->SetID(row, qint64(i));
            TSListItem item(model, row);
            item.SetImageIndex(AgendaIcon(m_agenda));
            total += line->Castka;
            // The line just committed stays the selected one.
            if (line == bound || (select < 0 && row == remembered && !bound))
                select = row;
            if (OnView) {
                OnView(this, line, item);
            } else {
                item.SetCaption(line->Popis);
                item.SetValue(1, QVariant::fromValue(line->Castka));
                item.SetValue(2, QVariant::fromValue(DotaceCelkem(*line)));
                item.SetValue(3, line->Kusu);
                item.SetValue(4, line->MD.Ucet);
                item.SetValue(5, line->D.Ucet);
            }
        }
    }
    m_refreshing = false;
    if (select < 0 && m_list->Count() > 0)
        select = 0;
    if (select >= 0) {
        m_list->SelectRow(select);
        ShowSelectedLine();
    }
    if (m_lblCastka)
        m_lblCastka->setText(MoneyToText(total, true, true));
}

void TSDenikPolozky::rowSelected(int row)
{
    if (m_refreshing || row < 0)
        return;
    ShowSelectedLine();
    Q_EMIT LineSelected(SelectedLine());
}

TDenikPolozka* TSDenikPolozky::SelectedLine() const
{
    const int row = m_list ? m_list->SelectedIndex() : -1;
    if (row < 0)
        return nullptr;
    const auto index = size_t(m_list->ID(row));
    return index < m_lines.size() ? m_lines[index].get() : nullptr;
}

TDenikPolozka* TSDenikPolozky::BoundLine() const
{
    return m_editor ? m_editor->BoundLine() : nullptr;
}

void TSDenikPolozky::DeleteSelectedLine()
{
    TDenikPolozka* line = SelectedLine();
    if (!line || ReadOnly)
        return;
    if (!Confirm(QStringLiteral("Opravdu chcete položku \"") + line->Popis + QStringLiteral("\" smazat?")))
        return;
    line->LineState = TDenikPolozka::lsDeleted;
    m_editor->ShowLine(nullptr);
    RefreshList();
    if (VisibleCount() == 0) {
        StartNewLine();
        m_editor->PopisEdit()->setFocus();
    }
}

void TSDenikPolozky::EditDotace()
{
    if (ReadOnly || !CommitLine())
        return;
    // The split opens on the line just committed: the list is refreshed on
    // it first, so a new line is never passed over for another.
    RefreshList();
    TDenikPolozka* line = BoundLine();
    if (!line)
        return;
    if (OnEditDotace && OnEditDotace(line))
        RefreshList();
}

TSDenikPolozky::TSnapshot TSDenikPolozky::Snapshot() const
{
    TSnapshot s;
    s.idDoklad = ID_Doklad;
    for (const auto& line : m_lines)
        s.lines.push_back(*line);
    return s;
}

void TSDenikPolozky::Restore(const TSnapshot& snapshot)
{
    ID_Doklad = snapshot.idDoklad;
    const TDenikPolozka* bound = BoundLine();
    size_t boundIndex = m_lines.size();
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (m_lines[i].get() == bound)
            boundIndex = i;
    m_lines.clear();
    for (const TDenikPolozka& line : snapshot.lines)
        m_lines.push_back(std::make_unique<TDenikPolozka>(line));
    m_editor->ShowLine(boundIndex < m_lines.size() ? m_lines[boundIndex].get() : nullptr);
    RefreshList();
}
