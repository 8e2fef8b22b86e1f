/*
 * Draws a year as twelve month rows over 37 weekday-aligned columns and lets the user select a
 * range of days. Callers colour days and attach texts with mark and markRange. paintEvent draws
 * those colours, the selection over them and a ring on today, and the tooltip shows a day's joined
 * texts. Mouse and keys move m_anchor and m_current. selectionChanged is emitted when a drag ends,
 * when a key moves, when setSelection runs or when changeYear runs. setYear clears all marks, so
 * marks must be set again after each year change.
 */
#include "dashboard/uYearPlanner.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

// Column 0 is Monday. A month starting on Sunday has an offset of 6, and its 31st falls in column
// 6+30 = 36, the last one.
constexpr int kColumns = 37; // a month starting on Sunday with 31 days
constexpr int kTitleHeight = 26;
constexpr int kHeaderHeight = 18;
constexpr int kMonthWidth = 74;

const char16_t* const kMonths[12] = {u"Leden", u"Únor", u"Březen", u"Duben", u"Květen", u"Červen",
                                     u"Červenec", u"Srpen", u"Září", u"Říjen", u"Listopad", u"Prosinec"};
const char16_t* const kWeekdays[7] = {u"Po", u"Út", u"St", u"Čt", u"Pá", u"So", u"Ne"};

bool isDark(const QColor& c)
{
    // Brightness is a weighted sum of the channels on a 0..255 scale, and below 140 the day number
    // is drawn white. An invalid colour never counts as dark.
    return c.isValid() && (c.red() * 299 + c.green() * 587 + c.blue() * 114) / 1000 < 140;
}

} // namespace

TYearPlanner::TYearPlanner(QWidget* parent)
    : QWidget(parent)
    , m_year(QDate::currentDate().year())
    , m_today(QDate::currentDate())
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    // The widget paints its whole area itself, which is why paintEvent fills the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_anchor = m_current = QDate(m_year, 1, 1);
}

void TYearPlanner::setYear(int year)
{
    if (year < 1900 || year > 9999)
        return;
    m_year = year;
    clearMarks();
    // Keeps the current month and day, with the day clamped to the month's length: 29 February
    // 2024 becomes 28 February 2025. The selection collapses to that day and no signal is sent;
    // changeYear emits the signals.
    const QDate start(year, m_current.month(), std::min(m_current.day(), QDate(year, m_current.month(), 1).daysInMonth()));
    m_anchor = m_current = start;
    update();
}

void TYearPlanner::setToday(const QDate& today)
{
    m_today = today;
    update();
}

void TYearPlanner::clearMarks()
{
    m_colours.fill(QColor());
    for (QString& t : m_texts)
        t.clear();
    update();
}

int TYearPlanner::index(const QDate& day) const
{
    // Days of other years map to -1, which mark, dayColour, dayText and dayRect all treat as
    // outside the year.
    return day.isValid() && day.year() == m_year ? day.dayOfYear() - 1 : -1;
}

void TYearPlanner::mark(const QDate& day, const QColor& colour, const QString& text)
{
    const int i = index(day);
    if (i < 0)
        return;
    // The colour of the last mark wins while the texts accumulate. A day marked as a birthday and
    // then as an event shows the event colour and both lines.
    m_colours[i] = colour;
    if (m_texts[i].isEmpty())
        m_texts[i] = text;
    else
        m_texts[i] += QStringLiteral("\r\n") + text;
    update();
}

void TYearPlanner::markRange(const QDate& from, const QDate& to, const QColor& colour, const QString& text)
{
    if (!from.isValid())
        return;
    QDate start = std::max(from, QDate(m_year, 1, 1));
    // An invalid or earlier `to` marks `from` alone. The range is clipped to the shown year, so 20
    // Dec 2023..5 Jan 2024 shown in 2024 marks 1..5 January.
    const QDate end = std::min(to.isValid() && to > from ? to : from, QDate(m_year, 12, 31));
    for (QDate d = start; d <= end; d = d.addDays(1))
        mark(d, colour, text);
}

QColor TYearPlanner::dayColour(const QDate& day) const
{
    const int i = index(day);
    return i < 0 ? QColor() : m_colours[i];
}

QString TYearPlanner::dayText(const QDate& day) const
{
    const int i = index(day);
    return i < 0 ? QString() : m_texts[i];
}

void TYearPlanner::setSelection(const QDate& from, const QDate& to)
{
    // Both days must lie in the shown year; otherwise nothing changes.
    if (index(from) < 0 || index(to) < 0)
        return;
    m_anchor = from;
    m_current = to;
    update();
    Q_EMIT selectionChanged(selectionStart(), selectionEnd());
}

TYearPlanner::Geometry TYearPlanner::geometry() const
{
    Geometry g;
    g.title = QRect(0, 0, width(), kTitleHeight);
    g.previous = QRect(width() / 2 - 90, 2, 24, kTitleHeight - 4);
    g.next = QRect(width() / 2 + 66, 2, 24, kTitleHeight - 4);
    g.left = kMonthWidth;
    g.top = kTitleHeight + kHeaderHeight;
    // The width right of the month names is split into 37 columns: at a width of 1000 that is
    // (1000−74−1)/37 = 25 px. The floor of 1 keeps dayAt from dividing by zero.
    g.cellWidth = std::max(1.0, double(width() - g.left - 1) / kColumns);
    g.cellHeight = std::max(1.0, double(height() - g.top - 1) / 12);
    return g;
}

int TYearPlanner::column(const QDate& day) const
{
    // The offset of the month's first day from Monday, plus the day. 1 March 2024 is a Friday (5),
    // so 15 March lands in column 4+14 = 18.
    return QDate(day.year(), day.month(), 1).dayOfWeek() - 1 + day.day() - 1;
}

QRect TYearPlanner::dayRect(const QDate& day) const
{
    if (index(day) < 0)
        return {};
    const Geometry g = geometry();
    const int c = column(day);
    // Edges are rounded from column boundaries the same way as the headers, so neighbouring cells
    // share their edges without gaps.
    const int x0 = g.left + int(c * g.cellWidth);
    const int x1 = g.left + int((c + 1) * g.cellWidth);
    const int y0 = g.top + int((day.month() - 1) * g.cellHeight);
    const int y1 = g.top + int(day.month() * g.cellHeight);
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QDate TYearPlanner::dayAt(const QPoint& point) const
{
    const Geometry g = geometry();
    if (point.x() < g.left || point.y() < g.top)
        return {};
    const int c = int((point.x() - g.left) / g.cellWidth);
    const int month = int((point.y() - g.top) / g.cellHeight) + 1;
    if (c < 0 || c >= kColumns || month < 1 || month > 12)
        return {};
    const QDate first(m_year, month, 1);
    // Reverses column(): column 18 in March 2024 gives 18−4+1 = 15. Columns before the first day
    // or after the last day return an invalid date.
    const int day = c - (first.dayOfWeek() - 1) + 1;
    if (day < 1 || day > first.daysInMonth())
        return {};
    return QDate(m_year, month, day);
}

void TYearPlanner::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette pal = palette();
    const Geometry g = geometry();
    p.fillRect(rect(), pal.color(QPalette::Base));

    // The year with its arrows.
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    p.setFont(titleFont);
    p.setPen(pal.color(QPalette::Text));
    p.drawText(g.title, Qt::AlignCenter, QString::number(m_year));
    p.drawText(g.previous, Qt::AlignCenter, QStringLiteral("◀"));
    p.drawText(g.next, Qt::AlignCenter, QStringLiteral("▶"));

    // The days of the week over the columns, weekends shaded.
    QFont small = font();
    small.setPointSizeF(std::max(6.0, font().pointSizeF() * 0.85));
    p.setFont(small);
    const QColor weekend = pal.color(QPalette::AlternateBase).darker(104);
    for (int c = 0; c < kColumns; ++c) {
        const int x0 = g.left + int(c * g.cellWidth);
        const int x1 = g.left + int((c + 1) * g.cellWidth);
        const QRect head(x0, kTitleHeight, x1 - x0, kHeaderHeight);
        // With Monday in column 0, c % 7 values of 5 and 6 are Saturday and Sunday; the shading
        // spans the full height.
        if (c % 7 >= 5)
            p.fillRect(QRect(x0, kTitleHeight, x1 - x0, height() - kTitleHeight), weekend);
        p.setPen(pal.color(QPalette::PlaceholderText));
        p.drawText(head, Qt::AlignCenter, QString::fromUtf16(kWeekdays[c % 7]));
    }

    // The months and their days.
    const QDate from = selectionStart();
    const QDate to = selectionEnd();
    const QColor grid = pal.color(QPalette::Mid);
    const QColor highlight = pal.color(QPalette::Highlight);
    for (int month = 1; month <= 12; ++month) {
        const int y0 = g.top + int((month - 1) * g.cellHeight);
        const int y1 = g.top + int(month * g.cellHeight);
        p.setFont(font());
        p.setPen(pal.color(QPalette::Text));
        p.drawText(QRect(4, y0, kMonthWidth - 6, y1 - y0), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf16(kMonths[month - 1]));
        p.setFont(small);
        const QDate first(m_year, month, 1);
        for (int day = 1; day <= first.daysInMonth(); ++day) {
            const QDate d(m_year, month, day);
            const QRect r = dayRect(d);
            const QColor colour = m_colours[d.dayOfYear() - 1];
            if (colour.isValid())
                p.fillRect(r.adjusted(1, 1, 0, 0), colour);
            if (d >= from && d <= to) {
                QColor sel = highlight;
                // Over a coloured day the selection is more transparent, so the colour still shows
                // through.
                sel.setAlpha(colour.isValid() ? 110 : 160);
                p.fillRect(r.adjusted(1, 1, 0, 0), sel);
            }
            p.setPen(grid);
            p.drawRect(r.adjusted(0, 0, 0, 0));
            const bool dark = isDark(colour) || (d >= from && d <= to);
            p.setPen(dark ? QColor(Qt::white) : pal.color(QPalette::Text));
            p.drawText(r, Qt::AlignCenter, QString::number(day));
            if (d == m_today) {
                QPen ring(QColor(220, 0, 0));
                ring.setWidth(2);
                p.setPen(ring);
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(r.adjusted(2, 2, -2, -2));
            }
        }
    }
    // With focus, a dotted frame marks m_current, the day the keys move.
    if (hasFocus()) {
        const QRect r = dayRect(m_current);
        QPen focus(pal.color(QPalette::Text));
        focus.setStyle(Qt::DotLine);
        p.setPen(focus);
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
}

void TYearPlanner::changeYear(int year)
{
    // Only a real change within 1900..9999 clears the marks and emits both signals.
    if (year == m_year || year < 1900 || year > 9999)
        return;
    setYear(year);
    Q_EMIT yearChanged(m_year);
    Q_EMIT selectionChanged(selectionStart(), selectionEnd());
}

void TYearPlanner::mousePressEvent(QMouseEvent* event)
{
    const Geometry g = geometry();
    const QPoint pos = event->position().toPoint();
    // The arrows are checked before the days, and they react to any button.
    if (g.previous.contains(pos)) {
        changeYear(m_year - 1);
        return;
    }
    if (g.next.contains(pos)) {
        changeYear(m_year + 1);
        return;
    }
    const QDate day = dayAt(pos);
    // Only the left button on a day starts a drag, and Shift keeps the anchor while extending to
    // the clicked day. The selection is announced on release.
    if (!day.isValid() || event->button() != Qt::LeftButton)
        return;
    m_dragging = true;
    if (event->modifiers() & Qt::ShiftModifier)
        m_current = day;
    else
        m_anchor = m_current = day;
    update();
}

void TYearPlanner::mouseMoveEvent(QMouseEvent* event)
{
    // With mouse tracking off, moves arrive only while a button is held, and m_dragging limits
    // them further to a drag begun on a day.
    if (!m_dragging)
        return;
    const QDate day = dayAt(event->position().toPoint());
    if (day.isValid() && day != m_current) {
        m_current = day;
        update();
    }
}

void TYearPlanner::mouseReleaseEvent(QMouseEvent*)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    Q_EMIT selectionChanged(selectionStart(), selectionEnd());
}

void TYearPlanner::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QDate day = dayAt(event->position().toPoint());
    if (!day.isValid())
        return;
    // Collapses the selection to the day and emits dayDoubleClicked, but not selectionChanged.
    m_anchor = m_current = day;
    update();
    Q_EMIT dayDoubleClicked(day);
}

void TYearPlanner::moveCurrent(int days, bool extend)
{
    const QDate next = m_current.addDays(days);
    // Moves stop at the edges of the year: Left on 1 January does nothing.
    if (next.year() != m_year)
        return;
    m_current = next;
    if (!extend)
        m_anchor = next;
    update();
    Q_EMIT selectionChanged(selectionStart(), selectionEnd());
}

void TYearPlanner::keyPressEvent(QKeyEvent* event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left: moveCurrent(-1, extend); return;
    case Qt::Key_Right: moveCurrent(1, extend); return;
    // Up and Down move by a week, not by a month row.
    case Qt::Key_Up: moveCurrent(-7, extend); return;
    case Qt::Key_Down: moveCurrent(7, extend); return;
    case Qt::Key_PageUp: changeYear(m_year - 1); return;
    case Qt::Key_PageDown: changeYear(m_year + 1); return;
    case Qt::Key_Return:
    // Enter acts as a double click on the current day, without changing the selection.
    case Qt::Key_Enter: Q_EMIT dayDoubleClicked(m_current); return;
    default: QWidget::keyPressEvent(event);
    }
}

bool TYearPlanner::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QDate day = dayAt(help->pos());
        const QString text = dayText(day);
        // A day without text, or a point outside the days, hides any tooltip.
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QString shown = text;
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            // mark joins texts with CRLF, so they are turned into plain newlines here. The tooltip
            // hides once the pointer leaves the day's cell.
            QToolTip::showText(help->globalPos(), shown, this, dayRect(day));
        }
        return true;
    }
    return QWidget::event(event);
}
