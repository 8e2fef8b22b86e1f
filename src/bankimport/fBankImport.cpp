#include "bankimport/fBankImport.h"
#include "ui_fBankImport.h"

#include "bankimport/uFioApi.h"
#include "core/uSystem.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uProject.h"
#include "core/uRegistry.h"
#include "db/uDB_FB.h"
#include "mail/uSecretStore.h"
#include "ui/uModules.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QAbstractTableModel>
#include <QColor>
#include <QItemSelectionModel>
#include <QHeaderView>
#include <QSignalBlocker>

namespace {

enum Column { colDatum, colCastka, colProtiucet, colNazev, colZprava, colVS, colKS, colSS, colParovani, colStav, colCount };

// Runs a command of the window: a refusal is shown, nothing else happens.
template <class F>
bool guarded(F&& f)
{
    try {
        f();
        return true;
    } catch (const TTalbreckException& e) {
        ShowError(e.Text());
    }
    return false;
}

// An open item as the lists show it; what remains to be paid only where
// the user chooses (a paired item's rest already counts this payment).
// Where the pre-assignments last used with a book are remembered for the user.
QString registryKey()
{
    return Project() ? Project()->RegKey + QStringLiteral("\\BankImport") : QString();
}

QString itemText(const TOpenItem& item, bool withRest)
{
    QString t = OpenKindText(item.kind) + QStringLiteral(" ") + item.document;
    if (!item.name.isEmpty())
        t += QStringLiteral(", ") + item.name;
    // A fee's receivable is named by its symbol already.
    if (!item.vs.isEmpty() && !item.document.contains(item.vs))
        t += QStringLiteral(", VS ") + item.vs;
    if (withRest)
        t += QStringLiteral(", zbývá ") + item.remaining.toText();
    return t;
}

} // namespace

// The movements as the list shows them. A statement may have hundreds of
// thousands of movements: the texts are made for the rows in view when
// they are drawn, never kept for every row.
class TMovementModel : public QAbstractTableModel
{
public:
    TMovementModel(QObject* parent, std::function<int()> count, std::function<QStringList(int)> texts,
                   std::function<bool(int)> negative)
        : QAbstractTableModel(parent)
        , m_count(std::move(count))
        , m_texts(std::move(texts))
        , m_negative(std::move(negative))
    {
        m_headers = {QStringLiteral("Datum"), QStringLiteral("Částka"), QStringLiteral("Protiúčet"), QStringLiteral("Název"),
                     QStringLiteral("Zpráva"), QStringLiteral("VS"), QStringLiteral("KS"), QStringLiteral("SS"),
                     QStringLiteral("Párování"), QStringLiteral("Stav")};
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_count(); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : colCount; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_count())
            return {};
        switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:
            // A row's texts are made once for all its cells and both roles.
            if (m_cachedRow != index.row()) {
                m_cached = m_texts(index.row());
                m_cachedRow = index.row();
            }
            return m_cached.value(index.column());
        case Qt::TextAlignmentRole:
            return index.column() == colCastka ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter)) : QVariant();
        case Qt::ForegroundRole:
            return index.column() == colCastka && m_negative(index.row()) ? QVariant(QColor(Qt::blue)) : QVariant();
        default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_headers.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    void reset()
    {
        beginResetModel();
        m_cachedRow = -1;
        endResetModel();
    }
    void allChanged()
    {
        m_cachedRow = -1;
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, colCount - 1));
    }
    void rowChanged(int row)
    {
        if (row == m_cachedRow)
            m_cachedRow = -1;
        Q_EMIT dataChanged(index(row, 0), index(row, colCount - 1));
    }

private:
    std::function<int()> m_count;
    std::function<QStringList(int)> m_texts;
    std::function<bool(int)> m_negative;
    QStringList m_headers;
    mutable int m_cachedRow = -1;
    mutable QStringList m_cached;
};

TfrmBankImport::TfrmBankImport(QWidget* parent, TImportTarget target)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmBankImport>())
    , m_target(target)
{
    ui->setupUi(this);
    if (m_target == TImportTarget::TaxRecords) {
        setWindowTitle(QStringLiteral("Import bankovního výpisu do daňové evidence"));
        ui->lblUcet->setText(QStringLiteral("Ú&čet:"));
        ui->lblPredkontaceP->setText(QStringLiteral("Typ řádku &příjmů:"));
        ui->lblPredkontaceV->setText(QStringLiteral("Typ řádku &výdajů:"));
        ui->lblVypis->setText(QStringLiteral("Otevřete soubor s výpisem účtu organizace (GPC/ABO, CAMT.053 nebo CSV z Fio banky)."));
    }
    setObjectName(QStringLiteral("frmBankImport"));
    SetHelpFile(QStringLiteral("pu_importvypisu"));
    m_model = new TMovementModel(
        this, [this] { return m_import ? int(m_import->Rows().size()) : 0; }, [this](int row) { return rowTexts(row); },
        [this](int row) { return m_import->Amount(row) < Money(); });
    ui->lstPohyby->setModel(m_model);
    ui->lstPohyby->horizontalHeader()->setStretchLastSection(true);
    // The columns' widths from the first rows: a long statement is not measured row by row.
    ui->lstPohyby->horizontalHeader()->setResizeContentsPrecision(200);
    ui->lstPohyby->verticalHeader()->hide();
    ui->lstPohyby->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Enter searches in the search field and never imports by accident.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    ui->grpParovani->setEnabled(false);
    ui->cmdImportovat->setEnabled(false);

    connect(ui->cmdSoubor, &QPushButton::clicked, this, &TfrmBankImport::chooseFile);
    connect(ui->cmdFio, &QPushButton::clicked, this, &TfrmBankImport::chooseFio);
    connect(ui->cmbUcet, &QComboBox::currentIndexChanged, this, &TfrmBankImport::bookChanged);
    connect(ui->cmbPredkontaceP, &QComboBox::currentIndexChanged, this, &TfrmBankImport::predkontaceChanged);
    connect(ui->cmbPredkontaceV, &QComboBox::currentIndexChanged, this, &TfrmBankImport::predkontaceChanged);
    connect(ui->lstPohyby->selectionModel(), &QItemSelectionModel::selectionChanged, this, &TfrmBankImport::rowSelected);
    connect(ui->cmdHledat, &QPushButton::clicked, this, &TfrmBankImport::search);
    connect(ui->txtHledat, &QLineEdit::returnPressed, this, &TfrmBankImport::search);
    connect(ui->cmdSparovat, &QPushButton::clicked, this, &TfrmBankImport::pairSelected);
    connect(ui->lstPolozky, &QListWidget::itemDoubleClicked, this, &TfrmBankImport::pairSelected);
    connect(ui->lstPolozky, &QListWidget::currentRowChanged, this, &TfrmBankImport::itemSelected);
    connect(ui->cmdCast, &QPushButton::clicked, this, &TfrmBankImport::AddPart);
    connect(ui->cmdNeparovat, &QPushButton::clicked, this, &TfrmBankImport::unpairSelected);
    connect(ui->cmdOdmitnout, &QPushButton::clicked, this, &TfrmBankImport::refuseSelected);
    connect(ui->chkVynechat, &QCheckBox::toggled, this, &TfrmBankImport::skipChanged);
    connect(ui->cmdImportovat, &QPushButton::clicked, this, &TfrmBankImport::Importovat);
    connect(ui->cmdZavrit, &QPushButton::clicked, this, [this] {
        if (m_waiting)
            m_cancelWait = true;
        else
            done(mrCancel);
    });
}

TfrmBankImport::~TfrmBankImport() = default;

int TfrmBankImport::ShowImport()
{
    if (!Prepare())
        return mrCancel;
    return ShowModal();
}

QString TfrmBankImport::rememberedName(bool credit) const
{
    const QChar direction = credit ? QLatin1Char('P') : QLatin1Char('V');
    if (m_target == TImportTarget::TaxRecords)
        return QStringLiteral("typ_%1").arg(direction);
    const int index = ui->cmbUcet->currentIndex();
    return QStringLiteral("predkontace_%1_%2").arg(index >= 0 ? m_books.at(index).id : 0).arg(direction);
}

bool TfrmBankImport::Prepare()
{
    if (m_target == TImportTarget::TaxRecords) {
        // A profile without the club's account is a setting to fill in, not a fault.
        m_books.clear();
        try {
            m_books << ProfileAccount();
        } catch (const TTalbreckException& e) {
            MessageDlg(e.Text(), TMsgKind::Warning);
            return false;
        }
    } else {
        m_books = BankBooks();
    }
    if (m_books.isEmpty()) {
        MessageDlg(QStringLiteral("Nejsou nastavené bankovní účty !"), TMsgKind::Error);
        return false;
    }
    const QSignalBlocker block(ui->cmbUcet);
    ui->cmbUcet->clear();
    for (const TBankBook& b : std::as_const(m_books))
        ui->cmbUcet->addItem(b.text().isEmpty() ? b.name : b.name + QStringLiteral(" (") + b.text() + QLatin1Char(')'), b.id);
    ui->cmbUcet->setCurrentIndex(0);
    fillPredkontace();
    return true;
}

void TfrmBankImport::fillPredkontace()
{
    const int index = ui->cmbUcet->currentIndex();
    const QVariant book = index >= 0 ? QVariant(m_books.at(index).id) : Null;
    const bool tax = m_target == TImportTarget::TaxRecords;
    for (auto [combo, agenda] : {std::pair{ui->cmbPredkontaceP, QStringLiteral("BANKAP")}, std::pair{ui->cmbPredkontaceV, QStringLiteral("BANKAV")}}) {
        const QSignalBlocker block(combo);
        combo->clear();
        combo->addItem(tax ? QStringLiteral("<nezvolen>") : QStringLiteral("<nezvolena>"), QString());
        // The tax records: the kinds of rows, "ostatní" unless another was
        // used last. Money in: the first pre-assignment; money out is chosen
        // by the treasurer (a payment out is rarely of the first kind).
        int fallback = tax || combo == ui->cmbPredkontaceP ? 1 : 0;
        auto q = tax ? xProcCall(QStringLiteral("BI_PD_TYP_ALL"), {}, {}, true)
                     : xProcCall(QStringLiteral("PU_PREDKONTACE_COMBO"), {agenda, Null, book}, {}, true);
        while (q->Fetch()) {
            const QString name = q->GetText(QStringLiteral("DisplayName"));
            if (tax && name.trimmed().compare(QStringLiteral("ostatní"), Qt::CaseInsensitive) == 0)
                fallback = combo->count();
            combo->addItem(name, q->GetText(QStringLiteral("ID")));
        }
        // The one used last with this book, else the first.
        const QString last = registryKey().isEmpty() || index < 0
                                 ? QString()
                                 : RegReadString(registryKey(), rememberedName(combo == ui->cmbPredkontaceP), QString());
        const int remembered = last.isEmpty() ? -1 : combo->findData(last);
        combo->setCurrentIndex(remembered > 0 ? remembered : combo->count() > fallback ? fallback : 0);
    }
}

void TfrmBankImport::bookChanged()
{
    guarded([this] {
        fillPredkontace();
        if (!m_path.isEmpty())
            OpenFile(m_path);
    });
}

void TfrmBankImport::chooseFile()
{
    const QString path = OpenFileDialog(this, QStringLiteral("Otevřít bankovní výpis"), QString(),
                                        QStringLiteral("Bankovní výpisy (*.gpc *.abo *.xml *.csv *.json);;Všechny soubory (*)"));
    if (!path.isEmpty())
        OpenFile(path);
}

bool TfrmBankImport::OpenFile(const QString& path)
{
    const bool ok = load(QFileInfo(path).fileName(), [&path](const TBankBook& book) { return BankReaders::ReadFile(path, book.bankCode); });
    if (ok)
        m_path = path;
    return ok;
}

void TfrmBankImport::chooseFio()
{
    const QDate today = Clock::today();
    const QDate first = today.addMonths(-1);
    const auto period = TextInputDialog(this, QStringLiteral("Stáhnout z Fio banky"), QStringLiteral("Období (od – do):"),
                                        QStringLiteral("%1 – %2").arg(QDate(first.year(), first.month(), 1).toString(QStringLiteral("d.M.yyyy")),
                                                                     today.toString(QStringLiteral("d.M.yyyy"))));
    if (!period)
        return;
    const QStringList parts = period->split(QRegularExpression(QStringLiteral("\\s*[–-]\\s*")), Qt::SkipEmptyParts);
    const QDate from = parts.size() == 2 ? QDate::fromString(parts.at(0).trimmed(), QStringLiteral("d.M.yyyy")) : QDate();
    const QDate to = parts.size() == 2 ? QDate::fromString(parts.at(1).trimmed(), QStringLiteral("d.M.yyyy")) : QDate();
    if (!from.isValid() || !to.isValid()) {
        ShowError(QStringLiteral("Zadejte období jako dvě data, např. 1.11.2026 – 30.11.2026."));
        return;
    }
    DownloadFio(from, to);
}

void TfrmBankImport::reject()
{
    if (m_waiting)
        m_cancelWait = true;
    else
        TSForm::reject();
}

void TfrmBankImport::closeEvent(QCloseEvent* event)
{
    if (m_waiting) {
        m_cancelWait = true;
        event->ignore();
        return;
    }
    TSForm::closeEvent(event);
}

bool TfrmBankImport::waitForBank(int seconds)
{
    // The bank allows one request in a while: the wait shown, "Zavřít" ends it.
    m_waiting = true;
    m_cancelWait = false;
    const QString before = ui->lblVypis->text();
    for (int left = seconds; left > 0 && !m_cancelWait; --left) {
        ui->lblVypis->setText(QStringLiteral("Fio banka dovoluje jeden dotaz za %1 sekund; další pokus za %2 s. Zavřít nebo Esc čekání zruší.")
                                  .arg(seconds)
                                  .arg(left));
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
    }
    ui->lblVypis->setText(before);
    m_waiting = false;
    return !m_cancelWait;
}

bool TfrmBankImport::DownloadFio(const QDate& from, const QDate& to)
{
    const int index = ui->cmbUcet->currentIndex();
    if (index < 0)
        return false;
    const QString key = FioApi::TokenKey(m_target == TImportTarget::TaxRecords ? QStringLiteral("ucet") : QString::number(m_books.at(index).id));
    // A token the bank refuses is dropped and asked for again, once.
    for (int round = 0; round < 2; ++round) {
        QString error;
        QString token = SecretStore().Read(key, &error).value_or(QString());
        if (token.isEmpty()) {
            const auto typed = TextInputDialog(this, QStringLiteral("Token Fio banky"),
                                               QStringLiteral("Token pro čtení pohybů (vytvoříte jej v internetovém bankovnictví Fio v Nastavení – API):"),
                                               QString());
            if (!typed || typed->trimmed().isEmpty())
                return false;
            token = typed->trimmed();
            if (!FioApi::TokenValid(token)) {
                ShowError(QStringLiteral("Token Fio banky smí obsahovat jen písmena a číslice. Zkopírujte jej znovu z internetového bankovnictví."));
                return false;
            }
            if (!SecretStore().Write(key, token, &error))
                ShowWarning(QStringLiteral("Token se nepodařilo uložit do úložiště hesel, příště jej zadáte znovu.\n") + error);
        }
        const auto wait = m_fioWait ? m_fioWait : [this](int seconds) { return waitForBank(seconds); };
        bool refused = false;
        const bool ok = load(QStringLiteral("Fio banka %1 – %2").arg(from.toString(QStringLiteral("d.M.yyyy")), to.toString(QStringLiteral("d.M.yyyy"))),
                             [&](const TBankBook&) {
                                 try {
                                     return FioApi::Fetch(FioApi::BaseUrl(), token, from, to, wait);
                                 } catch (const FioApi::TTokenRefused&) {
                                     refused = true;
                                     SecretStore().Remove(key);
                                     throw;
                                 }
                             });
        if (ok || !refused)
            return ok;
    }
    return false;
}

bool TfrmBankImport::load(const QString& label, const std::function<QList<TBankStatement>(const TBankBook&)>& read)
{
    m_import.reset();
    m_path.clear();
    ui->txtSoubor->setText(label);
    const bool ok = guarded([&] {
        const int index = ui->cmbUcet->currentIndex();
        if (index < 0)
            throw TTalbreckException(QStringLiteral("Zvolte bankovní knihu."));
        const TBankBook& book = m_books.at(index);
        m_import = std::make_unique<TBankImport>(read(book), book, m_target);
    });
    if (!ok)
        m_import.reset();
    predkontaceChanged();
    fillRows();
    return ok;
}

void TfrmBankImport::predkontaceChanged()
{
    if (!m_import)
        return;
    // The rows without a pre-assignment of their own follow the choice.
    for (TImportRow& r : m_import->Rows())
        r.predkontace.clear();
    m_import->SetDefaultPredkontace(true, ui->cmbPredkontaceP->currentData().toString());
    m_import->SetDefaultPredkontace(false, ui->cmbPredkontaceV->currentData().toString());
    m_model->allChanged();
}

void TfrmBankImport::fillRows()
{
    m_model->reset();
    ui->grpParovani->setEnabled(false);
    if (!m_import) {
        ui->lblVypis->setText(QStringLiteral("Výpis není načten."));
        ui->cmdImportovat->setEnabled(false);
        return;
    }
    QStringList summary;
    int already = 0;
    QList<int> movements(m_import->Statements().size());
    for (const TImportRow& r : m_import->Rows()) {
        ++movements[r.statement];
        already += r.imported;
    }
    for (int i = 0; i < m_import->Statements().size(); ++i) {
        const TBankStatement& s = m_import->Statements().at(i);
        summary << QStringLiteral("Výpis %1 ze dne %2 účtu %3: počáteční zůstatek %4, konečný %5, %6.")
                       .arg(s.number, s.date.toString(QStringLiteral("d.M.yyyy")), s.accountText(), s.opening.toText(),
                            s.closing.toText(), CountOf(movements.at(i), "pohyb", "pohyby", "pohybů"))
                << s.warnings;
    }
    if (already > 0)
        summary << QStringLiteral("Již importováno dříve: %1.").arg(CountOf(already, "pohyb", "pohyby", "pohybů"));
    ui->lblVypis->setText(summary.join(QLatin1Char('\n')));
    layout()->activate();
    ui->lstPohyby->resizeColumnsToContents();
    // Long texts stay readable in the tooltip; the state stays in view.
    for (const int c : {int(colNazev), int(colZprava), int(colParovani)})
        ui->lstPohyby->setColumnWidth(c, std::min(ui->lstPohyby->columnWidth(c), 280));
    ui->cmdImportovat->setEnabled(already < m_import->Rows().size());
}

void TfrmBankImport::fillRow(int row)
{
    m_model->rowChanged(row);
}

QStringList TfrmBankImport::rowTexts(int row) const
{
    const TImportRow& r = m_import->Rows().at(row);
    const TBankMovement m = m_import->Movement(row);
    QString pairing;
    QString state;
    const auto recordedText = [&](int i) {
        const TRecordedPayment& p = m_import->Recorded().at(i);
        return QStringLiteral("zapsaná platba ze dne %1: %2").arg(p.date.toString(QStringLiteral("d.M.yyyy")), p.text);
    };
    if (r.imported) {
        state = QStringLiteral("již importováno");
    } else if (r.skip) {
        state = QStringLiteral("vynechá se");
    } else if (r.recorded >= 0) {
        pairing = recordedText(r.recorded);
        state = QStringLiteral("již zapsáno – propojí se, znovu se nezaúčtuje");
    } else if (m_import->Returned(r).found()) {
        QStringList what;
        for (const auto& p : m_import->Returned(r).paid)
            what << p.text;
        pairing = what.isEmpty() ? QStringLiteral("vrací pohyb bez párování") : QStringLiteral("znovu otevře: ") + what.join(QStringLiteral(", "));
        state = QStringLiteral("vrácená platba");
    } else if (m.reversal && r.item < 0 && r.parts.isEmpty()) {
        pairing = QStringLiteral("původní platba nenalezena");
        state = QStringLiteral("vrácená platba – zvolte, čeho se týká");
    } else if (!r.parts.isEmpty()) {
        QStringList texts;
        for (const TImportPart& p : r.parts)
            texts << itemText(m_import->Pairing().Items().at(p.item), false) + QStringLiteral(": ") + p.paid.toText() + QStringLiteral(" Kč");
        pairing = texts.join(QStringLiteral("; "));
        const Money rest = m_import->Unassigned(row);
        state = rest.isZero() ? QStringLiteral("rozděleno") : QStringLiteral("rozděleno – chybí %1 Kč").arg(rest.toText());
    } else if (r.item >= 0) {
        pairing = itemText(m_import->Pairing().Items().at(r.item), false);
        state = r.proposal.state == TPairState::Auto && r.proposal.item == r.item ? QStringLiteral("spárováno automaticky")
                                                                                 : QStringLiteral("spárováno ručně");
    } else if (r.proposal.state == TPairState::Proposed) {
        pairing = QStringLiteral("návrh: ") + itemText(m_import->Pairing().Items().at(r.proposal.item), true);
        state = QStringLiteral("jiná částka – potvrďte");
    } else if (!r.recordedCandidates.isEmpty()) {
        pairing = QStringLiteral("možná ") + recordedText(r.recordedCandidates.first());
        state = QStringLiteral("možná již zapsáno – posuďte");
    } else if (r.proposal.state == TPairState::Review && r.proposal.paidBefore) {
        pairing = itemText(m_import->Pairing().Items().at(r.proposal.candidates.first()), false) + QStringLiteral(" je už zaplacen");
        state = QStringLiteral("pravděpodobně dvojí platba – spárujte (přeplatek) nebo nechte k vrácení");
    } else if (r.proposal.state == TPairState::Review && r.paidTwice) {
        pairing = QStringLiteral("více plateb se stejným VS a částkou");
        state = QStringLiteral("k posouzení – možná dvojí platba");
    } else if (r.proposal.state == TPairState::Review) {
        pairing = CountOf(r.proposal.candidates.size(), "položka", "položky", "položek") + QStringLiteral(" se stejným VS");
        state = QStringLiteral("k posouzení");
    } else if (!r.proposedPredkontace.isEmpty()) {
        pairing = QStringLiteral("předkontace %1/%2").arg(r.proposedPredkontace.left(6), r.proposedPredkontace.mid(6));
        state = QStringLiteral("bez párování");
    } else {
        state = QStringLiteral("bez párování");
    }
    return {m.booked.toString(QStringLiteral("d.M.yyyy")), m.amount.toText(), m.counterAccountText(), m.name, m.message,
            m.vs, m.ks, m.ss, pairing, state};
}

int TfrmBankImport::currentRow() const
{
    const auto rows = ui->lstPohyby->selectionModel() ? ui->lstPohyby->selectionModel()->selectedRows() : QModelIndexList();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TfrmBankImport::rowSelected()
{
    const int row = currentRow();
    const bool on = m_import && row >= 0 && !m_import->Rows().at(row).imported;
    ui->grpParovani->setEnabled(on);
    ui->lstPolozky->clear();
    if (!on)
        return;
    const TImportRow& r = m_import->Rows().at(row);
    {
        const QSignalBlocker block(ui->chkVynechat);
        ui->chkVynechat->setChecked(r.skip);
    }
    ui->cmdOdmitnout->setEnabled(r.item >= 0 || r.proposal.item >= 0);
    ui->txtCastka->clear();
    // The candidates of the movement first: those with its symbol.
    // A payment recorded before that the movement may be: tied to it, not paid again.
    for (const int i : r.recordedCandidates + (r.recorded >= 0 ? QList<int>{r.recorded} : QList<int>{})) {
        const TRecordedPayment& p = m_import->Recorded().at(i);
        auto* item = new QListWidgetItem(QStringLiteral("již zapsaná platba ze dne %1: %2, %3 Kč")
                                             .arg(p.date.toString(QStringLiteral("d.M.yyyy")), p.text, p.amount.toText()),
                                         ui->lstPolozky);
        item->setData(Qt::UserRole, -1);
        item->setData(Qt::UserRole + 1, i);
    }
    QList<int> offer = r.proposal.candidates;
    if (const TBankMovement m = m_import->Movement(row); offer.isEmpty() && !m.vs.isEmpty())
        offer = m_import->Pairing().Search(m.vs, m.isCredit());
    for (const int i : std::as_const(offer)) {
        auto* item = new QListWidgetItem(itemText(m_import->Pairing().Items().at(i), true), ui->lstPolozky);
        item->setData(Qt::UserRole, i);
    }
    if (ui->lstPolozky->count() > 0)
        ui->lstPolozky->setCurrentRow(0);
}

void TfrmBankImport::search()
{
    const int row = currentRow();
    if (!m_import || row < 0)
        return;
    ui->lstPolozky->clear();
    const bool credit = m_import->Amount(row) > Money();
    const QList<int> found = m_import->Pairing().Search(ui->txtHledat->text(), credit);
    for (const int i : found.mid(0, 500)) {
        auto* item = new QListWidgetItem(itemText(m_import->Pairing().Items().at(i), true), ui->lstPolozky);
        item->setData(Qt::UserRole, i);
    }
    if (ui->lstPolozky->count() > 0)
        ui->lstPolozky->setCurrentRow(0);
}

void TfrmBankImport::pairSelected()
{
    const int row = currentRow();
    QListWidgetItem* item = ui->lstPolozky->currentItem();
    if (!m_import || row < 0 || !item)
        return;
    if (item->data(Qt::UserRole + 1).isValid()) {
        guarded([&] { m_import->Link(row, item->data(Qt::UserRole + 1).toInt()); });
        fillRow(row);
        rowSelected();
        return;
    }
    m_import->Pair(row, item->data(Qt::UserRole).toInt());
    m_import->Rows()[row].skip = false;
    fillRow(row);
    rowSelected();
}

void TfrmBankImport::itemSelected()
{
    // The part's amount offered: what the item still wants, at most what of
    // the movement is not yet given to other parts.
    const int row = currentRow();
    QListWidgetItem* item = ui->lstPolozky->currentItem();
    if (!m_import || row < 0 || !item || item->data(Qt::UserRole).toInt() < 0)
        return;
    const Money wanted = m_import->Pairing().Items().at(item->data(Qt::UserRole).toInt()).remaining;
    const Money rest = m_import->Unassigned(row);
    ui->txtCastka->setText((rest > Money() && rest < wanted ? rest : wanted).toText());
}

bool TfrmBankImport::AddPart()
{
    const int row = currentRow();
    QListWidgetItem* item = ui->lstPolozky->currentItem();
    if (!m_import || row < 0)
        return false;
    const bool ok = guarded([&] {
        if (!item || item->data(Qt::UserRole).toInt() < 0)
            throw TTalbreckException(QStringLiteral("Vyberte v seznamu předpis nebo fakturu, kterou část pohybu platí."));
        const auto amount = Money::parse(ui->txtCastka->text());
        if (!amount)
            throw TTalbreckException(QStringLiteral("Zadejte částku části pohybu, např. 1 200,00."));
        m_import->AddPart(row, item->data(Qt::UserRole).toInt(), *amount);
    });
    fillRow(row);
    rowSelected();
    return ok;
}

void TfrmBankImport::unpairSelected()
{
    const int row = currentRow();
    if (!m_import || row < 0)
        return;
    m_import->Pair(row, -1);
    m_import->Rows()[row].proposal = {};
    m_import->Rows()[row].recordedCandidates.clear();
    fillRow(row);
    rowSelected();
}

void TfrmBankImport::refuseSelected()
{
    const int row = currentRow();
    if (!m_import || row < 0)
        return;
    guarded([&] { m_import->Refuse(row); });
    fillRow(row);
    rowSelected();
}

void TfrmBankImport::skipChanged(bool skip)
{
    const int row = currentRow();
    if (!m_import || row < 0)
        return;
    m_import->Rows()[row].skip = skip;
    fillRow(row);
}

bool TfrmBankImport::Importovat()
{
    if (!m_import)
        return false;
    // Balances that do not add up: nothing is stored unless the user says so.
    QStringList warnings;
    for (const TBankStatement& s : m_import->Statements())
        warnings << s.warnings;
    if (!warnings.isEmpty()
        && MessageDlg(QStringLiteral("Zůstatky výpisu nesouhlasí:\n%1\n\nVýpis může být neúplný nebo poškozený. Přesto jej importovat?")
                          .arg(warnings.join(QLatin1Char('\n'))),
                      TMsgKind::Confirmation, TMsgButtons::YesNoDefaultNo)
               != TMsgResult::Yes)
        return false;
    TImportResult result;
    if (!guarded([&] { result = m_import->Import(); }))
        return false;
    if (!registryKey().isEmpty())
        for (const bool credit : {true, false}) {
            const QString used = (credit ? ui->cmbPredkontaceP : ui->cmbPredkontaceV)->currentData().toString();
            if (!used.isEmpty())
                RegWrite(registryKey(), rememberedName(credit), used);
        }
    fillRows();
    // The balances the main window shows and the open lists follow the new documents.
    if (const auto refresh = Modules().Find<void()>(QStringLiteral("RefreshBalances")))
        refresh();
    Modules().NotifyChanged(QStringLiteral("balances"));
    MessageDlg(result.text(), TMsgKind::Information);
    return true;
}
