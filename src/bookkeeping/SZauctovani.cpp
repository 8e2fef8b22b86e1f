#include "bookkeeping/SZauctovani.h"

#include "bookkeeping/SUcet.h"
#include "core/uException.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "ui/SComboBox.h"
#include "ui/SCurrencyEdit.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"

#include <algorithm>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

QLabel* label(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* l = new QLabel(text, parent);
    l->setBuddy(buddy);
    return l;
}

} // namespace

TSZauctovani::TSZauctovani(QWidget* parent)
    : QGroupBox(parent)
    , m_popis(new QLineEdit(this))
    , m_predkontace(new TSComboBox(this))
    , m_md(new TSUcet(this))
    , m_d(new TSUcet(this))
    , m_akce(new TSComboBox(this))
    , m_stredisko(new TSComboBox(this))
    , m_castka(new TSCurrencyEdit(this))
    , m_pocet(new QSpinBox(this))
    , m_cenaZaKus(new QLabel(this))
    , m_lblDotace(new QLabel(QStringLiteral("Dotace:"), this))
    , m_dotaceCelkem(new QLabel(this))
    , m_cmdDotace(new QPushButton(QStringLiteral("&Dotace ..."), this))
{
    setTitle(QStringLiteral("Zaúčtování"));
    m_popis->setObjectName(QStringLiteral("txtPopisPolozky"));
    m_predkontace->setObjectName(QStringLiteral("cmbPredkontace"));
    // A pre-assignment's whole name in view ("Členské příspěvky v hotovosti").
    m_predkontace->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_md->setObjectName(QStringLiteral("fMD"));
    m_d->setObjectName(QStringLiteral("fD"));
    m_akce->setObjectName(QStringLiteral("cmbAkce"));
    m_stredisko->setObjectName(QStringLiteral("cmbStredisko"));
    m_castka->setObjectName(QStringLiteral("txtCastka"));
    m_pocet->setObjectName(QStringLiteral("txtPocet"));
    m_cenaZaKus->setObjectName(QStringLiteral("lblCenaZaKus"));
    m_dotaceCelkem->setObjectName(QStringLiteral("lblDotaceCelkem"));
    m_cmdDotace->setObjectName(QStringLiteral("cmdDotace"));

    m_popis->setMaxLength(255);
    m_md->SetCaption(QStringLiteral("MD:"));
    m_d->SetCaption(QStringLiteral("D:"));
    m_castka->setAlignment(Qt::AlignRight);
    m_pocet->setRange(0, 999999);
    m_pocet->setValue(1);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(QStringLiteral("Popis:"), m_popis, this), 0, 0);
    grid->addWidget(m_popis, 0, 1, 1, 3);
    grid->addWidget(label(QStringLiteral("Předkontace:"), m_predkontace, this), 1, 0);
    grid->addWidget(m_predkontace, 1, 1);
    auto* accounts = new QHBoxLayout;
    accounts->addWidget(m_md);
    accounts->addWidget(m_d);
    accounts->addStretch();
    grid->addLayout(accounts, 1, 2, 1, 2);
    grid->addWidget(label(QStringLiteral("Akce:"), m_akce, this), 2, 0);
    grid->addWidget(m_akce, 2, 1);
    grid->addWidget(label(QStringLiteral("Středisko:"), m_stredisko, this), 2, 2);
    grid->addWidget(m_stredisko, 2, 3);
    grid->addWidget(label(QStringLiteral("Částka:"), m_castka, this), 3, 0);
    auto* amount = new QHBoxLayout;
    amount->addWidget(m_castka);
    amount->addWidget(new QLabel(QStringLiteral("Kč"), this));
    grid->addLayout(amount, 3, 1);
    auto* pieces = new QHBoxLayout;
    pieces->addWidget(label(QStringLiteral("Počet:"), m_pocet, this));
    pieces->addWidget(m_pocet);
    pieces->addSpacing(12);
    pieces->addWidget(new QLabel(QStringLiteral("Cena za kus:"), this));
    pieces->addWidget(m_cenaZaKus);
    pieces->addStretch();
    grid->addLayout(pieces, 3, 2, 1, 2);
    auto* grants = new QHBoxLayout;
    grants->addWidget(m_lblDotace);
    grants->addWidget(m_dotaceCelkem);
    grants->addWidget(m_cmdDotace);
    grants->addStretch();
    grid->addLayout(grants, 4, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    m_lblDotace->setVisible(false);
    m_dotaceCelkem->setVisible(false);
    m_cmdDotace->setVisible(false);

    setTabOrder(m_popis, m_predkontace);
    setTabOrder(m_predkontace, m_md);
    setTabOrder(m_md, m_d);
    setTabOrder(m_d, m_akce);
    setTabOrder(m_akce, m_stredisko);
    setTabOrder(m_stredisko, m_castka);
    setTabOrder(m_castka, m_pocet);

    connect(m_predkontace, &QComboBox::activated, this, &TSZauctovani::predkontaceChosen);
    connect(m_md, &TSUcet::Changed, this, &TSZauctovani::SyncPredkontace);
    connect(m_d, &TSUcet::Changed, this, &TSZauctovani::SyncPredkontace);
    connect(m_castka, &QLineEdit::textChanged, this, &TSZauctovani::unitPrice);
    connect(m_pocet, &QSpinBox::valueChanged, this, &TSZauctovani::unitPrice);
    unitPrice();
}

TSZauctovani::~TSZauctovani() = default;

void TSZauctovani::SetID_Agenda(const QString& agenda)
{
    m_agenda = agenda;
    fillPredkontace();
}

void TSZauctovani::SetID_Ucet(const QVariant& idUcet)
{
    m_idUcet = idUcet;
    fillPredkontace();
}

void TSZauctovani::fillPredkontace()
{
    if (m_agenda.isEmpty())
        return;
    m_predkontace->clear();
    xResult2Combo(m_predkontace,
                  xProcCall(QStringLiteral("PU_PREDKONTACE_COMBO"), {m_agenda, RokPU(), VarIsNull(m_idUcet) ? Null : m_idUcet}, {}, true),
                  true, QStringLiteral("DisplayName"), QStringLiteral("ID"), true, QStringLiteral("<žádná>"));
    // The longest pre-assignment's name shows whole; the window grows to hold it.
    int longest = 0;
    for (int i = 0; i < m_predkontace->count(); ++i)
        longest = std::max(longest, int(m_predkontace->itemText(i).size()));
    m_predkontace->setMinimumContentsLength(std::min(longest + 2, 42));
    FitToLayout(window());
    SyncPredkontace();
}

void TSZauctovani::predkontaceChosen()
{
    const QString id = m_predkontace->SelectedID().toString();
    if (VarIsNull(m_predkontace->SelectedID()) || id.size() != 12)
        return;
    TUcet md, d;
    UcetToID(id.left(6), md);
    UcetToID(id.right(6), d);
    m_md->SetUcet(md);
    m_d->SetUcet(d);
}

void TSZauctovani::SyncPredkontace()
{
    if (m_predkontace->count() == 0)
        return;
    m_predkontace->setCurrentIndex(0);
    m_predkontace->SelectID(m_md->Text() + m_d->Text());
}

void TSZauctovani::ApplyPredkontace(const QVariant& id)
{
    if (m_predkontace->SelectID(id))
        predkontaceChosen();
}

void TSZauctovani::FillChoices()
{
    const QVariant year = RokPU();
    m_akce->clear();
    const int y = VarIsNull(year) ? BookkeepingDate().year() : year.toInt();
    xResult2Combo(m_akce, xProcCall(QStringLiteral("ak_akce_all"), {QDate(y, 1, 1), QDate(y, 12, 31), Null}, {}, true), true,
                  QStringLiteral("DisplayName"), QStringLiteral("ID"), true, QStringLiteral("<žádná>"));
    m_stredisko->clear();
    xTable2Combo(m_stredisko, QStringLiteral("PU_STREDISKO"), true, true, QStringLiteral("<žádné>"));
    m_choicesFilled = true;
}

void TSZauctovani::ClearAll()
{
    // The lines manager clears the editor at every refresh of its list: the
    // choices are read once per opening, not at each of those.
    if (!m_choicesFilled)
        FillChoices();
    m_md->Clear();
    m_d->Clear();
    SyncPredkontace();
    m_akce->setCurrentIndex(0);
    m_stredisko->setCurrentIndex(0);
    m_castka->SetValue(Money());
    m_popis->clear();
    m_pocet->setValue(1);
    m_dotaceCelkem->setText(MoneyToText(Money(), true, true));
    unitPrice();
}

void TSZauctovani::ShowLine(TDenikPolozka* line)
{
    m_bound = line;
    if (line) {
        m_md->SetUcet(line->MD);
        m_d->SetUcet(line->D);
        SyncPredkontace();
        if (!m_akce->SelectID(line->ID_Akce) && !VarIsNull(line->ID_Akce)) {
            // An event of another year keeps its place in the line.
            m_akce->AddWithID(line->Akce, line->ID_Akce);
            m_akce->SelectID(line->ID_Akce);
        }
        if (!m_stredisko->SelectID(line->ID_Stredisko) && !VarIsNull(line->ID_Stredisko)) {
            m_stredisko->AddWithID(line->Stredisko, line->ID_Stredisko);
            m_stredisko->SelectID(line->ID_Stredisko);
        }
        m_castka->SetValue(line->Castka);
        m_popis->setText(line->Popis);
        m_pocet->setValue(line->Kusu);
        if (m_dotaceCelkem->isVisibleTo(this))
            m_dotaceCelkem->setText(MoneyToText(DotaceCelkem(*line), true, true));
    }
    unitPrice();
}

void TSZauctovani::StoreLine(TDenikPolozka* line)
{
    if (!line)
        line = m_bound;
    if (!line)
        throw TTalbreckException(QStringLiteral("Nelze uložit zaúčtování do TDenikPolozka, objekt není založen."));
    line->MD = m_md->GetUcet();
    line->D = m_d->GetUcet();
    line->ID_Akce = m_akce->SelectedID();
    line->Akce = VarIsNull(line->ID_Akce) ? QString() : m_akce->currentText();
    line->ID_Stredisko = m_stredisko->SelectedID();
    line->Stredisko = VarIsNull(line->ID_Stredisko) ? QString() : m_stredisko->currentText();
    if (Datum)
        line->Datum = Datum->date();
    line->Castka = m_castka->Value();
    line->Popis = m_popis->text();
    line->Kusu = m_pocet->value();
}

bool TSZauctovani::CheckAccounts(bool quiet)
{
    return m_md->Validate(quiet) && m_d->Validate(quiet);
}

void TSZauctovani::SetCastka(Money amount)
{
    m_castka->SetValue(amount);
    unitPrice();
}

Money TSZauctovani::Castka() const
{
    return m_castka->Value();
}

void TSZauctovani::SetPopis(const QString& text)
{
    m_popis->setText(text);
}

QString TSZauctovani::Popis() const
{
    return m_popis->text();
}

void TSZauctovani::SetAkce(const QVariant& id)
{
    if (!m_akce->SelectID(id))
        m_akce->setCurrentIndex(0);
}

void TSZauctovani::SetStredisko(const QVariant& id)
{
    if (!m_stredisko->SelectID(id))
        m_stredisko->setCurrentIndex(0);
}

void TSZauctovani::ShowDotace(std::function<void()> handler)
{
    m_lblDotace->setVisible(true);
    m_dotaceCelkem->setVisible(true);
    m_cmdDotace->setVisible(true);
    disconnect(m_cmdDotace, &QPushButton::clicked, nullptr, nullptr);
    connect(m_cmdDotace, &QPushButton::clicked, this, [handler] { handler(); });
}

void TSZauctovani::SetDotaceCelkem(Money total)
{
    m_dotaceCelkem->setText(MoneyToText(total, true, true));
}

void TSZauctovani::SetEditable(bool on)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_popis, m_predkontace, m_md, m_d, m_akce, m_stredisko, m_castka, m_pocet, m_cmdDotace})
        w->setEnabled(on);
    if (Datum)
        Datum->setEnabled(on);
}

void TSZauctovani::unitPrice()
{
    const int count = m_pocet->value();
    if (count == 0) {
        m_cenaZaKus->setText(QStringLiteral("0 Kč"));
        return;
    }
    const Money amount = m_castka->Value();
    m_cenaZaKus->setText(MoneyToText(RoundToHundredthsEven(Money::fromUnits(amount.units() / count)), true, true));
}
