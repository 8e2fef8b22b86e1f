// The pictures of the user guide: each window that opens a help topic is
// filled from the fictitious club and saved as help/img/<topic>.png.
//
//   zuno-helpshots DIR    writes the pictures into DIR, then ends
#include "TestEnv.h"

#include "addressbook/fAdresar.h"
#include "addressbook/fAdresarDetail.h"
#include "core/uDialogs.h"
#include "core/uException.h"
#include "dashboard/fInfo.h"
#include "dashboard/fKalendar.h"
#include "db/uDB_FB.h"
#include "db/uProjectDB.h"
#include "dbmaint/fUndelete.h"
#include "dbmaint/fZaloha.h"
#include "demo/uDemoData.h"
#include "events/fAkce.h"
#include "events/fAkceDetail.h"
#include "events/fAkceFotka.h"
#include "members/fClen.h"
#include "members/fClenove.h"
#include "members/fImportExcel.h"
#include "property/fMaj.h"
#include "property/fMajetek.h"
#include "property/fMajVyradit.h"
#include "reports/fFormDB.h"
#include "reports/uReportData.h"
#include "reports/uReportEngine.h"
#include "core/uClock.h"
#include "settings/fNastaveni.h"
#include "shell/fChyba.h"
#include "shell/fChybaHlaseni.h"
#include "settings/fOficiality.h"
#include "taxrecords/fDoklad.h"
#include "taxrecords/fNastaveniJU.h"
#include "taxrecords/fUcetnictvi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

#include <cstdio>
#include <exception>
#include <functional>

namespace {

QString g_dir;
QString g_programDir; // the private program folder, shown as a user's would be
int g_failed = 0;

qint64 firstId(const QString& sql)
{
    auto q = xSQLOpen(sql, true);
    return q->Fetch() ? q->GetValue(0).toLongLong() : 0;
}

// Shows the window offscreen at the size given, lets it paint and saves it.
void shoot(QWidget& w, const QString& topic, QSize size = {})
{
    if (size.isValid())
        w.resize(size);
    for (auto* edit : w.findChildren<QLineEdit*>())
        if (edit->text().startsWith(g_programDir))
            edit->setText(QStringLiteral("/home/oddil/zuno/") + edit->text().mid(g_programDir.size()));
    for (auto* label : w.findChildren<QLabel*>())
        if (label->text().startsWith(g_programDir))
            label->setText(QStringLiteral("/home/oddil/zuno/") + label->text().mid(g_programDir.size()));
    w.setAttribute(Qt::WA_DontShowOnScreen);
    w.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QString path = g_dir + QLatin1Char('/') + topic + QStringLiteral(".png");
    if (!w.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_failed;
    }
    w.hide();
}

void guarded(const QString& topic, const std::function<void()>& make)
{
    try {
        make();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(topic), e.what());
        ++g_failed;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zuno-helpshots DIR\n");
        return 2;
    }
    g_dir = args.at(1);
    QDir().mkpath(g_dir);
    if (qEnvironmentVariableIsEmpty("ZUNO_TEMPLATE_DB"))
        qputenv("ZUNO_TEMPLATE_DB", ZUNO_TEMPLATE_DB_PATH);

    TestEnv env; // a private data folder and registry, like a test's
    g_programDir = env.programDir();
    auto project = env.openProject();
    FillDemoData(env.dataDir() + QStringLiteral("fotky/ukazka"));

    const QSize list(1100, 640);
    const qint64 member = firstId(QStringLiteral("select first 1 ID from CL_CLEN where Clen = 1 order by ID"));
    const qint64 event = firstId(QStringLiteral("select first 1 a.ID from AK_AKCE a where exists (select 1 from AK_FOTKY f where f.ID_Akce = a.ID) order by a.ID"));
    const qint64 item = firstId(QStringLiteral("select first 1 ID from MJ_MAJETEK order by ID"));

    guarded(QStringLiteral("i_skupinyinformaci"), [&] { TfrmInfo w; w.resize(list); w.Refresh(); shoot(w, QStringLiteral("i_skupinyinformaci"), list); });
    guarded(QStringLiteral("sc_souhrnnezobrazeni"), [&] { TfrmClenove w; w.Open(); shoot(w, QStringLiteral("sc_souhrnnezobrazeni"), list); });
    guarded(QStringLiteral("sc_kartaclena"), [&] { TfrmClen w; w.Prepare(member); shoot(w, QStringLiteral("sc_kartaclena")); });
    guarded(QStringLiteral("na_importexcel"), [&] { TfrmImportExcel w; shoot(w, QStringLiteral("na_importexcel")); });
    guarded(QStringLiteral("a_souhrnnezobrazeni"), [&] { TfrmAkce w; w.Open(); shoot(w, QStringLiteral("a_souhrnnezobrazeni"), list); });
    guarded(QStringLiteral("a_kartaakce"), [&] { TfrmAkceDetail w; w.Prepare(event); shoot(w, QStringLiteral("a_kartaakce")); });
    guarded(QStringLiteral("a_fotografie"), [&] {
        // The thumbnails: what a user looks at (the list shows the files' full paths).
        TfrmAkceFotka w;
        w.Prepare(event);
        if (auto* pages = w.findChild<QTabWidget*>(QStringLiteral("pgFotky")))
            pages->setCurrentIndex(1);
        shoot(w, QStringLiteral("a_fotografie"), QSize(900, 600));
    });
    guarded(QStringLiteral("k_souhrnnezobrazeni"), [&] { TfrmKalendar w; w.resize(list); w.ShowCalendar(); shoot(w, QStringLiteral("k_souhrnnezobrazeni"), QSize(1100, 720)); });
    guarded(QStringLiteral("m_souhrnnezobrazeni"), [&] { TfrmMajetek w; w.Open(); shoot(w, QStringLiteral("m_souhrnnezobrazeni"), list); });
    guarded(QStringLiteral("m_kartamajetku"), [&] { TfrmMaj w; w.Prepare(item); shoot(w, QStringLiteral("m_kartamajetku")); });
    guarded(QStringLiteral("m_vyrazenimajetku"), [&] { TfrmMajVyradit w; shoot(w, QStringLiteral("m_vyrazenimajetku")); });
    guarded(QStringLiteral("pu_adresar"), [&] { TfrmAdresar w; w.Open(QVariant()); shoot(w, QStringLiteral("pu_adresar"), list); });
    guarded(QStringLiteral("pu_adresardetail"), [&] {
        TfrmAdresarDetail w;
        w.PrepareDetail(firstId(QStringLiteral("select first 1 ID from PU_KONTAKT order by ID")), 0);
        shoot(w, QStringLiteral("pu_adresardetail"));
    });
    guarded(QStringLiteral("u_souhrnnezobrazeni"), [&] { TfrmUcetnictvi w; w.Open(); shoot(w, QStringLiteral("u_souhrnnezobrazeni"), list); });
    guarded(QStringLiteral("u_kartadokladu"), [&] {
        TfrmDoklad w;
        w.Open(firstId(QStringLiteral("select first 1 ID from PD_RADEK order by ID")), 0);
        shoot(w, QStringLiteral("u_kartadokladu"));
    });
    guarded(QStringLiteral("ju_nastaveni"), [&] { TfrmNastaveniJU w; w.Open(); shoot(w, QStringLiteral("ju_nastaveni")); });
    guarded(QStringLiteral("na_obecne"), [&] { TfrmNastaveni w; w.Load(); shoot(w, QStringLiteral("na_obecne")); });
    guarded(QStringLiteral("na_oficiality"), [&] { TfrmOficiality w; w.Prepare(1); shoot(w, QStringLiteral("na_oficiality")); });
    guarded(QStringLiteral("na_zalohadat"), [&] { TfrmZaloha w(project.get()); shoot(w, QStringLiteral("na_zalohadat")); });
    guarded(QStringLiteral("obnoveni"), [&] {
        // Two places the club gave up, to bring back.
        xSQLOpen(QStringLiteral("insert into MJ_UMISTENI (DisplayName, Aktivni, System) values ('stará klubovna', 0, 0)"), false);
        xSQLOpen(QStringLiteral("insert into MJ_UMISTENI (DisplayName, Aktivni, System) values ('sklep u Nováků', 0, 0)"), false);
        TfrmUndelete w;
        w.Open(QStringLiteral("MJ_UMISTENI"));
        shoot(w, QStringLiteral("obnoveni"));
    });
    guarded(QStringLiteral("fr_general"), [&] {
        // The report window as the member list opens it, with the shipped templates.
        const QString reports = env.dataDir() + QStringLiteral("report/");
        QDir().mkpath(reports);
        for (const QString& f : QDir(QStringLiteral(ZUNO_REPORT_SOURCE)).entryList({QStringLiteral("*.zrs")}))
            QFile::copy(QStringLiteral(ZUNO_REPORT_SOURCE "/") + f, reports + f);
        TReportDataList sets;
        sets.push_back(xReportDataSet(QStringLiteral("dsClenove"),
                                      QStringLiteral("select * from CL_Clen_ALL(null, null, null, null, null, 1) order by Prijmeni")));
        sets.push_back(xReportDataSet(QStringLiteral("dsOficiality"), QStringLiteral("select * from OD_Oficiality_ALL")));
        TfrmFormDB w;
        w.resize(1100, 720);
        const QString dataDir = env.dataDir();
        w.Prepare(QStringLiteral("frmClenove"), std::move(sets), [dataDir](TReportEngine& engine, TReportDataList&, const QDate&, const QDate&) {
            engine.SetVariable(QStringLiteral("DatumTisk"), SqlQuoted(Clock::today().toString(QStringLiteral("dd.MM.yyyy"))));
            engine.SetVariable(QStringLiteral("DATADIR"), SqlQuoted(dataDir));
            engine.SetVariable(QStringLiteral("ROK"), SqlQuoted(QString::number(Clock::today().year())));
        });
        shoot(w, QStringLiteral("fr_general"), QSize(1100, 720));
        w.Finish();
        for (const auto& shown : Dialogs::takeShown())
            std::fprintf(stderr, "fr_general: %s\n", qPrintable(shown.text));
    });
    guarded(QStringLiteral("chyba"), [&] {
        TfrmChyba w(QStringLiteral("Soubor fotky/ukazka/akce_1/foto_9.jpg nelze otevřít."));
        shoot(w, QStringLiteral("chyba"));
    });
    guarded(QStringLiteral("chybahlaseni"), [&] {
        TfrmChybaHlaseni w(QStringLiteral("Soubor fotky/ukazka/akce_1/foto_9.jpg nelze otevřít."), QString());
        w.Prepare();
        shoot(w, QStringLiteral("chybahlaseni"));
    });

    project.reset();
    std::fprintf(stderr, "%d failed\n", g_failed);
    return g_failed == 0 ? 0 : 1;
}
