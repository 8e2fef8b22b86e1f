#include "fees/fPrOdeslat.h"
#include "ui_fPrOdeslat.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "fees/uPrTabulka.h"
#include "fees/uPrispevkyDB.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/uDB_GUI.h"

#include <QEventLoop>
#include <QHeaderView>
#include <QThread>

namespace {

enum Column { colVS, colPlatce, colEmail, colZbyva, colSplatnost, colVysledek };

} // namespace

TfrmPrOdeslat::TfrmPrOdeslat(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmPrOdeslat>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmPrOdeslat"));
    SetHelpFile(QStringLiteral("pr_prispevky"));
    ui->lblTitulek->SetIcon(OutlookIcon(1));
    for (const TFeeNotice kind : {TFeeNotice::Request, TFeeNotice::Reminder1, TFeeNotice::Reminder2})
        ui->cmbDruh->AddWithID(NoticeCaption(kind), int(kind));
    QTableWidget* grid = ui->grdPredpisy;
    PrepareFeeGrid(grid, {QStringLiteral("VS"), QStringLiteral("Plátce"), QStringLiteral("E-mail"), QStringLiteral("Zbývá"),
                          QStringLiteral("Splatnost"), QStringLiteral("Výsledek")});
    grid->setColumnWidth(colVS, 110);
    grid->setColumnWidth(colPlatce, 180);
    grid->setColumnWidth(colEmail, 190);
    grid->setColumnWidth(colZbyva, 90);
    grid->setColumnWidth(colSplatnost, 85);
    connect(ui->cmbDruh, &QComboBox::activated, this, [this] { ShowingRefusal([this] { Nacist(); }); });
    connect(ui->cmdOdeslat, &QPushButton::clicked, this, [this] { Odeslat(); });
    connect(ui->cmdTisk, &QPushButton::clicked, this, [this] { ShowingRefusal([this] { Tisk(); }); });
    connect(ui->cmdPrerusit, &QPushButton::clicked, this, [this] { m_cancel = true; });
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] { done(m_done ? mrOK : mrCancel); });
}

TfrmPrOdeslat::~TfrmPrOdeslat() = default;

TFeeNotice TfrmPrOdeslat::Druh() const
{
    return TFeeNotice(ui->cmbDruh->SelectedID().toInt());
}

int TfrmPrOdeslat::Open(qint64 periodId, TFeeNotice kind)
{
    m_period = periodId;
    m_done = false;
    m_payee = LoadFeePayee();
    ui->cmbDruh->SelectID(int(kind));
    Nacist();
    ui->cmdOdeslat->setFocus();
    return ShowModal();
}

void TfrmPrOdeslat::Nacist()
{
    const TFeeNotice kind = Druh();
    const QList<TFeeRequest> requests = LoadFeeRequests(FeeNoticeCandidates(kind, m_period, Clock::today()), m_payee);
    QTableWidget* grid = ui->grdPredpisy;
    grid->setRowCount(int(requests.size()));
    int row = 0, withMail = 0;
    for (const TFeeRequest& r : requests) {
        auto* vs = new QTableWidgetItem(r.vs);
        vs->setData(Qt::UserRole, r.id);
        vs->setFlags(vs->flags() | Qt::ItemIsUserCheckable);
        vs->setCheckState(Qt::Checked);
        grid->setItem(row, colVS, vs);
        grid->setItem(row, colPlatce, new QTableWidgetItem(r.payer));
        grid->setItem(row, colEmail, new QTableWidgetItem(r.mail.isEmpty() ? QStringLiteral("(bez e-mailu – tisk)") : r.mail));
        auto* left = new QTableWidgetItem(MoneyToText(r.left, true));
        left->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, colZbyva, left);
        grid->setItem(row, colSplatnost, new QTableWidgetItem(r.due.toString(QStringLiteral("dd.MM.yyyy"))));
        grid->setItem(row, colVysledek, new QTableWidgetItem(QString()));
        withMail += r.mail.isEmpty() ? 0 : 1;
        ++row;
    }
    ui->lblInfo->setText(requests.isEmpty() ? QStringLiteral("Není komu poslat: žádný předpis teď nečeká na tento druh zprávy.")
                                            : QStringLiteral("%1, z toho %2 s e-mailem.")
                                                  .arg(CountOf(int(requests.size()), "předpis", "předpisy", "předpisů"))
                                                  .arg(withMail));
    const TFeeMailTemplate t = LoadFeeMailTemplate(kind);
    ui->txtPredmet->setText(t.subject);
    ui->txtText->setPlainText(t.body);
    ui->cmdOdeslat->setEnabled(withMail > 0);
    ui->cmdTisk->setEnabled(!requests.isEmpty());
}

QList<qint64> TfrmPrOdeslat::ticked(bool withoutMailOnly) const
{
    QList<qint64> ids;
    for (int row = 0; row < ui->grdPredpisy->rowCount(); ++row) {
        const QTableWidgetItem* vs = ui->grdPredpisy->item(row, colVS);
        if (vs->checkState() != Qt::Checked)
            continue;
        if (withoutMailOnly && !ui->grdPredpisy->item(row, colEmail)->text().startsWith(QLatin1Char('(')))
            continue;
        ids << vs->data(Qt::UserRole).toLongLong();
    }
    return ids;
}

bool TfrmPrOdeslat::Odeslat()
{
    const TFeeNotice kind = Druh();
    const TFeeMailTemplate t{ui->txtPredmet->text(), ui->txtText->toPlainText()};
    QList<TFeeRequest> requests;
    TFeeMailJob job;
    const bool ok = ShowingRefusal([&] {
        SaveFeeMailTemplate(kind, t);
        requests = LoadFeeRequests(ticked(false), m_payee);
        if (requests.isEmpty())
            RefuseFee(QStringLiteral("Není zaškrtnut žádný předpis."));
        // The settings and the keyring are checked before anything is sent.
        job = PrepareFeeMail(requests, m_payee, t);
    });
    if (!ok)
        return false;

    m_cancel = false;
    ui->prgOdesilani->setRange(0, int(requests.size()));
    ui->prgOdesilani->setValue(0);
    ui->prgOdesilani->setVisible(true);
    ui->cmdPrerusit->setEnabled(true);
    ui->cmdOdeslat->setEnabled(false);
    ui->cmdZavrit->setEnabled(false);
    QHash<qint64, int> rowOf;
    for (int row = 0; row < ui->grdPredpisy->rowCount(); ++row)
        rowOf[ui->grdPredpisy->item(row, colVS)->data(Qt::UserRole).toLongLong()] = row;

    // Only the server is spoken to on a worker thread; the window shows each
    // result as it comes and the database keeps them afterwards.
    const TBatchProgress progress = [&](int index, const TSendResult& result) {
        const qint64 id = requests.value(index).id;
        const QString text = result.status == TSendStatus::Sent        ? QStringLiteral("odesláno")
                             : result.status == TSendStatus::NoAddress ? QStringLiteral("bez e-mailu – vytiskněte")
                             : result.status == TSendStatus::Cancelled ? QStringLiteral("přerušeno")
                                                                       : result.error;
        QMetaObject::invokeMethod(this, [this, id, text, index, rowOf] {
            if (rowOf.contains(id))
                ui->grdPredpisy->item(rowOf[id], colVysledek)->setText(text);
            ui->prgOdesilani->setValue(index + 1);
        });
        return !m_cancel.load();
    };
    TBatchResult batch;
    QEventLoop loop;
    QThread* worker = QThread::create([&] { batch = SendBatch(job.settings, job.password, job.messages, progress); });
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    QCoreApplication::processEvents(); // the last results into their rows

    ui->cmdPrerusit->setEnabled(false);
    ui->cmdZavrit->setEnabled(true);
    ui->prgOdesilani->setVisible(false);
    const TFeeSendSummary summary = RecordFeeNotices(kind, requests, batch);
    m_summary = summary;
    m_done = m_done || summary.sent > 0;
    // The rows stay with their results; the ones sent are no longer ticked.
    for (int i = 0; i < batch.results.size() && i < requests.size(); ++i)
        if (batch.results[i].Accepted() && rowOf.contains(requests[i].id))
            ui->grdPredpisy->item(rowOf[requests[i].id], colVS)->setCheckState(Qt::Unchecked);
    MessageDlg(summary.Text(), summary.refused ? TMsgKind::Warning : TMsgKind::Information);
    ui->cmdOdeslat->setEnabled(ticked(false).size() > ticked(true).size()); // someone ticked has an address
    return summary.refused == 0;
}

void TfrmPrOdeslat::Tisk()
{
    // The payers without an address; any ticked when every one has one.
    QList<qint64> ids = ticked(true);
    if (ids.isEmpty())
        ids = ticked(false);
    if (ids.isEmpty())
        RefuseFee(QStringLiteral("Není zaškrtnut žádný předpis."));
    const TFeeNotice kind = Druh();
    const QList<TFeeRequest> requests = LoadFeeRequests(ids, m_payee);
    PrintFromWindow(this, FeeRequestPrintData(requests, m_payee, kind), QStringLiteral("frmPrVyzva"));
    const QString letters = CountOf(requests.size(), "vytištěný dopis", "vytištěné dopisy", "vytištěných dopisů");
    if (Confirm(QStringLiteral("Označit %1 (%2) jako %3?").arg(letters, NoticeCaption(kind), requests.size() == 1 ? QStringLiteral("předaný") : QStringLiteral("předané")))) {
        QList<qint64> printed;
        for (const TFeeRequest& r : requests)
            printed << r.id;
        MarkFeeNoticePrinted(kind, printed);
        m_done = true;
        for (int row = 0; row < ui->grdPredpisy->rowCount(); ++row)
            if (printed.contains(ui->grdPredpisy->item(row, colVS)->data(Qt::UserRole).toLongLong())) {
                ui->grdPredpisy->item(row, colVS)->setCheckState(Qt::Unchecked);
                ui->grdPredpisy->item(row, colVysledek)->setText(QStringLiteral("vytištěno"));
            }
    }
}
