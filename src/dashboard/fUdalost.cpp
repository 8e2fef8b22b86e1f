/*
 * Edits one calendar entry through the OD_KALENDAR_OSTATNI procedures. LoadData reads the row of
 * ID into the fields, PrepareNew fills them for a new entry, SaveData writes them through EDIT or
 * NEW, and Smazat deletes after asking. endRule ties the end date to the start and to the "Do:"
 * switch, and it runs again whenever either of them changes. EditCalendarEntry builds the window
 * for an ID and shows it modally.
 */
#include "dashboard/fUdalost.h"
#include "ui_fUdalost.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"

TfrmUdalost::TfrmUdalost(QWidget* parent)
    : TSFormDetail(parent)
    , ui(std::make_unique<Ui::TfrmUdalost>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmUdalost"));
    // Calendar entries are described with the calendar.
    SetHelpFile(QStringLiteral("k_souhrnnezobrazeni"));
    ui->lblNazev->SetIcon(ListIcon(2));
    // The caption follows the name once editing ends, but a blank name leaves the previous caption
    // in place.
    connect(ui->txtNazev, &QLineEdit::editingFinished, this, [this] {
        if (!ui->txtNazev->text().trimmed().isEmpty())
            ui->lblNazev->SetCaption(ui->txtNazev->text().trimmed());
    });
    // Both the switch and the start date run endRule again, so the end's minimum and its enabled
    // state follow each change of either.
    connect(ui->chkDo, &QCheckBox::toggled, this, [this] { endRule(); });
    connect(ui->dtmOd, &QDateEdit::dateChanged, this, [this] { endRule(); });
    connect(ui->cmdSmazat, &QPushButton::clicked, this, &TfrmUdalost::Smazat);
    connect(ui->cmdTisk, &QPushButton::clicked, this, &TfrmUdalost::Tisk);
}

TfrmUdalost::~TfrmUdalost() = default;

void TfrmUdalost::endRule()
{
    // The end never lies before the start; without "Do:" it is the start.
    ui->dtmDo->setMinimumDate(ui->dtmOd->date());
    ui->dtmDo->setEnabled(ui->chkDo->isChecked());
    if (!ui->chkDo->isChecked())
        ui->dtmDo->setDate(ui->dtmOd->date());
}

void TfrmUdalost::FillPickers()
{
    xResult2Combo(ui->cmbUdalost, xActiveList(QStringLiteral("OD_KALENDAR_TYP")), true, QStringLiteral("DisplayName"),
                  QStringLiteral("ID"), true, QStringLiteral("<žádný>"));
    ui->cmbUdalost->setCurrentIndex(0);
}

void TfrmUdalost::LoadData()
{
    // No row means the entry is gone, and the exception carries the message for the user.
    auto q = xProcCall(QStringLiteral("OD_KALENDAR_OSTATNI_DETAIL"), {ID}, {}, true);
    if (!q->Fetch())
        throw TTalbreckException(QStringLiteral("Událost už neexistuje, pravděpodobně ji mezitím někdo smazal."));
    const QString name = q->GetText(QStringLiteral("DisplayName"));
    ui->txtNazev->setText(name);
    ui->lblNazev->SetCaption(name);
    ui->dtmOd->setDate(q->GetDate(QStringLiteral("Datum_Od")));
    const QVariant end = q->GetValue(QStringLiteral("Datum_Do"));
    // A null Datum_Do means a one-day entry: the switch is unchecked and endRule copies the start
    // into the end.
    ui->chkDo->setChecked(!VarIsNull(end));
    if (!VarIsNull(end))
        ui->dtmDo->setDate(end.toDate());
    endRule();
    // A kind deleted later stays shown and is kept.
    const QVariant kind = q->GetValue(QStringLiteral("ID_Kalendar_Typ"));
    // SelectID fails when the kind is not among the active ones, so it is added under its stored
    // name and saving keeps it.
    if (!VarIsNull(kind) && !ui->cmbUdalost->SelectID(kind)) {
        ui->cmbUdalost->AddWithID(q->GetText(QStringLiteral("Kalendar_Typ")), kind);
        ui->cmbUdalost->SelectID(kind);
    }
    ui->rtePoznamka->setPlainText(q->GetText(QStringLiteral("Poznamka")));
    // Deleting needs a saved entry, and PrepareNew disables the button again.
    ui->cmdSmazat->setEnabled(true);
    ui->txtNazev->setFocus();
}

void TfrmUdalost::ClearData()
{
    PrepareNew(QDate(), QDate());
}

void TfrmUdalost::PrepareNew(const QDate& from, const QDate& to)
{
    ui->lblNazev->SetCaption(QStringLiteral("Nová událost"));
    ui->txtNazev->clear();
    ui->rtePoznamka->clear();
    ui->cmbUdalost->setCurrentIndex(0);
    const QDate start = from.isValid() ? from : Clock::today();
    // An end that is not after the start gives a one-day entry. For example, from 3 May with to 1
    // May gives an end of 3 May, and "Do:" stays unchecked.
    const QDate end = from.isValid() && to.isValid() && to > from ? to : start;
    // Lowers the end's minimum left over from a previous entry so that it cannot clamp the dates
    // set below; endRule then sets the new minimum.
    ui->dtmDo->setMinimumDate(QDate(1900, 1, 1));
    ui->dtmOd->setDate(start);
    ui->chkDo->setChecked(end != start);
    ui->dtmDo->setDate(end);
    endRule();
    ui->cmdSmazat->setEnabled(false);
    ui->txtNazev->setFocus();
}

bool TfrmUdalost::SaveData()
{
    // With "Do:" unchecked a null end is stored, which LoadData reads back as a one-day entry.
    const QVariant end = ui->chkDo->isChecked() ? QVariant(ui->dtmDo->date()) : Null;
    const QVariantList values{ui->dtmOd->date(), end, ui->cmbUdalost->SelectedID(), ui->txtNazev->text().trimmed(),
                              ui->rtePoznamka->toPlainText()};
    // ID 0 marks a new entry. NEW returns the new ID, which later saves then pass first to EDIT.
    if (ID != 0) {
        xProcCall(QStringLiteral("OD_KALENDAR_OSTATNI_EDIT"), QVariantList{ID} + values);
    } else {
        auto q = xProcCall(QStringLiteral("OD_KALENDAR_OSTATNI_NEW"), values, {}, true);
        if (q->Fetch())
            ID = q->GetInteger(QStringLiteral("ID_KALENDAR_OSTATNI"));
    }
    return true;
}

void TfrmUdalost::Smazat()
{
    if (ID == 0)
        return;
    if (MessageDlg(QStringLiteral("Opravdu chcete smazat událost: „") + ui->txtNazev->text() + QStringLiteral("“?"),
                   TMsgKind::Confirmation, TMsgButtons::YesNo)
        == TMsgResult::Yes)
        xProcCall(QStringLiteral("OD_KALENDAR_OSTATNI_DEL"), {ID});
    // Closes with OK after No as well, so the caller repaints in either case.
    done(mrOK);
}

void TfrmUdalost::Tisk()
{
    if (!PrepareForPrint())
        return;
    TReportDataList data;
    // The print data set is the text of the detail procedure for the same ID.
    data.push_back(xReportDataSet(QStringLiteral("dsUdalost"), xProcText(QStringLiteral("OD_KALENDAR_OSTATNI_DETAIL"), {ID}, {}, true)));
    PrintFromWindow(this, std::move(data));
}

int EditCalendarEntry(QWidget* parent, qint64 id, const QDate& from, const QDate& to)
{
    TfrmUdalost window(parent);
    // For a new entry PrepareNew runs after Prepare, so the given days replace whatever Prepare
    // filled in.
    window.Prepare(id);
    if (id == 0)
        window.PrepareNew(from, to);
    return window.ShowModal();
}
