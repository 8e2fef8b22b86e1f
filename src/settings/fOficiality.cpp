#include "settings/fOficiality.h"
#include "ui_fOficiality.h"

#include "core/uBankAccount.h"
#include "core/uDialogs.h"
#include "core/uException.h"
#include "core/uProject.h"
#include "core/uSystem.h"
#include "db/uColl.h"
#include "db/uDB_FB.h"
#include "ui/uGUI.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QTemporaryFile>

#include <filesystem>

namespace {

const QString kNoLogo = QStringLiteral("empty.bmp");
const QString kLeader = QStringLiteral("vedouci");
const QString kSeat = QStringLiteral("sidlo");
const QString kOther = QStringLiteral("jina");
const QDate kNoDate(1900, 1, 1);

QString dataDir()
{
    return Project() ? Project()->DataDir : QDir::currentPath() + QLatin1Char('/');
}

QString settingText(const QString& key, const QString& def)
{
    const QString text = Modules().Setting(key).toString();
    return text.isEmpty() ? def : text;
}

QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? Null : QVariant(text);
}

// Whether the file holds a picture the program can show.
bool isPicture(const QString& path)
{
    QImageReader reader(path);
    return reader.canRead();
}

[[noreturn]] void logoFailure(const QString& reason)
{
    throw TTalbreckException(QStringLiteral("Chyba při načítání loga: "), reason);
}

} // namespace

TfrmOficiality::TfrmOficiality(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmOficiality>())
{
    ui->setupUi(this);
    SetHelpFile(QStringLiteral("na_oficiality"));
    ui->lblNazev->SetCaption(QStringLiteral("Oficiality"));
    // Wide enough for the longest region and district ("Hlavní město Praha"),
    // a whole bank code and the leader's profession beside the leader.
    const QFontMetrics metrics = fontMetrics();
    ui->txtKodBanka->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("00000")) + 16);
    ui->txtVedouci_Profese->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("hospodář oddílu")));
    for (QComboBox* region : {static_cast<QComboBox*>(ui->cmbKraj), static_cast<QComboBox*>(ui->cmbOkres)})
    {
        region->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        region->setMinimumContentsLength(18);
    }
    setMinimumWidth(620);
    ui->dtmDatumVznik->setMinimumDate(kNoDate);
    ui->dtmDatumVznik->setSpecialValueText(QStringLiteral(" "));
    ui->txtEvidCislo->FloatType = TFloatType::flInteger;
    ui->txtEvidCislo->MinValue = 0;
    ui->txtEvidCislo->HasMinValue = true;
    ui->txtEvidCislo->MaxValue = 999999999;
    ui->txtEvidCislo->HasMaxValue = true;
    ui->cmbZamereni->lineEdit()->setMaxLength(255);
    for (QComboBox* officer : {ui->cmbVedouci, ui->cmbZastupce, ui->cmbHospodar})
        officer->setMinimumWidth(240);
    for (QPushButton* button : {ui->cmdLogoOddilu, ui->cmdLogoOddiluZrusit})
        button->setMaximumWidth(40);

    connect(ui->cmbKraj, &QComboBox::currentIndexChanged, this, [this] { fillDistricts(); });
    connect(ui->cmbOkres, &QComboBox::activated, this, [this] {
        m_okres = ui->cmbOkres->SelectedID();
        m_okresKraj = ui->cmbKraj->SelectedID();
    });

    // The bank code and the bank follow each other.
    connect(ui->txtKodBanka, &QLineEdit::textEdited, this, [this](const QString& code) {
        QSignalBlocker block(ui->cmbBanka);
        ui->cmbBanka->SelectID(code.trimmed());
    });
    connect(ui->cmbBanka, &QComboBox::activated, this, [this] { ui->txtKodBanka->setText(ui->cmbBanka->SelectedID().toString()); });

    // The contact address.
    for (QRadioButton* option : {ui->radKont_Vedouci, ui->radKont_Sidlo, ui->radKont_Jina})
        connect(option, &QRadioButton::clicked, this, [this] { contactAddressRule(); });
    connect(ui->cmbVedouci, &QComboBox::currentIndexChanged, this, [this] {
        if (ui->radKont_Vedouci->isChecked())
            fillFromLeader();
    });
    // Codes typed in groups, as people write them, are taken.
    TidyOnLeave(ui->txtICO, WithoutBlanks);
    TidyOnLeave(ui->txtCisloUctu, BankAccountText);
    TidyOnLeave(ui->txtKodBanka, WithoutBlanks);
    TidyOnLeave(ui->txtSidlo_PSC, PostCodeText);
    TidyOnLeave(ui->txtKont_PSC, PostCodeText);
    for (QLineEdit* seat : {ui->txtSidlo_Ulice, ui->txtSidlo_CP, ui->txtSidlo_PSC, ui->txtSidlo_Mesto})
        connect(seat, &QLineEdit::editingFinished, this, [this] {
            if (ui->radKont_Sidlo->isChecked())
                copySeat();
        });

    connect(ui->cmdLogoOddilu, &QPushButton::clicked, this, [this] {
        const QString file = OpenFileDialog(this, QStringLiteral("Vyberte prosím logo oddílu"), dataDir(),
                                            QStringLiteral("Obrázky (*.bmp *.jpg *.jpeg *.png *.gif)"));
        if (!file.isEmpty())
            SetLogo(file);
    });
    connect(ui->cmdLogoOddiluZrusit, &QPushButton::clicked, this, &TfrmOficiality::ClearLogo);
}

TfrmOficiality::~TfrmOficiality() = default;

int TfrmOficiality::Open()
{
    return OpenDetail(1);
}

void TfrmOficiality::prepareCaptions()
{
    m_logo = kNoLogo;
    ui->pgcOficiality->setTabText(ui->pgcOficiality->indexOf(ui->tabOddil), settingText(QStringLiteral("SL_InformaceOddil"),
                                                                                          QStringLiteral("Informace o oddíle")));
    ui->pgcOficiality->setTabText(ui->pgcOficiality->indexOf(ui->tabKontakty),
                                  settingText(QStringLiteral("SL_OddiloveKontakty"), QStringLiteral("Oddílové kontakty")));
    const QString leader = settingText(QStringLiteral("SL_Vedouci"), QStringLiteral("Vedoucí"));
    ui->lblVedouci->setText(leader + QLatin1Char(':'));
    ui->radKont_Vedouci->setText(leader);
    ui->lblZastupce->setText(settingText(QStringLiteral("SL_Zastupce"), QStringLiteral("Zástupce")) + QLatin1Char(':'));
    ui->lblEvidencniCislo->setText(settingText(QStringLiteral("OD_CisloOddiluNazev"), QStringLiteral("Číslo oddílu")) + QLatin1Char(':'));
    ui->chkEurobeds->setVisible(Modules().Setting(QStringLiteral("OD_EvidovatEurobeds")).toString() == QLatin1String("1"));
    const bool kct = Modules().Setting(QStringLiteral("OD_EvidovatKCT")).toString() == QLatin1String("1");
    for (QWidget* w : {static_cast<QWidget*>(ui->lblKCTOdborNazev), static_cast<QWidget*>(ui->txtKCTOdborNazev),
                       static_cast<QWidget*>(ui->lblKCTOdborCislo), static_cast<QWidget*>(ui->txtKCTOdborCislo),
                       static_cast<QWidget*>(ui->lblKCTOblast), static_cast<QWidget*>(ui->cmbKCTOblast)})
        w->setVisible(kct);
}

void TfrmOficiality::FillPickers()
{
    prepareCaptions();
    xTable2Combo(ui->cmbZamereni, QStringLiteral("OD_Zamereni"), false);
    {
        QSignalBlocker block(ui->cmbKraj);
        xTable2Combo(ui->cmbKraj, QStringLiteral("OD_KRAJ"), false);
    }
    xTable2Combo(ui->cmbBanka, QStringLiteral("OD_BANKA"), false);
    xResult2Combo(ui->cmbKCTOblast, xProcCall(QStringLiteral("OD_KCTOBLAST_ALL"), {}, {}, true), true, QStringLiteral("DisplayName"),
                  QStringLiteral("ID"), true, QStringLiteral("<žádná>"));
    QSignalBlocker block(ui->cmbVedouci);
    const QString none = QStringLiteral("<žádný>");
    xResult2Combo(ui->cmbVedouci, xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, kLeader, 0, 99, 1}, {}, true), true,
                  QStringLiteral("DisplayName"), QStringLiteral("ID"), true, none);
    xResult2Combo(ui->cmbZastupce, xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, kLeader, 0, 99, 1}, {}, true), true,
                  QStringLiteral("DisplayName"), QStringLiteral("ID"), true, none);
    xResult2Combo(ui->cmbHospodar, xProcCall(QStringLiteral("CL_Clen_ALL"), {QString(), Null, Null, 18, 99, 1}, {}, true), true,
                  QStringLiteral("DisplayName"), QStringLiteral("ID"), true, none);
}

void TfrmOficiality::fillDistricts()
{
    const QVariant region = ui->cmbKraj->SelectedID();
    // The chosen district is offered (even when deleted since) and selected
    // only among the districts of its own region.
    const bool ownRegion = m_okres.isValid() && !VarIsNull(m_okres) && VarEquals(region, m_okresKraj);
    xDB2Combo(ui->cmbOkres, xProcCall(QStringLiteral("od_okres_all"), {VarIsNull(region) ? Null : region, ownRegion ? m_okres : Null},
                                      {}, true));
    if (!ownRegion || !ui->cmbOkres->SelectID(m_okres)) {
        if (ui->cmbOkres->count() > 0)
            ui->cmbOkres->setCurrentIndex(0);
    }
}

void TfrmOficiality::keepOfficer(TSComboBox* combo, const QVariant& id, const QString& name)
{
    if (VarIsNull(id) || !id.isValid())
        return;
    if (!combo->SelectID(id)) {
        combo->AddWithID(name.isEmpty() ? QStringLiteral("(člen č. ") + id.toString() + QLatin1Char(')') : name, id);
        combo->SelectID(id);
    }
}

void TfrmOficiality::LoadData()
{
    auto q = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
    if (!q->Fetch())
        return; // a database without the profile's row: the fields stay empty
    auto text = [&q](const char* column) { return q->GetText(QString::fromLatin1(column)); };

    ui->txtNazev->setText(text("Nazev"));
    const QVariant number = q->GetValue(QStringLiteral("Evidencni_Cislo"));
    if (VarIsNull(number))
        ui->txtEvidCislo->clear();
    else
        ui->txtEvidCislo->SetValue(number.toDouble());
    const QString form = text("PravniForma");
    ui->lblPravniForma->setText(form);
    ui->lblPravniFormaNadpis->setVisible(!form.isEmpty());
    ui->cmbZamereni->setEditText(text("Zamereni"));
    ui->txtMesto->setText(text("Mesto"));
    ui->txtICO->setText(text("ICO"));
    m_storedIco = ui->txtICO->text();
    ui->txtDIC->setText(text("DIC"));
    const QVariant founded = q->GetValue(QStringLiteral("Datum_Vznik"));
    ui->dtmDatumVznik->setDate(VarIsNull(founded) ? kNoDate : founded.toDate());
    ui->txtKCTOdborNazev->setText(text("KCT_Odbor"));
    ui->txtKCTOdborCislo->setText(text("KCT_CISLO"));
    const QVariant kctRegion = q->GetValue(QStringLiteral("ID_KCTOBLAST"));
    if (!VarIsNull(kctRegion) && !ui->cmbKCTOblast->SelectID(kctRegion)) {
        ui->cmbKCTOblast->AddWithID(kctRegion.toString(), kctRegion);
        ui->cmbKCTOblast->SelectID(kctRegion);
    }
    ui->txtCisloUctu->setText(text("Cislo_Uctu"));
    ui->txtKodBanka->setText(text("Kod_Banka"));
    if (text("Kod_Banka").isEmpty() || !ui->cmbBanka->SelectID(text("Kod_Banka")))
        ui->cmbBanka->setCurrentIndex(-1);
    ui->chkEurobeds->setChecked(q->GetValue(QStringLiteral("Eurobeds")).toInt() == 1);
    ui->txtWWW->setText(text("WWW"));
    ui->txtEmail->setText(text("Email"));
    ui->txtSidlo_Ulice->setText(text("Sidlo_Ulice"));
    ui->txtSidlo_CP->setText(text("Sidlo_CP"));
    ui->txtSidlo_PSC->setText(text("Sidlo_PSC"));
    ui->txtSidlo_Mesto->setText(text("Sidlo_Mesto"));
    ui->txtVedouci_Profese->setText(text("Vedouci_Profese"));

    // The region, then its districts with the stored one.
    m_okres = q->GetValue(QStringLiteral("ID_Okres"));
    m_okresKraj = q->GetValue(QStringLiteral("ID_Kraj"));
    {
        QSignalBlocker block(ui->cmbKraj);
        const QVariant region = q->GetValue(QStringLiteral("ID_Kraj"));
        if (VarIsNull(region) || !ui->cmbKraj->SelectID(region))
            ui->cmbKraj->setCurrentIndex(ui->cmbKraj->count() > 0 ? 0 : -1);
    }
    fillDistricts();

    // The officers as stored, even one who is no longer offered.
    {
        QSignalBlocker block(ui->cmbVedouci);
        keepOfficer(ui->cmbVedouci, q->GetValue(QStringLiteral("ID_Clen_Vedouci")), text("VEDOUCI_DISPLAYNAME"));
    }
    keepOfficer(ui->cmbZastupce, q->GetValue(QStringLiteral("ID_Clen_Zastupce")), text("ZASTUPCE_DISPLAYNAME"));
    keepOfficer(ui->cmbHospodar, q->GetValue(QStringLiteral("ID_Clen_Hospodar")), text("HOSPODAR_DISPLAYNAME"));

    m_logo = text("Logo").isEmpty() ? kNoLogo : text("Logo");
    showLogo();

    const QString kind = text("KONTAKTNI_ADRESA_TYP");
    QRadioButton* option = kind == kLeader ? ui->radKont_Vedouci : kind == kOther ? ui->radKont_Jina : ui->radKont_Sidlo;
    option->setChecked(true);
    contactAddressRule();
    ui->txtKont_Ulice->setText(text("KONTAKTNI_ADRESA_ULICE"));
    ui->txtKont_CP->setText(text("KONTAKTNI_ADRESA_CP"));
    ui->txtKont_PSC->setText(text("KONTAKTNI_ADRESA_PSC"));
    ui->txtKont_Mesto->setText(text("KONTAKTNI_ADRESA_MESTO"));

    ui->pgcOficiality->setCurrentWidget(ui->tabOddil);
    ui->txtNazev->setFocus();
}

void TfrmOficiality::contactAddressRule()
{
    const bool other = ui->radKont_Jina->isChecked();
    for (QLineEdit* field : {ui->txtKont_Ulice, ui->txtKont_CP, ui->txtKont_PSC, ui->txtKont_Mesto}) {
        field->setEnabled(other);
        if (other)
            field->clear();
    }
    if (ui->radKont_Vedouci->isChecked())
        fillFromLeader();
    else if (ui->radKont_Sidlo->isChecked())
        copySeat();
}

void TfrmOficiality::fillFromLeader()
{
    const QVariant leader = ui->cmbVedouci->SelectedID();
    QString street, number, postcode, town;
    if (!VarIsNull(leader)) {
        auto q = xProcCall(QStringLiteral("CL_Clen_DETAIL"), {leader}, {}, true);
        if (q->Fetch()) {
            street = q->GetText(QStringLiteral("Ulice"));
            number = q->GetText(QStringLiteral("CP"));
            postcode = q->GetText(QStringLiteral("PSC"));
            town = q->GetText(QStringLiteral("Mesto"));
        }
    }
    ui->txtKont_Ulice->setText(street);
    ui->txtKont_CP->setText(number);
    ui->txtKont_PSC->setText(postcode);
    ui->txtKont_Mesto->setText(town);
}

void TfrmOficiality::copySeat()
{
    ui->txtKont_Ulice->setText(ui->txtSidlo_Ulice->text());
    ui->txtKont_CP->setText(ui->txtSidlo_CP->text());
    ui->txtKont_PSC->setText(ui->txtSidlo_PSC->text());
    ui->txtKont_Mesto->setText(ui->txtSidlo_Mesto->text());
}

void TfrmOficiality::showLogo()
{
    const QString path = dataDir() + m_logo;
    if (!QFileInfo(path).isFile()) {
        if (m_logo == kNoLogo) {
            ui->imgLogoOddilu->clear();
            ui->lblLogo->clear();
        }
        return;
    }
    QPixmap picture;
    if (!picture.load(path))
        logoFailure(QStringLiteral("Soubor \"") + m_logo + QStringLiteral("\" není obrázek, který lze zobrazit."));
    const QSize box = ui->imgLogoOddilu->minimumSize();
    ui->imgLogoOddilu->setPixmap(picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->lblLogo->setText(m_logo);
}

void TfrmOficiality::SetLogo(const QString& file)
{
    const QFileInfo chosen(file);
    if (!chosen.isFile())
        logoFailure(QStringLiteral("Soubor \"") + file + QStringLiteral("\" neexistuje."));
    if (!isPicture(file))
        logoFailure(QStringLiteral("Soubor \"") + chosen.fileName() + QStringLiteral("\" není obrázek."));
    const QString folder = QDir(dataDir()).canonicalPath();
    const QString target = dataDir() + chosen.fileName();
    if (chosen.canonicalPath() != folder) {
        // The data folder also holds the database, the logs and the backups:
        // only a picture may be replaced there.
        if (QFileInfo::exists(target) && !isPicture(target))
            logoFailure(QStringLiteral("V datové složce je soubor \"") + chosen.fileName()
                        + QStringLiteral("\", který není obrázek; logo pod tímto názvem nelze uložit."));
        // A copy under a temporary name takes the name in one step; the old
        // logo stays until then.
        QTemporaryFile copy(dataDir() + QStringLiteral("logo-XXXXXX.tmp"));
        if (!copy.open())
            logoFailure(copy.errorString());
        QFile source(file);
        if (!source.open(QIODevice::ReadOnly))
            logoFailure(source.errorString());
        if (copy.write(source.readAll()) < 0 || !copy.flush())
            logoFailure(copy.errorString());
        copy.close();
        std::error_code error;
        std::filesystem::rename(copy.fileName().toStdString(), target.toStdString(), error);
        if (error)
            logoFailure(QString::fromStdString(error.message()));
        copy.setAutoRemove(false);
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    m_logo = chosen.fileName();
    showLogo();
}

void TfrmOficiality::ClearLogo()
{
    m_logo = kNoLogo;
    ui->imgLogoOddilu->clear();
    ui->lblLogo->clear();
    showLogo();
}

bool TfrmOficiality::SaveData()
{
    // 1. The account, which the user may keep anyway.
    const TBankAccount account = SplitBankAccount(ui->txtCisloUctu->text());
    const TBankAccountCheck check = CheckBankAccount(account.prefix, account.number);
    if (!check.ok
        && MessageDlg(check.message + QStringLiteral("\r\nChcete účet přesto uložit?"), TMsgKind::Error, TMsgButtons::YesNo)
               != TMsgResult::Yes) {
        ui->pgcOficiality->setCurrentWidget(ui->tabOddil);
        ui->txtCisloUctu->setFocus();
        return false;
    }
    // 2. The organisation's number, likewise.
    const TBankAccountCheck ico =
        WithoutBlanks(ui->txtICO->text()) != WithoutBlanks(m_storedIco) ? CheckIco(ui->txtICO->text()) : TBankAccountCheck{};
    if (!ico.ok
        && MessageDlg(ico.message + QStringLiteral("\r\nChcete IČO přesto uložit?"), TMsgKind::Error, TMsgButtons::YesNo) != TMsgResult::Yes) {
        ui->pgcOficiality->setCurrentWidget(ui->tabOddil);
        ui->txtICO->setFocus();
        return false;
    }
    // 3. While no member is a leader (a new club's empty register) the
    // profile is saved with its officers empty; the user is told where they come from.
    const bool noLeaders = ui->cmbVedouci->count() <= 1;
    // 3. The contact address.
    const QVariant contact = ui->radKont_Vedouci->isChecked() ? ui->cmbVedouci->SelectedID() : Null;
    const bool other = ui->radKont_Jina->isChecked();
    auto otherText = [other](QLineEdit* field) { return other ? QVariant(field->text().trimmed()) : Null; };

    const QString numberText = ui->txtEvidCislo->text().trimmed();
    const QDate founded = ui->dtmDatumVznik->date();
    // 4. The 30 values in their order.
    xProcCall(QStringLiteral("od_oficiality_edit"),
              {ui->txtNazev->text().trimmed(),
               numberText.isEmpty() ? Null : QVariant(qRound(ui->txtEvidCislo->Value())),
               ui->cmbZamereni->currentText().trimmed(),
               ui->cmbOkres->SelectedID(),
               ui->txtMesto->text().trimmed(),
               WithoutBlanks(ui->txtICO->text()),
               ui->txtDIC->text().trimmed(),
               founded <= kNoDate ? Null : QVariant(founded),
               ui->txtKCTOdborNazev->text().trimmed(),
               ui->txtKCTOdborCislo->text().trimmed(),
               ui->cmbKCTOblast->SelectedID(),
               BankAccountText(ui->txtCisloUctu->text()),
               textOrNull(WithoutBlanks(ui->txtKodBanka->text())),
               ui->txtWWW->text().trimmed(),
               ui->txtSidlo_Ulice->text().trimmed(),
               ui->txtSidlo_CP->text().trimmed(),
               PostCodeText(ui->txtSidlo_PSC->text()),
               ui->txtSidlo_Mesto->text().trimmed(),
               ui->cmbVedouci->SelectedID(),
               ui->txtVedouci_Profese->text().trimmed(),
               ui->cmbHospodar->SelectedID(),
               contact,
               ui->chkEurobeds->isChecked(),
               ui->cmbZastupce->SelectedID(),
               m_logo,
               ui->txtEmail->text().trimmed(),
               otherText(ui->txtKont_Ulice),
               otherText(ui->txtKont_CP),
               other ? QVariant(PostCodeText(ui->txtKont_PSC->text())) : Null,
               otherText(ui->txtKont_Mesto)});
    if (noLeaders)
        ShowInfo(QStringLiteral("Oficiality byly uloženy bez vedoucího a zástupce. Vybírají se ze členů kategorie \"")
                 + settingText(QStringLiteral("SL_Vedouci"), QStringLiteral("Vedoucí"))
                 + QStringLiteral("\": až je zadáte v seznamu členů, doplňte je zde."));
    return true;
}

int ShowProfile(QWidget* parent)
{
    TfrmOficiality window(parent);
    return window.Open();
}
