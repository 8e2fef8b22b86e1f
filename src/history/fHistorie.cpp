#include "history/fHistorie.h"
#include "ui_fHistorie.h"

#include "core/Money.h"
#include "core/uClock.h"
#include "db/uDB_FB.h"

#include <QRegularExpression>
#include <QHeaderView>

namespace {

const QString kAll = QStringLiteral("vše");
const QString kOutside = QStringLiteral("mimo program");

} // namespace

QString TfrmHistorie::Readable(const QString& changes)
{
    // The database writes a date as 2026-12-15 and an amount with its four
    // places (2500.0000); the window shows them as the rest of the program.
    static const QRegularExpression date(QStringLiteral("\\b(\\d{4})-(\\d{2})-(\\d{2})\\b"));
    static const QRegularExpression amount(QStringLiteral("(?<![\\d.,:])-?\\d+\\.\\d{4}(?![\\d.])"));
    QString text = changes;
    QString out;
    qsizetype at = 0;
    for (auto it = date.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        out += text.mid(at, m.capturedStart() - at) + (d.isValid() ? d.toString(QStringLiteral("d.M.yyyy")) : m.captured());
        at = m.capturedEnd();
    }
    text = out + text.mid(at);
    out.clear();
    at = 0;
    for (auto it = amount.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const auto money = Money::parse(m.captured());
        out += text.mid(at, m.capturedStart() - at) + (money ? money->toText() : m.captured());
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

TfrmHistorie::TfrmHistorie(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmHistorie>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmHistorie"));
    SetHelpFile(QStringLiteral("na_historie"));
    ui->lstHistorie->setColumnCount(6);
    ui->lstHistorie->setHorizontalHeaderLabels({QStringLiteral("Kdy"), QStringLiteral("Uživatel"), QStringLiteral("Druh"),
                                                QStringLiteral("Akce"), QStringLiteral("Záznam"), QStringLiteral("Změny")});
    ui->lstHistorie->verticalHeader()->hide();
    ui->lstHistorie->horizontalHeader()->setStretchLastSection(true);
    for (auto [column, width] : {std::pair{0, 150}, {1, 110}, {2, 110}, {3, 60}, {4, 150}})
        ui->lstHistorie->setColumnWidth(column, width);
    ui->dtpOd->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    ui->dtpDo->setDisplayFormat(QStringLiteral("d.M.yyyy"));
    connect(ui->cmdHledat, &QPushButton::clicked, this, &TfrmHistorie::Vyhledat);
    connect(ui->txtText, &QLineEdit::returnPressed, this, &TfrmHistorie::Vyhledat);
    connect(ui->cmbDruh, &QComboBox::activated, this, &TfrmHistorie::Vyhledat);
    connect(ui->cmbUzivatel, &QComboBox::activated, this, &TfrmHistorie::Vyhledat);
    connect(ui->lstHistorie, &QTableWidget::itemSelectionChanged, this, &TfrmHistorie::entrySelected);
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(mrOK); });
}

TfrmHistorie::~TfrmHistorie() = default;

void TfrmHistorie::Open(const QString& key, const QString& title)
{
    m_key = key;
    setWindowTitle(title.isEmpty() ? QStringLiteral("Historie změn") : QStringLiteral("Historie změn – ") + title);
    // a record's whole history; the log of the last month otherwise
    const QDate today = Clock::today();
    ui->dtpOd->setDate(key.isEmpty() ? today.addMonths(-1) : QDate(2000, 1, 1));
    ui->dtpDo->setDate(today);
    ui->cmbDruh->clear();
    ui->cmbDruh->addItem(kAll, QString());
    for (auto q = xProcCall(QStringLiteral("OD_HISTORIE_DRUHY"), {}, {}, true); q->Fetch();)
        ui->cmbDruh->addItem(q->GetText(QStringLiteral("Druh")), q->GetText(QStringLiteral("Druh")));
    ui->cmbUzivatel->clear();
    ui->cmbUzivatel->addItem(kAll, QString());
    for (auto q = xProcCall(QStringLiteral("OD_HISTORIE_UZIVATELE"), {}, {}, true); q->Fetch();)
        ui->cmbUzivatel->addItem(q->GetText(QStringLiteral("Uzivatel")), q->GetText(QStringLiteral("Uzivatel")));
    ui->cmbUzivatel->addItem(kOutside, QStringLiteral("-"));
    Vyhledat();
}

int TfrmHistorie::ShowHistorie(const QString& key, const QString& title)
{
    Open(key, title);
    return ShowModal();
}

int TfrmHistorie::Count() const
{
    return ui->lstHistorie->rowCount();
}

void TfrmHistorie::Vyhledat()
{
    const auto filter = [](const QComboBox* box) -> QVariant {
        const QString v = box->currentData().toString();
        return v.isEmpty() ? Null : QVariant(v);
    };
    const QString text = ui->txtText->text().trimmed();
    // a period up to today reaches up to now (the database's time, which
    // writes the log, may run ahead of this computer's)
    const QDate to = ui->dtpDo->date();
    auto q = xProcCall(QStringLiteral("OD_HISTORIE_ALL"),
                       {QDateTime(ui->dtpOd->date(), QTime(0, 0)),
                        to >= Clock::today() ? Null : QVariant(QDateTime(to.addDays(1), QTime(0, 0))),
                        filter(ui->cmbDruh), filter(ui->cmbUzivatel), text.isEmpty() ? Null : QVariant(text),
                        m_key.isEmpty() ? Null : QVariant(m_key)},
                       {}, true);
    ui->lstHistorie->setRowCount(0);
    int row = 0;
    while (q->Fetch()) {
        ui->lstHistorie->insertRow(row);
        const QString who = q->IsNull(QStringLiteral("Uzivatel"))
                                ? kOutside + QStringLiteral(" (") + q->GetText(QStringLiteral("Uzivatel_DB")) + QLatin1Char(')')
                                : q->GetText(QStringLiteral("Uzivatel"));
        const QString changes = Readable(q->GetText(QStringLiteral("Zmeny")).trimmed());
        const QStringList cells{q->GetDateTime(QStringLiteral("Kdy")).toString(QStringLiteral("d.M.yyyy hh:mm:ss")), who,
                                q->GetText(QStringLiteral("Druh")), q->GetText(QStringLiteral("Akce")),
                                q->GetText(QStringLiteral("Zaznam")), QString(changes).replace(QLatin1Char('\n'), QStringLiteral("; "))};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // a text longer than its column is read whole in its tooltip
            item->setToolTip(c == 5 ? changes : cells[c]);
            if (c == 5)
                item->setData(Qt::UserRole, changes);
            ui->lstHistorie->setItem(row, c, item);
        }
        ++row;
    }
    ui->lblStav->setText(QStringLiteral("Počet změn: ") + QString::number(row));
    ui->txtZmeny->clear();
    if (row > 0)
        ui->lstHistorie->selectRow(0);
}

void TfrmHistorie::entrySelected()
{
    const int row = ui->lstHistorie->currentRow();
    const QTableWidgetItem* item = row >= 0 ? ui->lstHistorie->item(row, 5) : nullptr;
    ui->txtZmeny->setPlainText(item ? item->data(Qt::UserRole).toString() : QString());
}
