#include "members/fClen.h"
#include "ui_fClen.h"

#include "core/uBankAccount.h"
#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uColl.h"
#include "db/uDB_FB.h"
#include "members/uFotka.h"
#include "members/uClenRejstrik.h"
#include "members/uClenRodice.h"
#include "members/uClenSouhlasy.h"
#include "members/uVseOOsobe.h"
#include "members/uRodneCislo.h"
#include "reports/uPrint.h"
#include "resources/Images.h"
#include "ui/uModules.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QEvent>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

namespace {

const QString kVedouci = QStringLiteral("vedouci");
const QString kOstatni = QStringLiteral("ostatni");
const QString kModHint = QStringLiteral("Zadané RČ nevyhovuje kontrole modulo 11.");
// The date field's "nezadáno": no date of birth, no end of membership.
const QDate kNoBirthDate(1899, 12, 31);
const QDate kNoEnd(1899, 12, 31);
// The usual reasons why membership ends; any other may be typed.
const QStringList kEndReasons{QString(),
                              QStringLiteral("odhlášení"),
                              QStringLiteral("neplacení příspěvků"),
                              QStringLiteral("vyloučení"),
                              QStringLiteral("přestup do jiného oddílu"),
                              QStringLiteral("úmrtí"),
                              QStringLiteral("neuvedeno")};

} // namespace

TfrmClen::TfrmClen(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmClen>())
{
    ui->setupUi(this);
    SetHelpFile(QStringLiteral("sc_kartaclena"));
    m_rodice = std::make_unique<TClenRodice>(ui.get(), this);
    m_rejstrik = std::make_unique<TClenRejstrik>(
        ui.get(),
        [this] {
            const bool member = ui->chkClen->isChecked();
            return TClenRejstrik::TKnown{member, member ? ui->cmbKategorie->SelectedID().toString() : QString(),
                                         member ? ui->dtmClenstvi->date().year() : 0, !ui->txtRC1->text().trimmed().isEmpty()};
        },
        nullptr);
    m_souhlasy = std::make_unique<TClenSouhlasy>(ui->panSouhlasy);

    QList<QIcon> images(5);
    images[4] = ListIcon(4);
    ui->lstAkce->SetImages(images);
    ui->lstAkce->SetColumns({{QStringLiteral("Akce"), 170, QStringLiteral("DisplayName")},
                             {QStringLiteral("Místo"), 110, QStringLiteral("Misto")},
                             {QStringLiteral("Datum od"), 80, QStringLiteral("Datum_Od"), TSColumnKind::Date}});
    ui->lstAkce->OnRowResult = [](TSListItem& item, const TSQLDB&) { item.SetImageIndex(4); };
    connect(ui->lstAkce, &TSListView::DblSelectItem, this, [this](int row) {
        const auto openEvent = Modules().Find<void(QWidget*, qint64)>(QStringLiteral("OpenEvent"));
        if (!openEvent) {
            ShowInfo(TModuleUnavailable(QStringLiteral("OpenEvent")).Text());
            return;
        }
        openEvent(this, ui->lstAkce->ID(row));
        loadEvents(); // only the events: the person's unsaved edits stay
    });

    // Digits only; the clipboard keys and editing keys keep working.
    const QRegularExpression digits(QStringLiteral("[0-9]*"));
    ui->txtRC1->setValidator(new QRegularExpressionValidator(digits, ui->txtRC1));
    ui->txtRC2->setValidator(new QRegularExpressionValidator(digits, ui->txtRC2));
    connect(ui->txtRC1, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text.size() >= 6 && ui->txtRC1->hasFocus())
            ui->txtRC2->setFocus();
    });
    // Without a birth number the date of birth and sex are typed instead.
    ui->cmbPohlavi->AddWithID(QString(), Null);
    ui->cmbPohlavi->AddWithID(QStringLiteral("mužské"), QStringLiteral("M"));
    ui->cmbPohlavi->AddWithID(QStringLiteral("ženské"), QStringLiteral("Z"));
    ui->dtmNarozeni->setMinimumDate(kNoBirthDate);
    ui->dtmNarozeni->setMaximumDate(QDate(9999, 12, 31));
    ui->dtmNarozeni->setSpecialValueText(QStringLiteral("nezadáno"));
    connect(ui->txtRC1, &QLineEdit::textChanged, this, &TfrmClen::birthNumberModCheck);
    connect(ui->txtRC2, &QLineEdit::textChanged, this, &TfrmClen::birthNumberModCheck);
    connect(ui->dtmNarozeni, &QDateEdit::dateChanged, this, &TfrmClen::birthDateChanged);
    TidyOnLeave(ui->txtBydlPSC, PostCodeText);
    TidyOnLeave(ui->txtTrvPSC, PostCodeText);
    for (QWidget* w : {static_cast<QWidget*>(ui->txtRC1), static_cast<QWidget*>(ui->txtRC2), static_cast<QWidget*>(ui->txtPrijmeni),
                       static_cast<QWidget*>(ui->txtJmeno), static_cast<QWidget*>(ui->txtPrezdivka)})
        w->installEventFilter(this);

    connect(ui->chkClen, &QCheckBox::toggled, this, &TfrmClen::membershipRules);
    connect(ui->chkClen, &QCheckBox::clicked, this, &TfrmClen::membershipClicked);
    ui->dtmKonec->setMinimumDate(kNoEnd);
    ui->dtmKonec->setMaximumDate(QDate(9999, 12, 31));
    ui->dtmKonec->setSpecialValueText(QStringLiteral("nezadáno"));
    ui->cmbKonecDuvod->addItems(kEndReasons);
    ui->cmbKonecDuvod->lineEdit()->setMaxLength(100);
    connect(ui->chkPlavec, &QCheckBox::clicked, this, &TfrmClen::membershipRules);
    connect(ui->chkAdresaRuzna, &QCheckBox::toggled, this, &TfrmClen::permanentAddressRule);
    connect(ui->cmdFotografie, &QPushButton::clicked, this, [this] {
        const QString file = OpenFileDialog(this, QStringLiteral("Fotografie člena oddílu"), PhotoDir(),
                                            QStringLiteral("Obrázky (*.jpg *.jpeg *.png *.bmp *.gif)"));
        if (!file.isEmpty())
            SetPhoto(file);
    });
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmClen::Tisk);
    // The member's own history of changes, where the history module serves it: a stored person only.
    connect(ui->cmdHistorie, &QPushButton::clicked, this, [this] {
        if (ID > 0)
            Modules().Call<void(QWidget*, const QString&, const QString&)>(
                QStringLiteral("ShowRecordHistory"), this, QStringLiteral("CL_CLEN:") + QString::number(ID),
                (ui->txtPrijmeni->text() + QLatin1Char(' ') + ui->txtJmeno->text()).trimmed());
    });
    // The member's fees, where the fees' module serves them: a stored person only.
    connect(ui->cmdPrispevky, &QPushButton::clicked, this, [this] {
        if (ID > 0)
            Modules().Call<int(QWidget*, qint64)>(QStringLiteral("OpenMemberFees"), this, ID);
    });
    // Everything the club holds of the stored person, for the person's request.
    connect(ui->cmdVseOOsobe, &QPushButton::clicked, this, [this] {
        if (ID > 0)
            ExportPersonRecord(this, QStringLiteral("clen"), ID);
    });
    ui->dtmClenstvi->setCalendarPopup(false);
    ui->tabMain->setUsesScrollButtons(false);
}

TfrmClen::~TfrmClen() = default;

int ShowClen(QWidget* parent, qint64& id)
{
    TfrmClen window(parent);
    const int result = window.OpenDetail(id);
    if (result == mrOK)
        id = window.ID;
    return result;
}

void TfrmClen::applySettings()
{
    const QVariant fotka = Modules().Setting(QStringLiteral("CL_Fotka"));
    const bool photo = !fotka.toString().isEmpty() && !VarEquals(fotka, 0);
    ui->panFotka->setVisible(photo);
    ui->panFotka->setFixedWidth(270); // leaves the page control room for all its tabs
    resize(photo ? 747 : 440, height());

    const bool kct = VarEquals(Modules().Setting(QStringLiteral("OD_EvidovatKCT")), 1);
    ui->lblCislo->setText(kct ? QStringLiteral("Číslo člena KČT:") : QStringLiteral("Číslo člena:"));
    ui->lblOdbor->setVisible(kct);
    ui->chkEurobeds->setVisible(kct);
}

void TfrmClen::FillPickers()
{
    m_rodice->Load(ID);

    applySettings();
    xDB2Combo(ui->cmbKategorie, xProcCall(QStringLiteral("cl_kategorie_all"), {Null}, {}, true));
    auto cols = xProcCall(QStringLiteral("vl_sloupec_all"), {1}, {}, true);
    QLabel* labels[] = {ui->lblC01, ui->lblC02, ui->lblC03, ui->lblC04, ui->lblC05};
    while (cols->Fetch()) {
        const QString col = cols->GetText(QStringLiteral("Sloupec"));
        for (int i = 0; i < 5; ++i)
            if (col.compare(QStringLiteral("CL_0") + QString::number(i + 1), Qt::CaseInsensitive) == 0)
                labels[i]->setText(cols->GetText(QStringLiteral("DisplayName")) + QStringLiteral(":"));
    }
    cols.reset();
    auto org = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
    QString odbor;
    if (org->Fetch())
        for (const QString& c : {QStringLiteral("ID_KCTOBLAST"), QStringLiteral("KCT_CISLO")})
            if (org->ColumnIndex(c) >= 0)
                odbor += org->GetText(c);
    ui->lblOdbor->setText(odbor);
    m_rejstrik->FillPickers();
    m_souhlasy->Load(ID);
    ui->tabMain->setCurrentWidget(ui->tabOsobni);
    ui->txtPrijmeni->setFocus();
}

void TfrmClen::ClearData()
{
    ui->cmdPrispevky->setVisible(Modules().Available(QStringLiteral("OpenMemberFees")));
    ui->cmdPrispevky->setEnabled(false); // a new person has no fees before being saved
    ui->cmdHistorie->setVisible(Modules().Available(QStringLiteral("ShowRecordHistory")));
    ui->cmdHistorie->setEnabled(false);
    ui->cmdVseOOsobe->setEnabled(false); // nothing is held of a person not yet saved
    ui->lblNazev->SetCaption(QStringLiteral("Nový člen"));
    for (QLineEdit* e : findChildren<QLineEdit*>())
        if (e->parent() != ui->cmbKategorie && e->parent() != ui->cmbRodTyp && e != ui->dtmClenstvi->findChild<QLineEdit*>()
            && e != ui->dtmKonec->findChild<QLineEdit*>())
            e->clear();
    ui->rtePoznamka->clear();
    for (QLabel* l : {ui->lblPohlavi, ui->lblVek, ui->lblVekVRoce, ui->lblDatumNarozeni})
        l->setText(QStringLiteral("-"));
    ui->cmbKategorie->setCurrentIndex(0);
    ui->dtmClenstvi->setDate(Clock::today());
    ui->dtmKonec->setDate(kNoEnd);
    ui->cmbKonecDuvod->setCurrentText(QString());
    ui->chkEurobeds->setChecked(false);
    ui->chkPlavec->setChecked(false);
    ui->chkClen->setChecked(true);
    ui->chkAdresaRuzna->setChecked(false);
    birthNumberModCheck();
    m_idHodn = Null;
    m_fotka.clear();
    m_storedRC.clear();
    m_storedClenstvi = QDate();
    m_storedMember = false;
    ui->cmbPohlavi->setCurrentIndex(0);
    {
        const QSignalBlocker cleared(ui->dtmNarozeni);
        ui->dtmNarozeni->setDate(kNoBirthDate);
    }
    membershipRules();
    permanentAddressRule();
    showPhoto();
    ui->lstAkce->Model()->Clear();
    m_rodice->Refill();
    m_rejstrik->Clear();
}

void TfrmClen::LoadData()
{
    ui->cmdPrispevky->setVisible(Modules().Available(QStringLiteral("OpenMemberFees")));
    ui->cmdPrispevky->setEnabled(true);
    ui->cmdHistorie->setVisible(Modules().Available(QStringLiteral("ShowRecordHistory")));
    ui->cmdHistorie->setEnabled(true);
    ui->cmdVseOOsobe->setEnabled(true);
    auto q = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {ID}, {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Člen již v evidenci není."));
    ui->txtPrijmeni->setText(q->GetText(QStringLiteral("Prijmeni")));
    ui->txtJmeno->setText(q->GetText(QStringLiteral("Jmeno")));
    ui->txtPrezdivka->setText(q->GetText(QStringLiteral("Prezdivka")));
    const QString rc = q->GetText(QStringLiteral("RC"));
    ui->txtRC1->setText(rc.left(6));
    ui->txtRC2->setText(rc.mid(7, 4));
    m_storedRC = ui->txtRC1->text() + QStringLiteral("/") + ui->txtRC2->text();
    ui->lblPohlavi->setText(q->IsNull(QStringLiteral("Pohlavi")) ? QStringLiteral("-") : q->GetText(QStringLiteral("Pohlavi")));
    ui->lblVek->setText(q->IsNull(QStringLiteral("Vek")) ? QStringLiteral("-") : q->GetText(QStringLiteral("Vek")));
    ui->lblVekVRoce->setText(q->IsNull(QStringLiteral("VekVRoce")) ? QStringLiteral("-") : q->GetText(QStringLiteral("VekVRoce")));
    ui->lblDatumNarozeni->setText(q->IsNull(QStringLiteral("DatumNarozeni")) ? QStringLiteral("-")
                                                                             : DateToText(q->GetDate(QStringLiteral("DatumNarozeni"))));
    {
        const QSignalBlocker stored(ui->dtmNarozeni); // the stored age and category stand
        ui->dtmNarozeni->setDate(q->IsNull(QStringLiteral("DatumNarozeni")) ? kNoBirthDate : q->GetDate(QStringLiteral("DatumNarozeni")));
    }
    {
        const QString sex = q->GetText(QStringLiteral("Pohlavi"));
        if (sex == QStringLiteral("mužské"))
            ui->cmbPohlavi->SelectID(QStringLiteral("M"));
        else if (sex == QStringLiteral("ženské"))
            ui->cmbPohlavi->SelectID(QStringLiteral("Z"));
        else
            ui->cmbPohlavi->setCurrentIndex(0);
    }
    ui->txtBydlUlice->setText(q->GetText(QStringLiteral("Ulice")));
    ui->txtBydlCP->setText(q->GetText(QStringLiteral("CP")));
    ui->txtBydlPSC->setText(q->GetText(QStringLiteral("PSC")));
    ui->txtBydlMesto->setText(q->GetText(QStringLiteral("Mesto")));
    ui->txtTrvUlice->setText(q->GetText(QStringLiteral("Trvale_Ulice")));
    ui->txtTrvCP->setText(q->GetText(QStringLiteral("Trvale_CP")));
    ui->txtTrvPSC->setText(q->GetText(QStringLiteral("Trvale_PSC")));
    ui->txtTrvMesto->setText(q->GetText(QStringLiteral("Trvale_Mesto")));
    ui->txtTelefon->setText(q->GetText(QStringLiteral("Telefon")));
    ui->txtTelefon2->setText(q->GetText(QStringLiteral("Telefon2")));
    ui->txtMobil->setText(q->GetText(QStringLiteral("Mobil")));
    ui->txtMail->setText(q->GetText(QStringLiteral("Mail")));
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("Poznamka")));
    ui->chkPlavec->setChecked(q->GetInteger(QStringLiteral("Plavec")) == 1);
    const bool differs = ui->txtTrvUlice->text() != ui->txtBydlUlice->text() || ui->txtTrvCP->text() != ui->txtBydlCP->text()
                         || ui->txtTrvPSC->text() != ui->txtBydlPSC->text() || ui->txtTrvMesto->text() != ui->txtBydlMesto->text();
    ui->chkAdresaRuzna->setChecked(differs);
    permanentAddressRule();
    const bool member = q->GetInteger(QStringLiteral("Clen")) == 1;
    m_storedMember = member;
    ui->chkClen->setChecked(member);
    // The dates of membership, a former member's too (a record stored with
    // only the year counts from 1 January of it).
    m_storedClenstvi = q->IsNull(QStringLiteral("Clen_Od")) ? QDate() : q->GetDate(QStringLiteral("Clen_Od"));
    ui->dtmClenstvi->setDate(m_storedClenstvi.isValid() ? m_storedClenstvi : Clock::today());
    ui->dtmKonec->setDate(q->IsNull(QStringLiteral("Clen_Do")) ? kNoEnd : q->GetDate(QStringLiteral("Clen_Do")));
    ui->cmbKonecDuvod->setCurrentText(q->GetText(QStringLiteral("Konec_Duvod")));
    if (member) {
        ui->txtPrukazKCT->setText(q->GetText(QStringLiteral("PrukazKCT")));
        const QString kategorie = q->GetText(QStringLiteral("ID_Kategorie"));
        if (!ui->cmbKategorie->SelectID(kategorie)) {
            // A category since deleted stays what the person has.
            xDB2Combo(ui->cmbKategorie, xProcCall(QStringLiteral("cl_kategorie_all"), {kategorie}, {}, true));
            ui->cmbKategorie->SelectID(kategorie);
        }
        ui->chkEurobeds->setChecked(q->GetInteger(QStringLiteral("EuroBeds")) != 0);
    }
    membershipRules();
    m_idHodn = q->GetValue(QStringLiteral("ID_Hodn"));
    m_fotka = q->GetText(QStringLiteral("Fotka"));
    q.reset();
    birthNumberModCheck();
    updateHeader();
    showPhoto();

    QLineEdit* values[] = {ui->txtC01, ui->txtC02, ui->txtC03, ui->txtC04, ui->txtC05};
    auto h = xProcCall(QStringLiteral("vl_hodn_all"), {m_idHodn}, {}, true);
    const bool hasValues = h->Fetch();
    for (int i = 0; i < 5; ++i)
        values[i]->setText(hasValues ? h->GetText(QStringLiteral("CL_") + QString::number(i + 1)) : QString());
    h.reset();
    loadEvents();
    m_rodice->Refill();
    m_rejstrik->Load(ID);
}

void TfrmClen::loadEvents()
{
    ui->lstAkce->OpenResult(xProcCall(QStringLiteral("AK_Akce_CLEN"), {ID, Null, Null, Null}, {}, true));
}

bool TfrmClen::SaveData()
{
    // No birth number at all is allowed (a foreigner, a club that does not keep them).
    const bool noBirthNumber = ui->txtRC1->text().trimmed().isEmpty() && ui->txtRC2->text().trimmed().isEmpty();
    if (!noBirthNumber && !BirthNumberDateValid(ui->txtRC1->text())) {
        ShowWarning(QStringLiteral("Rodné číslo je neplatné"));
        ui->tabMain->setCurrentWidget(ui->tabOsobni);
        ui->txtRC1->setFocus();
        return false;
    }
    if (ui->rtePoznamka->toPlainText().size() > 9999) {
        ShowWarning(QStringLiteral("Poznámka může mít nejvýše 9999 znaků."));
        ui->tabMain->setCurrentWidget(ui->tabPoznamka);
        ui->rtePoznamka->setFocus();
        return false;
    }
    if (QWidget* field = m_souhlasy->ProblemField()) {
        ShowWarning(SouhlasyProblem(m_souhlasy->Values()));
        ui->tabMain->setCurrentWidget(ui->tabSouhlasy);
        field->setFocus();
        return false;
    }
    // The same person twice: said, and the user decides.
    const QString rc = ui->txtRC1->text() + QStringLiteral("/") + ui->txtRC2->text();
    if (rc != m_storedRC && rc != QLatin1String("/")) {
        QStringList same;
        auto q = xProcCall(QStringLiteral("CL_Clen_STEJNY"), {rc, ui->txtPrijmeni->text(), ui->txtJmeno->text(), Null, ID < 1 ? Null : QVariant(ID)},
                           {}, true);
        while (q->Fetch())
            same << q->GetText(QStringLiteral("DisplayName"));
        q.reset();
        if (!same.isEmpty()
            && MessageDlg(QStringLiteral("Osoba s rodným číslem ") + rc + QStringLiteral(" už v seznamu členů je: ") + same.join(QStringLiteral(", "))
                              + QStringLiteral(".\nChcete přesto uložit další osobu se stejným rodným číslem?"),
                          TMsgKind::Warning, TMsgButtons::YesNoDefaultNo)
                   != TMsgResult::Yes) {
            ui->tabMain->setCurrentWidget(ui->tabOsobni);
            ui->txtRC1->setFocus();
            return false;
        }
    }
    const bool member = ui->chkClen->isChecked();
    const QDate end = ui->dtmKonec->date() == kNoEnd ? QDate() : ui->dtmKonec->date();
    const QVariant begin = membershipDate();
    if (end.isValid() && !VarIsNull(begin) && end < begin.toDate()) {
        ShowWarning(QStringLiteral("Konec členství (%1) je před jeho začátkem (%2).").arg(DateToText(end), DateToText(begin.toDate())));
        ui->tabMain->setCurrentWidget(ui->tabOsobni);
        ui->dtmKonec->setFocus();
        return false;
    }
    if (!member) {
        ui->chkEurobeds->setChecked(false);
        ui->cmbKategorie->setCurrentIndex(0);
        ui->txtPrukazKCT->clear();
    }
    // A reason is kept only for a membership that ends (or has ended).
    const QString reason = ui->cmbKonecDuvod->currentText().trimmed();
    const QVariant endReason = (end.isValid() || (!member && !VarIsNull(begin))) && !reason.isEmpty() ? QVariant(reason) : Null;
    if (!ui->chkAdresaRuzna->isChecked())
        permanentAddressRule();
    const QVariantList values = {ui->txtPrijmeni->text(), ui->txtJmeno->text(), ui->txtPrezdivka->text(),
                                 ui->txtRC1->text() + QStringLiteral("/") + ui->txtRC2->text(), m_fotka, begin,
                                 ui->chkEurobeds->isChecked(), ui->txtPrukazKCT->text(),
                                 member ? ui->cmbKategorie->SelectedID() : Null, member, ui->chkPlavec->isChecked(),
                                 ui->txtC01->text(), ui->txtC02->text(), ui->txtC03->text(), ui->txtC04->text(), ui->txtC05->text(),
                                 ui->rtePoznamka->toPlainText(),
                                 noBirthNumber && ui->dtmNarozeni->date() != kNoBirthDate ? QVariant(ui->dtmNarozeni->date()) : Null,
                                 noBirthNumber ? ui->cmbPohlavi->SelectedID() : Null};
    try {
        if (ID < 1) {
            auto q = xProcCall(QStringLiteral("cl_clen_new"), values, {}, true);
            q->Fetch();
            ID = q->GetInteger(QStringLiteral("ID_Clen"));
        } else {
            xProcCall(QStringLiteral("cl_clen_edit"), QVariantList{ID} + values);
        }
        xProcCall(QStringLiteral("CL_Clen_KONEC_EDIT"), {ID, end.isValid() ? QVariant(end) : Null, endReason});
        xProcCall(QStringLiteral("CL_Clen_Kontakt_EDIT"),
                  {ID, ui->txtTelefon->text(), ui->txtTelefon2->text(), ui->txtMobil->text(), ui->txtMail->text()});
        xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"), {ID, QStringLiteral("bydliste"), ui->txtBydlUlice->text(), ui->txtBydlCP->text(),
                                                          ui->txtBydlPSC->text(), ui->txtBydlMesto->text()});
        xProcCall(QStringLiteral("CL_Clen_Adresa_EDIT"), {ID, QStringLiteral("trvale"), ui->txtTrvUlice->text(), ui->txtTrvCP->text(),
                                                          ui->txtTrvPSC->text(), ui->txtTrvMesto->text()});
        m_rodice->Save(ID);
        m_rejstrik->Save(ID);
        SaveSouhlasy(ID, m_souhlasy->Values());
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
    return true;
}

void TfrmClen::Tisk()
{
    if (!PrepareForPrint())
        return;
    TReportDataList sets;
    const auto ds = [&sets](const QString& name, const QString& proc, const QVariantList& args) {
        sets.push_back(xReportDataSet(name, xProcText(proc, args, {}, true)));
    };
    ds(QStringLiteral("dsClenove"), QStringLiteral("CL_Clen_DETAIL"), {ID});
    ds(QStringLiteral("dsAkce"), QStringLiteral("AK_Akce_CLEN"), {ID, Null, Null, Null});
    ds(QStringLiteral("dsVlastnosti"), QStringLiteral("vl_hodn_all"), {m_idHodn});
    ds(QStringLiteral("dsRodice"), QStringLiteral("CL_RODIC_ALL"), {ID, Null});
    ds(QStringLiteral("dsSloupce"), QStringLiteral("vl_sloupec_all"), {1}); // the captions of the user values
    // The picture the card prints: the person's photo, the default one when
    // there is none or its file is missing (the stored name stays as it is).
    const QString photo = PhotoDir() + m_fotka;
    auto fotka = std::make_unique<TReportMemTable>(QStringLiteral("dsFotka"), QStringList{QStringLiteral("SOUBOR")});
    fotka->AppendRow({!m_fotka.isEmpty() && QFileInfo(photo).isFile() ? photo : DefaultPhotoPath()});
    sets.push_back(std::move(fotka));
    PrintFromWindow(this, std::move(sets));
}

void TfrmClen::SetPhoto(const QString& path)
{
    const QString name = ImportPhoto(path);
    if (name.isEmpty()) {
        ShowWarning(QStringLiteral("Fotografii \"") + path + QStringLiteral("\" nelze použít."));
        return;
    }
    m_fotka = name;
    showPhoto();
}

void TfrmClen::showPhoto()
{
    // A missing file changes only the picture shown, never the stored name.
    const QString file = PhotoDir() + m_fotka;
    QPixmap picture;
    if (m_fotka.isEmpty() || !QFileInfo(file).isFile() || !picture.load(file))
        picture.load(DefaultPhotoPath());
    const QSize room(250, 340);
    ui->imgFotka->setPixmap(picture.isNull() ? QPixmap() : picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmClen::updateHeader()
{
    QString text = ui->txtPrijmeni->text() + QStringLiteral(" ") + ui->txtJmeno->text();
    if (!ui->txtPrezdivka->text().isEmpty())
        text += QStringLiteral(" - ") + ui->txtPrezdivka->text();
    ui->lblNazev->SetCaption(text);
}

bool TfrmClen::eventFilter(QObject* watched, QEvent* event)
{
    // A whole birth number pasted into the first part fills both parts.
    if (watched == ui->txtRC1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        static const QRegularExpression whole(QStringLiteral("^\\s*(\\d{6})\\s*/?\\s*(\\d{3,4})\\s*$"));
        const QRegularExpressionMatch m = whole.match(QGuiApplication::clipboard()->text());
        if (m.hasMatch()) {
            ui->txtRC1->setText(m.captured(1));
            ui->txtRC2->setText(m.captured(2));
            ui->txtRC2->setFocus();
            return true;
        }
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == ui->txtRC1 || watched == ui->txtRC2)
            birthNumberLeft();
        else
            updateHeader();
    }
    return TSFormDetail::eventFilter(watched, event);
}

void TfrmClen::birthNumberModCheck()
{
    const bool none = ui->txtRC1->text().trimmed().isEmpty() && ui->txtRC2->text().trimmed().isEmpty();
    ui->lblPohlavi->setVisible(!none);
    ui->lblDatumNarozeni->setVisible(!none);
    ui->cmbPohlavi->setVisible(none);
    ui->dtmNarozeni->setVisible(none);
    const bool fails = BirthNumberCheckFails(ui->txtRC1->text(), ui->txtRC2->text());
    ui->lblModCheck->setVisible(fails);
    ui->txtRC1->setToolTip(fails ? kModHint : QString());
    ui->txtRC2->setToolTip(fails ? kModHint : QString());
}

void TfrmClen::birthNumberLeft()
{
    if (!ui->txtRC1->text().isEmpty())
        ui->txtRC1->setText(ZeroPad(ui->txtRC1->text(), 6));
    m_rejstrik->BirthNumberEntered(!ui->txtRC1->text().isEmpty());
    for (QLabel* l : {ui->lblPohlavi, ui->lblVek, ui->lblVekVRoce, ui->lblDatumNarozeni})
        l->setText(QStringLiteral("-"));
    if (BirthNumberDateValid(ui->txtRC1->text())) {
        auto q = xProcCall(QStringLiteral("CL_RC"), {ui->txtRC1->text() + QStringLiteral("/") + ui->txtRC2->text()}, {}, true);
        if (q->Fetch() && !q->IsNull(QStringLiteral("Vek"))) {
            ui->lblPohlavi->setText(q->GetText(QStringLiteral("Pohlavi")));
            ui->lblDatumNarozeni->setText(DateToText(q->GetDate(QStringLiteral("DatumNarozeni"))));
            showAge(*q);
        }
    }
    if (!ui->chkClen->isChecked())
        ui->cmbKategorie->SelectID(kOstatni);
}

QVariant TfrmClen::membershipDate() const
{
    // A member: the day in the field. A non-member keeps the day a former
    // membership began; a person never a member has none.
    if (ui->chkClen->isChecked() || m_storedClenstvi.isValid())
        return ui->dtmClenstvi->date();
    return Null;
}

void TfrmClen::membershipClicked(bool member)
{
    if (!member) {
        // Leaving: the end is today unless another day is typed.
        if (ui->dtmKonec->date() == kNoEnd && (m_storedClenstvi.isValid() || ID > 0))
            ui->dtmKonec->setDate(Clock::today());
        return;
    }
    // Joining again after an end (a day past, or a former member stored
    // without one): a new membership from today.
    const bool ended = ui->dtmKonec->date() != kNoEnd ? ui->dtmKonec->date() < Clock::today() : !m_storedMember && m_storedClenstvi.isValid();
    if (ended) {
        ui->dtmKonec->setDate(kNoEnd);
        ui->cmbKonecDuvod->setCurrentText(QString());
        ui->dtmClenstvi->setDate(Clock::today());
    }
}

void TfrmClen::birthDateChanged()
{
    // Without a birth number the typed or picked date of birth gives the age
    // and the category, as the birth number does.
    if (!ui->dtmNarozeni->isVisibleTo(this))
        return;
    ui->lblVek->setText(QStringLiteral("-"));
    ui->lblVekVRoce->setText(QStringLiteral("-"));
    if (ui->dtmNarozeni->date() == kNoBirthDate)
        return;
    auto q = xProcCall(QStringLiteral("CL_VEK"), {ui->dtmNarozeni->date()}, {}, true);
    if (q->Fetch() && !q->IsNull(QStringLiteral("Vek")))
        showAge(*q);
    if (!ui->chkClen->isChecked())
        ui->cmbKategorie->SelectID(kOstatni);
}

void TfrmClen::showAge(TSQLDB& q)
{
    ui->lblVek->setText(q.GetText(QStringLiteral("Vek")));
    ui->lblVekVRoce->setText(q.GetText(QStringLiteral("VekVRoce")));
    const QString current = ui->cmbKategorie->SelectedID().toString();
    if (current != kVedouci && current != kOstatni)
        ui->cmbKategorie->SelectID(CategoryByAge(static_cast<int>(q.GetInteger(QStringLiteral("Vek")))));
}

void TfrmClen::membershipRules()
{
    const bool member = ui->chkClen->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(ui->cmbKategorie), static_cast<QWidget*>(ui->dtmClenstvi),
                       static_cast<QWidget*>(ui->txtPrukazKCT), static_cast<QWidget*>(ui->chkEurobeds)})
        w->setEnabled(member);
    // The end of membership: a member's (leaving on a day) or a former member's.
    const bool hadMembership = member || m_storedClenstvi.isValid();
    ui->dtmKonec->setEnabled(hadMembership);
    ui->cmbKonecDuvod->setEnabled(hadMembership);
    if (!member)
        ui->cmbKategorie->SelectID(kOstatni);
}

void TfrmClen::permanentAddressRule()
{
    const bool own = ui->chkAdresaRuzna->isChecked();
    const std::pair<QLineEdit*, QLineEdit*> pairs[] = {{ui->txtBydlUlice, ui->txtTrvUlice},
                                                       {ui->txtBydlCP, ui->txtTrvCP},
                                                       {ui->txtBydlPSC, ui->txtTrvPSC},
                                                       {ui->txtBydlMesto, ui->txtTrvMesto}};
    for (const auto& [from, to] : pairs) {
        to->setEnabled(own);
        if (!own)
            to->setText(from->text());
    }
}
