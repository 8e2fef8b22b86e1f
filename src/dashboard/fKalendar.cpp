/*
 * Shows a year planner with coloured marks and, below it, a list of what falls on the selected
 * days. The four check boxes are kept in the registry under CalendarRegKey: PaintYear reads them
 * back before marking the year, and a click writes them, repaints and lists the selection again.
 * ListRange queries the same procedures for the selected range, and each row's icon tells
 * OpenSelected and updateDetail what the row is. Opening or adding an item repaints and relists
 * only when the editor reports success, and always after an event.
 */
#include "dashboard/fKalendar.h"
#include "ui_fKalendar.h"

#include "core/uClock.h"
#include "core/uProject.h"
#include "core/uRegistry.h"
#include "core/uSystem.h"
#include "dashboard/fUdalost.h"
#include "dashboard/uCelebrations.h"
#include "dashboard/uPublicHolidays.h"
#include "dashboard/uYearPlanner.h"
#include "db/uDB_FB.h"
#include "resources/Images.h"
#include "ui/SListModel.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QCheckBox>
#include <QHeaderView>

namespace {

// Each colour marks one kind of day in the planner and also fills its legend frame in the
// constructor.
const QColor kNameDay(166, 202, 240);
const QColor kEvent(0, 128, 0);
const QColor kBirthday(128, 128, 0);
const QColor kOther(128, 0, 128);
const QColor kHoliday(200, 40, 40);

// Image indexes of the list rows; OpenSelected and updateDetail read them back to tell what kind
// of item a row is.
enum Icon { iconMan = 0, iconWoman = 1, iconEntry = 2, iconHoliday = 3, iconEvent = 4 };

// The day and month a birthday or name day row celebrates (29 February kept).
QDate celebratedDay(const TSQLDB& row)
{
    return CelebratedDay(int(row.GetInteger(QStringLiteral("Den_Oslavy"))), int(row.GetInteger(QStringLiteral("Mesic_Oslavy"))));
}

QString withNickname(const TSQLDB& row)
{
    const QString nick = row.GetText(QStringLiteral("Prezdivka")).trimmed();
    // A blank or all-space nickname adds nothing; otherwise the result is "name (nick)".
    return row.GetText(QStringLiteral("DisplayName")) + (nick.isEmpty() ? QString() : QStringLiteral(" (") + nick + QLatin1Char(')'));
}

int personIcon(const TSQLDB& row)
{
    // Only exactly "mužské" gives the man icon; any other value, including an empty one, gives the
    // woman icon.
    return row.GetText(QStringLiteral("Pohlavi")) == QStringLiteral("mužské") ? iconMan : iconWoman;
}

} // namespace

TfrmKalendar::TfrmKalendar(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmKalendar>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmKalendar"));
    SetHelpFile(QStringLiteral("k_souhrnnezobrazeni"));
    ui->lblNazev->SetIcon(OutlookIcon(5));
    QList<QIcon> icons(5);
    for (int i : {iconMan, iconWoman, iconEntry, iconEvent})
        icons[i] = ListIcon(i);
    // The holiday slot is loaded from list image 10, and the other slots from their own index.
    icons[iconHoliday] = ListIcon(10); // the day of a feast
    ui->lstUdalost->SetImages(icons);
    ui->lstUdalost->Sort = false;
    ui->lstUdalost->SetColumns({{QStringLiteral("Datum"), 105}, {QStringLiteral("Typ"), 110}, {QStringLiteral("Událost"), 360}});
    ui->lstUdalost->horizontalHeader()->setStretchLastSection(true);

    const std::pair<QFrame*, QColor> samples[] = {
        {ui->shpSvatky, kNameDay}, {ui->shpAkce, kEvent}, {ui->shpNarozeniny, kBirthday}, {ui->shpOstatni, kOther}, {ui->shpStatni, kHoliday}};
    for (const auto& [frame, colour] : samples) {
        // Without auto fill, the frame would not paint its palette's Window colour.
        frame->setAutoFillBackground(true);
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, colour);
        frame->setPalette(pal);
    }
    for (QCheckBox* box : {ui->chkSvatky, ui->chkAkce, ui->chkNarozeniny, ui->chkOstatni})
        connect(box, &QCheckBox::clicked, this, [this] {
            writeSwitches();
            PaintYear();
            ListRange(ui->calRok->selectionStart(), ui->calRok->selectionEnd());
        });
    connect(ui->calRok, &TYearPlanner::yearChanged, this, [this] { PaintYear(); });
    connect(ui->calRok, &TYearPlanner::selectionChanged, this, [this](const QDate& from, const QDate& to) { ListRange(from, to); });
    connect(ui->calRok, &TYearPlanner::dayDoubleClicked, this, [this](const QDate& day) {
        // With exactly one row for the day, it opens at once, since ListRange has already selected
        // that row.
        ListRange(day, day);
        if (ui->lstUdalost->Model()->Count() == 1)
            OpenSelected();
    });
    connect(ui->lstUdalost, &TSListView::SelectItem, this, [this] { updateDetail(); });
    connect(ui->lstUdalost, &TSListView::DblSelectItem, this, [this] { OpenSelected(); });
    connect(ui->cmdDetail, &QPushButton::clicked, this, &TfrmKalendar::OpenSelected);
    connect(ui->cmdUdalostNova, &QPushButton::clicked, this, &TfrmKalendar::NewEntry);
    ui->splKalendar->setStretchFactor(0, 3);
    ui->splKalendar->setStretchFactor(1, 2);
}

TfrmKalendar::~TfrmKalendar() = default;

TYearPlanner* TfrmKalendar::Planner() const
{
    return ui->calRok;
}

void TfrmKalendar::ShowCalendar()
{
    const QDate today = Clock::today();
    ui->calRok->setToday(today);
    // Year, selection and marks are set before today's rows are listed.
    ui->calRok->setYear(today.year());
    ui->calRok->setSelection(today, today);
    PaintYear();
    ListRange(today, today);
}

void TfrmKalendar::readSwitches()
{
    const QString key = CalendarRegKey();
    // Defaults when nothing is stored: name days off, the other three on.
    ui->chkSvatky->setChecked(RegReadBool(key, QStringLiteral("Svatky"), false));
    ui->chkAkce->setChecked(RegReadBool(key, QStringLiteral("Akce"), true));
    ui->chkNarozeniny->setChecked(RegReadBool(key, QStringLiteral("Narozeniny"), true));
    ui->chkOstatni->setChecked(RegReadBool(key, QStringLiteral("Ostatni"), true));
}

void TfrmKalendar::writeSwitches()
{
    const QString key = CalendarRegKey();
    RegWrite(key, QStringLiteral("Svatky"), ui->chkSvatky->isChecked());
    RegWrite(key, QStringLiteral("Akce"), ui->chkAkce->isChecked());
    RegWrite(key, QStringLiteral("Narozeniny"), ui->chkNarozeniny->isChecked());
    RegWrite(key, QStringLiteral("Ostatni"), ui->chkOstatni->isChecked());
}

void TfrmKalendar::PaintYear()
{
    TYearPlanner* planner = ui->calRok;
    const int year = planner->year();
    const QDate first(year, 1, 1);
    const QDate last(year, 12, 31);
    // Updates stay off while marks are added, so the planner paints once at the end.
    planner->setUpdatesEnabled(false);
    planner->clearMarks();
    readSwitches();
    // Painted in this order: the colour of the last kind of a day wins; the
    // public holidays are always shown, under whatever falls on them.
    for (const TPublicHoliday& h : PublicHolidays(year))
        planner->mark(h.day, kHoliday, QStringLiteral("Státní svátek - ") + h.name);
    if (ui->chkSvatky->isChecked()) {
        // The range 1.1. to 31.12., in the same day-and-month form that ListRange uses, covers the
        // whole year; CelebrationInYear places each stored day in the shown year.
        auto q = xProcCall(QStringLiteral("CL_SVATKY"), {1, 1, 31, 12}, {}, true);
        while (q->Fetch())
            planner->mark(CelebrationInYear(celebratedDay(*q), year), kNameDay, QStringLiteral("Svátek - ") + withNickname(*q));
    }
    if (ui->chkAkce->isChecked()) {
        auto q = xProcCall(QStringLiteral("ak_akce_all"), {first, last, Null}, {}, true);
        while (q->Fetch()) {
            const QVariant end = q->GetValue(QStringLiteral("Datum_Do"));
            // An event without an end marks only its first day.
            planner->markRange(q->GetDate(QStringLiteral("Datum_Od")), VarIsNull(end) ? QDate() : end.toDate(), kEvent,
                               q->GetText(QStringLiteral("DisplayName")) + QStringLiteral(" (") + q->GetText(QStringLiteral("Misto"))
                                   + QLatin1Char(')'));
        }
    }
    if (ui->chkNarozeniny->isChecked()) {
        auto q = xProcCall(QStringLiteral("CL_NAROZENINY"), {1, 1, 31, 12}, {}, true);
        while (q->Fetch())
            planner->mark(CelebrationInYear(celebratedDay(*q), year), kBirthday,
                          QStringLiteral("Narozeniny - ") + withNickname(*q));
    }
    if (ui->chkOstatni->isChecked()) {
        auto q = xProcCall(QStringLiteral("od_kalendar_ostatni_all"), {first, last}, {}, true);
        while (q->Fetch()) {
            const QVariant end = q->GetValue(QStringLiteral("Datum_Do"));
            const QString kind = q->GetText(QStringLiteral("Kalendar_Typ"));
            const QString name = q->GetText(QStringLiteral("DisplayName"));
            planner->markRange(q->GetDate(QStringLiteral("Datum_Od")), VarIsNull(end) ? QDate() : end.toDate(), kOther,
                               kind.isEmpty() ? name : name + QStringLiteral(" (") + kind + QLatin1Char(')'));
        }
    }
    planner->setUpdatesEnabled(true);
    planner->update();
    updateDetail();
}

void TfrmKalendar::ListRange(const QDate& from, const QDate& to)
{
    // An invalid end leaves the list as it was.
    if (!from.isValid() || !to.isValid())
        return;
    TSListModel* model = ui->lstUdalost->Model();
    {
        // The fill scope closes before the count and selection below are read.
        TSListFillScope fill(model);
        auto add = [model](qint64 id, int icon, const QDate& day, const QString& kind, const QString& text) {
            const int row = model->AddRow();
            model->SetID(row, id);
            model->SetImage(row, icon);
            model->SetValue(row, 0, DateToText(day));
            model->SetValue(row, 1, kind);
            model->SetValue(row, 2, text);
        };
        // Only days and months go to the celebration queries; for example, 20.12.–10.1. is sent as
        // 20, 12, 10, 1.
        const QVariantList days{from.day(), from.month(), to.day(), to.month()};
        // Birthdays and name days of a range over the new year fall in the next year.
        auto celebrated = [&from](const QDate& stored) { return NextCelebration(stored, from); };
        if (ui->chkNarozeniny->isChecked()) {
            auto q = xProcCall(QStringLiteral("CL_NAROZENINY"), days, {}, true);
            while (q->Fetch())
                add(q->GetInteger(QStringLiteral("ID")), personIcon(*q), celebrated(celebratedDay(*q)),
                    QStringLiteral("narozeniny"), withNickname(*q));
        }
        if (ui->chkSvatky->isChecked()) {
            auto q = xProcCall(QStringLiteral("CL_SVATKY"), days, {}, true);
            while (q->Fetch())
                add(q->GetInteger(QStringLiteral("ID")), personIcon(*q), celebrated(celebratedDay(*q)),
                    QStringLiteral("svátek"), withNickname(*q));
        }
        // Holidays get ID 0 and are always listed; rows are added in blocks by kind, not in date
        // order.
        for (const TPublicHoliday& h : PublicHolidays(from, to))
            add(0, iconHoliday, h.day, QStringLiteral("státní svátek"), h.name);
        if (ui->chkAkce->isChecked()) {
            auto q = xProcCall(QStringLiteral("ak_akce_all"), {from, to, Null}, {}, true);
            while (q->Fetch())
                add(q->GetInteger(QStringLiteral("ID")), iconEvent, q->GetDate(QStringLiteral("Datum_Od")), QStringLiteral("akce"),
                    q->GetText(QStringLiteral("DisplayName")));
        }
        if (ui->chkOstatni->isChecked()) {
            auto q = xProcCall(QStringLiteral("od_kalendar_ostatni_all"), {from, to}, {}, true);
            while (q->Fetch())
                add(q->GetInteger(QStringLiteral("ID")), iconEntry, q->GetDate(QStringLiteral("Datum_Od")),
                    q->GetText(QStringLiteral("Kalendar_Typ")), q->GetText(QStringLiteral("DisplayName")));
        }
    }
    // The button stays disabled until a row is selected; updateDetail then enables it for any row
    // except a holiday.
    ui->cmdDetail->setEnabled(false);
    if (model->Count() > 0)
        ui->lstUdalost->SelectRow(0);
    updateDetail();
}

void TfrmKalendar::updateDetail()
{
    const int row = ui->lstUdalost->SelectedIndex();
    ui->cmdDetail->setEnabled(row >= 0 && ui->lstUdalost->Model()->Image(row) != iconHoliday);
}

void TfrmKalendar::OpenSelected()
{
    const int row = ui->lstUdalost->SelectedIndex();
    if (row < 0)
        return;
    qint64 id = ui->lstUdalost->Model()->ID(row);
    const int icon = ui->lstUdalost->Model()->Image(row);
    if (icon == iconHoliday)
        return; // a public holiday has nothing to open
    bool ok = false;
    if (icon == iconMan || icon == iconWoman) {
        ok = Modules().Call<int(QWidget*, qint64&)>(QStringLiteral("OpenMember"), this, id) == mrOK;
    } else if (icon == iconEvent) {
        Modules().Call<void(QWidget*, qint64)>(QStringLiteral("OpenEvent"), this, id);
        ok = true; // the event window tells nothing back: look again
    } else {
        ok = EditCalendarEntry(this, id, QDate(), QDate()) == mrOK;
    }
    if (!ok)
        return;
    // The selection is read before repainting so that the list shows the same days afterwards.
    const QDate from = ui->calRok->selectionStart();
    const QDate to = ui->calRok->selectionEnd();
    PaintYear();
    ListRange(from, to);
}

void TfrmKalendar::NewEntry()
{
    // Passes ID 0 with the selected days as the proposed dates; a cancel changes nothing.
    if (EditCalendarEntry(this, 0, ui->calRok->selectionStart(), ui->calRok->selectionEnd()) != mrOK)
        return;
    PaintYear();
    ListRange(ui->calRok->selectionStart(), ui->calRok->selectionEnd());
}
