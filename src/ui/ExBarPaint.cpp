// The navigation bar's painting: the background, the groups' header bands
// and bodies, items and text lines. Layout and interaction are in ExBar.cpp.
#include "ui/ExBar.h"
#include "ui/ExBarMetrics.h"

#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>

using namespace ExBarMetrics;

// Paints the background in widget coordinates, then moves the painter into content coordinates and
// paints each group whose card meets the update region.
void TExBar::paintEvent(QPaintEvent* e)
{
    // The group rectangles used below come from the layout, so it must be current first.
    ensureLayout();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A hidden scroll bar means the content fits, so nothing is scrolled.
    const int sy = m_scroll->isHidden() ? 0 : m_scroll->value();

    if (!m_background.isNull())
        p.drawTiledPixmap(rect(), m_background, QPoint(0, sy % std::max(1, m_background.height())));
    else
        p.fillRect(rect(), palette().color(QPalette::Window).darker(106));

    // After this shift, the update rectangle is moved by the same amount so it can be compared
    // with the content-coordinate rectangles in m_views.
    p.translate(0, -sy);
    const QRect clip = e->rect().translated(0, sy);
    for (int g = 0; g < int(m_views.size()); ++g)
        paintGroup(p, g, clip);
}

void TExBar::paintGroup(QPainter& p, int gi, const QRect& clip)
{
    const GroupView& g = m_views[gi];
    const auto& entries = m_model.group(gi).entries;
    // The card is the header plus the part of the body shown now, so a closed group is just its
    // header.
    const QRect card(g.header.left(), g.header.top(), g.header.width(), g.header.height() + g.bodyShown);
    if (!card.intersects(clip))
        return;

    const QPalette& pal = palette();
    const bool skinned = !m_background.isNull();
    const QColor border = withAlpha(pal.color(QPalette::Mid), 150);

    // The body: a card under the header that grows while the group opens.
    if (g.bodyShown > 0) {
        p.setPen(QPen(border, 1));
        // With a skin the body is partly transparent (alpha 185) so the picture shows through.
        p.setBrush(skinned ? withAlpha(pal.color(QPalette::Base), 185) : pal.color(QPalette::Base));
        // The half-pixel inset puts the 1-pixel pen on pixel centres.
        p.drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    }

    // The header band.
    const bool highlighted = gi == m_model.highlighted();
    const bool hovered = m_hover == Spot{gi, -1};
    // A plain band is the button colour with 16% of the highlight mixed in.
    QColor band = highlighted ? pal.color(QPalette::Highlight) : mix(pal.color(QPalette::Button), pal.color(QPalette::Highlight), 0.16);
    if (hovered)
        band = band.lighter(highlighted ? 112 : 106);
    const QColor bandText = highlighted ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::ButtonText);
    QLinearGradient shade(g.header.topLeft(), g.header.bottomLeft());
    shade.setColorAt(0, band.lighter(104));
    shade.setColorAt(1, band.darker(104));
    p.setPen(QPen(highlighted ? band.darker(120) : border, 1));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(g.header).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);

    const QFont headerFont = boldFont(font());
    p.setFont(headerFont);
    p.setPen(bandText);
    // The right kChevronSpace pixels are kept free for the chevron, and the caption is elided to
    // fit.
    const QRect captionRect = g.header.adjusted(kHeaderTextLeft, 0, -kChevronSpace, 0);
    p.drawText(captionRect, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(headerFont).elidedText(m_model.group(gi).caption, Qt::ElideRight, captionRect.width()));

    // The chevron points down when the group is open, right when it is closed,
    // and turns in between while the group moves.
    p.save();
    p.translate(g.header.right() - kChevronSpace / 2 - 2, g.header.center().y() + 0.5);
    // The polyline is a V pointing down; open 1 leaves it unturned, open 0 turns it by -90 degrees
    // to point right, and open 0.5 turns it by -45.
    p.rotate(-90.0 * (1.0 - g.open));
    p.setPen(QPen(bandText, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(-4, -2), QPointF(0, 2), QPointF(4, -2)}));
    p.restore();

    // The dotted focus frame is drawn only while the bar has focus and m_keyboardFocus is set.
    if (hasFocus() && m_keyboardFocus && m_current == Spot{gi, -1}) {
        p.setPen(QPen(highlighted ? bandText : pal.color(QPalette::Highlight), 1.5, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(g.header).adjusted(2.5, 2.5, -2.5, -2.5), kRadius - 2, kRadius - 2);
    }

    if (g.bodyShown <= 0)
        return;

    // The entries, clipped to the part of the body that is open.
    p.save();
    // While a group opens or closes, entries below bodyShown are cut off by this clip.
    p.setClipRect(QRect(card.left(), g.bodyTop, card.width(), g.bodyShown).intersected(clip));
    p.setFont(font());
    const QColor highlight = pal.color(QPalette::Highlight);
    const bool showCaptions = m_model.showCaptions();
    for (int i = 0; i < int(entries.size()); ++i) {
        const TExBarModel::Entry& e = entries[i];
        // The layout keeps one rectangle per entry, in the same order as the model's entries.
        const QRect& rect = g.entries[i];
        if (!rect.intersects(clip))
            continue;
        if (!e.isItem) {
            p.setPen(e.color.isValid() ? e.color : pal.color(QPalette::ButtonText));
            // Text lines narrower than kMinimumWrapWidth are elided on one line; wider ones wrap.
            if (rect.width() < kMinimumWrapWidth)
                p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, p.fontMetrics().elidedText(e.caption, Qt::ElideRight, rect.width()));
            else
                p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, e.caption);
            continue;
        }
        const Spot s{gi, i};
        // An item looks pressed only while the pointer is still over it, so dragging off shows it
        // released.
        const bool pressed = m_pressed == s && m_hover == s;
        // Disabled items get no hover or pressed background.
        if (e.enabled && (m_hover == s || pressed)) {
            p.setPen(QPen(withAlpha(highlight, 130), 1));
            p.setBrush(withAlpha(highlight, pressed ? 90 : 40));
            p.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kRadius - 1, kRadius - 1);
        }
        if (hasFocus() && m_keyboardFocus && m_current == s) {
            p.setPen(QPen(highlight, 1.5, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), kRadius - 1, kRadius - 1);
        }
        // Without captions the icon is centred in the item instead of sitting at kIconLeft.
        const int iconLeft = showCaptions ? rect.left() + kIconLeft : rect.center().x() - kIconSize / 2 + 1;
        const QRect iconRect(iconLeft, rect.center().y() - kIconSize / 2 + 1, kIconSize, kIconSize);
        e.icon.paint(&p, iconRect, Qt::AlignCenter, e.enabled ? QIcon::Normal : QIcon::Disabled);
        if (showCaptions) {
            const QRect text(rect.left() + kCaptionLeft, rect.top(), rect.width() - kCaptionLeft - kCaptionRight, rect.height());
            // Disabled items take their text colour from the palette's Disabled group.
            p.setPen(pal.color(e.enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
            p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, e.caption);
        }
    }
    p.restore();
}
