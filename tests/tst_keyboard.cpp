// The program driven by hands on a real display: run under an X server (the
// test starts Xvfb itself, the xcb platform), keys delivered as the platform
// delivers them to the window that has the focus, so that focus changes,
// shortcuts and the passing of unhandled keys up to the window are the real
// ones. Every window the menus and the navigation bar open (and the record
// under each list's first row) is walked along its tab chain with values
// typed into every field; each window is also looked at for controls too
// small for what they show. A seeded random run of keys, clicks and closes
// follows (`make test-monkey` runs a long one with a new seed).
#include "E2E.h"

#include "core/uDialogs.h"
#include "core/uLog.h"
#include "db/uDB_FB.h"
#include "shell/fMain.h"
#include "shell/uApplication.h"
#include "shell/uNavigation.h"
#include "shell/uStartup.h"
#include "ui/ExBar.h"
#include "ui/SComboBox.h"
#include "ui/SDateEdit.h"
#include "ui/SListView.h"
#include "ui/uModules.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QTabWidget>
#include <QTableView>
#include <QWindow>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace {

// What the test is in, for the watchdog and for a crash: the window's name.
char g_where[512] = "start";
std::atomic<qint64> g_beat{0};

void setWhere(const QString& where)
{
    const QByteArray text = where.toUtf8();
    const size_t n = std::min<size_t>(sizeof(g_where) - 1, size_t(text.size()));
    std::memcpy(g_where, text.constData(), n);
    g_where[n] = '\0';
    g_beat = std::chrono::steady_clock::now().time_since_epoch().count();
}

void sayWhere(const char* what)
{
    // Only what a signal handler may call.
    const char* parts[] = {"tst_keyboard: ", what, " in window ", g_where, "\n"};
    for (const char* p : parts)
        if (write(STDERR_FILENO, p, std::strlen(p)) < 0)
            return;
}

extern "C" void onFatalSignal(int sig)
{
    sayWhere(sig == SIGSEGV ? "the program died (SIGSEGV, a stack overflow or a bad pointer)" : "the program died");
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// A hang of the window being walked ends the test program with its name.
class Watchdog
{
public:
    explicit Watchdog(int seconds)
    {
        static char altStack[1 << 16];
        stack_t ss{};
        ss.ss_sp = altStack;
        ss.ss_size = sizeof(altStack);
        sigaltstack(&ss, nullptr);
        struct sigaction sa{};
        sa.sa_handler = onFatalSignal;
        sa.sa_flags = SA_ONSTACK;
        sigaction(SIGSEGV, &sa, nullptr);
        sigaction(SIGABRT, &sa, nullptr);
        setWhere(QStringLiteral("start"));
        m_thread = std::thread([this, seconds] {
            while (!m_stop) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const auto last = std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(g_beat.load()));
                if (std::chrono::steady_clock::now() - last > std::chrono::seconds(seconds)) {
                    sayWhere("no answer for a long time (a hang)");
                    _exit(3);
                }
            }
        });
    }
    ~Watchdog()
    {
        m_stop = true;
        m_thread.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("(nic)");
    QString name = w->objectName();
    if (name.isEmpty())
        name = QString::fromLatin1(w->metaObject()->className());
    return name;
}

// The texts a refused value may bring: Czech words, never the engine's.
bool soundsLikeTheEngine(const QString& text)
{
    static const QRegularExpression engine(
        QStringLiteral(R"(\b(exception|error|violation|SQLCODE|SQLSTATE|conversion|arithmetic|overflow|truncation|invalid|unknown|null|firebird)\b)"),
        QRegularExpression::CaseInsensitiveOption);
    return engine.match(text).hasMatch();
}

// ---- the layout check ------------------------------------------------------

// Controls of a window that are smaller than what they show needs.
QStringList layoutFaults(QWidget* window)
{
    QStringList faults;
    const QString where = nameOf(window);
    const auto fault = [&](const QWidget* w, const QString& what) {
        faults << QStringLiteral("%1/%2: %3").arg(where, nameOf(w), what);
    };
    const auto shown = [window](const QWidget* w) {
        if (!w->isVisibleTo(window) || w->width() <= 0)
            return false;
        // A control on a page not shown is checked when its page is.
        for (const QWidget* p = w; p && p != window; p = p->parentWidget())
            if (!p->isVisible())
                return false;
        return true;
    };
    if (window->isWindow() && !window->windowTitle().isEmpty()) {
        // The title bar: the title and room for the window's buttons.
        const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(window->windowTitle());
        if (window->width() < title + 90)
            fault(window, QStringLiteral("titulek okna „%1“ se nevejde (%2 px)").arg(window->windowTitle()).arg(window->width()));
    }
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!shown(l) || l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
            continue;
        const QSize need = l->minimumSizeHint();
        if (l->width() + 1 < need.width() || l->height() + 1 < need.height())
            fault(l, QStringLiteral("popisek „%1“ je oříznutý (%2×%3 místo %4×%5)")
                         .arg(l->text()).arg(l->width()).arg(l->height()).arg(need.width()).arg(need.height()));
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!shown(b) || b->text().isEmpty() || qobject_cast<QTabBar*>(b->parentWidget()))
            continue;
        const QSize need = b->minimumSizeHint();
        const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove(QLatin1Char('&')));
        if (b->height() + 1 < need.height() || b->width() < text + 4)
            fault(b, QStringLiteral("tlačítko „%1“ je oříznuté (%2×%3)").arg(b->text()).arg(b->width()).arg(b->height()));
    }
    for (QComboBox* c : window->findChildren<QComboBox*>()) {
        if (!shown(c))
            continue;
        if (c->height() + 1 < c->minimumSizeHint().height())
            fault(c, QStringLiteral("výběr je nižší, než potřebuje (%1 místo %2 px)").arg(c->height()).arg(c->minimumSizeHint().height()));
        QStyleOptionComboBox option;
        option.initFrom(c);
        option.editable = c->isEditable();
        const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c);
        const QString text = c->currentText();
        if (!text.isEmpty() && c->fontMetrics().horizontalAdvance(text) > field.width() + 1)
            fault(c, QStringLiteral("výběr ukazuje „%1“ oříznutě (%2 px)").arg(text).arg(field.width()));
    }
    for (QLineEdit* e : window->findChildren<QLineEdit*>()) {
        if (!shown(e) || qobject_cast<QComboBox*>(e->parentWidget()) || qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
            continue;
        if (e->height() + 1 < e->minimumSizeHint().height())
            fault(e, QStringLiteral("pole je nižší, než potřebuje (%1 px)").arg(e->height()));
        if (e->width() < 40)
            fault(e, QStringLiteral("pole je jen %1 px široké").arg(e->width()));
        // A short value (a code, a number) is shown whole.
        const QString text = e->text();
        const QMargins m = e->textMargins();
        if (!text.isEmpty() && text.size() <= 12
            && e->fontMetrics().horizontalAdvance(text) + 8 + m.left() + m.right() > e->width())
            fault(e, QStringLiteral("pole ukazuje „%1“ oříznutě (%2 px)").arg(text).arg(e->width()));
    }
    for (QAbstractSpinBox* s : window->findChildren<QAbstractSpinBox*>()) {
        if (!shown(s))
            continue;
        if (s->height() + 1 < s->minimumSizeHint().height() || s->width() + 1 < s->minimumSizeHint().width())
            fault(s, QStringLiteral("pole „%1“ je menší, než potřebuje (%2×%3)").arg(s->text()).arg(s->width()).arg(s->height()));
    }
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
        if (!shown(v) || !v->model())
            continue;
        QAbstractItemModel* model = v->model();
        auto* table = qobject_cast<QTableView*>(v);
        QHeaderView* header = table ? table->horizontalHeader() : nullptr;
        if (!header || header->isHidden())
            continue;
        for (int c = 0; c < model->columnCount(); ++c) {
            if (header->isSectionHidden(c) || header->sectionSize(c) <= 0)
                continue;
            const QString caption = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            // The caption, the style's margins, and the sort arrow where it is shown.
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            int need = header->fontMetrics().horizontalAdvance(caption) + 2 * margin;
            if (header->isSortIndicatorShown() && header->sortIndicatorSection() == c)
                need += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
            if (!caption.isEmpty() && header->sectionSize(c) < need && !(c == model->columnCount() - 1 && header->stretchLastSection()))
                fault(v, QStringLiteral("záhlaví „%1“ je oříznuté (%2 místo %3 px)").arg(caption).arg(header->sectionSize(c)).arg(need));
            // A cell cut short has its whole text as a tooltip.
            for (int r = 0; r < std::min(model->rowCount(), 20); ++r) {
                const QModelIndex i = model->index(r, c);
                const QString text = i.data(Qt::DisplayRole).toString();
                if (text.isEmpty() || text.contains(QLatin1Char('\n')))
                    continue;
                const QRect cell = table->visualRect(i);
                if (v->sizeHintForIndex(i).width() > cell.width() + 2 && i.data(Qt::ToolTipRole).toString().isEmpty()) {
                    fault(v, QStringLiteral("sloupec „%1“ ořezává „%2“ bez bubliny").arg(caption, text.left(40)));
                    break;
                }
            }
        }
    }
    return faults;
}

} // namespace

class TestKeyboard : public E2ECase
{
    Q_OBJECT

private:
    QStringList m_faults;   // what the sweep found, window by window
    QSet<QString> m_layoutSeen;
    QSet<QString> m_walked;
    int m_depth = 0;        // a window opened from a walked window is only closed

    // The window that has the platform's focus, with its widget holding it.
    static QWindow* focusWindow()
    {
        if (QWidget* modal = QApplication::activeModalWidget())
            return modal->windowHandle();
        return MainWindow() ? MainWindow()->windowHandle() : nullptr;
    }

    // A key as the platform delivers it, to whatever holds the focus.
    static void key(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& text = {})
    {
        setWhere(QString::fromUtf8(g_where));
        QWindow* w = QGuiApplication::focusWindow();
        if (!w)
            w = focusWindow();
        if (!w)
            return;
        QTest::sendKeyEvent(QTest::Click, w, k, text, mod);
        QApplication::processEvents();
    }

    static void type(const QString& text)
    {
        for (QChar c : text) {
            const QChar upper = c.toUpper();
            Qt::Key k = Qt::Key_unknown;
            if (c.isDigit() || (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z')))
                k = Qt::Key(upper.unicode());
            else if (c == QLatin1Char('.'))
                k = Qt::Key_Period;
            else if (c == QLatin1Char(','))
                k = Qt::Key_Comma;
            else if (c == QLatin1Char('-'))
                k = Qt::Key_Minus;
            else if (c == QLatin1Char(' '))
                k = Qt::Key_Space;
            key(k, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        }
    }

    // Makes the window the one with the platform's focus, as a click on it does.
    static bool activate(QWidget* window)
    {
        window->activateWindow();
        window->raise();
        return QTest::qWaitForWindowActive(window, 3000);
    }

    void note(const QString& where, const QString& what)
    {
        const QString line = where + QStringLiteral(": ") + what;
        if (!m_faults.contains(line))
            m_faults << line;
    }

    // Boxes and log lines since the last look, charged to `where`.
    void collect(const QString& where)
    {
        // A refused value is a Czech message of any kind; the error window
        // of a fault writes its ERROR line to the log.
        for (const Dialogs::Shown& s : Dialogs::takeShown())
            if (soundsLikeTheEngine(s.text))
                note(where, QStringLiteral("hláška není česky: ") + s.text);
        for (const QString& line : logErrors())
            note(where, QStringLiteral("log: ") + line);
        QFile::resize(LogPath(), 0);
    }

    void checkLayout(QWidget* window, const QString& where)
    {
        if (m_layoutSeen.contains(where))
            return;
        m_layoutSeen << where;
        const QStringList faults = layoutFaults(window);
        for (const QString& f : faults)
            note(where, f);
        // With ZUNO_SCREENSHOTS set to a folder, each window is kept there to look at.
        if (const QString folder = qEnvironmentVariable("ZUNO_SCREENSHOTS"); !folder.isEmpty())
            window->window()->grab().save(folder + QLatin1Char('/') + QString(where).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".png"));
    }

    // Closes a modal window for good: a question on leaving it is not asked again.
    static void closeModal(QWidget* w)
    {
        if (!w->isVisible())
            return;
        if (auto* d = qobject_cast<QDialog*>(w))
            d->done(QDialog::Rejected);
        else
            w->close();
    }

    // The values a field of its kind is given: what a person types into it.
    static QStringList valuesFor(QWidget* w)
    {
        if (qobject_cast<TSDateEdit*>(w))
            return {QStringLiteral("4.7.2026"), QStringLiteral("4.7."), QStringLiteral("31.2.2026")};
        if (qobject_cast<QAbstractSpinBox*>(w))
            return {QStringLiteral("12"), QStringLiteral("-3")};
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (e->isReadOnly())
                return {};
            if (e->alignment() & Qt::AlignRight) // a number or an amount
                return {QStringLiteral("1234,5"), QStringLiteral("-45"), QString()};
            const int longer = std::min(e->maxLength() + 3, 90);
            return {QStringLiteral("Žluťoučký kůň 12"), QString(longer, QLatin1Char('x')), QString()};
        }
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->isEditable() ? QStringList{QStringLiteral("Žluťoučký kůň")} : QStringList{QStringLiteral("↓")};
        if (qobject_cast<QCheckBox*>(w))
            return {QStringLiteral("␣")};
        if (qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w))
            return {QStringLiteral("Poznámka: úterý 4.7.")};
        return {};
    }

    // One stop of the chain: each value typed, then left with Tab and come
    // back to with Backtab (a typed date also dropped with Escape first).
    void visit(QWidget* window, QWidget* field, const QString& where)
    {
        const QString at = where + QLatin1Char('/') + nameOf(field);
        for (const QString& value : valuesFor(field)) {
            if (!window->isVisible() || !field->isVisible() || !field->isEnabled())
                return;
            field->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (QApplication::focusWidget() != field)
                return;
            setWhere(at + QStringLiteral(" „") + value + QStringLiteral("“"));
            if (value == QLatin1String("↓")) {
                key(Qt::Key_Down);
            } else if (value == QLatin1String("␣")) {
                key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            } else {
                key(Qt::Key_A, Qt::ControlModifier);
                if (value.isEmpty())
                    key(Qt::Key_Delete);
                else
                    type(value);
            }
            if (!window->isVisible())
                return;
            if (qobject_cast<TSDateEdit*>(field) && value == QLatin1String("4.7.2026")) {
                key(Qt::Key_Escape); // the typing dropped, the field and its window stay
                if (!window->isVisible()) {
                    note(at, QStringLiteral("Escape v psaném datu zavřel okno"));
                    return;
                }
                type(value);
            }
            const bool multiline = qobject_cast<QTextEdit*>(field) || qobject_cast<QPlainTextEdit*>(field);
            key(Qt::Key_Tab);
            if (!window->isVisible())
                return;
            QWidget* next = QApplication::focusWidget();
            if (!multiline && (next == field || (next && field->isAncestorOf(next))))
            {
                QStringList chain;
                QWidget* c = field;
                for (int i = 0; i < 6; ++i) { c = c->nextInFocusChain(); chain << nameOf(c) + (c->isVisible() ? QString() : QStringLiteral("(h)")) + QString::number(int(c->focusPolicy())); }
                note(at, QStringLiteral("Tab nepřešel na další pole (po „%1“ je v %2) %3").arg(value, next ? nameOf(next) : QStringLiteral("ničem"), chain.join(u' ')));
            }
            key(Qt::Key_Backtab);
            collect(at);
        }
    }

    // The fields of the window that Tab reaches, in the chain's order.
    static QList<QPointer<QWidget>> stopsOf(QWidget* window)
    {
        QList<QPointer<QWidget>> stops;
        QSet<QWidget*> seen;
        for (QWidget* w = window->nextInFocusChain(); w && w != window && !seen.contains(w) && stops.size() < 300;
             w = w->nextInFocusChain()) {
            seen << w;
            if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && window->isAncestorOf(w) && !w->focusProxy()
                && !valuesFor(w).isEmpty())
                stops << w;
        }
        return stops;
    }

    void walkStops(QWidget* window, const QString& where)
    {
        for (const QPointer<QWidget>& stop : stopsOf(window)) {
            if (!window->isVisible())
                return;
            if (!stop || !stop->isVisible() || !stop->isEnabled())
                continue;
            visit(window, stop, where);
            if (!window->isWindow() && stop && stop->isVisible()) {
                // A list page's filter: Enter searches.
                stop->setFocus(Qt::TabFocusReason);
                key(Qt::Key_Return);
                collect(where);
            }
        }
    }

    // The whole tab chain of a window on each of its pages, each stop
    // visited; then Enter, then Escape.
    void walk(QWidget* window)
    {
        const QString where = nameOf(window);
        setWhere(where);
        if (window->isWindow() && !activate(window)) {
            note(where, QStringLiteral("okno nelze aktivovat"));
            return;
        }
        QApplication::processEvents();
        checkLayout(window, where);
        if (m_walked.contains(where))
            return;
        m_walked << where;
        walkStops(window, where);
        // Every page of its page controls, looked at and walked.
        for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
            for (int i = 0; pages && i < pages->count() && window->isVisible(); ++i) {
                if (!pages->isVisible() || !pages->isTabEnabled(i) || i == pages->currentIndex())
                    continue;
                pages->setCurrentIndex(i);
                QApplication::processEvents();
                const QString page = where + QLatin1Char('[') + pages->tabText(i).remove(QLatin1Char('&')) + QLatin1Char(']');
                checkLayout(window, page);
                walkStops(window, page);
            }
        }
        if (window->isWindow() && window->isVisible()) {
            setWhere(where + QStringLiteral(" Enter"));
            key(Qt::Key_Return);
            collect(where);
            if (window->isVisible()) {
                setWhere(where + QStringLiteral(" Escape"));
                key(Qt::Key_Escape);
            }
        }
        collect(where);
    }

    // Every page, its first record and every menu command, walked.
    void sweep()
    {
        onModal = [this](QWidget* w) {
            if (m_depth > 0)
                return; // a window opened by a key is closed as Storno
            // Walked from the window's own loop, not from inside the watch,
            // so that the windows its keys open are watched (and closed) too.
            keepModalOpen = true;
            ++m_depth;
            QTimer::singleShot(0, w, [this, w] {
                walk(w);
                --m_depth;
                closeModal(w);
            });
        };
        const QList<TNavItem> items = NavigationItems(Modules());
        for (int i = 0; i < items.size(); ++i) {
            if (!MainWindow()->Bar()->isPageEnabled(i))
                continue;
            setWhere(QStringLiteral("navigace/") + items[i].name);
            Q_EMIT MainWindow()->Bar()->itemClicked(i);
            QApplication::processEvents();
            QMdiSubWindow* sub = MainWindow()->WorkArea()->activeSubWindow();
            if (!sub || !sub->widget())
                continue;
            QWidget* page = sub->widget();
            activate(MainWindow());
            walk(page);
            // The record under the first row, opened as a user opens it,
            // the filter the walk typed into put back first.
            if (auto* reset = page->findChild<QAction*>(QStringLiteral("actVychoziFiltr")); reset && reset->isEnabled())
                Guarded([reset] { reset->trigger(); });
            for (TSListView* list : page->findChildren<TSListView*>())
                if (list->Count() > 0 && list->SelectedIndex() < 0)
                    list->SelectRow(0);
            if (auto* detail = page->findChild<QAction*>(QStringLiteral("actDetail")); detail && detail->isEnabled())
                Guarded([detail] { detail->trigger(); });
            QApplication::processEvents();
            collect(nameOf(page));
            closeWorkWindows();
        }
        static const QStringList skipped{QStringLiteral("Smazatvechnydata1")};
        for (QAction* a : menuCommands()) {
            if (!a->isEnabled() || !a->isVisible() || skipped.contains(a->objectName()))
                continue;
            setWhere(QStringLiteral("menu/") + a->objectName());
            Guarded([a] { a->trigger(); });
            QApplication::processEvents();
            if (QMdiSubWindow* sub = MainWindow()->WorkArea()->activeSubWindow(); sub && sub->widget()
                && sub->widget()->objectName() != QLatin1String("frmInfo")) {
                activate(MainWindow());
                walk(sub->widget());
            }
            collect(QStringLiteral("menu/") + a->objectName());
            closeWorkWindows();
        }
        onModal = nullptr;
    }

    // The demo club with every module on, started afresh, nothing found yet.
    bool startTheClub()
    {
        m_faults.clear();
        m_layoutSeen.clear();
        m_walked.clear();
        layOut(demoDatabase());
        setSwitches({true, true, true});
        if (!start())
            return false;
        activate(MainWindow());
        QFile::resize(LogPath(), 0);
        return true;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "runs on a real display: xvfb-run with QT_QPA_PLATFORM=xcb (ctest does so)");
        demoDatabase();
    }

    // A birth date typed into a new member card and left as hands leave it:
    // Tab, Backtab, Enter, Escape, and the keys that came back to the field
    // from its typed text without end (a bare Shift, a capital letter, a
    // shortcut).
    void aTypedDateIsLeftAsHandsLeaveIt_data()
    {
        QTest::addColumn<int>("leave");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("taken");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << QString() << true;
        QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << QString() << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << QStringLiteral("\r") << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << 0 << QString() << false;
        QTest::newRow("bare Shift, then Tab") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << QString() << true;
        // A letter makes the text no date: the date before stays.
        QTest::newRow("a capital letter, then Tab") << int(Qt::Key_A) << int(Qt::ShiftModifier) << QStringLiteral("A") << false;
        QTest::newRow("Ctrl+S, then Tab") << int(Qt::Key_S) << int(Qt::ControlModifier) << QString() << true;
        QTest::newRow("Alt+U, then Tab") << int(Qt::Key_U) << int(Qt::AltModifier) << QString() << true;
    }

    void aTypedDateIsLeftAsHandsLeaveIt()
    {
        QFETCH(int, leave);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(bool, taken);
        Watchdog dog(60);
        layOut(demoDatabase());
        QVERIFY(start());
        bool ok = false;
        QString fault;
        // The age is the database's (its own date), as for a birth number.
        const qint64 thisYear = QueryInt(QStringLiteral("select extract(year from current_date) from rdb$database"));
        onModal = [&](QWidget* w) {
            if (w->objectName() != QLatin1String("frmClen"))
                return;
            keepModalOpen = true;
            if (!activate(w)) {
                fault = QStringLiteral("the member card is not active");
                closeModal(w);
                return;
            }
            setWhere(QStringLiteral("frmClen/dtmNarozeni"));
            auto* date = find<TSDateEdit>(w, "dtmNarozeni");
            auto* vek = find<QLabel>(w, "lblVek");
            const QDate before = date->date();
            // The fields Tab and Backtab lead to: the next and the previous stop of the window's chain.
            const auto stop = [w, date](bool forward) {
                QWidget* c = date;
                do
                    c = forward ? c->nextInFocusChain() : c->previousInFocusChain();
                while (c != date && (date->isAncestorOf(c) || !(c->focusPolicy() & Qt::TabFocus) || !c->isVisibleTo(w) || !c->isEnabled() || c->focusProxy()));
                return c;
            };
            QWidget* const following = stop(true);
            QWidget* const previous = stop(false);
            date->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            type(QStringLiteral("4.7.1950"));
            key(Qt::Key(leave), Qt::KeyboardModifiers(modifiers), text);
            if (leave != Qt::Key_Tab && leave != Qt::Key_Backtab && leave != Qt::Key_Return && leave != Qt::Key_Escape)
                key(Qt::Key_Tab);
            if (!w->isVisible()) {
                // Enter saves the card as in any field: the date was taken first.
                ok = leave == Qt::Key_Return;
                return;
            }
            const QDate after = date->date();
            if (taken && after != QDate(1950, 7, 4))
                fault = QStringLiteral("the typed date was not taken: ") + after.toString(Qt::ISODate);
            else if (!taken && after != before)
                fault = QStringLiteral("the date before was not kept: ") + after.toString(Qt::ISODate);
            else if (taken && (vek->text() == QLatin1String("-") || find<QLabel>(w, "lblVekVRoce")->text() != QString::number(thisYear - 1950)))
                fault = QStringLiteral("the age did not follow the typed date: ") + vek->text();
            else if (taken && find<TSComboBox>(w, "cmbKategorie")->SelectedID().toString() != QLatin1String("vedouci"))
                fault = QStringLiteral("the category did not follow the typed date: ") + find<TSComboBox>(w, "cmbKategorie")->currentText();
            else if (leave != Qt::Key_Backtab && leave != Qt::Key_Return && leave != Qt::Key_Escape && QApplication::focusWidget() != following)
                fault = QStringLiteral("Tab went to %1, not to the next field %2").arg(nameOf(QApplication::focusWidget()), nameOf(following));
            else if (leave == Qt::Key_Backtab && QApplication::focusWidget() != previous)
                fault = QStringLiteral("Backtab went to %1, not to the field before %2").arg(nameOf(QApplication::focusWidget()), nameOf(previous));
            else
                ok = true;
            closeModal(w);
        };
        setWhere(QStringLiteral("frmClenove"));
        QVERIFY(Modules().OpenPage(QStringLiteral("clenove")));
        QWidget* list = MainWindow()->WorkArea()->activeSubWindow()->widget();
        list->findChild<QAction*>(QStringLiteral("actNovy"))->trigger();
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(ok);
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
    }

    // A new issued invoice typed from top to bottom: Tab from the first field
    // reaches the dates, the customer and the posting block, in the order
    // they stand in the window.
    void anInvoiceIsReachedFieldByFieldByTab()
    {
        Watchdog dog(60);
        layOut(demoDatabase());
        QVERIFY(start());
        QStringList visited;
        QString fault;
        onModal = [&](QWidget* w) {
            if (w->objectName() != QLatin1String("frmFADetail"))
                return;
            keepModalOpen = true;
            if (!activate(w)) {
                fault = QStringLiteral("the invoice is not active");
                closeModal(w);
                return;
            }
            auto* first = find<QWidget>(w, "cmbRada");
            first->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            for (int i = 0; i < 60; ++i) {
                QWidget* f = QApplication::focusWidget();
                // The field with the named widgets it stands in ("grpZauctovani/txtCastka").
                QString name = f ? nameOf(f) : QStringLiteral("(nic)");
                for (QWidget* p = f ? f->parentWidget() : nullptr; p && p != w; p = p->parentWidget())
                    if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
                        name = p->objectName() + QLatin1Char('/') + name;
                if (!visited.isEmpty() && visited.last() == name)
                    name += QStringLiteral(" (znovu)");
                visited << name;
                key(Qt::Key_Tab);
            }
            closeModal(w);
        };
        QVERIFY(Modules().OpenPage(QStringLiteral("fav")));
        MainWindow()->WorkArea()->activeSubWindow()->widget()->findChild<QAction*>(QStringLiteral("actNovy"))->trigger();
        onModal = nullptr;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QString chain = visited.join(QStringLiteral(" > "));
        qInfo("%s", qPrintable(chain));
        const auto at = [&](const char* part) {
            for (int i = 0; i < visited.size(); ++i)
                if (visited.at(i).contains(QString::fromLatin1(part)))
                    return i;
            return -1;
        };
        for (const char* field : {"dtmVystaveni", "dtmSplatnosti", "dtmPlneni", "cmbKontakt", "grpZauctovani"})
            QVERIFY2(at(field) >= 0, qPrintable(QStringLiteral("%1 is never reached by Tab: %2").arg(QString::fromLatin1(field), chain)));
        // Top to bottom, left to right: the header's column, the customer beside
        // it, the posting block with the account pickers' buttons, then the buttons.
        QStringList order;
        for (const char* field : {"dtmVystaveni", "dtmSplatnosti", "dtmPlneni", "cmbKontakt", "cmdAdresar", "txtPopisPolozky", "fMD/txtUcet",
                                  "fMD/cmdVyber", "fD/txtUcet", "fD/cmdVyber", "txtCastka", "cmdUlozit"})
            order << visited.value(at(field));
        QVERIFY2(std::is_sorted(order.cbegin(), order.cend(), [&](const QString& a, const QString& b) { return visited.indexOf(a) < visited.indexOf(b); })
                     && !order.contains(QString()),
                 qPrintable(chain));
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
    }

    // Tab from the focused field on to the stop named `path` (its last part the
    // widget's name, the parts before the names of widgets it stands in), at most `limit` keys.
    static bool tabTo(QWidget* window, const QString& path, int limit = 40)
    {
        const QStringList parts = path.split(QLatin1Char('/'));
        const auto at = [&] {
            QWidget* f = QApplication::focusWidget();
            if (!f || nameOf(f) != parts.last())
                return false;
            QWidget* p = f->parentWidget();
            for (qsizetype i = parts.size() - 2; i >= 0; --i) {
                while (p && p != window && p->objectName() != parts.at(i))
                    p = p->parentWidget();
                if (!p || p == window)
                    return false;
            }
            return true;
        };
        for (int i = 0; i < limit && !at(); ++i)
            key(Qt::Key_Tab);
        return at();
    }

    // A new issued invoice typed without the mouse: the customer chosen by
    // its first letter, a line typed into the posting block and kept with
    // Alt+P, the invoice saved from its button with the space bar. It is
    // stored as typed; and in the opening balances, Tab after an account
    // chosen in the picker goes on to the next field.
    void anInvoiceIsTypedWithoutTheMouse()
    {
        Watchdog dog(60);
        layOut(demoDatabase());
        QVERIFY(start());
        const qint64 before = QueryInt(QStringLiteral("select coalesce(max(ID), 0) from PU_DOKLAD where ID_Agenda = 'FAV'"));
        QString fault;
        bool saved = false;
        onModal = [&](QWidget* w) {
            if (w->objectName() != QLatin1String("frmFADetail"))
                return;
            keepModalOpen = true;
            const auto fail = [&](const QString& why) {
                fault = why + QStringLiteral(" (fokus: ") + nameOf(QApplication::focusWidget()) + QLatin1Char(')');
                closeModal(w);
            };
            if (!activate(w))
                return fail(QStringLiteral("the invoice is not active"));
            find<QWidget>(w, "cmbRada")->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            setWhere(QStringLiteral("frmFADetail: tab")); if (!tabTo(w, QStringLiteral("cmbKontakt")))
                return fail(QStringLiteral("Tab never reaches the customer"));
            key(Qt::Key_T, Qt::NoModifier, QStringLiteral("t"));
            setWhere(QStringLiteral("frmFADetail: tab")); if (!tabTo(w, QStringLiteral("txtPopisPolozky")))
                return fail(QStringLiteral("Tab never reaches the line's text"));
            type(QStringLiteral("pronajem telocvicny"));
            setWhere(QStringLiteral("frmFADetail: tab")); if (!tabTo(w, QStringLiteral("fMD/txtUcet"), 3))
                return fail(QStringLiteral("the debit account does not follow the text"));
            type(QStringLiteral("311000"));
            setWhere(QStringLiteral("frmFADetail: tab")); if (!tabTo(w, QStringLiteral("fD/txtUcet"), 3))
                return fail(QStringLiteral("the credit account does not follow the debit one"));
            type(QStringLiteral("602002"));
            setWhere(QStringLiteral("frmFADetail: tab")); if (!tabTo(w, QStringLiteral("txtCastka"), 8))
                return fail(QStringLiteral("the amount does not follow the accounts"));
            type(QStringLiteral("1500"));
            key(Qt::Key_P, Qt::AltModifier);
            setWhere(QStringLiteral("frmFADetail: tab")); if (!tabTo(w, QStringLiteral("cmdUlozit")))
                return fail(QStringLiteral("Tab never reaches Uložit"));
            setWhere(QStringLiteral("frmFADetail: Uložit"));
            key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
            saved = !w->isVisible() || QueryInt(QStringLiteral("select coalesce(max(ID), 0) from PU_DOKLAD where ID_Agenda = 'FAV'")) > before;
            closeModal(w);
        };
        QVERIFY(Modules().OpenPage(QStringLiteral("fav")));
        MainWindow()->WorkArea()->activeSubWindow()->widget()->findChild<QAction*>(QStringLiteral("actNovy"))->trigger();
        onModal = nullptr;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(saved);
        const qint64 invoice = QueryInt(QStringLiteral("select coalesce(max(ID), 0) from PU_DOKLAD where ID_Agenda = 'FAV'"));
        QVERIFY(invoice > before);
        const auto text = [](const QString& sql) {
            auto q = xSQLOpen(sql, true);
            QStringList rows;
            while (q->Fetch())
                rows << q->GetText(QStringLiteral("T"));
            return rows.join(QLatin1Char(';'));
        };
        QCOMPARE(text(QStringLiteral("select k.Jmeno as T from PU_DOKLAD d join PU_KONTAKT k on k.ID = d.ID_Kontakt where d.ID = %1").arg(invoice)),
                 QStringLiteral("Turistický spolek Lesná"));
        QCOMPARE(text(QStringLiteral("select md.Ucet || '/' || d.Ucet || ' ' || cast(l.Castka as integer) as T from PU_DENIK l "
                                     "join PU_OSNOVA md on md.ID = l.ID_Anal_MD join PU_OSNOVA d on d.ID = l.ID_Anal_D where l.ID_Doklad = %1")
                          .arg(invoice)),
                 QStringLiteral("311000/602002 1500"));

        // The opening balances: an account chosen in the picker by the keyboard, then Tab.
        QString next;
        onModal = [&](QWidget* w) {
            if (w->objectName() == QLatin1String("frmPocatek")) {
                keepModalOpen = true;
                if (!activate(w)) {
                    fault = QStringLiteral("the opening balances are not active");
                    closeModal(w);
                    return;
                }
                QWidget* button = nullptr;
                for (QWidget* b : w->findChildren<QWidget*>(QStringLiteral("cmdVyber")))
                    if (b->parentWidget() && b->parentWidget()->objectName() == QLatin1String("fMD"))
                        button = b;
                if (!button) {
                    fault = QStringLiteral("no picker button of the debit account");
                    closeModal(w);
                    return;
                }
                button->setFocus(Qt::TabFocusReason);
                QApplication::processEvents();
                // The picker opens modally on the space bar (queued: a modal
                // opened from here is met by the harness once this returns).
                QTimer::singleShot(0, w, [w, &next] {
                    setWhere(QStringLiteral("frmPocatek: the picker"));
                    key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
                    setWhere(QStringLiteral("frmPocatek: Tab after the picker"));
                    const QString chosen = find<QLineEdit>(find<QWidget>(w, "fMD"), "txtUcet")->text();
                    // The window back in front once the picker is gone, as a window manager brings it.
                    activate(w);
                    const QString before = nameOf(QApplication::focusWidget());
                    key(Qt::Key_Tab);
                    QWidget* f = QApplication::focusWidget();
                    next = (f && f->parentWidget() ? f->parentWidget()->objectName() + QLatin1Char('/') : QString()) + nameOf(f) + QLatin1Char(' ') + chosen
                           + QStringLiteral(" (před Tab: ") + before + QLatin1Char(')');
                    closeModal(w);
                });
                return;
            }
            // The account picker: the first account, Enter.
            keepModalOpen = true;
            QTimer::singleShot(0, w, [w] {
                setWhere(QStringLiteral("picker ") + nameOf(w));
                activate(w);
                key(Qt::Key_Down);
                key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                closeModal(w);
            });
        };
        MainWindow()->findChild<QAction*>(QStringLiteral("mnuPocatek"))->trigger();
        onModal = nullptr;
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY2(next.startsWith(QLatin1String("fD/txtUcet ")) && next.size() > 11, qPrintable(QStringLiteral("Tab after the picker went to ") + next));
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
    }

    // A list opened from the navigation bar takes the keyboard: Ctrl+N there
    // opens a new record.
    void ctrlNAfterTheNavigationBar()
    {
        Watchdog dog(60);
        layOut(demoDatabase());
        QVERIFY(start());
        QVERIFY(activate(MainWindow()));
        TExBar* bar = MainWindow()->Bar();
        const int group = MainWindow()->GroupOfPage(QStringLiteral("clenove"));
        QVERIFY(group >= 0);
        bar->setExpanded(group, true);
        QApplication::processEvents();
        // The members' item: the first of its group whose click opens the member list.
        QRect where;
        for (int i = 0; i < bar->itemCount(group) && where.isNull(); ++i) {
            const QRect r = bar->itemRect(group, i);
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
            QApplication::processEvents();
            QMdiSubWindow* sub = MainWindow()->WorkArea()->activeSubWindow();
            if (sub && sub->widget() && sub->widget()->findChild<QAction*>(QStringLiteral("actNovy"))
                && sub->widget()->objectName() == QLatin1String("frmClenove"))
                where = r;
        }
        QVERIFY2(!where.isNull(), "no item of the bar opens the member list");
        QVERIFY2(MainWindow()->WorkArea()->activeSubWindow()->isAncestorOf(QApplication::focusWidget()),
                 qPrintable(QStringLiteral("the keyboard stayed in %1").arg(nameOf(QApplication::focusWidget()))));
        bool opened = false;
        onModal = [&](QWidget* w) {
            opened = opened || w->objectName() == QLatin1String("frmClen");
            closeModal(w);
        };
        key(Qt::Key_N, Qt::ControlModifier);
        QApplication::processEvents();
        onModal = nullptr;
        QVERIFY2(opened, "Ctrl+N after the navigation bar opened no member card");
        QVERIFY2(faults().isEmpty(), qPrintable(faults()));
    }

    // Every window, every field, every key; and every window whole.
    void everyWindowByKeyboard()
    {
        Watchdog dog(60);
        QVERIFY(startTheClub());
        sweep();
        qInfo().noquote() << "walked:" << m_walked.size() << "windows; looked at:" << m_layoutSeen.size() << "pages:"
                          << QStringList(m_walked.begin(), m_walked.end()).join(u' ');
        for (const QString& f : std::as_const(m_faults))
            qWarning().noquote() << "fault:" << f;
        QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, listed above").arg(m_faults.size())));
        QVERIFY2(m_walked.size() >= 40, qPrintable(QStringList(m_walked.begin(), m_walked.end()).join(u' ')));
    }

    // Random keys, clicks and closes across the open windows; the seed is
    // printed so that a failure can be run again (ZUNO_MONKEY_SEED,
    // ZUNO_MONKEY_STEPS; `make test-monkey`).
    void monkey()
    {
        const quint32 seed = qEnvironmentVariableIsSet("ZUNO_MONKEY_SEED") ? qEnvironmentVariableIntValue("ZUNO_MONKEY_SEED") : 20261214u;
        const int steps = qEnvironmentVariableIsSet("ZUNO_MONKEY_STEPS") ? qEnvironmentVariableIntValue("ZUNO_MONKEY_STEPS") : 400;
        qInfo().noquote() << QStringLiteral("monkey: seed %1, %2 steps").arg(seed).arg(steps);
        Watchdog dog(60);
        QVERIFY(startTheClub());
        QRandomGenerator random(seed);
        const QList<TNavItem> items = NavigationItems(Modules());
        static const QStringList forbidden{QStringLiteral("Smazatvechnydata1"), QStringLiteral("mnuObnova"), QStringLiteral("mnuZaloha")};
        QList<QAction*> commands;
        for (QAction* a : menuCommands())
            if (!forbidden.contains(a->objectName()))
                commands << a;
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Down, Qt::Key_Up,
                                       Qt::Key_Left, Qt::Key_Right, Qt::Key_Space, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Home,
                                       Qt::Key_End, Qt::Key_PageDown, Qt::Key_F4, Qt::Key_1, Qt::Key_4, Qt::Key_Period, Qt::Key_Comma,
                                       Qt::Key_Minus, Qt::Key_A, Qt::Key_Z, Qt::Key_Shift};
        int step = 0;
        QString trace;
        QEventLoop done;
        // Keeps every window open for the steps; too many open ones are closed.
        onModal = [this](QWidget*) { keepModalOpen = true; };
        // Each step is its own queued call, the next one queued before the
        // step acts: a step that opens a modal window goes on inside it.
        std::function<void()> next;
        next = [&] {
            if (step >= steps) {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    QTimer::singleShot(0, this, next);
                    closeModal(modal);
                    return;
                }
                done.quit();
                return;
            }
            QTimer::singleShot(0, this, next);
            const int number = ++step;
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* window = modal ? modal : MainWindow();
            const QString where = nameOf(window);
            int depth = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                depth += w->isVisible() && w->isModal();
            const int pick = int(random.bounded(100));
            setWhere(QStringLiteral("monkey step %1 in %2").arg(number).arg(where));
            QString what;
            if (modal && (depth > 3 || pick < 4)) {
                what = QStringLiteral("close");
                closeModal(modal);
            } else if (!modal && pick < 8) {
                const int i = int(random.bounded(qsizetype(items.size())));
                what = QStringLiteral("page ") + items[i].name;
                if (MainWindow()->Bar()->isPageEnabled(i))
                    Q_EMIT MainWindow()->Bar()->itemClicked(i);
            } else if (!modal && pick < 12) {
                QAction* a = commands[int(random.bounded(qsizetype(commands.size())))];
                what = QStringLiteral("menu ") + a->objectName();
                if (a->isEnabled() && a->isVisible())
                    Guarded([a] { a->trigger(); });
            } else if (pick < 30) {
                QList<QAbstractButton*> buttons;
                for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
                    if (b->isVisible() && b->isEnabled() && b->window() == window)
                        buttons << b;
                if (!buttons.isEmpty()) {
                    QAbstractButton* b = buttons[int(random.bounded(qsizetype(buttons.size())))];
                    QString label = b->text();
                    if (auto* tool = qobject_cast<QToolButton*>(b); tool && tool->defaultAction())
                        label = tool->defaultAction()->objectName();
                    QWidget* page = b;
                    while (page->parentWidget() && !qobject_cast<QMdiSubWindow*>(page->parentWidget()) && !page->isWindow())
                        page = page->parentWidget();
                    what = QStringLiteral("click %1 „%2“ in %3").arg(nameOf(b), label, nameOf(page));
                    QTest::mouseClick(b, Qt::LeftButton);
                }
            } else if (pick < 45) {
                QList<QWidget*> fields;
                for (QWidget* w : window->findChildren<QWidget*>())
                    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && w->window() == window)
                        fields << w;
                if (!fields.isEmpty()) {
                    QWidget* f = fields[int(random.bounded(qsizetype(fields.size())))];
                    QWidget* page = f;
                    while (page->parentWidget() && !qobject_cast<QMdiSubWindow*>(page->parentWidget()) && !page->isWindow())
                        page = page->parentWidget();
                    what = QStringLiteral("focus %1 in %2").arg(nameOf(f), nameOf(page));
                    f->setFocus(Qt::MouseFocusReason);
                }
            } else {
                const Qt::Key k = keys[random.bounded(int(std::size(keys)))];
                const Qt::KeyboardModifiers mod = random.bounded(10) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
                what = QStringLiteral("key %1%2").arg(mod ? QStringLiteral("Shift+") : QString()).arg(QKeySequence(k).toString());
                QString text;
                if (k >= Qt::Key_Space && k <= Qt::Key_Z)
                    text = mod ? QString(QChar(k)) : QString(QChar(k)).toLower();
                key(k, mod, text);
            }
            trace += QStringLiteral("%1 %2: %3\n").arg(number).arg(where, what);
            setWhere(QStringLiteral("monkey step %1 in %2: %3").arg(number).arg(where, what));
            collect(QStringLiteral("step %1 (%2: %3)").arg(number).arg(where, what));
            if (!MainWindow() || !MainWindow()->isVisible())
                note(QStringLiteral("step %1").arg(number), QStringLiteral("the main window closed"));
        };
        QTimer::singleShot(0, this, next);
        done.exec();
        onModal = nullptr;
        closeWorkWindows();
        if (!m_faults.isEmpty()) {
            // The steps in their order, for running the seed again.
            QStringList lines = trace.split(u'\n', Qt::SkipEmptyParts);
            std::sort(lines.begin(), lines.end(), [](const QString& a, const QString& b) {
                return a.section(u' ', 0, 0).toInt() < b.section(u' ', 0, 0).toInt();
            });
            qInfo().noquote() << "the steps:\n" + lines.join(u'\n');
            for (const QString& f : std::as_const(m_faults))
                qWarning().noquote() << "fault:" << f;
        }
        QVERIFY2(m_faults.isEmpty(), qPrintable(QStringLiteral("seed %1: %2 faults, listed above with the steps").arg(seed).arg(m_faults.size())));
    }
};

// The program's own application object: an exception a key or a click
// raises goes where it goes in the program (the log at ERROR, the error window).
int main(int argc, char** argv)
{
    TZunoApplication app(argc, argv);
    TestKeyboard test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_keyboard.moc"
