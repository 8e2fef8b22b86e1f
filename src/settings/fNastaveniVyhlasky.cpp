// The settings window's decrees of the travel compensation: one row per
// day a decree takes effect, its meal allowances, rates per km and fuel prices.
#include "settings/fNastaveni.h"
#include "ui_fNastaveni.h"

#include "core/Money.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "ui/SDateEdit.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The columns of the decree grid: the caption, the procedure's field and
// whether an amount may stay empty (the fuel prices a decree need not state).
struct TDecreeColumn
{
    const char* caption;
    const char* field;
    bool optional;
};
const QList<TDecreeColumn> kDecreeColumns{
    {"Platí od", "Platnost_Od", false},
    {"Vyhláška", "DisplayName", true},
    {"Stravné 5–12 h", "Stravne_5", false},
    {"12–18 h", "Stravne_12", false},
    {"nad 18 h", "Stravne_18", false},
    {"Auto Kč/km", "Nahrada_Auto", false},
    {"Motocykl Kč/km", "Nahrada_Motocykl", false},
    {"Benzin 95", "Cena_Benzin95", true},
    {"Benzin 98", "Cena_Benzin98", true},
    {"Nafta", "Cena_Nafta", true},
    {"Elektřina", "Cena_Elektrina", true},
};
constexpr int kDecreeOriginalRole = Qt::UserRole + 1; // the day a stored row took effect

// A cell of the grid: the amounts right-aligned.
QTableWidgetItem* decreeItem(int column, const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    if (column >= 2)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

void TfrmNastaveni::setUpDecrees()
{
    ui->tblVyhlaska->setColumnCount(kDecreeColumns.size());
    QStringList headers;
    for (const TDecreeColumn& c : kDecreeColumns)
        headers << QString::fromUtf8(c.caption);
    ui->tblVyhlaska->setHorizontalHeaderLabels(headers);
    ui->tblVyhlaska->verticalHeader()->setVisible(false);
    ui->tblVyhlaska->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tblVyhlaska->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tblVyhlaska->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ui->tblVyhlaska->setWordWrap(false);
    connect(ui->cmdVyhlaskaNova, &QPushButton::clicked, this, &TfrmNastaveni::NewDecree);
    connect(ui->cmdVyhlaskaSmazat, &QPushButton::clicked, this, &TfrmNastaveni::DeleteDecree);
}

QTableWidget* TfrmNastaveni::Decrees() const
{
    return ui->tblVyhlaska;
}

void TfrmNastaveni::LoadDecrees()
{
    m_decreesDeleted.clear();
    QTableWidget* grid = ui->tblVyhlaska;
    grid->setRowCount(0);
    auto q = xProcCall(QStringLiteral("CE_VYHLASKA_ALL"), {}, {}, true);
    while (q->Fetch()) {
        const int row = grid->rowCount();
        grid->insertRow(row);
        for (int c = 0; c < kDecreeColumns.size(); ++c) {
            const QString field = QString::fromLatin1(kDecreeColumns[c].field);
            QString text;
            if (c == 0)
                text = DateToText(q->GetDate(field));
            else if (c == 1)
                text = q->GetText(field);
            else if (!q->IsNull(field))
                text = q->GetCurrency(field).toText(2, false);
            QTableWidgetItem* item = decreeItem(c, text);
            if (c == 0)
                item->setData(kDecreeOriginalRole, q->GetDate(field));
            grid->setItem(row, c, item);
        }
    }
}

void TfrmNastaveni::NewDecree()
{
    // The next year's row, with the latest row's amounts to be overwritten.
    QTableWidget* grid = ui->tblVyhlaska;
    const int last = grid->rowCount() - 1;
    QDate latest;
    for (int r = 0; r <= last; ++r)
        if (const auto d = TSDateEdit::ParseDate(grid->item(r, 0) ? grid->item(r, 0)->text() : QString(), 2000); d && *d > latest)
            latest = *d;
    const int row = grid->rowCount();
    grid->insertRow(row);
    for (int c = 0; c < kDecreeColumns.size(); ++c) {
        QString text;
        if (c == 0)
            text = DateToText(latest.isValid() ? QDate(latest.year() + 1, 1, 1) : QDate(Clock::today().year(), 1, 1));
        else if (c >= 2 && c <= 6 && last >= 0 && grid->item(last, c))
            text = grid->item(last, c)->text();
        grid->setItem(row, c, decreeItem(c, text));
    }
    grid->setCurrentCell(row, 1);
    grid->editItem(grid->item(row, 1));
}

void TfrmNastaveni::DeleteDecree()
{
    QTableWidget* grid = ui->tblVyhlaska;
    const int row = grid->currentRow();
    if (row < 0)
        return;
    if (grid->rowCount() == 1) {
        ShowWarning(QStringLiteral("Alespoň jedna vyhláška musí zůstat: podle ní se počítá stravné a náhrada za kilometr."));
        return;
    }
    const QString day = grid->item(row, 0) ? grid->item(row, 0)->text() : QString();
    if (!Confirm(QStringLiteral("Opravdu chcete smazat vyhlášku platnou od ") + day + QStringLiteral("?")))
        return;
    const QDate stored = grid->item(row, 0) ? grid->item(row, 0)->data(kDecreeOriginalRole).toDate() : QDate();
    if (stored.isValid())
        m_decreesDeleted << stored;
    grid->removeRow(row);
}

bool TfrmNastaveni::readDecrees(QList<QVariantList>& rows)
{
    QTableWidget* grid = ui->tblVyhlaska;
    const auto refuse = [&](int row, int column, const QString& message) {
        ui->pgcNastaveni->setCurrentWidget(ui->tabCestaky);
        grid->setCurrentCell(row, column);
        grid->setFocus();
        ShowWarning(message);
        return false;
    };
    for (int r = 0; r < grid->rowCount(); ++r) {
        const auto cell = [&](int c) { return grid->item(r, c) ? grid->item(r, c)->text().trimmed() : QString(); };
        const auto day = TSDateEdit::ParseDate(cell(0), Clock::today().year());
        if (!day)
            return refuse(r, 0, QStringLiteral("Zadejte den, od kterého vyhláška platí (např. 1.1.2027)."));
        const QDate original = grid->item(r, 0) ? grid->item(r, 0)->data(kDecreeOriginalRole).toDate() : QDate();
        QVariantList values{original.isValid() ? QVariant(original) : Null, *day, cell(1)};
        for (int c = 2; c < kDecreeColumns.size(); ++c) {
            const QString text = cell(c);
            if (text.isEmpty() && kDecreeColumns[c].optional) {
                values << Null;
                continue;
            }
            const auto amount = Money::parse(text);
            if (!amount || *amount < Money())
                return refuse(r, c,
                              QStringLiteral("Vyhláška platná od ") + DateToText(*day) + QStringLiteral(": \"") + QString::fromUtf8(kDecreeColumns[c].caption)
                                  + QStringLiteral("\" musí být nezáporná částka") + (kDecreeColumns[c].optional ? QStringLiteral(" nebo prázdné.") : QStringLiteral(".")));
            values << QVariant::fromValue(*amount);
        }
        rows << values;
    }
    return true;
}
