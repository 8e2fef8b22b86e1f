/*
 * Edits one event: its fields, its participants, the participant counts per grant category and,
 * with JU on, the tax-record lines booked to it. FillPickers resets the pickers and the count
 * mode. ClearData fills the fields of a new event, and LoadData fills those of a stored one; when
 * stored count rows exist, LoadData switches to typed counts and remembers their IDs in m_rowIds.
 * Participants live in the list's in-memory collection, and showParticipants redraws them and, in
 * automatic mode, recounts the four categories. SaveData writes the event, then the counts through
 * saveCounts, then every participant with the event's ID.
 */
#include "events/fAkceDetail.h"
#include "ui_fAkceDetail.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "events/fAkceFotka.h"
#include "events/fAkceUcastnik.h"
#include "events/uFotkyAkce.h"
#include "events/uUcastnik.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/SPicker.h"
#include "ui/fPolozkaVyber.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"
#include "ui/uModules.h"

#include <QAction>
#include <QFileInfo>

namespace {

// These grant-category IDs key both m_rowIds and the automatic counts. Categories lists them in
// the order of the count edits.
const QString kDorost = QStringLiteral("dorost");
const QString kJuniori = QStringLiteral("juniori");
const QString kOstatni = QStringLiteral("ostatni");
const QString kVedouci = QStringLiteral("vedouci");

// Column indexes of lstRozpocet, used by item.SetValue when a budget row is filled.
enum BudgetColumn { colCD, colPopis, colPrijmy, colVydaje };

} // namespace

// Example: an income account of 5 with a Null expense account gives Income. Both Null gives
// Expense. Both set gives Transfer.
TBudgetLineKind BudgetLineKind(const QVariant& incomeAccount, const QVariant& expenseAccount)
{
    const bool income = !VarIsNull(incomeAccount);
    const bool expense = !VarIsNull(expenseAccount);
    if (income && expense)
        return TBudgetLineKind::Transfer;
    return income ? TBudgetLineKind::Income : TBudgetLineKind::Expense;
}

const QStringList& TfrmAkceDetail::Categories()
{
    // This order must match the edits array in LoadData, which is indexed by the position found in
    // this list.
    static const QStringList categories = {kDorost, kJuniori, kOstatni, kVedouci};
    return categories;
}

TfrmAkceDetail::TfrmAkceDetail(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmAkceDetail>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmAkceDetail"));
    SetHelpFile(QStringLiteral("a_kartaakce"));
    ui->lblNazev->SetIcon(OutlookIcon(6));
    if (QLineEdit* place = ui->cmbMisto->lineEdit())
        place->setMaxLength(100); // what the database keeps

    // All four count edits accept only whole numbers from zero up.
    for (TSFloatEdit* count : {ui->txtDorost, ui->txtJuniori, ui->txtOstatni, ui->txtVedouci}) {
        count->FloatType = TFloatType::flInteger;
        count->HasMinValue = true;
        count->MinValue = 0;
    }

    actUcastnikUpravit = NewAction(this, QStringLiteral("actUcastnikUpravit"), QStringLiteral("&Upravit"));
    actUcastnikSmazat = NewAction(this, QStringLiteral("actUcastnikSmazat"), QStringLiteral("&Odebrat"));
    connect(actUcastnikUpravit, &QAction::triggered, this, &TfrmAkceDetail::upravit);
    connect(actUcastnikSmazat, &QAction::triggered, this, &TfrmAkceDetail::odebrat);
    connect(ui->cmdEdit, &QPushButton::clicked, actUcastnikUpravit, &QAction::trigger);
    connect(ui->cmdOdebrat, &QPushButton::clicked, actUcastnikSmazat, &QAction::trigger);
    // The buttons mirror their action's enabled state whenever the action changes.
    connect(actUcastnikUpravit, &QAction::changed, this, [this] { ui->cmdEdit->setEnabled(actUcastnikUpravit->isEnabled()); });
    connect(actUcastnikSmazat, &QAction::changed, this, [this] { ui->cmdOdebrat->setEnabled(actUcastnikSmazat->isEnabled()); });
    connect(ui->cmdPridat, &QPushButton::clicked, this, &TfrmAkceDetail::pridat);
    connect(ui->cmdNovy, &QPushButton::clicked, this, &TfrmAkceDetail::novy);

    QList<QIcon> images(8);
    images[6] = ListIcon(5);  // a person of the register
    images[7] = ListIcon(11); // anybody else
    ui->lstUcast->setObjectName(QStringLiteral("lstUcast"));
    ui->lstUcast->SetImages(images);
    ui->lstUcast->SetColumns({{QStringLiteral("Jméno"), 180},
                              {QStringLiteral("Datum narození"), 115, {}, TSColumnKind::Date},
                              {QStringLiteral("Kategorie"), 100}});
    ui->lstUcast->Act_Detail = actUcastnikUpravit;
    ui->lstUcast->Act_Delete = actUcastnikSmazat;
    // An invalid birth date is shown as an empty cell instead of a bad date.
    ui->lstUcast->OnRowResultVirtual = [](TSListItem& item, TVirtualObject& object) {
        const auto& u = static_cast<TUcastnik&>(object);
        item.SetCaption(u.DisplayName);
        item.SetImageIndex(VarIsNull(u.ID_Clen) ? 7 : 6);
        item.AddSubItem(u.DatumNarozeni.toDate().isValid() ? QVariant(u.DatumNarozeni.toDate()) : QVariant());
        item.AddSubItem(u.KategorieDotacni);
    };
    connect(ui->lstUcast, &TSListView::SelectItem, this, [this](int) { participantSelected(); });

    QList<QIcon> budgetImages(6);
    budgetImages[5] = ListIcon(3);
    ui->lstRozpocet->setObjectName(QStringLiteral("lstRozpocet"));
    ui->lstRozpocet->SetImages(budgetImages);
    ui->lstRozpocet->Column_ID = QStringLiteral("ID");
    ui->lstRozpocet->Column_Caption = QStringLiteral("CD");
    ui->lstRozpocet->SetColumns({{QStringLiteral("ČD"), 60},
                                 {QStringLiteral("Popis"), 200, QStringLiteral("DisplayName")},
                                 {QStringLiteral("Příjmy"), 90, {}, TSColumnKind::Money},
                                 {QStringLiteral("Výdaje"), 90, {}, TSColumnKind::Money}});
    connect(ui->lstRozpocet, &TSListView::DblSelectItem, this, [this](int row) {
        // The tax-record document of the line, on that line.
        const auto open = Modules().Find<int(QWidget*, qint64, int)>(QStringLiteral("OpenTaxDocument"));
        if (!open) {
            ShowInfo(TModuleUnavailable(QStringLiteral("OpenTaxDocument")).Text());
            return;
        }
        if (open(this, ui->lstRozpocet->ID(row), 0) == mrOK)
            loadBudget();
    });

    connect(ui->radAuto, &QRadioButton::toggled, this, [this] { applyCountMode(); });
    connect(ui->dtpOd, &QDateEdit::dateChanged, this, &TfrmAkceDetail::firstDayChanged);
    connect(ui->chkDo, &QCheckBox::toggled, this, &TfrmAkceDetail::endToggled);
    connect(ui->cmdAdresar, &QPushButton::clicked, this, &TfrmAkceDetail::chooseFolder);
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmAkceDetail::Tisk);
    connect(ui->cmdFotografie, &QPushButton::clicked, this, &TfrmAkceDetail::Fotografie);
    connect(ui->cmdRozpocetPU, &QPushButton::clicked, this, &TfrmAkceDetail::rozpocet);
    // A new event keeps the "Nová akce" caption set by ClearData. Only a stored event's caption
    // follows the typed name.
    connect(ui->txtAkce, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (ID != 0)
            ui->lblNazev->SetCaption(text);
    });
}

TfrmAkceDetail::~TfrmAkceDetail() = default;

int TfrmAkceDetail::OpenNew(const QDate& from)
{
    // m_newFrom is set only while OpenDetail runs, so ClearData can use it as the start date. It
    // is cleared afterwards so that other new events start today.
    m_newFrom = from;
    const int result = OpenDetail(0);
    m_newFrom = {};
    return result;
}

void TfrmAkceDetail::applySettings()
{
    const bool taxRecords = Modules().SwitchOn(TModuleSwitch::JU);
    // The budget tab shows only with JU on. The PU budget button also needs a stored event, since
    // the budget is opened by its ID.
    const int page = ui->tabMain->indexOf(ui->tabRozpocetJU);
    ui->tabMain->setTabVisible(page, taxRecords);
    ui->cmdRozpocetPU->setEnabled(ID != 0 && Modules().SwitchOn(TModuleSwitch::PU));
}

void TfrmAkceDetail::FillPickers()
{
    // Forgets the stored count rows and returns to automatic mode. LoadData sets both again when
    // stored rows exist.
    m_rowIds.clear();
    ui->radAuto->setChecked(true);
    auto participants = TUcastnik::NewCollection();
    participants->LoadFromResult(xProcCall(QStringLiteral("AK_Akce_Ucast_ALL"), {ID, Null}, {}, true));
    ui->lstUcast->SetCollection(std::move(participants));

    xTable2Combo(ui->cmbMisto, QStringLiteral("AK_MISTO_VIEW"), false);
    xResult2Combo(ui->cmbVedouciAkce,
                  xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 18, 99, Null}, QStringLiteral("order by DisplayName COLLATE PXW_CSY"),
                            true),
                  true, QStringLiteral("DisplayName"), QStringLiteral("ID"), true, QStringLiteral("<žádný>"));
    // The end date starts unchecked and disabled. LoadData checks it again when a stored end date
    // exists.
    ui->chkDo->setChecked(false);
    ui->dtpDo->setEnabled(false);
    applySettings();
    ui->tabMain->setCurrentWidget(ui->tabAkce);
    ui->txtAkce->setFocus();
}

void TfrmAkceDetail::ClearData()
{
    ui->lblNazev->SetCaption(QStringLiteral("Nová akce"));
    ui->txtAkce->clear();
    ui->txtFotky->clear();
    ui->cmbMisto->setCurrentIndex(-1);
    ui->cmbMisto->setEditText(QString());
    ui->cmbVedouciAkce->setCurrentIndex(0);
    ui->rtePoznamka->clear();
    // The start comes from OpenNew when it was given, otherwise it is today.
    const QDate from = m_newFrom.isValid() ? m_newFrom : Clock::today();
    // The minimum is lowered before the dates are set, so an earlier date is not clamped by the
    // previous record's minimum. It is then raised to the start so that the end cannot precede it.
    ui->dtpDo->setMinimumDate(QDate(1900, 1, 1));
    ui->dtpOd->setDate(from);
    ui->dtpDo->setDate(from);
    ui->dtpDo->setMinimumDate(from);
    for (TSFloatEdit* count : {ui->txtDorost, ui->txtJuniori, ui->txtOstatni, ui->txtVedouci})
        count->SetValue(0);
    ui->lstRozpocet->Model()->Clear();
    for (QLabel* total : {ui->lblPrijmy, ui->lblVydaje, ui->lblRozdil})
        total->setText(QStringLiteral("0 Kč"));
    ui->lblRozpocetModul->clear();
    ui->cmdRozpocetPU->setEnabled(false);
    applyCountMode();
    showParticipants();
    participantSelected();
}

void TfrmAkceDetail::selectLeader(const QVariant& id, const QString& name)
{
    // A leader stored earlier who no longer qualifies (age, a category changed)
    // stays shown and is stored again as he is.
    if (ui->cmbVedouciAkce->SelectID(id))
        return;
    ui->cmbVedouciAkce->AddWithID(name, id);
    ui->cmbVedouciAkce->SelectID(id);
}

void TfrmAkceDetail::LoadData()
{
    auto q = xProcCall(QStringLiteral("AK_AKCE_DETAIL"), {ID}, {}, true);
    // An event that no longer exists raises an exception instead of showing an empty form.
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Akce již v evidenci není."));
    ui->txtAkce->setText(q->GetText(QStringLiteral("DisplayName")));
    ui->lblNazev->SetCaption(ui->txtAkce->text());
    ui->cmbMisto->setEditText(q->GetText(QStringLiteral("Misto")));
    ui->txtFotky->setText(q->GetText(QStringLiteral("Fotky")));
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("Poznamka")));
    const QDate from = q->GetDate(QStringLiteral("Datum_Od"));
    ui->dtpDo->setMinimumDate(QDate(1900, 1, 1));
    // Unchecking first means the dtpOd change below also moves dtpDo to the start through
    // firstDayChanged. A stored end date then checks the box again and sets its own date.
    ui->chkDo->setChecked(false);
    ui->dtpOd->setDate(from);
    if (q->IsNull(QStringLiteral("Datum_Do"))) {
        ui->dtpDo->setDate(from);
    } else {
        ui->chkDo->setChecked(true);
        ui->dtpDo->setDate(q->GetDate(QStringLiteral("Datum_Do")));
    }
    ui->dtpDo->setMinimumDate(from);
    ui->dtpDo->setEnabled(ui->chkDo->isChecked());
    selectLeader(q->GetValue(QStringLiteral("ID_Clen_VedouciAkce")), q->GetText(QStringLiteral("clen_vedouciakce")));
    // Releases the detail result before the next procedure call.
    q.reset();

    auto counts = xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_ALL"), {ID}, {}, true);
    TSFloatEdit* edits[] = {ui->txtDorost, ui->txtJuniori, ui->txtOstatni, ui->txtVedouci};
    // Any stored count row switches to typed counts, even a row of an unknown category, which is
    // otherwise skipped. Example: rows for dorost 3 and vedouci 1 set those two edits and leave
    // the other two unchanged.
    while (counts->Fetch()) {
        ui->radRucne->setChecked(true);
        const int i = static_cast<int>(Categories().indexOf(counts->GetText(QStringLiteral("ID_KATEGORIEDOTACNI"))));
        if (i < 0)
            continue;
        m_rowIds[Categories()[i]] = counts->GetInteger(QStringLiteral("ID"));
        edits[i]->SetValue(static_cast<double>(counts->GetInteger(QStringLiteral("Pocet"))));
    }
    counts.reset();
    applySettings();
    loadBudget();
    // Runs after the loop. In manual mode it only enables the edits, so the stored values stay;
    // automatic mode recounts from the participants.
    applyCountMode();
    showParticipants();
    participantSelected();
}

void TfrmAkceDetail::loadBudget()
{
    Money income;
    Money expense;
    ui->lblRozpocetModul->clear();
    ui->lstRozpocet->Model()->Clear();
    // The tax records bring the lines booked to an event (pd_radek_akce);
    // without their module the page shows no lines and zero sums. The sums
    // are made here from its rows: a transfer between two money places is
    // neither income nor expense of the event.
    if (ID != 0 && Modules().SwitchOn(TModuleSwitch::JU)) {
        if (!Modules().ModuleOn(QStringLiteral("taxrecords"))) {
            ui->lblRozpocetModul->setText(TModuleUnavailable(QStringLiteral("OpenTaxDocument")).Text());
        } else {
            // The row callback captures the local sums by reference and is removed right after
            // OpenResult, so no later fill of this list runs it against variables that are already
            // gone.
            ui->lstRozpocet->OnRowResult = [&income, &expense](TSListItem& item, const TSQLDB& row) {
                item.SetImageIndex(5);
                const Money amount = row.GetCurrency(QStringLiteral("Castka"));
                // The result may lack id_ucet_vydej, and then the expense account counts as Null.
                // Example: an income account set with the column missing gives Income; a Null
                // income account gives Expense.
                const int expenseColumn = row.ColumnIndex(QStringLiteral("id_ucet_vydej"));
                const QVariant expenseAccount = expenseColumn >= 0 ? row.GetValue(expenseColumn) : Null;
                switch (BudgetLineKind(row.GetValue(QStringLiteral("id_ucet_prijem")), expenseAccount)) {
                case TBudgetLineKind::Income:
                    item.SetValue(colPrijmy, QVariant::fromValue(amount));
                    income += amount;
                    break;
                case TBudgetLineKind::Expense:
                    item.SetValue(colVydaje, QVariant::fromValue(amount));
                    expense += amount;
                    break;
                case TBudgetLineKind::Transfer:
                    break;
                }
            };
            ui->lstRozpocet->Column_ID = QStringLiteral("ID");
            ui->lstRozpocet->OpenResult(xProcCall(QStringLiteral("pd_radek_akce"), {ID}, {}, true));
            ui->lstRozpocet->OnRowResult = nullptr;
        }
    }
    ui->lblPrijmy->setText(MoneyToText(income, true, true));
    ui->lblVydaje->setText(MoneyToText(expense, true, true));
    // Example: income 1000 and expense 400 show 600. Transfers add to neither sum.
    ui->lblRozdil->setText(MoneyToText(income - expense, true, true));
}

void TfrmAkceDetail::applyCountMode()
{
    // Switching to automatic mode recounts at once and overwrites typed values. Switching to
    // manual mode keeps the numbers shown as the starting values.
    const bool manual = ui->radRucne->isChecked();
    for (TSFloatEdit* count : {ui->txtDorost, ui->txtJuniori, ui->txtOstatni, ui->txtVedouci})
        count->setEnabled(manual);
    if (!manual)
        showParticipants();
}

void TfrmAkceDetail::showParticipants()
{
    ui->lstUcast->Refill();
    // The participant number shown is the row count in both modes.
    ui->lblPocetUcastniku->setText(QString::number(ui->lstUcast->Count()));
    if (ui->radRucne->isChecked())
        return;
    // Example: participants of dorost, dorost and vedouci give 2, 0, 0 and 1. A category outside
    // the four is counted but shown nowhere.
    QMap<QString, int> counts;
    for (int row = 0; row < ui->lstUcast->Count(); ++row)
        if (auto* u = static_cast<TUcastnik*>(ui->lstUcast->Model()->Object(row)))
            ++counts[u->ID_KategorieDotacni];
    ui->txtDorost->SetValue(counts.value(kDorost));
    ui->txtJuniori->SetValue(counts.value(kJuniori));
    ui->txtOstatni->SetValue(counts.value(kOstatni));
    ui->txtVedouci->SetValue(counts.value(kVedouci));
}

void TfrmAkceDetail::participantSelected()
{
    const bool selected = ui->lstUcast->SelectedObject() != nullptr;
    actUcastnikUpravit->setEnabled(selected);
    actUcastnikSmazat->setEnabled(selected);
    ui->cmdEdit->setEnabled(selected);
    ui->cmdOdebrat->setEnabled(selected);
}

void TfrmAkceDetail::firstDayChanged()
{
    const QDate from = ui->dtpOd->date();
    // While no end date is set, the end follows the start. The minimum keeps the end from
    // preceding the start.
    if (!ui->chkDo->isChecked())
        ui->dtpDo->setDate(from);
    ui->dtpDo->setMinimumDate(from);
}

void TfrmAkceDetail::endToggled(bool on)
{
    ui->dtpDo->setEnabled(on);
    // Without a separate end date the end shows the start, and SaveData stores Null for it.
    if (!on)
        ui->dtpDo->setDate(ui->dtpOd->date());
}

void TfrmAkceDetail::chooseFolder()
{
    const QString current = NormalizedPhotoPath(ui->txtFotky->text());
    // The dialog opens in the current folder only when that folder exists. An empty result leaves
    // the field unchanged.
    const QString folder = FolderDialog(this, QStringLiteral("Adresář pro fotografie k akci"),
                                        QFileInfo(current).isDir() ? current : QString());
    if (!folder.isEmpty())
        ui->txtFotky->setText(folder);
}

void TfrmAkceDetail::pridat()
{
    TfrmPolozkaVyber chooser(this);
    QList<qint64> ids;
    const auto rows = [](TSListItem& item, const TSQLDB& row) {
        item.SetImageIndex(row.GetText(QStringLiteral("Pohlavi")) == QStringLiteral("mužské") ? 0 : 1);
    };
    // The chooser lists members from AK_Akce_Ucast_Ostatni for this event. A cancel leaves the
    // participants untouched.
    if (chooser.ChooseMany(QStringLiteral("Vyberte člena"), xProcCall(QStringLiteral("AK_Akce_Ucast_Ostatni"), {ID}, {}, true), 1, ids, rows)
        != mrOK)
        return;
    AddMembers(ids);
}

void TfrmAkceDetail::AddMembers(const QList<qint64>& ids)
{
    TVirtualCollection* participants = ui->lstUcast->Collection();
    TUcastnik* added = nullptr;
    for (qint64 id : ids) {
        auto q = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {id}, {}, true);
        if (!q->Fetch())
            continue;
        const QString name = q->GetText(QStringLiteral("DisplayName"));
        bool known = false;
        // A member already in the collection, matched by ID_Clen, is refused, and the loop goes on
        // with the others.
        for (int i = 0; i < participants->Count() && !known; ++i)
            known = SameID(participants->Item<TUcastnik>(i)->ID_Clen, id);
        if (known) {
            ShowWarning(QStringLiteral("Vybraný člen \"") + name + QStringLiteral("\" je již zadán mezi účastníky této akce!"));
            continue;
        }
        auto u = std::make_unique<TUcastnik>();
        u->ID_Akce = ID;
        u->ID_Clen = id;
        u->DatumNarozeni = q->GetValue(QStringLiteral("DatumNarozeni"));
        u->DisplayName = name;
        // The grant category is derived from the member's category, and its display name follows
        // from that ID.
        u->ID_KategorieDotacni = GrantCategoryOfMember(q->GetValue(QStringLiteral("ID_KATEGORIE")));
        u->KategorieDotacni = GrantCategoryName(u->ID_KategorieDotacni);
        q.reset();
        // Only a single chosen member gets the participant dialog, and cancelling it adds nobody.
        // Several members join without the dialog.
        if (ids.size() == 1) {
            TfrmAkceUcastnik dialog(this);
            if (dialog.Edit(*u) != mrOK)
                break;
        }
        added = static_cast<TUcastnik*>(participants->Add(std::move(u)));
    }
    showParticipants();
    // Selects the last member added.
    if (added)
        ui->lstUcast->SelectObject(added);
}

void TfrmAkceDetail::novy()
{
    auto u = std::make_unique<TUcastnik>();
    u->ID_Akce = ID;
    // A person outside the register starts with today as the birth date and no ID_Clen, so the row
    // shows the non-member image.
    u->DatumNarozeni = Clock::today();
    TfrmAkceUcastnik dialog(this);
    if (dialog.Edit(*u) != mrOK)
        return;
    TVirtualObject* added = ui->lstUcast->Collection()->Add(std::move(u));
    showParticipants();
    ui->lstUcast->SelectObject(added);
}

void TfrmAkceDetail::upravit()
{
    // Edits the object in place, then refills the list and selects the same object again.
    auto* u = static_cast<TUcastnik*>(ui->lstUcast->SelectedObject());
    if (!u)
        return;
    TfrmAkceUcastnik dialog(this);
    if (dialog.Edit(*u) != mrOK)
        return;
    showParticipants();
    ui->lstUcast->SelectObject(u);
}

void TfrmAkceDetail::odebrat()
{
    TVirtualObject* u = ui->lstUcast->SelectedObject();
    if (!u)
        return;
    const int row = ui->lstUcast->SelectedIndex();
    if (!Confirm(QStringLiteral("Opravdu chcete smazat účastníka: ") + ui->lstUcast->Caption(row) + QStringLiteral("?")))
        return;
    ui->lstUcast->Collection()->Remove(u);
    showParticipants();
    // After the removal nothing is selected, so this disables edit and remove.
    participantSelected();
}

void TfrmAkceDetail::saveCounts()
{
    // Per category: a stored row takes the typed count, a missing one is made;
    // in automatic mode every stored row goes. All four together or none.
    const bool manual = ui->radRucne->isChecked();
    const QMap<QString, double> typed = {{kDorost, ui->txtDorost->Value()},
                                         {kJuniori, ui->txtJuniori->Value()},
                                         {kOstatni, ui->txtOstatni->Value()},
                                         {kVedouci, ui->txtVedouci->Value()}};
    // Changes go to a copy that is written back to m_rowIds only after Commit, so an exception
    // leaves the remembered row IDs as they were.
    QMap<QString, qint64> rows = m_rowIds;
    {
        TTransactionScope tx;
        // Automatic mode deletes each stored row and forgets it. Manual mode updates existing rows
        // and creates missing ones with the rounded typed count, keeping the new ID. Example: in
        // manual mode with dorost stored as row 12 and juniori missing, row 12 is edited and
        // juniori gets a new row.
        for (const QString& category : {kDorost, kJuniori, kVedouci, kOstatni}) {
            const qint64 row = rows.value(category);
            if (!manual) {
                if (row != 0)
                    xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_DEL"), {row});
                rows.remove(category);
            } else if (row != 0) {
                xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_EDIT"), {row, qRound(typed.value(category))});
            } else {
                auto q = xProcCall(QStringLiteral("AK_AKCE_KATEGORIEDOTACNI_NEW"), {ID, category, qRound(typed.value(category))}, {}, true);
                q->Fetch();
                rows[category] = q->GetInteger(QStringLiteral("ID"));
            }
        }
        tx.Commit();
    }
    m_rowIds = rows;
}

bool TfrmAkceDetail::SaveData()
{
    // The note length is checked before any database call, and the note tab is shown.
    if (ui->rtePoznamka->toPlainText().size() > 9999) {
        ShowWarning(QStringLiteral("Poznámka může mít nejvýše 9999 znaků."));
        ui->tabMain->setCurrentWidget(ui->tabPoznamka);
        ui->rtePoznamka->setFocus();
        return false;
    }
    const QVariantList values = {ui->txtAkce->text(),
                                 ui->cmbMisto->currentText().trimmed(),
                                 DateToSQL(ui->dtpOd->date()),
                                 ui->chkDo->isChecked() ? QVariant(DateToSQL(ui->dtpDo->date())) : Null,
                                 ui->rtePoznamka->toPlainText(),
                                 ui->txtFotky->text(),
                                 ui->cmbVedouciAkce->SelectedID()};
    try {
        // A new event (ID below 1) gets its ID from ak_akce_new before counts and participants are
        // saved, since both need it. If a later step fails, ID stays set and the next save edits
        // the event instead of inserting it again.
        if (ID < 1) {
            auto q = xProcCall(QStringLiteral("ak_akce_new"), values, {}, true);
            q->Fetch();
            ID = q->GetInteger(QStringLiteral("ID_Akce"));
        } else {
            xProcCall(QStringLiteral("ak_akce_edit"), QVariantList{ID} + values);
        }
        saveCounts();
        TVirtualCollection* participants = ui->lstUcast->Collection();
        // Participants added while the event was new carry an ID_Akce of 0, so each one gets the
        // event's ID before SaveAll.
        for (int i = 0; i < participants->Count(); ++i)
            participants->Item<TUcastnik>(i)->ID_Akce = ID;
        participants->SaveAll();
    } catch (const TTalbreckDBException& e) {
        // Only exceptions with Severity 3 are shown here and turn into a failed save. All others
        // propagate.
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
    ui->lblNazev->SetCaption(ui->txtAkce->text());
    // Applied again so that the PU budget button turns on once a new event has an ID.
    applySettings();
    return true;
}

void TfrmAkceDetail::Tisk()
{
    // Stops when PrepareForPrint returns false.
    if (!PrepareForPrint())
        return;
    TReportDataList sets;
    const auto ds = [&sets](const QString& name, const QString& proc, const QVariantList& args) {
        sets.push_back(xReportDataSet(name, xProcText(proc, args, {}, true)));
    };
    ds(QStringLiteral("dsAkce"), QStringLiteral("AK_AKCE_DETAIL"), {ID});
    sets.push_back(xReportDataSet(QStringLiteral("dsClenove"),
                                  xProcText(QStringLiteral("AK_Akce_Ucast_ALL"), {ID, Null}, QStringLiteral("order by DisplayName COLLATE PXW_CSY"), true)));
    // The tax-record lines are added only when the taxrecords module is on.
    if (Modules().ModuleOn(QStringLiteral("taxrecords")))
        ds(QStringLiteral("dsUcetnictvi"), QStringLiteral("pd_radek_akce"), {ID});
    ds(QStringLiteral("dsKategorieDotacni"), QStringLiteral("AK_KATEGORIEDOTACNI_ALL_AKCE"), {ID});
    PrintFromWindow(this, std::move(sets), QStringLiteral("frmAkceDetail"));
}

void TfrmAkceDetail::Fotografie()
{
    const QString folder = NormalizedPhotoPath(ui->txtFotky->text());
    // The folder must exist before anything is saved.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        ShowWarning(QStringLiteral("Zadaná cesta k fotografiím není platná"));
        ui->tabMain->setCurrentWidget(ui->tabAkce);
        ui->cmdAdresar->setFocus();
        return;
    }
    // A new event is saved only after confirmation. A stored event is saved too, without asking.
    if (ID == 0 && !Confirm(QStringLiteral("Před vložením fotografií musíte akci uložit. Chcete akci uložit?")))
        return;
    if (!SaveData())
        return;
    TfrmAkceFotka photos(this);
    // ShowPhotos takes the ID that SaveData has set.
    photos.ShowPhotos(ID);
}

void TfrmAkceDetail::rozpocet()
{
    // The event budget of the bookkeeping, when that module offers it.
    const auto budget = Modules().Find<void(QWidget*, qint64)>(QStringLiteral("ShowRozpocet"));
    // This is the same lookup as the list's budget menu, so a missing module only shows a message.
    if (!budget) {
        ShowInfo(QStringLiteral("Rozpočet akce vede modul \"Účetnictví\", který není v této verzi k dispozici nebo je vypnutý v nastavení."));
        return;
    }
    budget(this, ID);
}
