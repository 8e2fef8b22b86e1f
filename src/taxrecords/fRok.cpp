#include "taxrecords/fRok.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "ui/SListBox.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

TfrmRok::TfrmRok(QWidget* parent)
    : TSForm(parent)
{
    setObjectName(QStringLiteral("frmRok"));
    setWindowTitle(QStringLiteral("Založení nového roku"));
    auto* main = new QVBoxLayout(this);
    auto* title = new QLabel(QStringLiteral("Nový rok"), this);
    title->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold"));
    main->addWidget(title);
    auto* year = new QHBoxLayout;
    year->addWidget(new QLabel(QStringLiteral("Rok:"), this));
    m_dtpRok = new QDateEdit(this);
    m_dtpRok->setObjectName(QStringLiteral("dtpRok"));
    m_dtpRok->setDisplayFormat(QStringLiteral("yyyy"));
    m_dtpRok->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    year->addWidget(m_dtpRok);
    year->addStretch(1);
    main->addLayout(year);
    main->addWidget(new QLabel(QStringLiteral("Vyberte způsob účtování:"), this));
    m_lstSkupina = new TSListBox(this);
    m_lstSkupina->setObjectName(QStringLiteral("lstSkupina"));
    main->addWidget(m_lstSkupina, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_cmdNovy = new QPushButton(QStringLiteral("Nový"), this);
    m_cmdNovy->setObjectName(QStringLiteral("cmdNovy"));
    m_cmdNovy->setDefault(true);
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("cmdStorno"));
    buttons->addWidget(m_cmdNovy);
    buttons->addWidget(storno);
    main->addLayout(buttons);
    resize(320, 300);

    connect(m_lstSkupina, &QListWidget::currentRowChanged, this, [this](int row) { m_cmdNovy->setEnabled(row >= 0); });
    connect(m_lstSkupina, &QListWidget::itemDoubleClicked, this, [this] {
        if (Novy())
            done(mrOK);
    });
    connect(m_cmdNovy, &QPushButton::clicked, this, [this] {
        if (Novy())
            done(mrOK);
    });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmRok::Open()
{
    m_created = 0;
    int year = Clock::today().year();
    QVariant scheme;
    auto q = xProcCall(QStringLiteral("pd_rok_all"), {}, {}, true);
    while (q->Fetch()) {
        year = static_cast<int>(q->GetInteger(QStringLiteral("ID"))) + 1;
        scheme = q->GetValue(QStringLiteral("id_skupina"));
    }
    q.reset();
    m_dtpRok->setDate(QDate(year, 1, 1));
    m_cmdNovy->setEnabled(false);
    xDB2Combo(m_lstSkupina, xSQLOpen(QStringLiteral("select ID, DisplayName from PD_SKUPINA where Aktivni = 1 "
                                                     "order by DisplayName COLLATE PXW_CSY"),
                                     true));
    if (VarIsNull(scheme) || !m_lstSkupina->SelectID(scheme)) {
        if (m_lstSkupina->count() > 0)
            m_lstSkupina->setCurrentRow(0);
    }
    m_cmdNovy->setEnabled(m_lstSkupina->currentRow() >= 0);
}

int TfrmRok::Execute()
{
    Open();
    return ShowModal();
}

bool TfrmRok::Novy()
{
    if (m_lstSkupina->currentRow() < 0)
        return false;
    const int year = m_dtpRok->date().year();
    {
        auto q = xProcCall(QStringLiteral("PD_ROK_DETAIL"), {year}, {}, true);
        if (q->Fetch()) {
            q.reset();
            ShowWarning(QStringLiteral("Rok ") + QString::number(year) + QStringLiteral(" již existuje."));
            m_dtpRok->setFocus();
            return false; // the window stays for another year
        }
    }
    try {
        xProcCall(QStringLiteral("pd_rok_new"), {year, m_lstSkupina->SelectedID()});
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
    m_created = year;
    Modules().ReloadSettings();
    Modules().NotifyChanged(QStringLiteral("years"));
    return true;
}
