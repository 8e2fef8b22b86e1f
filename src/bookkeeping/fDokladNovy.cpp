#include "bookkeeping/fDokladNovy.h"
#include "ui_fDokladNovy.h"

#include "bookkeeping/uPU.h"
#include "bookkeeping/uPUInternal.h"
#include "core/uWaitCursor.h"
#include "db/uDB_FB.h"
#include "resources/Images.h"

#include <QAction>

namespace {
QString& lastAgenda()
{
    static QString agenda;
    return agenda;
}
} // namespace

TfrmDokladNovy::TfrmDokladNovy(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmDokladNovy>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDokladNovy"));
    SetHelpFile(QStringLiteral("pu_dokladnovy"));
    QList<QIcon> images;
    for (int i = 0; i < ListIconCount(); ++i)
        images << ListIcon(i);
    ui->lstAgenda->SetImages(images);
    ui->lstAgenda->Sort = false;
    ui->lstAgenda->SetColumns({{QStringLiteral("Agenda"), 260}});
    auto* open = new QAction(this);
    ui->lstAgenda->Act_Detail = open;
    connect(open, &QAction::triggered, this, [this] { m_result = Zalozit(); done(m_result == mrOK ? mrOK : mrCancel); });
    connect(ui->cmdZalozit, &QPushButton::clicked, open, &QAction::trigger);
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrCancel); });
}

TfrmDokladNovy::~TfrmDokladNovy() = default;

void TfrmDokladNovy::Prepare()
{
    TWaitCursor wait;
    m_agendas.clear();
    TSListModel* model = ui->lstAgenda->Model();
    {
        TSListFillScope fill(model);
        model->Clear();
        auto q = xProcCall(QStringLiteral("pu_agenda_all"), {}, {}, true);
        while (q->Fetch()) {
            const QString id = q->GetText(QStringLiteral("ID"));
            if (id == Agenda::ZAVERKA)
                continue; // the closing is made by the year's closing only
            const int row = model->AddRow();
            model->SetID(row, m_agendas.size());
            TSListItem item(model, row);
            item.SetCaption(q->GetText(QStringLiteral("DisplayName")));
            item.SetImageIndex(AgendaIcon(id));
            m_agendas << id;
        }
    }
    const int kept = m_agendas.indexOf(lastAgenda());
    if (!m_agendas.isEmpty())
        ui->lstAgenda->SelectRow(kept >= 0 ? kept : 0);
}

QString TfrmDokladNovy::SelectedAgenda() const
{
    const int row = ui->lstAgenda->SelectedIndex();
    return row < 0 ? QString() : m_agendas.value(int(ui->lstAgenda->ID(row)));
}

int TfrmDokladNovy::Zalozit()
{
    const QString agenda = SelectedAgenda();
    if (agenda.isEmpty())
        return mrCancel;
    lastAgenda() = agenda;
    return OpenNewDoklad(this, agenda);
}

int TfrmDokladNovy::NewDoklad()
{
    Prepare();
    m_result = mrCancel;
    ShowModal();
    return m_result;
}
