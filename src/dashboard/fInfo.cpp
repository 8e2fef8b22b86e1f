/*
 * Fills the home page from stored procedures and settings. The constructor sets up the five lists,
 * the hidden "Začínáme" box and the double-click handlers. Refresh takes the range of days from
 * the settings and runs the fill methods inside one read transaction, then shows the logo whose
 * file name fillProfile left in m_logo. fillMembership reuses its labels in m_membership between
 * refreshes and shows the start box when no member is counted. Opening a row's item refreshes the
 * page when the editor reports OK, and always after an event.
 */
#include "dashboard/fInfo.h"
#include "ui_fInfo.h"

#include "core/Money.h"
#include "core/uClock.h"
#include "core/uLog.h"
#include "core/uProject.h"
#include "core/uRegistry.h"
#include "core/uSystem.h"
#include "dashboard/fUdalost.h"
#include "dashboard/uCelebrations.h"
#include "db/uDB_FB.h"
#include "db/uReadScope.h"
#include "resources/Images.h"
#include "ui/SListViewDB.h"
#include "ui/STitle.h"
#include "ui/uModules.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>

namespace {

// The number of days ahead used when APP_Datum_Rozsah is missing, is not a number or is negative.
constexpr int kDefaultRange = 30;

QString setting(const QString& key)
{
    return Modules().Setting(key).toString();
}

QString link(const QString& target, const QString& text)
{
    // Both the target and the text are HTML-escaped, so an ampersand or quote in a profile address
    // cannot break the anchor; for example "a&b" becomes "a&amp;b".
    return QStringLiteral("<a href=\"") + target.toHtmlEscaped() + QStringLiteral("\">") + text.toHtmlEscaped()
        + QStringLiteral("</a>");
}

// The current year of the tax records or the bookkeeping, Null without one.
QVariant currentYear(const QString& procedure)
{
    // Only the first row is read; when there is no row the result is Null, which fillAccounting
    // passes on as the year.
    auto q = xProcCall(procedure, {}, {}, true);
    return q->Fetch() ? q->GetValue(QStringLiteral("Rok")) : Null;
}

} // namespace

TfrmInfo::TfrmInfo(QWidget* parent)
    : TSForm(parent)
    , ui(std::make_unique<Ui::TfrmInfo>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmInfo"));
    SetHelpFile(QStringLiteral("i_skupinyinformaci"));
    ui->lblNazev->SetIcon(OutlookIcon(0));

    // Only the icons the lists show are drawn.
    QList<QIcon> icons(22);
    // Only list images 0, 1, 2, 4, 20 and 21 are loaded and the other slots stay empty icons; the
    // list needs 22 slots so that index 21 exists.
    for (int i : {0, 1, 2, 4, 20, 21})
        icons[i] = ListIcon(i);
    for (TSListViewDB* list : {ui->lstAkce, ui->lstOslavenci, ui->lstUdalosti, ui->lstZustatek, ui->lstPrispevky}) {
        list->SetImages(icons);
        list->Sort = false;
        list->SelectFirst = true;
        list->horizontalHeader()->setStretchLastSection(true);
        // A summary of a few columns: the last one takes the rest, nothing to scroll.
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    ui->lstPrispevky->SetColumns({{QStringLiteral("Splatnost"), 85, QStringLiteral("Splatnost"), TSColumnKind::Date},
                                  {QStringLiteral("Zbývá"), 90, QStringLiteral("Zbyva"), TSColumnKind::Money},
                                  {QStringLiteral("Plátce"), 200, QStringLiteral("Platce")}});
    ui->lstAkce->SetColumns({{QStringLiteral("Datum"), 100}, {QStringLiteral("Jméno akce"), 240}, {QStringLiteral("Místo"), 140}});
    ui->lstOslavenci->SetColumns({{QStringLiteral("Datum"), 100}, {QStringLiteral("Jméno"), 220}, {QStringLiteral("Oslava"), 130}});
    ui->lstUdalosti->SetColumns({{QStringLiteral("Od"), 100}, {QStringLiteral("Do"), 100}, {QStringLiteral("Událost"), 300}});
    ui->lstZustatek->SetColumns({{QStringLiteral("Účet"), 160}, {QStringLiteral("Zůstatek"), 100, {}, TSColumnKind::Money}});

    ui->layObsah->setStretch(0, 1);
    ui->layLevy->setStretch(0, 2);
    ui->layLevy->setStretch(1, 1);
    ui->layLevy->setStretch(2, 1);

    // The box is inserted above the left column's groups and stays hidden until fillMembership
    // counts no member.
    m_start = new QGroupBox(QStringLiteral("Začínáme"), this);
    m_start->setObjectName(QStringLiteral("grpZaciname"));
    auto* startText = new QLabel(m_start);
    startText->setObjectName(QStringLiteral("lblZaciname"));
    startText->setTextFormat(Qt::RichText);
    startText->setWordWrap(true);
    startText->setText(QStringLiteral(
        "<p>Evidence zatím neobsahuje žádné členy. Kde začít:</p><ol>"
        "<li><a href=\"cmd:mnuOficiality\">Vyplňte profil oddílu</a> (název, sídlo, bankovní účet).</li>"
        "<li>Zadejte <a href=\"page:clenove\">členy ručně</a>, nebo je <a href=\"svc:ImportMembers\">načtěte ze sešitu</a> "
        "(.xlsx nebo .ods podle vzoru v nabídce Nástroje).</li>"
        "<li>V <a href=\"cmd:mnuObecne\">nastavení</a> zapněte moduly, které oddíl potřebuje: daňovou evidenci, "
        "účetnictví nebo cestovní náhrady.</li>"
        "<li>Členské příspěvky: v <a href=\"page:prispevky\">seznamu příspěvků</a> začněte sazebníkem (období a sazby), "
        "pak je předepište a pošlete výzvy k platbě.</li>"
        "<li>Chcete se nejdřív porozhlédnout? <a href=\"svc:FillDemoData\">Vložte ukázková data</a> smyšleného oddílu.</li></ol>"));
    // Its links use the prefixes page:, cmd: and svc:, which openStartLink dispatches.
    connect(startText, &QLabel::linkActivated, this, [this](const QString& link) { openStartLink(link); });
    auto* startLayout = new QVBoxLayout(m_start);
    startLayout->addWidget(startText);
    ui->layLevy->insertWidget(0, m_start);
    m_start->hide();

    // An overdue fee opens the receivables' list.
    connect(ui->lstPrispevky, &TSListView::DblSelectItem, this, [] { Modules().OpenPage(QStringLiteral("prispevky")); });
    connect(ui->lstAkce, &TSListView::DblSelectItem, this, [this](int row) { openEvent(ui->lstAkce->Model()->ID(row)); });
    connect(ui->lstOslavenci, &TSListView::DblSelectItem, this, [this](int row) { openMember(ui->lstOslavenci->Model()->ID(row)); });
    connect(ui->lstUdalosti, &TSListView::DblSelectItem, this, [this](int row) { openEntry(ui->lstUdalosti->Model()->ID(row)); });
    connect(ui->lstZustatek, &TSListView::DblSelectItem, this, [this](int row) {
        // Image 21 is what fillAccounting's row mapping gives a bank account (type "B"); any other
        // image opens the cash page.
        const QString page = ui->lstZustatek->Model()->Image(row) == 21 ? QStringLiteral("banka") : QStringLiteral("pokladna");
        Modules().ShowPage(page);
    });
}

TfrmInfo::~TfrmInfo() = default;

void TfrmInfo::Refresh()
{
    const QDate today = Clock::today();
    bool ok = false;
    // The text is trimmed first, so " 14 " reads as 14, while "abc" or "-5" falls back to the
    // default with a warning.
    int range = setting(QStringLiteral("APP_Datum_Rozsah")).trimmed().toInt(&ok);
    if (!ok || range < 0) {
        WriteLog(QStringLiteral("Nastavení APP_Datum_Rozsah nemá platnou hodnotu, použije se ") + QString::number(kDefaultRange)
                     + QStringLiteral(" dnů."),
                 LogLevel::Warn);
        range = kDefaultRange;
    }
    // For example, 1 March with a range of 30 gives 31 March as the last day for events,
    // celebrants and entries.
    const QDate until = today.addDays(range);
    TReadScope reads; // the page's reads in one transaction
    // fillProfile must run before fillLogo, which reads the file name that fillProfile leaves in
    // m_logo.
    fillProfile();
    fillAccounting();
    fillMembership();
    fillEvents(today, until);
    fillCelebrants(today, until);
    fillOtherEntries(today, until);
    fillOverdueFees();
    // fillLogo runs after the commit because it reads only a file, not the database.
    reads.Commit();
    fillLogo();
}

void TfrmInfo::fillOverdueFees()
{
    // The fees' receivables past their due date, the oldest first; none: no group.
    const bool fees = Modules().ModuleOn(QStringLiteral("fees"));
    // With the module off, the list is not queried again and the group is hidden; with it on, the
    // group shows only when there is at least one row.
    if (fees)
        ui->lstPrispevky->OpenResult(xProcCall(QStringLiteral("PR_PREDPIS_ALL"), {Null, 2, Null, Clock::today()},
                                               QStringLiteral(" order by Splatnost, VS"), true));
    ui->grpPrispevky->setVisible(fees && ui->lstPrispevky->Count() > 0);
}

void TfrmInfo::fillProfile()
{
    auto q = xProcCall(QStringLiteral("OD_Oficiality_ALL"), {}, {}, true);
    const bool row = q->Fetch();
    // Without a profile row every text is empty, so the labels are cleared instead of keeping old
    // values.
    auto text = [&q, row](const char* column) { return row ? q->GetText(QString::fromLatin1(column)) : QString(); };
    const QString name = text("Nazev");
    // An unnamed club shows "ZUNO" in the title.
    ui->lblNazev->SetCaption(name.isEmpty() ? QStringLiteral("ZUNO") : name);
    ui->lblEvidencni_CisloCaption->setText(setting(QStringLiteral("OD_CisloOddiluNazev")) + QLatin1Char(':'));
    ui->lblEvidencni_Cislo->setText(text("Evidencni_Cislo"));
    ui->lblSidlo_Mesto->setText(text("Mesto"));
    ui->lblICO->setText(text("ICO"));
    const QString account = text("Cislo_Uctu");
    const QString bank = text("Kod_Banka");
    // The text is blank only when both parts are blank; one part alone still shows with the slash,
    // as in "123456/".
    ui->lblBankovniSpojeni->setText(account.isEmpty() && bank.isEmpty() ? QString() : account + QLatin1Char('/') + bank);
    // The club-number row shows only when the setting is exactly "1" after trimming.
    const bool kct = setting(QStringLiteral("OD_EvidovatKCT")).trimmed() == QLatin1String("1");
    ui->lblKCT->setText(text("KCT_Odbor") + QStringLiteral(" - ") + text("KCT_CISLO"));
    ui->lblKCT->setVisible(kct);
    ui->lblKCTCaption->setVisible(kct);
    const QString web = text("WWW");
    const QString mail = text("Email");
    const QString webTarget = web.contains(QStringLiteral("://")) ? web : QStringLiteral("http://") + web;
    ui->lblWWW->setText(web.isEmpty() ? QString() : link(webTarget, web));
    ui->lblEmail->setText(mail.isEmpty() ? QString() : link(QStringLiteral("mailto:") + mail, mail));
    ui->lblVedouci->setText(text("VEDOUCI_DISPLAYNAME"));
    ui->lblVedouciCaption->setText(setting(QStringLiteral("SL_Vedouci")) + QLatin1Char(':'));
    // Kept for fillLogo, which runs after the read transaction.
    m_logo = text("Logo");
}

void TfrmInfo::fillAccounting()
{
    // The balances come from the money modules; one that is not here counts as off.
    const bool pu = setting(QStringLiteral("PU")) == QLatin1String("1") && Modules().ModuleOn(QStringLiteral("bookkeeping"));
    const bool ju = setting(QStringLiteral("JU")) == QLatin1String("1") && Modules().ModuleOn(QStringLiteral("taxrecords"));
    ui->grpUcetnictvi->setVisible(pu || ju);
    for (QWidget* w : {static_cast<QWidget*>(ui->lblAktRokCaption), static_cast<QWidget*>(ui->lblAktRok),
                       static_cast<QWidget*>(ui->lblPokladnaCaption), static_cast<QWidget*>(ui->lblPokladna),
                       static_cast<QWidget*>(ui->lblUcetCaption), static_cast<QWidget*>(ui->lblUcet)})
        w->setVisible(!pu && ju);
    ui->lstZustatek->setVisible(pu);
    if (pu) {
        // Each row maps to its name, its balance in column 1, and image 21 for type "B" or 20
        // otherwise; the constructor's double-click handler relies on that image to pick the page.
        ui->lstZustatek->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
            item.SetCaption(row.GetText(QStringLiteral("DisplayName")));
            item.SetValue(1, MoneyToText(row.GetCurrency(QStringLiteral("Saldo")), false, true));
            item.SetImageIndex(row.GetText(QStringLiteral("Typ")) == QLatin1String("B") ? 21 : 20);
        };
        ui->lstZustatek->OpenResult(xProcCall(QStringLiteral("PU_UCET_ALL"),
                                              {QStringLiteral("U"), Null, currentYear(QStringLiteral("PU_ROK_AKTUALNI")), Null}, {}, true));
    } else if (ju) {
        ui->lblAktRok->setText(currentYear(QStringLiteral("PD_ROK_AKTUALNI")).toString());
        // The labels are cleared first, so an account missing from the result leaves its label
        // empty instead of showing the amount from the last refresh.
        ui->lblPokladna->clear();
        ui->lblUcet->clear();
        auto q = xProcCall(QStringLiteral("pd_ucet_view"), {}, {}, true);
        while (q->Fetch()) {
            const QString text = MoneyToText(q->GetCurrency(QStringLiteral("Castka")), true, true);
            const QString id = q->GetText(QStringLiteral("ID"));
            // Rows are matched by ID, and any other ID is ignored.
            if (id == QLatin1String("pokladna"))
                ui->lblPokladna->setText(text);
            else if (id == QLatin1String("ucet"))
                ui->lblUcet->setText(text);
        }
    }
}

void TfrmInfo::fillMembership()
{
    // The labels of the last refresh are used again and those left over
    // deleted: none stays behind, none is doubled.
    QWidget* group = ui->grpClenove;
    int used = 0;
    // Takes the next label in order; a new one, parented to the group and named by its index, is
    // made only when the previous refresh left too few.
    auto add = [this, group, &used](const QString& text, int x, int y, int width, bool right, bool bold) {
        QLabel* label = used < m_membership.size() ? m_membership[used] : nullptr;
        if (!label) {
            label = new QLabel(group);
            label->setObjectName(QStringLiteral("lblClenove_%1").arg(used));
            m_membership << label;
        }
        ++used;
        // Only what differs is set again: each change lays the group out anew.
        if (label->font().bold() != bold) {
            QFont f = group->font();
            f.setBold(bold);
            label->setFont(f);
        }
        if (label->text() != text)
            label->setText(text);
        const Qt::Alignment alignment = (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        if (label->alignment() != alignment)
            label->setAlignment(alignment);
        if (label->geometry() != QRect(x, y, width, 16))
            label->setGeometry(x, y, width, 16);
        // This is needed because a label created after its parent is shown stays hidden.
        label->show();
    };
    // Rows are 16 px apart starting at y 24; names sit at x 8 with width 76, and counts are
    // right-aligned at x 85 with width 30.
    int y = 24;
    int total = 0;
    auto q = xProcCall(QStringLiteral("cl_kategorie_all"), {Null}, {}, true);
    while (q->Fetch()) {
        const int count = static_cast<int>(q->GetInteger(QStringLiteral("Pocet")));
        add(q->GetText(QStringLiteral("DisplayName")), 8, y, 76, false, false);
        add(QString::number(count), 85, y, 30, true, false);
        total += count;
        y += 16;
    }
    // Leaves an 8 px gap before the bold total row. With three categories the rows sit at 24, 40
    // and 56, the total at 80, and the minimum height becomes 80 + 16 + 8 = 104.
    y += 24 - 16;
    add(QStringLiteral("Celkem"), 8, y, 76, false, true);
    add(QString::number(total), 85, y, 30, true, true);
    // Labels beyond those used are deleted from the end; for example, ten left from before with
    // eight used now deletes the last two.
    while (m_membership.size() > used)
        delete m_membership.takeLast();
    if (group->minimumHeight() != y + 16 + 8)
        group->setMinimumHeight(y + 16 + 8);
    // Zero members across all categories, or no categories at all, shows the start box.
    m_start->setVisible(total == 0);
}

void TfrmInfo::openStartLink(const QString& link)
{
    // Takes the text after the first colon: "cmd:mnuObecne" gives "mnuObecne".
    const QString what = link.section(QLatin1Char(':'), 1);
    if (link.startsWith(QLatin1String("page:"))) {
        Modules().ShowPage(what);
    } else if (link.startsWith(QLatin1String("cmd:"))) {
        // Runs the first command with that action in a switched-on module; if there is no such
        // command, TServiceMissing is raised.
        for (const TModule& module : Modules().Modules())
            for (const TMenuCommand& command : module.commands)
                if (command.action == what && Modules().ModuleOn(module.name)) {
                    command.run();
                    return;
                }
        throw TServiceMissing(what);
    } else if (what == QLatin1String("ImportMembers")) {
        Modules().Call<int(QWidget*)>(what, Modules().MainWindow());
    } else if (what == QLatin1String("FillDemoData")) {
        Modules().Call<bool(QWidget*, bool)>(what, Modules().MainWindow(), true);
    }
}

QStringList TfrmInfo::MembershipTexts() const
{
    QStringList texts;
    // The order is creation order: each category's name and then its count, followed by "Celkem"
    // and the total.
    for (const QLabel* label : m_membership)
        texts << label->text();
    return texts;
}

void TfrmInfo::fillEvents(const QDate& from, const QDate& to)
{
    // The title shows the last day of the range.
    ui->grpAkce->setTitle(QStringLiteral("Akce do ") + DateToText(to));
    ui->lstAkce->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetImageIndex(4);
        item.SetCaption(DateToText(row.GetDate(QStringLiteral("Datum_Od"))));
        item.SetValue(1, row.GetText(QStringLiteral("DisplayName")));
        item.SetValue(2, row.GetText(QStringLiteral("Misto")));
    };
    ui->lstAkce->OpenResult(xProcCall(QStringLiteral("ak_akce_all"), {from, to, Null}, {}, true));
}

void TfrmInfo::fillCelebrants(const QDate& from, const QDate& to)
{
    const QString key = CalendarRegKey();
    const bool birthdays = RegReadBool(key, QStringLiteral("Narozeniny"), true);
    const bool nameDays = RegReadBool(key, QStringLiteral("Svatky"), true);
    ui->grpOslavenci->setTitle(QStringLiteral("Oslavenci do ") + DateToText(to));
    // The shown date comes from NextCelebration relative to from, because the query gets only days
    // and months.
    ui->lstOslavenci->OnRowResult = [from](TSListItem& item, const TSQLDB& row) {
        item.SetImageIndex(row.GetText(QStringLiteral("Pohlavi")) == QStringLiteral("mužské") ? 0 : 1);
        item.SetCaption(DateToText(NextCelebration(
            CelebratedDay(int(row.GetInteger(QStringLiteral("Den_Oslavy"))), int(row.GetInteger(QStringLiteral("Mesic_Oslavy")))), from)));
        item.SetValue(1, row.GetText(QStringLiteral("DisplayName")));
        item.SetValue(2, row.GetText(QStringLiteral("Oslava")));
    };
    // Only the day and month of each end are passed, so a range over the new year such as
    // 20.12.–19.1. is sent as 20, 12, 19, 1.
    ui->lstOslavenci->OpenResult(xProcCall(QStringLiteral("CL_OSLAVENCI_ALL"),
                                           {birthdays ? 1 : 0, nameDays ? 1 : 0, from.day(), from.month(), to.day(), to.month()}, {},
                                           true));
}

void TfrmInfo::fillOtherEntries(const QDate& from, const QDate& to)
{
    ui->grpUdalosti->setTitle(QStringLiteral("Ostatní události do ") + DateToText(to));
    // Other entries are off unless switched on in the calendar settings; when off, the list is
    // given no result.
    if (!RegReadBool(CalendarRegKey(), QStringLiteral("Ostatni"), false)) {
        ui->lstUdalosti->OpenResult(nullptr);
        return;
    }
    ui->lstUdalosti->OnRowResult = [](TSListItem& item, const TSQLDB& row) {
        item.SetImageIndex(2);
        item.SetCaption(DateToText(row.GetDate(QStringLiteral("DATUM_OD"))));
        const QVariant end = row.GetValue(QStringLiteral("DATUM_DO"));
        // An entry without an end leaves column 1 empty.
        item.SetValue(1, VarIsNull(end) ? QString() : DateToText(end.toDate()));
        item.SetValue(2, row.GetText(QStringLiteral("DisplayName")));
    };
    ui->lstUdalosti->OpenResult(xProcCall(QStringLiteral("od_kalendar_ostatni_all"), {from, to}, {}, true));
}

void TfrmInfo::fillLogo()
{
    // The profile's logo (the setting OD_LOGO while the profile names none).
    // No logo, or one that cannot be read: no picture, no error.
    const QString name = m_logo.trimmed() == QLatin1String("empty.bmp") ? QString() : m_logo.trimmed();
    // Without a project, the name alone is used as the path.
    const QString path = (Project() ? Project()->DataDir : QString()) + name;
    QPixmap picture;
    if (name.isEmpty() || !QFileInfo(path).isFile() || !picture.load(path)) {
        ui->imgLogo->clear();
        ui->imgLogo->setVisible(false);
        return;
    }
    ui->imgLogo->setVisible(true);
    // The picture is at least 100 px wide, at most 120 px high, and keeps its aspect ratio: a
    // 400×400 picture in a 200 px panel becomes 120×120.
    const int width = std::max(100, ui->panPravy->width());
    ui->imgLogo->setPixmap(picture.scaled(QSize(width, 120), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmInfo::openEvent(qint64 id)
{
    // OpenEvent returns nothing, so the page always refreshes.
    Modules().Call<void(QWidget*, qint64)>(QStringLiteral("OpenEvent"), this, id);
    Refresh();
}

void TfrmInfo::openMember(qint64 id)
{
    // The id is passed by reference, and only OK refreshes the page.
    if (Modules().Call<int(QWidget*, qint64&)>(QStringLiteral("OpenMember"), this, id) == mrOK)
        Refresh();
}

void TfrmInfo::openEntry(qint64 id)
{
    // Passes null dates, unlike NewEntry in the calendar, which passes id 0 with the selected
    // days.
    if (EditCalendarEntry(this, id, QDate(), QDate()) == mrOK)
        Refresh();
}
