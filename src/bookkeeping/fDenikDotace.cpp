#include "bookkeeping/fDenikDotace.h"
#include "ui_fDenikDotace.h"

#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "resources/Images.h"
#include "ui/STitle.h"

#include <QTimer>

namespace {
constexpr int kGrantIcon = 26;
}

TfrmDenikDotace::TfrmDenikDotace(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmDenikDotace>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmDenikDotace"));
    SetHelpFile(QStringLiteral("pu_denikdotace"));
    QList<QIcon> images(kGrantIcon + 1);
    images[kGrantIcon] = ListIcon(kGrantIcon);
    ui->lstDotace->SetImages(images);
    ui->lstDotace->Sort = false;
    ui->lstDotace->SetColumns({{QStringLiteral("Dotace"), 180},
                               {QStringLiteral("Částka"), 90, {}, TSColumnKind::Money},
                               {QStringLiteral("Proc. (%)"), 60, {}, TSColumnKind::Number},
                               {QStringLiteral("Čerpání"), 60}});
    connect(ui->lstDotace, &TSListView::SelectItem, this, &TfrmDenikDotace::rowSelected);
    connect(ui->cmdUlozitCastku, &QPushButton::clicked, this, &TfrmDenikDotace::UlozitCastku);
    connect(ui->cmdCelaCastka, &QPushButton::clicked, this, &TfrmDenikDotace::CelaCastka);
    connect(ui->cmdUlozit, &QPushButton::clicked, this, &TfrmDenikDotace::Ulozit);
    connect(ui->cmdStorno, &QPushButton::clicked, this, &TfrmDenikDotace::Storno);
}

TfrmDenikDotace::~TfrmDenikDotace() = default;

qint64 TfrmDenikDotace::Percent(Money part, Money whole)
{
    if (whole.units() == 0)
        return 0;
    // part * 100 / whole, rounded half to even, in whole numbers of units.
    const qint64 num = part.units() * 100;
    const qint64 den = whole.units();
    qint64 q = num / den;
    qint64 r = num % den;
    if (r != 0) {
        const bool negative = (num < 0) != (den < 0);
        const qint64 twice = 2 * (r < 0 ? -r : r);
        const qint64 absDen = den < 0 ? -den : den;
        if (twice > absDen || (twice == absDen && (q % 2 != 0)))
            q += negative ? -1 : 1;
    }
    return q;
}

void TfrmDenikDotace::Prepare(TDenikPolozka* line)
{
    m_line = line;
    m_copy = line->Dotace;
    m_shown = -1;
    ui->lstDotace->Model()->Clear();
    fill();
    ui->lblNazev->SetCaption(line->Castka.units() < 0 ? QStringLiteral("Záporná položka (storno) nemůže být hrazena z dotace.")
                                                      : QStringLiteral("Dotace"));
    for (int row = 0; row < ui->lstDotace->Count(); ++row)
        if (m_line->Dotace[int(ui->lstDotace->ID(row))].Castka.units() != 0)
            ui->lstDotace->SelectRow(row);
}

int TfrmDenikDotace::OpenDotace(TDenikPolozka* line)
{
    Prepare(line);
    QTimer::singleShot(0, this, [this] {
        if (ui->txtCastka->isEnabled())
            ui->txtCastka->setFocus();
    });
    return ShowModal();
}

void TfrmDenikDotace::fill()
{
    const int keep = selectedShare();
    ui->lblAkce->setText(m_line->Akce);
    ui->lblDatumPlneni->setText(DateToText(m_line->Datum));
    ui->lblPopis->setText(m_line->Popis);
    TSListModel* model = ui->lstDotace->Model();
    Money shares;
    {
        TSListFillScope scope(model);
        model->Clear();
        for (int i = 0; i < m_line->Dotace.size(); ++i) {
            const TDenikDotace& d = m_line->Dotace[i];
            const int row = model->AddRow();
            model->SetID(row, i);
            TSListItem item(model, row);
            item.SetImageIndex(kGrantIcon);
            item.SetCaption(d.Dotace);
            item.SetValue(1, QVariant::fromValue(d.Castka));
            item.SetValue(2, Percent(d.Castka, m_line->Castka));
            item.SetValue(3, d.Cerpani ? QStringLiteral("ano") : QStringLiteral("ne"));
            shares += d.Castka;
        }
    }
    int select = 0;
    for (int row = 0; row < model->Count(); ++row)
        if (model->ID(row) == keep)
            select = row;
    if (model->Count() > 0)
        ui->lstDotace->SelectRow(select);
    // A reversal (a negative line) pays nothing from a grant.
    const bool any = model->Count() > 0 && m_line->Castka.units() >= 0;
    for (QWidget* w : std::initializer_list<QWidget*>{ui->radCerpani, ui->radPrijem, ui->txtCastka, ui->cmdUlozitCastku, ui->cmdCelaCastka, ui->cmdUlozit})
        w->setEnabled(any);
    const Money whole = m_line->Castka;
    const Money own = whole - shares;
    ui->lblCastkaCelkem->setText(MoneyToText(whole, true, true));
    ui->lblCastkaDotace->setText(MoneyToText(shares, true, true));
    ui->lblCastkaVlastni->setText(MoneyToText(own, true, true));
    auto percentText = [&](Money part) {
        if (whole.units() == 0)
            return QStringLiteral("0 %");
        return MoneyToText(Money::fromCrowns(Percent(part, whole)), false, true) + QStringLiteral(" %");
    };
    ui->lblCastkaDotaceProc->setText(percentText(shares));
    ui->lblCastkaVlastniProc->setText(percentText(own));
}

int TfrmDenikDotace::selectedShare() const
{
    const int row = ui->lstDotace->SelectedIndex();
    return row < 0 ? -1 : int(ui->lstDotace->ID(row));
}

Money TfrmDenikDotace::othersTotal(int except) const
{
    Money sum;
    for (int i = 0; i < m_line->Dotace.size(); ++i)
        if (i != except)
            sum += m_line->Dotace[i].Castka;
    return sum;
}

void TfrmDenikDotace::rowSelected(int row)
{
    if (row < 0 || !m_line)
        return;
    const int index = int(ui->lstDotace->ID(row));
    // Moving to another grant keeps what was typed for the one left, as
    // "Uložit částku" would; a refused amount keeps the user on that grant.
    if (!m_returning && m_shown >= 0 && m_shown != index && m_shown < m_line->Dotace.size()) {
        const Money typed = ui->txtCastka->Value();
        const bool drawing = ui->radCerpani->isChecked();
        const TDenikDotace& left = m_line->Dotace[m_shown];
        if (typed != left.Castka || drawing != left.Cerpani) {
            const int from = m_shown;
            if (!storeShare(from, typed, drawing)) {
                m_returning = true;
                for (int r = 0; r < ui->lstDotace->Count(); ++r)
                    if (ui->lstDotace->ID(r) == from)
                        ui->lstDotace->SelectRow(r);
                m_returning = false;
                return;
            }
            fill(); // shows the stored share; selects the row moved to
        }
    }
    if (m_returning)
        return;
    m_shown = index;
    const TDenikDotace& d = m_line->Dotace[index];
    ui->txtCastka->SetValue(d.Castka);
    ui->radCerpani->setChecked(d.Cerpani);
    ui->radPrijem->setChecked(!d.Cerpani);
}

bool TfrmDenikDotace::storeShare(int index, Money amount, bool drawing)
{
    if (m_line->Castka.units() < 0 && amount.units() != 0) {
        ShowWarning(QStringLiteral("Záporná položka (storno) nemůže být hrazena z dotace."));
        return false;
    }
    if (amount.units() < 0 || othersTotal(index) + amount > m_line->Castka) {
        ShowWarning(QStringLiteral("Částka je vyšší než částka hrazená z vlastních zdrojů."));
        ui->txtCastka->setFocus();
        return false;
    }
    m_line->Dotace[index].Castka = amount;
    m_line->Dotace[index].Cerpani = drawing;
    return true;
}

bool TfrmDenikDotace::UlozitCastku()
{
    const int chosen = selectedShare();
    if (chosen < 0)
        return false;
    if (!storeShare(chosen, ui->txtCastka->Value(), ui->radCerpani->isChecked()))
        return false;
    fill();
    return true;
}

void TfrmDenikDotace::CelaCastka()
{
    const Money rest = m_line->Castka - othersTotal(selectedShare());
    if (rest.units() == 0) {
        ShowWarning(QStringLiteral("Částka hrazená z vlastních prostředků je nulová."));
        return;
    }
    ui->txtCastka->SetValue(rest);
    UlozitCastku();
}

void TfrmDenikDotace::Ulozit()
{
    if (UlozitCastku())
        done(mrOK);
}

void TfrmDenikDotace::Storno()
{
    if (m_line)
        m_line->Dotace = m_copy;
    done(mrCancel);
}
