#include "taxrecords/fRok.h"
#include "ui_fRok.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "core/Money.h"
#include "ui/SCurrencyEdit.h"
#include "ui/SListBox.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

#include <QBoxLayout>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

TfrmRok::TfrmRok(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmRok>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmRok"));
    m_dtpRok = ui->dtpRok;
    m_lstSkupina = ui->lstSkupina;
    m_cmdNovy = ui->cmdNovy;
    QPushButton* storno = ui->cmdStorno;
    m_dtpRok->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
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
    // The money the club has is typed when its records begin; later years carry it on.
    ui->grpPocatek->setVisible(VarIsNull(scheme));
    ui->txtPokladna->SetValue(Money());
    ui->txtUcet->SetValue(Money());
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

TfrmRok::~TfrmRok() = default;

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
        const bool first = !ui->grpPocatek->isHidden();
        xProcCall(QStringLiteral("pd_rok_new"),
                  {year, m_lstSkupina->SelectedID(), QVariant::fromValue(first ? ui->txtPokladna->Value() : Money()),
                   QVariant::fromValue(first ? ui->txtUcet->Value() : Money())});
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
