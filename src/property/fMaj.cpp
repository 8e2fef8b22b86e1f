#include "property/fMaj.h"
#include "ui_fMaj.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "property/fMajVyradit.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "ui/uDB_GUI.h"
#include "ui/uModules.h"

#include <QSet>
#include <QShowEvent>
#include <QTextCursor>

TfrmMaj::TfrmMaj(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmMaj>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmMaj"));
    SetHelpFile(QStringLiteral("m_kartamajetku"));
    ui->lblNazev->SetIcon(OutlookIcon(2));
    ui->txtKusu->FloatType = TFloatType::flInteger;
    ui->txtKusu->HasMinValue = true;
    ui->txtKusu->MinValue = 0;
    ui->txtKusu->HasMaxValue = true;
    ui->txtKusu->MaxValue = 9999;

    connect(ui->txtNazev, &QLineEdit::editingFinished, this, [this] { ui->lblNazev->SetCaption(ui->txtNazev->text()); });
    connect(ui->txtPorCena, &TSNumericEdit::Exit, this, &TfrmMaj::totalFromUnit);
    connect(ui->txtKusu, &QLineEdit::textChanged, this, &TfrmMaj::totalFromUnit);
    connect(ui->txtPorCenaCelk, &TSNumericEdit::Exit, this, &TfrmMaj::unitFromTotal);
    connect(ui->cmbZpusobZiskani, &QComboBox::currentIndexChanged, this, &TfrmMaj::wayChosen);
    connect(ui->rtePoznamka, &QPlainTextEdit::textChanged, this, [this] {
        // The database keeps 9999 characters of the note.
        const QString text = ui->rtePoznamka->toPlainText();
        if (text.size() > 9999) {
            QTextCursor cursor = ui->rtePoznamka->textCursor();
            ui->rtePoznamka->setPlainText(text.left(9999));
            cursor.movePosition(QTextCursor::End);
            ui->rtePoznamka->setTextCursor(cursor);
        }
    });

    connect(ui->lstInvCislo, &QListWidget::itemChanged, this, &TfrmMaj::numberSelection);
    connect(ui->lstInvCislo, &QListWidget::currentRowChanged, this, &TfrmMaj::numberSelection);
    connect(ui->cmdIC_OznacVse, &QPushButton::clicked, this, &TfrmMaj::OznacVse);
    connect(ui->cmdRozdelit, &QPushButton::clicked, this, &TfrmMaj::Rozdelit);
    connect(ui->cmdVyradit, &QPushButton::clicked, this, &TfrmMaj::Vyradit);
    connect(ui->cmdObnovit, &QPushButton::clicked, this, &TfrmMaj::Obnovit);
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmMaj::Tisk);

    connect(ui->lstRadekAll, &QListWidget::currentRowChanged, this, &TfrmMaj::rowSelected);
    connect(ui->lstRadek, &QListWidget::currentRowChanged, this, &TfrmMaj::rowSelected);
    connect(ui->lstRadekAll, &QListWidget::itemDoubleClicked, this, &TfrmMaj::PridatRadek);
    connect(ui->lstRadek, &QListWidget::itemDoubleClicked, this, &TfrmMaj::OdebratRadek);
    connect(ui->cmdPridatRadek, &QPushButton::clicked, this, &TfrmMaj::PridatRadek);
    connect(ui->cmdOdebratRadek, &QPushButton::clicked, this, &TfrmMaj::OdebratRadek);
    connect(ui->cmdRadekAllDetail, &QPushButton::clicked, this, [this] { openRow(false); });
    connect(ui->cmdRadekDetail, &QPushButton::clicked, this, [this] { openRow(true); });
}

TfrmMaj::~TfrmMaj() = default;

void TfrmMaj::FillPickers()
{
    m_loading = true;
    m_changed = false;
    xTable2Combo(ui->cmbUmisteni, QStringLiteral("MJ_UMISTENI"), true, true, QStringLiteral("<žádné>"));
    xTable2Combo(ui->cmbZpusobZiskani, QStringLiteral("MJ_ZPUSOBZISKANI"), true, true, QStringLiteral("<žádný>"));
    xTable2Combo(ui->cmbTrida, QStringLiteral("MJ_TRIDA"), true, true, QStringLiteral("<žádná>"));
    const QString caption = Modules().Setting(QStringLiteral("MJ_ZelenaKartaNazev")).toString().trimmed();
    ui->chkZelKarta->setText(caption.isEmpty() ? QStringLiteral("Zelená karta") : caption);
    // The linked rows live in the tax records: the page is there while they are on.
    ui->tabMain->setTabVisible(ui->tabMain->indexOf(ui->tabUcetnictvi), Modules().SwitchOn(TModuleSwitch::JU));
    m_loading = false;
}

void TfrmMaj::setEditorsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->txtNazev, ui->dtmPorDatum, ui->txtKusu, ui->txtPorCena, ui->txtPorCenaCelk,
                                                      ui->cmbUmisteni, ui->cmbZpusobZiskani, ui->cmbTrida, ui->grpDruh, ui->chkZelKarta,
                                                      ui->rtePoznamka, ui->grpRadky})
        w->setEnabled(enabled);
}

void TfrmMaj::ClearData()
{
    m_loading = true;
    m_disposed = false;
    ui->lblNazev->SetCaption(QStringLiteral("Nový majetek"));
    ui->lblNazev->SetImportant(false);
    ui->txtNazev->clear();
    ui->lstInvCislo->clear();
    ui->dtmPorDatum->setDate(Clock::today());
    ui->txtKusu->SetValue(1);
    ui->txtKusu->setReadOnly(false);
    ui->txtPorCena->SetValue(Money());
    ui->txtPorCenaCelk->SetValue(Money());
    ui->radDruhHmotny->setChecked(true);
    ui->tabMain->setTabVisible(ui->tabMain->indexOf(ui->tabVyrazeni), false);
    ui->cmdObnovit->setVisible(false);
    ui->cmdVyradit->setVisible(true);
    ui->cmdVyradit->setEnabled(false);
    ui->cmdRozdelit->setEnabled(false);
    ui->cmdUlozit->setEnabled(true);
    ui->chkInvCislo->setEnabled(true);
    ui->chkInvCislo->setChecked(true);
    ui->chkZelKarta->setChecked(false);
    ui->rtePoznamka->clear();
    setEditorsEnabled(true);
    m_loading = false;
    wayChosen();
    ui->lstRadek->clear(); // a new item starts without links
    loadRows();
}

void TfrmMaj::LoadData()
{
    m_loading = true;
    ui->chkInvCislo->setEnabled(false);
    auto q = xProcCall(QStringLiteral("MJ_Majetek_DETAIL"), {ID}, {}, true);
    if (!q->Fetch()) {
        m_loading = false;
        throw TTalbreckException(QStringLiteral("Majetek již v evidenci není."));
    }
    m_disposed = !q->IsNull(QStringLiteral("VyrDatum"));
    ui->lblNazev->SetImportant(m_disposed);
    setEditorsEnabled(!m_disposed);
    const int page = ui->tabMain->indexOf(ui->tabVyrazeni);
    ui->tabMain->setTabVisible(page, m_disposed);
    ui->lblVyrDatum->setText(m_disposed ? DateToText(q->GetDate(QStringLiteral("VyrDatum"))) : QString());
    ui->lblVyrPoznamka->setText(q->GetText(QStringLiteral("VyrPoznamka")));

    ui->txtNazev->setText(q->GetText(QStringLiteral("DisplayName")));
    ui->lblNazev->SetCaption(ui->txtNazev->text());
    ui->dtmPorDatum->setDate(q->GetDate(QStringLiteral("PorDatum")));
    const int pieces = static_cast<int>(q->GetInteger(QStringLiteral("Kusu")));
    const Money unit = q->GetCurrency(QStringLiteral("PorCena"));
    ui->txtKusu->SetValue(pieces);
    ui->txtPorCena->SetValue(unit);
    ui->txtPorCenaCelk->SetValue(TotalPrice(pieces, unit));
    ui->cmbUmisteni->SelectID(q->GetValue(QStringLiteral("ID_Umisteni")));
    ui->cmbTrida->SelectID(q->GetValue(QStringLiteral("ID_Trida")));
    ui->cmbZpusobZiskani->SelectID(q->GetValue(QStringLiteral("ID_ZpusobZiskani")));
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("Poznamka")));
    (q->GetInteger(QStringLiteral("Hmotny")) == 1 ? ui->radDruhHmotny : ui->radDruhNehmotny)->setChecked(true);
    ui->chkZelKarta->setChecked(q->GetInteger(QStringLiteral("ZelKarta")) == 1);
    ui->chkInvCislo->setChecked(q->GetInteger(QStringLiteral("MaInvCislo")) == 1);
    q.reset();

    ui->lstInvCislo->clear();
    xDB2Combo(ui->lstInvCislo, xProcCall(QStringLiteral("MJ_MAJETEK_INVCISLO_ALL"), {ID}, {}, true), QStringLiteral("ID"),
              QStringLiteral("InvCislo"));
    ui->txtKusu->setReadOnly(true);
    ui->cmdObnovit->setVisible(m_disposed);
    ui->cmdVyradit->setVisible(!m_disposed);
    ui->cmdUlozit->setEnabled(!m_disposed);
    m_loading = false;
    loadRows();
    numberSelection();
}

void TfrmMaj::loadRows()
{
    m_rowYear.clear();
    // A new item keeps the rows chosen for it (they are stored with it).
    QSet<qint64> chosen;
    if (ID == 0)
        for (int i = 0; i < ui->lstRadek->count(); ++i)
            chosen.insert(ui->lstRadek->ItemData(i).toLongLong());
    const auto fill = [this, &chosen](TSListBox* list, int which) {
        list->clear();
        if (which == 0 && ID == 0)
            ui->lstRadek->clear();
        auto q = xProcCall(QStringLiteral("MJ_RADEK_ALL"), {ID, which}, {}, true);
        while (q->Fetch()) {
            const qint64 row = q->GetInteger(QStringLiteral("ID"));
            (chosen.contains(row) ? ui->lstRadek : list)->AddWithID(q->GetText(QStringLiteral("DisplayName")), row);
            m_rowYear.insert(row, static_cast<int>(q->GetInteger(QStringLiteral("ID_Rok"))));
        }
    };
    fill(ui->lstRadekAll, 0);
    if (ID != 0)
        fill(ui->lstRadek, 1);
    rowSelected();
}

void TfrmMaj::rowSelected()
{
    const bool editable = !m_disposed;
    const bool other = ui->lstRadekAll->currentRow() >= 0;
    const bool linked = ui->lstRadek->currentRow() >= 0;
    ui->cmdPridatRadek->setEnabled(editable && other);
    ui->cmdRadekAllDetail->setEnabled(other);
    ui->cmdOdebratRadek->setEnabled(editable && linked);
    ui->cmdRadekDetail->setEnabled(linked);
}

void TfrmMaj::PridatRadek()
{
    const int index = ui->lstRadekAll->currentRow();
    if (index < 0 || m_disposed)
        return;
    const QVariant row = ui->lstRadekAll->ItemData(index);
    if (ID != 0) {
        // Only the lists are read again: what the user has typed stays.
        xProcCall(QStringLiteral("MJ_RADEK_NEW"), {ID, row});
        loadRows();
        return;
    }
    ui->lstRadek->AddWithID(ui->lstRadekAll->item(index)->text(), row);
    ui->lstRadekAll->DeleteItem(index);
    ui->lstRadekAll->setCurrentRow(-1);
    rowSelected();
}

void TfrmMaj::OdebratRadek()
{
    const int index = ui->lstRadek->currentRow();
    if (index < 0 || m_disposed)
        return;
    const QVariant row = ui->lstRadek->ItemData(index);
    if (ID != 0) {
        xProcCall(QStringLiteral("MJ_RADEK_DEL"), {ID, row});
        loadRows();
        return;
    }
    ui->lstRadekAll->AddWithID(ui->lstRadek->item(index)->text(), row);
    ui->lstRadek->DeleteItem(index);
    ui->lstRadek->setCurrentRow(-1);
    rowSelected();
}

void TfrmMaj::openRow(bool linked)
{
    TSListBox* list = linked ? ui->lstRadek : ui->lstRadekAll;
    if (list->currentRow() < 0)
        return;
    const qint64 row = list->SelectedID().toLongLong();
    const auto open = Modules().Find<int(QWidget*, qint64, int)>(QStringLiteral("OpenTaxDocument"));
    if (!open) {
        ShowInfo(TModuleUnavailable(QStringLiteral("OpenTaxDocument")).Text());
        return;
    }
    if (open(this, row, m_rowYear.value(row)) == mrOK)
        loadRows();
}

QVariantList TfrmMaj::checkedNumbers() const
{
    return ui->lstInvCislo->CheckedIDs();
}

void TfrmMaj::numberSelection()
{
    if (m_loading)
        return;
    const int checked = ui->lstInvCislo->CheckedCount();
    const bool active = ID != 0 && !m_disposed;
    ui->cmdVyradit->setEnabled(active && checked > 0);
    ui->cmdRozdelit->setEnabled(active && checked > 0 && checked < ui->lstInvCislo->count());
}

void TfrmMaj::OznacVse()
{
    m_loading = true;
    for (int i = 0; i < ui->lstInvCislo->count(); ++i)
        ui->lstInvCislo->SetChecked(i, true);
    m_loading = false;
    numberSelection();
}

void TfrmMaj::totalFromUnit()
{
    if (m_loading)
        return;
    ui->txtPorCenaCelk->SetValue(TotalPrice(static_cast<int>(ui->txtKusu->Value()), ui->txtPorCena->Value()));
}

void TfrmMaj::unitFromTotal()
{
    if (m_loading)
        return;
    // Without pieces there is no unit price: it stays as it was.
    if (const auto unit = UnitPrice(ui->txtPorCenaCelk->Value(), static_cast<int>(ui->txtKusu->Value())))
        ui->txtPorCena->SetValue(*unit);
}

void TfrmMaj::wayChosen()
{
    if (m_loading)
        return;
    // The ways built in (IDs 1 to 3) bring the green card; the rule never clears it.
    const QVariant way = ui->cmbZpusobZiskani->SelectedID();
    if (!VarIsNull(way) && way.toInt() >= 1 && way.toInt() <= 3)
        ui->chkZelKarta->setChecked(true);
}

TMajetekData TfrmMaj::editorValues()
{
    TMajetekData d;
    d.Trida = ui->cmbTrida->SelectedID();
    d.ZpusobZiskani = ui->cmbZpusobZiskani->SelectedID();
    d.Umisteni = ui->cmbUmisteni->SelectedID();
    d.Nazev = ui->txtNazev->text().trimmed();
    d.Kusu = static_cast<int>(ui->txtKusu->Value());
    d.PorCena = ui->txtPorCena->Value();
    d.PorDatum = ui->dtmPorDatum->date();
    d.Hmotny = ui->radDruhHmotny->isChecked();
    d.ZelKarta = ui->chkZelKarta->isChecked();
    d.MaInvCislo = ui->chkInvCislo->isChecked();
    d.Poznamka = ui->rtePoznamka->toPlainText();
    return d;
}

bool TfrmMaj::save(bool askLimit)
{
    const TMajetekData d = editorValues();
    if (askLimit) {
        const QString limitText = Modules().Setting(QStringLiteral("MJ_Odpis_Mez")).toString().trimmed();
        bool ok = false;
        const qint64 limit = limitText.toLongLong(&ok);
        if (!ok) {
            ShowWarning(QStringLiteral("Mez daňových odpisů v nastavení (\"") + limitText
                        + QStringLiteral("\") není celé číslo. Opravte ji v nastavení programu."));
            return false;
        }
        if (d.PorCena > Money::fromCrowns(limit)
            && MessageDlg(QStringLiteral("Cena majetku je vyšší než ") + limitText + QStringLiteral(" Kč, podléhá daňovým odpisům."),
                          TMsgKind::Information, TMsgButtons::OkCancel)
                   != TMsgResult::Ok)
            return false;
    }
    try {
        if (ID != 0) {
            MajetekEdit(ID, d);
        } else {
            QVariantList rows;
            for (int i = 0; i < ui->lstRadek->count(); ++i)
                rows << ui->lstRadek->ItemData(i);
            ID = MajetekNewWithRows(d, rows);
        }
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return false;
    }
    return true;
}

bool TfrmMaj::SaveData()
{
    return save(true);
}

void TfrmMaj::Rozdelit()
{
    const QVariantList numbers = checkedNumbers();
    if (numbers.isEmpty()) {
        ShowInfo(QStringLiteral("Majetek nelze rozdělit. Není vybráno žádné inventární číslo."));
        return;
    }
    if (numbers.size() == ui->lstInvCislo->count()) {
        ShowInfo(QStringLiteral("Majetek nelze rozdělit. Počet kusů k rozdělení je stejný jako počet kusů."));
        return;
    }
    try {
        ID = MajetekSplit(editorValues(), numbers);
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return;
    }
    m_changed = true;
    LoadData();
}

void TfrmMaj::Vyradit()
{
    const QVariantList numbers = checkedNumbers();
    if (numbers.isEmpty()) {
        ShowInfo(QStringLiteral("Majetek nelze vyřadit. není vybrané žádné inventární číslo."));
        return;
    }
    TfrmMajVyradit dialog(this);
    if (dialog.Open() != mrOK)
        return;
    try {
        ID = MajetekDispose(ID, editorValues(), numbers, ui->lstInvCislo->count(), dialog.Datum(), dialog.Poznamka());
    } catch (const TTalbreckDBException& e) {
        if (e.Severity() != 3)
            throw;
        ShowDBMessage(e);
        return;
    }
    m_changed = true;
    done(mrOK);
}

void TfrmMaj::Obnovit()
{
    if (!m_disposed)
        return;
    if (MessageDlg(QStringLiteral("Opravdu chcete majetek \"") + ui->lblNazev->text() + QStringLiteral("\" obnovit?"),
                   TMsgKind::Confirmation, TMsgButtons::OkCancel)
        != TMsgResult::Ok)
        return;
    MajetekRestore(ID);
    m_changed = true;
    LoadData();
}

void TfrmMaj::Tisk()
{
    // A disposed item is printed as it is stored: nothing is saved first.
    if (!m_disposed) {
        if (ID != 0) {
            if (!save(false))
                return;
        } else if (!PrepareForPrint()) {
            return;
        }
    }
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsMajetek"), xProcText(QStringLiteral("MJ_Majetek_DETAIL"), {ID}, {}, true)));
    dataSets.push_back(xReportDataSet(QStringLiteral("dsUcetnictvi"), xProcText(QStringLiteral("MJ_RADEK_ALL"), {ID, 1}, {}, true)));
    dataSets.push_back(
        xReportDataSet(QStringLiteral("dsInvCisla"), xProcText(QStringLiteral("MJ_MAJETEK_INVCISLO_ALL"), {ID}, {}, true)));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmMaj"));
}

void TfrmMaj::reject()
{
    done(m_changed ? mrOK : mrCancel);
}

void TfrmMaj::showEvent(QShowEvent* event)
{
    TSFormDetail::showEvent(event);
    ui->tabMain->setCurrentWidget(ui->tabMajetek);
    if (!m_disposed)
        ui->txtNazev->setFocus();
}
