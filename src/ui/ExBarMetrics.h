#pragma once

// The navigation bar's measures and small drawing helpers, shared by its
// layout (ExBar.cpp) and its painting (ExBarPaint.cpp).

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <algorithm>

namespace ExBarMetrics {

constexpr int kMargin = 6;      // around the groups
constexpr int kGroupGap = 6;    // between two groups
constexpr int kBodyPad = 4;     // above and below the entries of a group
constexpr int kItemInset = 4;   // between the body's edge and an item
constexpr int kItemGap = 2;     // between two items
constexpr int kIconSize = 32;
constexpr int kRowHeight = kIconSize + 8;
constexpr int kTextIndent = 10; // of text lines
constexpr int kIconLeft = 6;    // inside an item
constexpr int kCaptionLeft = kIconLeft + kIconSize + 9;
constexpr int kCaptionRight = 4;
constexpr int kRadius = 6;
constexpr int kHeaderTextLeft = 10;
constexpr int kChevronSpace = 22;
constexpr int kMinimumWrapWidth = 100; // narrower text lines are cut short
constexpr qreal kAnimationStep = 0.25; // of a group's height per timer tick

inline QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

inline QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

inline QFont boldFont(QFont f)
{
    f.setBold(true);
    return f;
}

inline int wrappedHeight(const QFontMetrics& fm, int width, const QString& text)
{
    return fm.boundingRect(QRect(0, 0, std::max(1, width), 100000), Qt::TextWordWrap, text).height();
}

} // namespace ExBarMetrics
