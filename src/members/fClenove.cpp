#include "members/fClenove.h"
#include "ui_fClenove.h"

#include "core/uClock.h"
#include "core/uDialogs.h"
#include "core/uProject.h"
#include "core/uException.h"
#include "core/uSystem.h"
#include "db/uDB_FB.h"
#include "reports/uPrint.h"
#include "ui/uModules.h"
#include "reports/uReportData.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uDB_GUI.h"
#include "ui/uGUI.h"
#include "members/fNovinky.h"
#include "members/uSouhlasy.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolBar>


namespace {

enum Column { colJmeno, colPrezdivka, colAdresa, colMobil, colMail, colNarozeni, colVek, colKategorie, colCislo, colVlastni, colRejstrik };

// "09/10": nine now, ten this year; "10" when both are the same.
QString ageText(const QVariant& age, const QVariant& ageThisYear)
{
    if (VarIsNull(ageThisYear))
        return QString();
    const QString thisYear = ZeroPad(ageThisYear.toString(), 2);
    if (VarIsNull(age) || age.toInt() == ageThisYear.toInt())
        return thisYear;
    return ZeroPad(age.toString(), 2) + QLatin1Char('/') + thisYear;
}

} // namespace

TfrmClenove::TfrmClenove(QWidget* parent)
    : TSFormList(parent)
    , ui(std::make_unique<Ui::TfrmClenoveFiltr>())
{
    setObjectName(QStringLiteral("frmClenove"));
    setWindowTitle(QStringLiteral("Seznam členů"));
    SetHelpFile(QStringLiteral("sc_souhrnnezobrazeni"));
    Title()->SetCaption(QStringLiteral("Seznam členů"));
    Title()->SetIcon(OutlookIcon(1));
    CountKind = QStringLiteral("osob");
    DeleteKind = QStringLiteral("člena");

    auto* panel = new QWidget(FilterPanel());
    ui->setupUi(panel);
    auto* layout = new QHBoxLayout(FilterPanel());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);

    for (TSEdit* edit : {static_cast<TSEdit*>(ui->txtText), static_cast<TSEdit*>(ui->txtVekOd), static_cast<TSEdit*>(ui->txtVekDo)})
        edit->Act_Find = actVyhledat;
    ui->txtText->setMaxLength(255);
    ui->cmbKategorie->Act_Find = actVyhledat;
    ui->cmbAkce->Act_Find = actVyhledat;
    // The national sports register: the people active in this year (the
    // third the "Můj klub" grant counts).
    ui->cmbRejstrik->AddWithID(QStringLiteral("vše"), Null);
    ui->cmbRejstrik->AddWithID(QStringLiteral("sportovci"), QStringLiteral("sportovci"));
    ui->cmbRejstrik->AddWithID(QStringLiteral("trenéři"), QStringLiteral("treneri"));
    ui->cmbRejstrik->AddWithID(QStringLiteral("sportovci 3–23 let"), QStringLiteral("mladez"));
    ui->cmbRejstrik->setCurrentIndex(0);
    ui->cmbRejstrik->Act_Find = actVyhledat;
    ui->cmbSouhlas->Act_Find = actVyhledat;
    for (TSFloatEdit* age : {ui->txtVekOd, ui->txtVekDo}) {
        age->FloatType = TFloatType::flInteger;
        age->HasMinValue = true;
        age->MinValue = 0;
    }
    ui->txtVekOd->SetValue(0);
    ui->txtVekDo->SetValue(99);
    for (QRadioButton* state : {ui->radVse, ui->radClen, ui->radNeclen})
        connect(state, &QRadioButton::clicked, actVyhledat, &QAction::trigger);
    // Who is a member follows the dates of membership on this day.
    ui->dtmKDatu->setDate(Clock::today());
    connect(ui->dtmKDatu, &QDateEdit::dateChanged, actVyhledat, &QAction::trigger);

    actFotky = new QAction(QStringLiteral("Export &fotografií…"), this);
    actFotky->setObjectName(QStringLiteral("actFotky"));
    actFotky->setToolTip(QStringLiteral("Fotografie zobrazených osob do složky, jen těch, které souhlasí s jejich zveřejněním"));
    connect(actFotky, &QAction::triggered, this, &TfrmClenove::exportPhotos);
    ToolBar()->addAction(actFotky);
    actNovinky = new QAction(QStringLiteral("E-mail s &novinkami…"), this);
    actNovinky->setObjectName(QStringLiteral("actNovinky"));
    actNovinky->setToolTip(QStringLiteral("Zpráva zobrazeným osobám, které souhlasí se zasíláním novinek e-mailem"));
    connect(actNovinky, &QAction::triggered, this, &TfrmClenove::sendNews);
    ToolBar()->addAction(actNovinky);

    TSListViewDB* list = List();
    list->setObjectName(QStringLiteral("lstClenove"));
    list->SetImages({ListIcon(0), ListIcon(1)});
    list->Column_ID = QStringLiteral("ID");
    list->Column_Caption = QStringLiteral("DisplayName");
    list->SetColumns({
        {QStringLiteral("Jméno"), 170, QStringLiteral("DisplayName")},
        {QStringLiteral("Přezdívka"), 90, QStringLiteral("Prezdivka")},
        {QStringLiteral("Adresa"), 200, QStringLiteral("adresa_bydliste")},
        {QStringLiteral("Mobil"), 100, QStringLiteral("Mobil")},
        {QStringLiteral("E-mail"), 150, QStringLiteral("Mail")},
        {QStringLiteral("Datum nar."), 80, QStringLiteral("DATUMNAROZENI"), TSColumnKind::Date},
        {QStringLiteral("Věk"), 50},
        {QStringLiteral("Kategorie"), 90, QStringLiteral("KATEGORIE")},
        {QStringLiteral("Číslo člena"), 80, QStringLiteral("PrukazKCT_VYPIS")},
        {QStringLiteral("CL_01"), 100, QStringLiteral("CL_1")},
        {QStringLiteral("Rejstřík sportu"), 110, QStringLiteral("Rejstrik")},
        {QStringLiteral("Členem od"), 80, QStringLiteral("Clen_Od"), TSColumnKind::Date},
        {QStringLiteral("Konec členství"), 90, QStringLiteral("Clen_Do"), TSColumnKind::Date},
    });
    list->SortFields = {QStringLiteral("DisplayName COLLATE PXW_CSY"), QStringLiteral("Prezdivka COLLATE PXW_CSY"),
                        QStringLiteral("Ulice COLLATE PXW_CSY, CP"), QStringLiteral("Mobil"), QStringLiteral("Mail"),
                        QStringLiteral("DATUMNAROZENI"), QStringLiteral("Vek"), QStringLiteral("KATEGORIE COLLATE PXW_CSY"),
                        QStringLiteral("PRUKAZKCT"), QStringLiteral("CL_1"), QStringLiteral("Rejstrik"), QStringLiteral("Clen_Od"),
                        QStringLiteral("Clen_Do")};
    list->OnRowResult = [](TSListItem& item, const TSQLDB& q) {
        item.SetImageIndex(q.GetText(QStringLiteral("Pohlavi")) == QStringLiteral("mužské") ? 0 : 1);
        item.SetValue(colVek, ageText(q.GetValue(QStringLiteral("Vek")), q.GetValue(QStringLiteral("VekVRoce"))));
    };
}

TfrmClenove::~TfrmClenove() = default;

void TfrmClenove::Open()
{
    xResult2Combo(ui->cmbKategorie, xProcCall(QStringLiteral("cl_kategorie_all"), {Null}, {}, true), true);
    // The events come with their module; until then the filter offers "vše" only.
    try {
        xTable2Combo(ui->cmbAkce, QStringLiteral("AK_Akce"), true);
    } catch (const TTalbreckException&) {
        ui->cmbAkce->ClearEntries();
        ui->cmbAkce->AddWithID(QStringLiteral("vše"), Null);
        ui->cmbAkce->setCurrentIndex(0);
    }
    ShowColumnCaptions();
    fillConsents();
    Vyhledat();
}

void TfrmClenove::fillConsents()
{
    const QVariant chosen = ui->cmbSouhlas->count() > 0 ? ui->cmbSouhlas->SelectedID() : Null;
    ui->cmbSouhlas->ClearEntries();
    ui->cmbSouhlas->AddWithID(QStringLiteral("vše"), Null);
    auto kinds = xProcCall(QStringLiteral("CL_SOUHLAS_DRUH_ALL"), {Null}, {}, true);
    while (kinds->Fetch()) {
        const QString id = kinds->GetText(QStringLiteral("ID"));
        const QString name = kinds->GetText(QStringLiteral("DisplayName"));
        ui->cmbSouhlas->AddWithID(name + QStringLiteral(": platí"), QStringLiteral("+") + id);
        ui->cmbSouhlas->AddWithID(name + QStringLiteral(": neplatí"), QStringLiteral("-") + id);
    }
    kinds.reset();
    if (VarIsNull(chosen) || !ui->cmbSouhlas->SelectID(chosen))
        ui->cmbSouhlas->setCurrentIndex(0);
}

QList<qint64> TfrmClenove::listedIds() const
{
    QList<qint64> ids;
    for (int row = 0; row < List()->Count(); ++row)
        ids << List()->ID(row);
    return ids;
}

void TfrmClenove::sendNews()
{
    const QList<qint64> ids = listedIds();
    if (ids.isEmpty()) {
        ShowInfo(QStringLiteral("Seznam je prázdný: není komu novinky poslat."));
        return;
    }
    TfrmNovinky window(ids, this);
    window.ShowModal();
}

void TfrmClenove::exportPhotos()
{
    const QList<qint64> ids = listedIds();
    if (ids.isEmpty()) {
        ShowInfo(QStringLiteral("Seznam je prázdný: není čí fotografie exportovat."));
        return;
    }
    const QString folder = FolderDialog(this, QStringLiteral("Složka pro fotografie"), QDir::homePath());
    if (folder.isEmpty())
        return;
    const TPhotoExport done = ExportMemberPhotos(ids, folder, Clock::today());
    QString text = QStringLiteral("Do složky %1 bylo uloženo fotografií: %2.").arg(folder).arg(done.copied);
    if (!done.withoutConsent.isEmpty())
        text += QStringLiteral("\n\nBez platného souhlasu se zveřejněním fotografií (vynecháno): ") + done.withoutConsent.join(QStringLiteral(", "));
    if (!done.withoutPhoto.isEmpty())
        text += QStringLiteral("\n\nBez fotografie: ") + done.withoutPhoto.join(QStringLiteral(", "));
    if (!done.failed.isEmpty()) {
        ShowWarning(text + QStringLiteral("\n\nNepodařilo se zapsat: ") + done.failed.join(QStringLiteral(", ")));
        return;
    }
    ShowInfo(text);
}

void TfrmClenove::ShowColumnCaptions()
{
    auto columns = xProcCall(QStringLiteral("vl_sloupec_all"), {1}, {}, true);
    while (columns->Fetch())
        if (columns->GetText(QStringLiteral("Sloupec")) == QLatin1String("CL_01"))
            List()->Model()->setHeaderData(colVlastni, Qt::Horizontal, columns->GetText(QStringLiteral("DisplayName")), Qt::EditRole);
}

QString TfrmClenove::SearchSQL()
{
    const QString text = ui->txtText->text();
    const QVariant state = ui->radClen->isChecked() ? QVariant(1) : ui->radNeclen->isChecked() ? QVariant(0) : Null;
    QString sql = xProcText(QStringLiteral("CL_Clen_ALL"),
                            {text, ui->cmbAkce->SelectedID(), ui->cmbKategorie->SelectedID(),
                             qRound(ui->txtVekOd->Value()), qRound(ui->txtVekDo->Value()), state, ui->dtmKDatu->date()},
                            {}, true);
    QStringList conditions;
    const QVariant register_ = ui->cmbRejstrik->SelectedID();
    if (!VarIsNull(register_))
        conditions << QStringLiteral("ID in (select ID_Clen from CL_Clen_RS_VYBER(%1, %2))")
                          .arg(SqlLiteral(register_), SqlLiteral(Clock::today().year()));
    // "+3": the consent of kind 3 holds today; "-3": it does not.
    const QString consent = ui->cmbSouhlas->SelectedID().toString();
    bool number = false;
    const qint64 kind = consent.mid(1).toLongLong(&number);
    if (number)
        conditions << QStringLiteral("ID %1in (select ID_Clen from CL_SOUHLAS_PLATI(%2, %3))")
                          .arg(consent.startsWith(QLatin1Char('-')) ? QStringLiteral("not ") : QString(), SqlLiteral(kind),
                               SqlLiteral(Clock::today()));
    if (!conditions.isEmpty())
        sql += QStringLiteral(" where ") + conditions.join(QStringLiteral(" and "));
    return sql;
}

void TfrmClenove::DefaultFilter()
{
    ui->txtText->clear();
    if (ui->cmbKategorie->count() > 0)
        ui->cmbKategorie->setCurrentIndex(0);
    if (ui->cmbAkce->count() > 0)
        ui->cmbAkce->setCurrentIndex(0);
    ui->cmbRejstrik->setCurrentIndex(0);
    if (ui->cmbSouhlas->count() > 0)
        ui->cmbSouhlas->setCurrentIndex(0);
    ui->txtVekOd->SetValue(0);
    ui->txtVekDo->SetValue(99);
    ui->radClen->setChecked(true);
    const QSignalBlocker quiet(ui->dtmKDatu); // the filters only reset
    ui->dtmKDatu->setDate(Clock::today());
}

int TfrmClenove::OpenDetail(qint64& id)
{
    return Modules().Call<int(QWidget*, qint64&)>(QStringLiteral("OpenMember"), this, id);
}

void TfrmClenove::DeleteRecord(qint64 id)
{
    xProcCall(QStringLiteral("cl_clen_del"), {id});
}

void TfrmClenove::Tisk()
{
    TReportDataList dataSets;
    dataSets.push_back(xReportDataSet(QStringLiteral("dsClenove"), List()->CurrentSQL));
    PrintFromWindow(this, std::move(dataSets), QStringLiteral("frmClenove"));
}

QString TfrmClenove::DeleteQuestion(const QString& caption) const
{
    return QStringLiteral("Opravdu chcete smazat člena: „") + caption + QStringLiteral("“?");
}
