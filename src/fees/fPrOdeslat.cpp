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

#include <QCheckBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QThread>

#include <algorithm>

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
    for (const TFeeNotice kind : {TFeeNotice::Request, TFeeNotice::Reminder1, TFeeNotice::Reminder2, TFeeNotice::Receipt})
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
    connect(ui->chkZnovu, &QCheckBox::toggled, this, [this] { ShowingRefusal([this] { Nacist(); }); });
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
    ui->spnPauza->setValue(TMailSettings::Load().pauseSeconds);
    Nacist();
    ui->cmdOdeslat->setFocus();
    return ShowModal();
}

void TfrmPrOdeslat::Nacist()
{
    const TFeeNotice kind = Druh();
    const QList<TFeeRequest> requests =
        LoadFeeRequests(FeeNoticeCandidates(kind, m_period, Clock::today(), ui->chkZnovu->isChecked()), m_payee, kind);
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
        auto* left = new QTableWidgetItem(MoneyToText(kind == TFeeNotice::Receipt ? r.paid : r.left, true));
        left->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, colZbyva, left);
        grid->setItem(row, colSplatnost, new QTableWidgetItem(r.due.toString(QStringLiteral("dd.MM.yyyy"))));
        grid->setItem(row, colVysledek, new QTableWidgetItem(QString()));
        withMail += r.mail.isEmpty() ? 0 : 1;
        ++row;
    }
    grid->horizontalHeaderItem(colZbyva)->setText(kind == TFeeNotice::Receipt ? QStringLiteral("Zaplaceno") : QStringLiteral("Zbývá"));
    ui->lblInfo->setText(requests.isEmpty() ? QStringLiteral("Není komu poslat: žádný předpis teď nečeká na tento druh zprávy.")
                                            : QStringLiteral("%1, z toho %2 s e-mailem.")
                                                  .arg(CountOf(int(requests.size()), "předpis", "předpisy", "předpisů"))
                                                  .arg(withMail));
    // The default wording names the membership fee; a one-off charge is named by its text.
    ui->lblPole->setWordWrap(true);
    ui->lblPole->setText(QStringLiteral("Pole: {platce} {castka} {vs} {splatnost} {ucet} {iban} {obdobi} {polozky} {oddil} {zaplaceno}")
                         + (std::any_of(requests.cbegin(), requests.cend(), [](const TFeeRequest& r) { return r.oneOff; })
                                ? QStringLiteral("\nU jednorázového předpisu (tábor, turnaj…) se slova „členský příspěvek {obdobi}“ "
                                                 "a „členského příspěvku na období {obdobi}“ nahradí jeho textem.")
                                : QString()));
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
    const bool again = ui->chkZnovu->isChecked();
    const TFeeMailTemplate t{ui->txtPredmet->text(), ui->txtText->toPlainText()};
    QList<TFeeRequest> requests;
    TFeeMailJob job;
    const bool ok = ShowingRefusal([&] {
        SaveFeeMailTemplate(kind, t);
        TMailSettings settings = TMailSettings::Load();
        settings.pauseSeconds = ui->spnPauza->value();
        settings.Save();
        // What the database says now: a receivable handed the notice since
        // the list was read (another window, a batch stopped) is not sent again.
        QList<qint64> ids = ticked(false);
        if (!again) {
            const QList<qint64> open = FeeNoticeCandidates(kind, m_period, Clock::today());
            ids.removeIf([&open](qint64 id) { return !open.contains(id); });
        }
        requests = LoadFeeRequests(ids, m_payee, kind);
        if (requests.isEmpty())
            RefuseFee(QStringLiteral("Není zaškrtnut žádný předpis, kterému by zpráva ještě nebyla předána."));
        // The settings and the keyring are checked before anything is sent.
        job = PrepareFeeMail(requests, m_payee, t);
    });
    if (!ok)
        return false;
    if (again && !Confirm(QStringLiteral("Odeslat „%1“ znovu (%2), i těm, kterým už byla předána?")
                              .arg(NoticeCaption(kind), CountOf(int(requests.size()), "předpis", "předpisy", "předpisů"))))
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

    // The server is spoken to on a worker thread; each result is stored on
    // the window's thread before the next message goes out, so that a batch
    // ended in any way leaves a true record of what was sent.
    TFeeSendSummary summary;
    const int pause = job.settings.pauseSeconds;
    const TBatchProgress progress = [&](int index, const TSendResult& result) {
        bool kept = true;
        QMetaObject::invokeMethod(
            this,
            [&] {
                const TFeeRequest& r = requests[index];
                kept = KeepFeeNoticeResult(summary, kind, r, result, again);
                const QString text = !kept                                     ? QStringLiteral("odesláno, výsledek neuložen")
                                     : result.status == TSendStatus::Sent      ? QStringLiteral("odesláno")
                                     : result.status == TSendStatus::NoAddress ? QStringLiteral("bez e-mailu – vytiskněte")
                                     : result.status == TSendStatus::Cancelled ? QStringLiteral("přerušeno")
                                                                               : result.error;
                if (rowOf.contains(r.id)) {
                    ui->grdPredpisy->item(rowOf[r.id], colVysledek)->setText(text);
                    // The ones sent are no longer ticked: sending again goes on with the rest.
                    if (result.Accepted())
                        ui->grdPredpisy->item(rowOf[r.id], colVS)->setCheckState(Qt::Unchecked);
                }
                ui->prgOdesilani->setValue(index + 1);
            },
            Qt::BlockingQueuedConnection);
        if (!kept || m_cancel.load())
            return false;
        const bool spoken = result.status != TSendStatus::NoAddress && result.status != TSendStatus::Cancelled;
        if (spoken && pause > 0 && index + 1 < requests.size())
            return PauseBetweenMessages(pause, [this] { return m_cancel.load(); });
        return true;
    };
    QEventLoop loop;
    TBatchResult batch;
    QThread* worker = QThread::create([&] { batch = SendBatch(job.settings, job.password, job.messages, progress); });
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;

    ui->cmdPrerusit->setEnabled(false);
    ui->cmdZavrit->setEnabled(true);
    ui->prgOdesilani->setVisible(false);
    summary.stopped = batch.Count(TSendStatus::Cancelled);
    for (const int index : batch.Indexes(TSendStatus::Cancelled))
        if (rowOf.contains(requests[index].id))
            ui->grdPredpisy->item(rowOf[requests[index].id], colVysledek)->setText(QStringLiteral("přerušeno"));
    m_summary = summary;
    m_done = m_done || summary.sent > 0;
    MessageDlg(summary.Text(), summary.refused || !summary.unrecorded.isEmpty() ? TMsgKind::Warning : TMsgKind::Information);
    ui->cmdOdeslat->setEnabled(ticked(false).size() > ticked(true).size()); // someone ticked has an address
    return summary.refused == 0 && summary.unrecorded.isEmpty();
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
    const QList<TFeeRequest> requests = LoadFeeRequests(ids, m_payee, kind);
    PrintFromWindow(this, FeeRequestPrintData(requests, m_payee, kind), QStringLiteral("frmPrVyzva"));
    const QString letters = CountOf(requests.size(), "vytištěný dopis", "vytištěné dopisy", "vytištěných dopisů");
    if (Confirm(QStringLiteral("Označit %1 (%2) jako %3?").arg(letters, NoticeCaption(kind), requests.size() == 1 ? QStringLiteral("předaný") : QStringLiteral("předané")))) {
        QList<qint64> printed;
        for (const TFeeRequest& r : requests)
            printed << r.id;
        MarkFeeNoticePrinted(kind, printed, ui->chkZnovu->isChecked());
        m_done = true;
        for (int row = 0; row < ui->grdPredpisy->rowCount(); ++row)
            if (printed.contains(ui->grdPredpisy->item(row, colVS)->data(Qt::UserRole).toLongLong())) {
                ui->grdPredpisy->item(row, colVS)->setCheckState(Qt::Unchecked);
                ui->grdPredpisy->item(row, colVysledek)->setText(QStringLiteral("vytištěno"));
            }
    }
}
