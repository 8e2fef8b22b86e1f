#include "TestEnv.h"

#include "shell/uNavigation.h"
#include "ui/uModules.h"

#include <QTest>

// The module registry: what a module brings is found by name, a service of a
// module that is missing or switched off is refused with a message for the
// user, and the navigation puts the modules' pages in their planned places.
class TestModules : public QObject
{
    Q_OBJECT

    TModules registry;
    bool puOn = true;
    QStringList opened;

    void registerSample()
    {
        registry.Clear();
        TModuleHost host;
        host.switchOn = [this](TModuleSwitch s) { return s != TModuleSwitch::PU || puOn; };
        registry.SetHost(host);

        TModule events{QStringLiteral("events"), QStringLiteral("Akce")};
        events.pages << TNavPage{QStringLiteral("akce"), QStringLiteral("moduly"), QStringLiteral("Akce a výpravy"), 6,
                                 {QStringLiteral("mnuAkce")}, [this] { opened << QStringLiteral("akce"); }};
        events.pages << TNavPage{QStringLiteral("tabory"), QStringLiteral("moduly"), QStringLiteral("Tábory"), 5, {},
                                 [this] { opened << QStringLiteral("tabory"); }};
        registry.Register(events);
        registry.Provide<int(qint64)>(QStringLiteral("OpenEvent"), QStringLiteral("events"), [](qint64 id) { return int(id) + 1; });

        TModule grants{QStringLiteral("grants"), QStringLiteral("Dotace")};
        grants.when = TModuleSwitch::PU;
        grants.pages << TNavPage{QStringLiteral("dotace"), QStringLiteral("ucetnictvi"), QStringLiteral("Dotace"), 18,
                                 {QStringLiteral("mnuDotace")}, [this] { opened << QStringLiteral("dotace"); }};
        grants.reportGroups << TReportGroup{QStringLiteral("frmDotace"), QStringLiteral("Dotace")};
        registry.Register(grants);
        registry.Provide<void()>(QStringLiteral("CreateFirstBookkeepingYear"), QStringLiteral("grants"), [] {});
    }

private Q_SLOTS:
    void init()
    {
        puOn = true;
        opened.clear();
        registerSample();
    }

    void servicesByName()
    {
        QCOMPARE(registry.Call<int(qint64)>(QStringLiteral("OpenEvent"), qint64(41)), 42);
        // Asked with another signature, a service is not there rather than called wrongly.
        QVERIFY(!registry.Find<void(qint64)>(QStringLiteral("OpenEvent")));

        // A module that is not built: a fault of the program as assembled,
        // with a clear message, not a crash or silence.
        qint64 id = 1;
        try {
            registry.Call<int(QWidget*, qint64&)>(QStringLiteral("OpenMember"), nullptr, id);
            QFAIL("a missing module's service was called");
        } catch (const TServiceMissing& e) {
            QCOMPARE(e.Service(), QStringLiteral("OpenMember"));
            QVERIFY2(e.Text().contains(QStringLiteral("Členové")), qPrintable(e.Text()));
        }

        // A module switched off in the settings: its services and pages are gone until it is on again.
        puOn = false;
        QVERIFY(!registry.Available(QStringLiteral("CreateFirstBookkeepingYear")));
        QVERIFY_THROWS_EXCEPTION(TModuleUnavailable, registry.Call<void()>(QStringLiteral("CreateFirstBookkeepingYear")));
        QVERIFY(!registry.OpenPage(QStringLiteral("dotace")));
        QVERIFY(registry.OpenPage(QStringLiteral("akce")));
        puOn = true;
        QVERIFY(registry.OpenPage(QStringLiteral("dotace")));
        QCOMPARE(opened, QStringList({QStringLiteral("akce"), QStringLiteral("dotace")}));
        QCOMPARE(registry.ReportGroups().size(), 1);
    }

    void navigationKeepsThePlannedOrder()
    {
        const QList<TNavItem> items = NavigationItems(registry);
        QStringList names;
        for (const TNavItem& item : items)
            names << item.name;
        // The planned items in order; the page the plan does not know closes its group.
        QCOMPARE(names.mid(0, 8), QStringList({QStringLiteral("info"), QStringLiteral("clenove"), QStringLiteral("ucet"),
                                               QStringLiteral("majetek"), QStringLiteral("akce"), QStringLiteral("kalendar"),
                                               QStringLiteral("formulare"), QStringLiteral("tabory")}));
        QCOMPARE(items.size(), int(PlannedNavigation.size()) + 1);

        auto item = [&items](const QString& name) {
            for (const TNavItem& i : items)
                if (i.name == name)
                    return i;
            return TNavItem{};
        };
        // A module's page takes the planned item's place with its own caption; the rest wait, not served.
        QVERIFY(item(QStringLiteral("akce")).served);
        QCOMPARE(item(QStringLiteral("akce")).caption, QStringLiteral("Akce a výpravy"));
        QVERIFY(!item(QStringLiteral("majetek")).served);
        QCOMPARE(item(QStringLiteral("dotace")).when, TModuleSwitch::PU);
        QCOMPARE(item(QStringLiteral("ucet")).when, TModuleSwitch::JU);
        QCOMPARE(item(QStringLiteral("denik")).menuActions, QStringList({QStringLiteral("mnuDenik"), QStringLiteral("mnuUcetPU")}));
    }
};

QTEST_MAIN(TestModules)
#include "tst_modules.moc"
