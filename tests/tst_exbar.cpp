/*
 * Tests the side bar widget TExBar: each test builds the bar from the PlannedNavigation table
 * through fill(), then drives it with mouse, keyboard or direct calls and checks the itemClicked
 * page numbers, the group layout and the stored settings. State is written under kRegKey and read
 * back with a data folder, which also supplies skin pictures. navPositions() gives each table
 * entry's (group, item) address in the same order fill() adds them, so a loop index is both the
 * table row and the expected page. The last test checks that the icon and picture resources load.
 */
#include "TestEnv.h"

#include "ui/ExBar.h"
#include "shell/uNavigation.h"
#include "core/uRegistry.h"
#include "resources/Images.h"

#include <QDir>
#include <QHelpEvent>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

namespace {

// Root key handed to loadState and saveState; the bar's own values sit under its "\\ExBar" subkey,
// where the tests also write and read them directly.
const QString kRegKey = QStringLiteral("Software\\Talbreck\\ZUNO");

// The bar's group of a navigation item: the balance group stands third.
int barGroup(const char16_t* group)
{
    const QString g = QString::fromUtf16(group);
    // "moduly" maps to 0, "ucetnictvi" to 1, and every other id to 3, e.g. "cestaky" gives 3.
    // Group 2 holds only text lines, so no navigation item lands there.
    return g == QLatin1String("moduly") ? 0 : g == QLatin1String("ucetnictvi") ? 1 : 3;
}

// Rebuilds the bar inside beginUpdate/endUpdate, clearing first so it can be called again. The
// addGroup order fixes indices 0 to 3 to match barGroup. Each item's page is its row in
// PlannedNavigation, and its tool tip is "Otevře: " plus the caption.
void fill(TExBar& bar)
{
    bar.beginUpdate();
    bar.clear();
    bar.addGroup(QStringLiteral("Moduly"), QStringLiteral("moduly"));
    bar.addGroup(QStringLiteral("Účetnictví"), QStringLiteral("ucetnictvi"));
    bar.addGroup(QStringLiteral("Účetnictví zůstatek"), QStringLiteral("ucetnictvi_stav"));
    bar.addGroup(QStringLiteral("Cestovní náhrady"), QStringLiteral("cestaky"));
    for (int page = 0; page < int(PlannedNavigation.size()); ++page) {
        const TPlannedPage& it = PlannedNavigation[page];
        const QString caption = QString::fromUtf16(it.caption);
        bar.addItem(barGroup(it.group), caption, QStringLiteral("Otevře: ") + caption, OutlookIcon(it.icon), page);
    }
    bar.addText(2, QStringLiteral("Aktuální rok: 2026"));
    bar.addText(2, QStringLiteral("Pokladna: 1 200,00 Kč"));
    bar.endUpdate();
}

// The (group, item) of every navigation entry, in table order.
QList<QPair<int, int>> navPositions()
{
    QList<QPair<int, int>> out;
    // One running counter per group: counts[g]++ yields the item's position within group g. If the
    // first three rows are "moduly", they get (0,0), (0,1) and (0,2).
    int counts[4] = {};
    for (const TPlannedPage& it : PlannedNavigation)
        out.append({barGroup(it.group), counts[barGroup(it.group)]++});
    return out;
}

bool hasPaintedPixels(const QIcon& icon, int size)
{
    const QImage img = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    int painted = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            painted += qAlpha(img.pixel(x, y)) > 0 ? 1 : 0;
    // An icon counts as drawn when more than a tenth of its pixels have nonzero alpha. At size 32
    // that means more than 102 of 1024 pixels, since the division is integer.
    return painted > size * size / 10;
}

// The 220-pixel width and default height of 1100 let every group fit without scrolling. keyboard()
// passes 300 to force scrolling. QVERIFY here returns only from this helper, after recording the
// failure.
void showBar(TExBar& bar, int height = 1100)
{
    bar.resize(220, height);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
}

} // namespace

class TestExBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateRoundTrip();
    void onlyPresentGroupsAreSaved();
    void skin_data();
    void skin();
    void clickingAnItemEmitsItsPage();
    void clickThatDoesNotActivate();
    void slotMayRebuildTheBar();
    void headerClickToggles();
    void headerClickAnimates();
    void balanceRefillKeepsGroupState();
    void captionsOffKeepToolTips();
    void keyboard();
    void iconsLoad();
};

void TestExBar::stateRoundTrip()
{
    TestEnv env;
    {
        TExBar bar;
        fill(bar);
        // Nothing is stored yet, so every value read below is a default.
        bar.loadState(kRegKey, env.dataDir());
        // Nothing stored yet: every default.
        for (int g = 0; g < bar.groupCount(); ++g)
            QVERIFY(bar.isExpanded(g));
        QCOMPARE(bar.barWidth(), int(TExBarModel::DefaultWidth));
        QVERIFY(bar.isAnimated());
        QVERIFY(bar.showCaptions());
        QVERIFY(bar.background().isNull());

        bar.setExpanded(1, false);
        bar.setExpanded(3, false);
        bar.setBarWidth(230);
        // Saving happens while the first bar is alive. The scope then ends so the second bar
        // starts only from what was stored.
        bar.saveState(kRegKey);
    }
    const QString key = kRegKey + QStringLiteral("\\ExBar");
    // The animation and caption flags are flipped straight in the store, showing that loadState
    // reads "animace" and "popisky" rather than only its own writes.
    RegWrite(key, QStringLiteral("animace"), false);
    RegWrite(key, QStringLiteral("popisky"), false);

    TExBar bar;
    fill(bar);
    bar.loadState(kRegKey, env.dataDir());
    QVERIFY(bar.isExpanded(0));
    QVERIFY(!bar.isExpanded(1));
    QVERIFY(bar.isExpanded(2));
    QVERIFY(!bar.isExpanded(3));
    QCOMPARE(bar.barWidth(), 230);
    QVERIFY(!bar.isAnimated());
    QVERIFY(!bar.showCaptions());

    // A splitter dragged shut once must not hide the bar for good.
    RegWrite(key, QStringLiteral("width"), 0);
    // Reloading the same bar with a stored width of 0 must raise it to MinimumWidth.
    bar.loadState(kRegKey, env.dataDir());
    QCOMPARE(bar.barWidth(), int(TExBar::MinimumWidth));
}

void TestExBar::onlyPresentGroupsAreSaved()
{
    // Without bookkeeping and travel the bar holds "Moduly" alone, and only
    // its state is written.
    TestEnv env;
    TExBar bar;
    bar.addGroup(QStringLiteral("Moduly"), QStringLiteral("moduly"));
    bar.addItem(0, QStringLiteral("Info"), QStringLiteral("Info"), OutlookIcon(0), 0);
    bar.setExpanded(0, false);
    bar.saveState(kRegKey);

    auto settings = RegOpen(kRegKey + QStringLiteral("\\ExBar"));
    // childKeys order is not relied on; the list is sorted before the compare. Group state is
    // stored under the id given as addGroup's second argument.
    QStringList keys = settings->childKeys();
    keys.sort();
    QCOMPARE(keys, QStringList({QStringLiteral("moduly"), QStringLiteral("width")}));
    // The default passed is true, so reading false proves a stored value.
    QCOMPARE(RegReadBool(kRegKey + QStringLiteral("\\ExBar"), QStringLiteral("moduly"), true), false);
}

void TestExBar::skin_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // created under the data folder; empty for none
    QTest::addColumn<bool>("broken");  // the file holds no picture
    QTest::addColumn<bool>("picture");

    // The "path outside the skin folder" row creates modry.bmp at the data folder root and names
    // it "../modry"; it must still yield no picture.
    QTest::newRow("none") << QString() << QString() << false << false;
    QTest::newRow("missing file") << QStringLiteral("modry") << QString() << false << false;
    QTest::newRow("bmp") << QStringLiteral("modry") << QStringLiteral("skin/modry.bmp") << false << true;
    QTest::newRow("png") << QStringLiteral("les") << QStringLiteral("skin/les.png") << false << true;
    QTest::newRow("not a picture") << QStringLiteral("vadny") << QStringLiteral("skin/vadny.bmp") << true << false;
    QTest::newRow("path outside the skin folder") << QStringLiteral("../modry") << QStringLiteral("modry.bmp") << false << false;
}

void TestExBar::skin()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(bool, broken);
    QFETCH(bool, picture);

    TestEnv env;
    QDir(env.dataDir()).mkpath(QStringLiteral("skin"));
    if (!file.isEmpty()) {
        const QString path = env.dataDir() + file;
        if (broken) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("no picture here");
        } else {
            // A 24 by 16 image differs from the 8 by 8 placeholder set at 194, so the size check
            // proves the file itself was loaded.
            QImage img(24, 16, QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            QVERIFY(img.save(path));
        }
    }
    RegWrite(kRegKey + QStringLiteral("\\ExBar"), QStringLiteral("skin"), name);

    TExBar bar;
    fill(bar);
    bar.setBackground(QPixmap(8, 8)); // a picture from before must go when there is none now
    bar.loadState(kRegKey, env.dataDir());
    // picture means a non-null background after loading; the rows without a loadable file expect
    // the earlier placeholder to be cleared.
    QCOMPARE(!bar.background().isNull(), picture);
    if (picture)
        QCOMPARE(bar.background().size(), QSize(24, 16));
}

void TestExBar::clickingAnItemEmitsItsPage()
{
    TestEnv env;
    TExBar bar;
    fill(bar);
    showBar(bar);
    QSignalSpy spy(&bar, &TExBar::itemClicked);
    const auto positions = navPositions();
    // Each entry must lie wholly inside the shown bar, show a pointing hand on hover, and raise
    // exactly one signal carrying its table row.
    for (int i = 0; i < int(positions.size()); ++i) {
        const QRect r = bar.itemRect(positions[i].first, positions[i].second);
        QVERIFY2(r.isValid() && bar.rect().contains(r), qPrintable(QString::fromUtf16(PlannedNavigation[i].caption)));
        QTest::mouseMove(&bar, r.center());
        QCOMPARE(bar.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&bar, Qt::LeftButton, {}, r.center());
        QCOMPARE(spy.size(), i + 1);
        QCOMPARE(spy.last().at(0).toInt(), i);
    }
}

void TestExBar::clickThatDoesNotActivate()
{
    TestEnv env;
    TExBar bar;
    fill(bar);
    bar.setPageEnabled(17, false);
    showBar(bar);
    QSignalSpy spy(&bar, &TExBar::itemClicked);

    // A disabled item, a text line, and a press dragged off to another item.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.itemRect(3, 3).center());
    // The rectangle from header 2's bottom-left corner to header 3's top-right corner covers group
    // 2's text lines. Its centre lands on text, which shows an arrow cursor and neither emits a
    // signal nor collapses group 2.
    const QRect lines(bar.headerRect(2).bottomLeft(), bar.headerRect(3).topRight());
    QTest::mouseMove(&bar, lines.center());
    QCOMPARE(bar.cursor().shape(), Qt::ArrowCursor);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, lines.center());
    QTest::mousePress(&bar, Qt::LeftButton, {}, bar.itemRect(0, 0).center());
    // Pressing on one item and releasing over another emits nothing, so activation needs press and
    // release on the same item.
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.itemRect(0, 3).center());
    QCOMPARE(spy.size(), 0);
    QVERIFY(bar.isExpanded(2));

    bar.setPageEnabled(17, true);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.itemRect(3, 3).center());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 17);
}

void TestExBar::slotMayRebuildTheBar()
{
    // The main window rebuilds the bar when the settings change, possibly from
    // within the click that opened the settings.
    TestEnv env;
    TExBar bar;
    fill(bar);
    showBar(bar);
    int pages = 0;
    // The handler ignores the page, clears the bar and rebuilds it with a single item while the
    // click is still being handled. The bar must survive this and still answer the keyboard
    // afterwards.
    connect(&bar, &TExBar::itemClicked, &bar, [&](int) {
        ++pages;
        bar.clear();
        bar.addGroup(QStringLiteral("Moduly"), QStringLiteral("moduly"));
        bar.addItem(0, QStringLiteral("Info"), QStringLiteral("Info"), OutlookIcon(0), 0);
    });
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.itemRect(3, 2).center());
    QCOMPARE(pages, 1);
    QCOMPARE(bar.groupCount(), 1);
    bar.setFocus();
    // After the rebuild End reaches "Info", the only item, and Return emits a second time.
    QTest::keyClick(&bar, Qt::Key_End);
    QTest::keyClick(&bar, Qt::Key_Return);
    QCOMPARE(pages, 2);
}

void TestExBar::headerClickToggles()
{
    TestEnv env;
    TExBar bar;
    fill(bar);
    // Without animation, layout changes take effect at once, so positions can be compared right
    // after each click.
    bar.setAnimated(false);
    showBar(bar);
    const int openTop = bar.headerRect(1).top();

    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.headerRect(0).center());
    QVERIFY(!bar.isExpanded(0));
    QVERIFY(bar.itemRect(0, 0).isNull());
    // Header 1 must rise by more than 280 pixels (7 × 40); the items of a closed group get null
    // rectangles.
    QVERIFY(bar.headerRect(1).top() < openTop - 7 * 40);
    // What was under the closed items is now the next group.
    QSignalSpy spy(&bar, &TExBar::itemClicked);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.itemRect(1, 0).center());
    QCOMPARE(spy.size(), 1);
    // The first item of group 1 is page 7.
    QCOMPARE(spy.last().at(0).toInt(), 7);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.headerRect(0).center());
    QVERIFY(bar.isExpanded(0));
    // Reopening restores header 1 to exactly its earlier position.
    QCOMPARE(bar.headerRect(1).top(), openTop);
    QVERIFY(bar.itemRect(0, 0).isValid());
}

void TestExBar::headerClickAnimates()
{
    TestEnv env;
    int closedTop = 0;
    {
        // This bar is never shown, only resized to the same size, and gives the header 1 position
        // for a closed group 0 that the animation must reach.
        TExBar reference;
        fill(reference);
        reference.setExpanded(0, false);
        reference.resize(220, 1100);
        closedTop = reference.headerRect(1).top();
    }
    TExBar bar;
    fill(bar);
    bar.setAnimated(true);
    showBar(bar);
    const int openTop = bar.headerRect(1).top();

    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.headerRect(0).center());
    QVERIFY(!bar.isExpanded(0));
    QCOMPARE(bar.headerRect(1).top(), openTop); // it moves on the timer, not at once
    // QTRY_COMPARE polls while the event loop runs, letting the animation timer move the layout
    // until the values match or the wait times out.
    QTRY_COMPARE(bar.headerRect(1).top(), closedTop);

    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.headerRect(0).center());
    QVERIFY(bar.isExpanded(0));
    // The expanded flag flips at once, but the items get rectangles only once the opening
    // animation has finished.
    QVERIFY(bar.itemRect(0, 0).isNull()); // still opening
    QTRY_COMPARE(bar.headerRect(1).top(), openTop);
    QVERIFY(bar.itemRect(0, 0).isValid());
}

void TestExBar::balanceRefillKeepsGroupState()
{
    // The balance group is refilled on every page switch.
    TestEnv env;
    TExBar bar;
    fill(bar);
    bar.setAnimated(false);
    showBar(bar);
    const int nextTop = bar.headerRect(3).top();
    bar.setExpanded(2, false);
    const int closedNextTop = bar.headerRect(3).top();

    // Refilling the text lines inside an update pair must keep group 2's collapsed state and leave
    // header 3 where the closed layout put it.
    bar.beginUpdate();
    bar.clearTexts(2);
    bar.addText(2, QStringLiteral("Není založen žádný rok."));
    bar.endUpdate();
    QVERIFY(!bar.isExpanded(2));
    QCOMPARE(bar.textCount(2), 1);
    QCOMPARE(bar.text(2, 0), QStringLiteral("Není založen žádný rok."));
    QCOMPARE(bar.headerRect(3).top(), closedNextTop);

    bar.setExpanded(2, true);
    bar.beginUpdate();
    bar.clearTexts(2);
    for (const char* line : {"Aktuální rok: 2026", "Pokladna: 1,00 Kč", "Banka: 2,00 Kč"})
        bar.addText(2, QString::fromUtf8(line));
    bar.endUpdate();
    QVERIFY(bar.isExpanded(2));
    QCOMPARE(bar.textCount(2), 3);
    // Three lines where there were two push header 3 below its first position.
    QVERIFY(bar.headerRect(3).top() > nextTop); // laid out again for the extra line
}

void TestExBar::captionsOffKeepToolTips()
{
    TestEnv env;
    TExBar bar;
    fill(bar);
    bar.setShowCaptions(false);
    showBar(bar);
    QSignalSpy spy(&bar, &TExBar::itemClicked);
    const auto positions = navPositions();
    for (int i = 0; i < int(positions.size()); ++i) {
        const QRect r = bar.itemRect(positions[i].first, positions[i].second);
        // With captions hidden, toolTipAt still returns each item's full tool tip text.
        QCOMPARE(bar.toolTipAt(r.center()), QStringLiteral("Otevře: ") + QString::fromUtf16(PlannedNavigation[i].caption));
    }
    // Through the real tool tip event, and the icons still answer clicks.
    const QPoint p = bar.itemRect(1, 1).center();
    // A real ToolTip help event goes through the bar's event handling. QToolTip::text is then
    // polled with QTRY until it shows the tip of item (1,1), page 8.
    QHelpEvent help(QEvent::ToolTip, p, bar.mapToGlobal(p));
    QApplication::sendEvent(&bar, &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Otevře: Pokladna"));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, p);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.last().at(0).toInt(), 8);
}

void TestExBar::keyboard()
{
    TestEnv env;
    TExBar bar;
    fill(bar);
    bar.setAnimated(false);
    bar.setPageEnabled(17, false);
    showBar(bar, 300); // shorter than the groups: the bar scrolls
    bar.setFocus(Qt::TabFocusReason);
    QSignalSpy spy(&bar, &TExBar::itemClicked);
    // Gives the page of the newest signal, or -1 before any.
    auto lastPage = [&] { return spy.isEmpty() ? -1 : spy.last().at(0).toInt(); };

    // Down walks from the first header into its items.
    QTest::keyClick(&bar, Qt::Key_Down);
    QTest::keyClick(&bar, Qt::Key_Return);
    QCOMPARE(lastPage(), 0);
    QTest::keyClick(&bar, Qt::Key_Down);
    QTest::keyClick(&bar, Qt::Key_Down);
    QTest::keyClick(&bar, Qt::Key_Space);
    // From the focused first header, Down reaches item 0 and two more Downs reach item 2. Return
    // and Space both activate.
    QCOMPARE(lastPage(), 2);

    // Left closes the current group and stands on its header; Down then
    // skips the closed items; Enter on a header toggles it.
    QTest::keyClick(&bar, Qt::Key_Left);
    QVERIFY(!bar.isExpanded(0));
    QTest::keyClick(&bar, Qt::Key_Down);
    QTest::keyClick(&bar, Qt::Key_Down);
    QTest::keyClick(&bar, Qt::Key_Enter);
    // After Left the current entry is header 0 and its items are closed. Down goes to header 1,
    // then to its first item, page 7, and Enter activates it.
    QCOMPARE(lastPage(), 7);
    QTest::keyClick(&bar, Qt::Key_Home);
    QTest::keyClick(&bar, Qt::Key_Right);
    QVERIFY(bar.isExpanded(0));
    // Return on a header toggles it instead of emitting.
    QTest::keyClick(&bar, Qt::Key_Return); // on the header again
    QVERIFY(!bar.isExpanded(0));

    // End reaches the last enabled item, scrolled into view.
    QTest::keyClick(&bar, Qt::Key_End);
    QTest::keyClick(&bar, Qt::Key_Return);
    // End skips the disabled page 17 and lands on page 16, scrolling it into the 300-pixel view.
    // The four emissions are pages 0, 2, 7 and 16.
    QCOMPARE(lastPage(), 16);
    QVERIFY(bar.rect().contains(bar.itemRect(3, 2)));
    QCOMPARE(spy.size(), 4);
}

void TestExBar::iconsLoad()
{
    // Every index from 0 to 21 must give a drawn 32-pixel icon. Index 22, just past that range,
    // must give a null icon.
    for (int i = 0; i <= 21; ++i)
        QVERIFY2(hasPaintedPixels(OutlookIcon(i), 32), qPrintable(QString::number(i)));
    for (int i = 0; i <= 27; ++i)
        QVERIFY2(hasPaintedPixels(ListIcon(i), 16), qPrintable(QString::number(i)));
    const char* tools[] = {"new", "detail", "delete", "print", "search", "save", "cancel", "refresh", "filter",
                           "default-filter", "backup", "restore", "settings", "help", "exit", "import", "export",
                           "script", "undelete", "report-design", "copy", "first", "previous", "next", "last",
                           "zoom-in", "zoom-out"};
    for (const char* name : tools)
        QVERIFY2(hasPaintedPixels(ToolIcon(QLatin1String(name)), 16), name);
    QVERIFY(hasPaintedPixels(AppIcon(), 64));
    QCOMPARE(SplashPixmap().size(), QSize(400, 250));

    // Out-of-range indices and unknown tool names give null icons.
    QVERIFY(OutlookIcon(22).isNull());
    QVERIFY(ListIcon(-1).isNull());
    QVERIFY(ToolIcon(QStringLiteral("nothing")).isNull());
}

// QTEST_MAIN supplies main(). The moc include is needed because TestExBar declares Q_OBJECT in
// this .cpp file.
QTEST_MAIN(TestExBar)
#include "tst_exbar.moc"
