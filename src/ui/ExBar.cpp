/*
 * Draws a side bar of collapsible groups. Each group has a header and entries, which are either
 * clickable items tied to a page or plain text lines. The data lives in m_model. The widget keeps
 * one GroupView per group, holding rectangles in content coordinates and an open fraction from 0
 * to 1 that a timer moves during animation. Every change goes through changed(), which lays out
 * and repaints at once unless beginUpdate holds it; then only m_dirty is set until the last
 * endUpdate. Hits, tool tips and scrolling offset content coordinates by the scroll bar's value.
 * Hover, pressed and current spots track mouse and keyboard, and activating an item emits
 * itemClicked with its page.
 */
#include "ui/ExBar.h"
#include "ui/ExBarMetrics.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

using namespace ExBarMetrics;

TExBar::TExBar(QWidget* parent)
    : QWidget(parent)
    , m_timer(new QTimer(this))
    , m_scroll(new QScrollBar(Qt::Vertical, this))
{
    // Qt does not erase the background first, so painting has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tracking the mouse without a pressed button lets the hover spot and the cursor follow it.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_timer->setInterval(AnimationInterval);
    connect(m_timer, &QTimer::timeout, this, &TExBar::animateStep);
    m_scroll->hide();
    m_scroll->setSingleStep(24);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Scrolling only repaints; the layout is kept in content coordinates and does not change.
    connect(m_scroll, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

TExBar::~TExBar() = default;

// ---------------------------------------------------------------- building

int TExBar::addGroup(const QString& caption, const QString& key)
{
    const int group = m_model.addGroup(caption, key);
    // m_views grows in step with the model's groups, so a group number indexes both of them.
    m_views.append(GroupView{});
    changed();
    return group;
}

int TExBar::addItem(int group, const QString& caption, const QString& hint, const QIcon& icon, int page)
{
    const int item = m_model.addItem(group, caption, hint, icon, page);
    // A negative number means the model added nothing, so no layout is needed.
    if (item >= 0)
        changed();
    return item;
}

void TExBar::addText(int group, const QString& text, const QColor& color)
{
    if (m_model.addText(group, text, color))
        changed();
}

void TExBar::clearTexts(int group)
{
    if (!validGroup(group))
        return;
    // Remember the current item by its item number: removing text lines
    // shifts the entries after it.
    const int current = m_current.group == group ? m_model.itemOfEntry(group, m_current.entry) : -1;
    m_model.clearTexts(group);
    if (m_current.group == group)
        m_current.entry = current >= 0 ? m_model.entryOfItem(group, current) : -1;
    // Hover and pressed spots in the group are dropped, because their entry numbers may now point
    // at other entries.
    if (m_hover.group == group)
        m_hover = {};
    if (m_pressed.group == group)
        m_pressed = {};
    changed();
}

void TExBar::clear()
{
    m_model.clear();
    m_views.clear();
    // All spots are reset and the timer is stopped, since no group is left to animate.
    m_hover = m_pressed = m_current = {};
    m_timer->stop();
    changed();
}

void TExBar::beginUpdate()
{
    ++m_updateLock;
}

void TExBar::endUpdate()
{
    // Only the outermost endUpdate lays out, and only when something called changed() meanwhile.
    // An extra endUpdate while the lock is already 0 does nothing.
    if (m_updateLock > 0 && --m_updateLock == 0 && m_dirty) {
        doLayout();
        update();
    }
}

// ---------------------------------------------------------------- queries

int TExBar::groupCount() const
{
    return m_model.groupCount();
}

int TExBar::itemCount(int group) const
{
    return m_model.itemCount(group);
}

int TExBar::textCount(int group) const
{
    return m_model.textCount(group);
}

QString TExBar::groupCaption(int group) const
{
    return m_model.groupCaption(group);
}

QString TExBar::groupKey(int group) const
{
    return m_model.groupKey(group);
}

QString TExBar::text(int group, int line) const
{
    return m_model.text(group, line);
}

// ---------------------------------------------------------------- state

void TExBar::setPageEnabled(int page, bool enabled)
{
    m_model.setPageEnabled(page, enabled);
    changed();
}

bool TExBar::isPageEnabled(int page) const
{
    return m_model.isPageEnabled(page);
}

void TExBar::setHighlighted(int group)
{
    m_model.setHighlighted(group);
    changed();
}

int TExBar::highlighted() const
{
    return m_model.highlighted();
}

void TExBar::setExpanded(int group, bool expanded)
{
    if (!m_model.setExpanded(group, expanded))
        return;
    // Jumps to the final state without animating. When the model's setExpanded returns false,
    // nothing changes.
    m_views[group].open = expanded ? 1.0 : 0.0;
    // Collapsing hides the entries, so the current spot moves back to the group header.
    if (!expanded && m_current.group == group)
        m_current.entry = -1;
    changed();
}

bool TExBar::isExpanded(int group) const
{
    return m_model.isExpanded(group);
}

void TExBar::toggleGroup(int group)
{
    if (!validGroup(group))
        return;
    const bool expanded = !m_model.isExpanded(group);
    if (!m_model.isAnimated()) {
        setExpanded(group, expanded);
        return;
    }
    // With animation on, only the model flips; the open fraction follows tick by tick in
    // animateStep.
    m_model.setExpanded(group, expanded);
    if (!expanded && m_current.group == group)
        m_current.entry = -1;
    if (!m_timer->isActive())
        m_timer->start();
    changed();
}

// Each tick moves every group toward 1 or 0 by kAnimationStep, clamped at the ends. With a step of
// 0.25, a group would open in four ticks. The timer stops once no group is still moving.
void TExBar::animateStep()
{
    bool moving = false;
    for (int gi = 0; gi < int(m_views.size()); ++gi) {
        GroupView& v = m_views[gi];
        const bool expanded = m_model.isExpanded(gi);
        const qreal target = expanded ? 1.0 : 0.0;
        // Exact comparison works here because the clamping lands exactly on 0 or 1.
        if (v.open == target)
            continue;
        v.open = expanded ? std::min(1.0, v.open + kAnimationStep) : std::max(0.0, v.open - kAnimationStep);
        moving = moving || v.open != target;
    }
    if (!moving)
        m_timer->stop();
    changed();
}

void TExBar::setAnimated(bool animated)
{
    m_model.setAnimated(animated);
    if (!animated) {
        // Whatever is moving arrives at once.
        m_timer->stop();
        for (int gi = 0; gi < int(m_views.size()); ++gi)
            m_views[gi].open = m_model.isExpanded(gi) ? 1.0 : 0.0;
        changed();
    }
}

bool TExBar::isAnimated() const
{
    return m_model.isAnimated();
}

void TExBar::setShowCaptions(bool show)
{
    m_model.setShowCaptions(show);
    changed();
}

bool TExBar::showCaptions() const
{
    return m_model.showCaptions();
}

void TExBar::setBackground(const QPixmap& picture)
{
    m_background = picture;
    changed();
}

QPixmap TExBar::background() const
{
    return m_background;
}

void TExBar::setBarWidth(int width)
{
    m_model.setBarWidth(width);
    updateGeometry();
    // The resize uses the model's width, which is not necessarily the value passed in.
    resize(m_model.barWidth(), height());
}

int TExBar::barWidth() const
{
    return m_model.barWidth();
}

// ---------------------------------------------------------------- registry

QString TExBar::skinFile(const QString& dataDir, const QString& name)
{
    return TExBarModel::skinFile(dataDir, name);
}

void TExBar::loadState(const QString& regKey, const QString& dataDir)
{
    // The update lock merges every setter below into a single layout.
    beginUpdate();
    const QString skin = m_model.loadState(regKey, dataDir);
    for (int gi = 0; gi < groupCount(); ++gi)
        if (!m_model.groupKey(gi).isEmpty())
            setExpanded(gi, m_model.isExpanded(gi));
    // Each value just read is passed through its setter again, so the timer, the views and the
    // geometry agree with the model.
    setBarWidth(m_model.barWidth());
    setAnimated(m_model.isAnimated());
    setShowCaptions(m_model.showCaptions());
    // A missing or unreadable picture means no background.
    setBackground(skin.isEmpty() ? QPixmap() : QPixmap(skin));
    endUpdate();
}

void TExBar::saveState(const QString& regKey) const
{
    m_model.saveState(regKey);
}

// ---------------------------------------------------------------- layout

void TExBar::changed()
{
    m_dirty = true;
    if (m_updateLock == 0) {
        doLayout();
        update();
    }
}

void TExBar::ensureLayout() const
{
    if (m_dirty)
        const_cast<TExBar*>(this)->doLayout();
}

void TExBar::doLayout()
{
    m_dirty = false;
    const int scrollWidth = m_scroll->sizeHint().width();
    // The first pass uses the full width. If the content is taller than the widget, a second pass
    // leaves room for the scroll bar, because the narrower width can wrap captions onto more
    // lines.
    int content = layoutGroups(width());
    const bool scrolls = content > height();
    if (scrolls)
        content = layoutGroups(width() - scrollWidth);
    m_contentHeight = content;
    m_scroll->setGeometry(width() - scrollWidth, 0, scrollWidth, height());
    // For example, with a height of 400 and content of 520, the range is 0 to 120.
    m_scroll->setRange(0, std::max(0, content - height()));
    m_scroll->setPageStep(std::max(1, height()));
    m_scroll->setVisible(scrolls);
    if (!scrolls)
        m_scroll->setValue(0);
}

// Stacks the groups from the top: each header, then a body of items and text lines whose height is
// scaled by the open fraction. Returns the total content height.
int TExBar::layoutGroups(int width)
{
    const QFontMetrics fm(font());
    const QFontMetrics headerFm(boldFont(font()));
    const int headerHeight = std::max(26, headerFm.height() + 12);
    const int x = kMargin;
    const int w = std::max(1, width - 2 * kMargin);
    const int itemWidth = w - 2 * kItemInset;
    const int captionWidth = itemWidth - kCaptionLeft - kCaptionRight;
    const int textWidth = w - 2 * kTextIndent;

    int y = kMargin;
    for (int gi = 0; gi < int(m_views.size()); ++gi) {
        const auto& entries = m_model.group(gi).entries;
        GroupView& g = m_views[gi];
        g.header = QRect(x, y, w, headerHeight);
        y += headerHeight;
        g.bodyTop = y;
        g.entries.resize(entries.size());
        int by = y + kBodyPad;
        for (int i = 0; i < int(entries.size()); ++i) {
            const TExBarModel::Entry& e = entries[i];
            if (e.isItem) {
                int h = kRowHeight;
                if (m_model.showCaptions())
                    h = std::max(h, wrappedHeight(fm, captionWidth, e.caption) + 10);
                g.entries[i] = QRect(x + kItemInset, by, itemWidth, h);
                by += h + kItemGap;
            } else {
                // A narrow bar cuts text lines short instead of breaking them
                // into a column of syllables; the tool tip has the whole line.
                const int h = (textWidth < kMinimumWrapWidth ? fm.height() : wrappedHeight(fm, textWidth, e.caption)) + 3;
                g.entries[i] = QRect(x + kTextIndent, by, textWidth, h);
                by += h;
            }
        }
        // The body includes padding at both ends; a group with no entries has a body of 0.
        g.bodyFull = entries.isEmpty() ? 0 : by - y + kBodyPad;
        // For example, a body of 120 px at an open fraction of 0.5 shows 60 px.
        g.bodyShown = int(std::lround(g.bodyFull * g.open));
        y += g.bodyShown + kGroupGap;
    }
    // The trailing group gap is replaced by the bottom margin; with no groups, the height is 0.
    return m_views.isEmpty() ? 0 : y - kGroupGap + kMargin;
}

QSize TExBar::sizeHint() const
{
    ensureLayout();
    // The width comes from the model, and the height is at least 200.
    return {m_model.barWidth(), std::max(200, m_contentHeight)};
}

QSize TExBar::minimumSizeHint() const
{
    return {MinimumWidth, 80};
}

QRect TExBar::headerRect(int group) const
{
    if (!validGroup(group))
        return {};
    ensureLayout();
    const int sy = m_scroll->isHidden() ? 0 : m_scroll->value();
    return m_views[group].header.translated(0, -sy);
}

QRect TExBar::itemRect(int group, int item) const
{
    const int entry = m_model.entryOfItem(group, item);
    if (entry < 0)
        return {};
    ensureLayout();
    // An item has no rectangle while its group is collapsed or still animating.
    if (!m_model.isExpanded(group) || m_views[group].open < 1.0)
        return {};
    return spotRect({group, entry});
}

QRect TExBar::spotRect(const Spot& s) const
{
    if (!validGroup(s.group))
        return {};
    const int sy = m_scroll->isHidden() ? 0 : m_scroll->value();
    const GroupView& g = m_views[s.group];
    // Entry -1 stands for the group header.
    if (s.entry < 0)
        return g.header.translated(0, -sy);
    if (s.entry >= int(g.entries.size()))
        return {};
    return g.entries[s.entry].translated(0, -sy);
}

TExBar::Spot TExBar::spotAt(const QPoint& pos) const
{
    ensureLayout();
    // A point on the visible scroll bar hits nothing.
    if (!m_scroll->isHidden() && pos.x() >= m_scroll->x())
        return {};
    const QPoint cp = pos + QPoint(0, m_scroll->isHidden() ? 0 : m_scroll->value());
    for (int gi = 0; gi < int(m_views.size()); ++gi) {
        const GroupView& g = m_views[gi];
        if (g.header.contains(cp))
            return {gi, -1};
        // Only the shown part of the body counts, so entries cut off by a half-open group cannot
        // be hit.
        const QRect body(g.header.left(), g.bodyTop, g.header.width(), g.bodyShown);
        if (!body.contains(cp))
            continue;
        for (int i = 0; i < int(g.entries.size()); ++i)
            if (g.entries[i].contains(cp))
                return {gi, i};
    }
    return {};
}

bool TExBar::isActive(const Spot& s) const
{
    if (!validGroup(s.group))
        return false;
    // Headers are always active; for entries, the model decides.
    return s.entry < 0 || m_model.isActiveItem(s.group, s.entry);
}

// ---------------------------------------------------------------- interaction

QList<TExBar::Spot> TExBar::focusChain() const
{
    // Sets the keyboard order: each header, followed by the active entries of an expanded group.
    QList<Spot> chain;
    for (int gi = 0; gi < m_model.groupCount(); ++gi) {
        chain.append({gi, -1});
        if (!m_model.isExpanded(gi))
            continue;
        for (int i = 0; i < int(m_model.group(gi).entries.size()); ++i)
            if (isActive({gi, i}))
                chain.append({gi, i});
    }
    return chain;
}

void TExBar::setCurrent(const Spot& s)
{
    m_current = s;
    ensureLayout();
    if (!m_scroll->isHidden() && s.isValid()) {
        const QRect r = spotRect(s);
        // Scrolls just far enough to bring the spot inside the margin, either at the top or at the
        // bottom.
        if (r.top() < kMargin)
            m_scroll->setValue(m_scroll->value() + r.top() - kMargin);
        else if (r.bottom() > height() - kMargin)
            m_scroll->setValue(m_scroll->value() + r.bottom() - height() + kMargin);
    }
    update();
}

void TExBar::activate(const Spot& s)
{
    if (!isActive(s))
        return;
    if (s.entry < 0) {
        toggleGroup(s.group);
        return;
    }
    const int page = m_model.group(s.group).entries[s.entry].page;
    Q_EMIT itemClicked(page); // last: a slot may rebuild the bar
}

void TExBar::updateCursor()
{
    if (isActive(m_hover))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

bool TExBar::event(QEvent* e)
{
    // With an empty tip, any shown tip is hidden and the event is ignored. Otherwise the spot's
    // rectangle is passed, so Qt hides the tip when the mouse leaves that rectangle.
    if (e->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(e);
        const QString tip = toolTipAt(help->pos());
        if (!tip.isEmpty()) {
            QToolTip::showText(help->globalPos(), tip, this, spotRect(spotAt(help->pos())));
        } else {
            QToolTip::hideText();
            e->ignore();
        }
        return true;
    }
    return QWidget::event(e);
}

QString TExBar::toolTipAt(const QPoint& pos) const
{
    const Spot s = spotAt(pos);
    if (!s.isValid())
        return {};
    const TExBarModel::Group& g = m_model.group(s.group);
    const GroupView& v = m_views[s.group];
    if (s.entry < 0) {
        // Only a header whose caption does not fit.
        const QFontMetrics fm(boldFont(font()));
        // For example, a caption 180 px wide in a header with only 150 px left before the chevron
        // gets a tip.
        return fm.horizontalAdvance(g.caption) > v.header.width() - kHeaderTextLeft - kChevronSpace ? g.caption : QString();
    }
    const TExBarModel::Entry& e = g.entries[s.entry];
    if (e.isItem)
        return e.hint.isEmpty() ? e.caption : e.hint;
    const QRect& r = v.entries[s.entry];
    // A text line gets a tip only when the narrow bar cuts it short.
    return r.width() < kMinimumWrapWidth && fontMetrics().horizontalAdvance(e.caption) > r.width() ? e.caption : QString();
}

void TExBar::mouseMoveEvent(QMouseEvent* e)
{
    const Spot s = spotAt(e->position().toPoint());
    const Spot hover = isActive(s) ? s : Spot{};
    // The widget repaints only when the hover spot changes.
    if (!(hover == m_hover)) {
        m_hover = hover;
        update();
    }
    updateCursor();
}

void TExBar::leaveEvent(QEvent* e)
{
    m_hover = {};
    updateCursor();
    update();
    QWidget::leaveEvent(e);
}

void TExBar::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    // Using the mouse turns off the keyboard focus cue.
    m_keyboardFocus = false;
    const Spot s = spotAt(e->position().toPoint());
    m_pressed = isActive(s) ? s : Spot{};
    if (m_pressed.isValid())
        m_current = m_pressed;
    update();
}

void TExBar::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(e);
        return;
    }
    const Spot pressed = m_pressed;
    m_pressed = {};
    update();
    // The spot activates only when the release lands on the spot that was pressed, so dragging off
    // it cancels the click.
    if (pressed.isValid() && spotAt(e->position().toPoint()) == pressed)
        activate(pressed);
}

void TExBar::wheelEvent(QWheelEvent* e)
{
    if (m_scroll->isHidden()) {
        e->ignore();
        return;
    }
    // A pixel delta from a touchpad is used as it is. Otherwise one 120-unit notch scrolls three
    // single steps: 120 × 24 × 3 / 120 = 72 px.
    const int delta = e->pixelDelta().y() != 0 ? e->pixelDelta().y() : e->angleDelta().y() * m_scroll->singleStep() * 3 / 120;
    m_scroll->setValue(m_scroll->value() - delta);
    const Spot s = spotAt(e->position().toPoint());
    // The hover spot is recomputed, because the content has moved under a still cursor.
    m_hover = isActive(s) ? s : Spot{};
    updateCursor();
    e->accept();
}

void TExBar::keyPressEvent(QKeyEvent* e)
{
    const QList<Spot> chain = focusChain();
    if (chain.isEmpty()) {
        QWidget::keyPressEvent(e);
        return;
    }
    int index = int(chain.indexOf(m_current));
    // A current spot missing from the chain, such as an entry of a collapsed group, falls back to
    // its header.
    if (index < 0 && validGroup(m_current.group))
        index = int(chain.indexOf(Spot{m_current.group, -1}));
    const int last = int(chain.size()) - 1;

    switch (e->key()) {
    case Qt::Key_Up:
        // Up from no position goes to the last spot; both Up and Down stop at the ends instead of
        // wrapping.
        index = index < 0 ? last : std::max(0, index - 1);
        break;
    case Qt::Key_Down:
        index = index < 0 ? 0 : std::min(last, index + 1);
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = last;
        break;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (index < 0)
            index = 0;
        const int group = chain[index].group;
        // Left collapses an expanded group and Right expands a collapsed one; otherwise the group
        // stays as it is, and focus moves to its header.
        if (m_model.isExpanded(group) == (e->key() == Qt::Key_Left))
            toggleGroup(group);
        index = int(chain.indexOf(Spot{group, -1}));
        break;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        m_keyboardFocus = true;
        update();
        if (index >= 0)
            activate(chain[index]); // last: a slot may rebuild the bar
        return;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    m_keyboardFocus = true;
    setCurrent(chain[index]);
}

void TExBar::focusInEvent(QFocusEvent* e)
{
    // On gaining focus without a valid current spot, the first header becomes current.
    if (!validGroup(m_current.group) && m_model.groupCount() > 0)
        m_current = {0, -1};
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason)
        m_keyboardFocus = true;
    update();
    QWidget::focusInEvent(e);
}

void TExBar::focusOutEvent(QFocusEvent* e)
{
    update();
    QWidget::focusOutEvent(e);
}

void TExBar::resizeEvent(QResizeEvent* e)
{
    // Only a visible resize is stored as the bar width, so sizing a hidden bar does not overwrite
    // the width that saveState writes.
    if (isVisible())
        m_model.setBarWidth(width());
    m_dirty = true;
    if (m_updateLock == 0)
        doLayout();
    QWidget::resizeEvent(e);
}

void TExBar::changeEvent(QEvent* e)
{
    // A change of font, palette or style changes the metrics, so the bar is laid out again.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
        changed();
    QWidget::changeEvent(e);
}
