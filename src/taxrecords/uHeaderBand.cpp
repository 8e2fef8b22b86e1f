#include "taxrecords/uHeaderBand.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

THeaderBand::THeaderBand(QTableView* list, QWidget* parent)
    : QWidget(parent)
    , m_list(list)
{
    QHeaderView* header = list->horizontalHeader();
    connect(header, &QHeaderView::sectionResized, this, &THeaderBand::Relayout);
    connect(header, &QHeaderView::sectionMoved, this, &THeaderBand::Relayout);
    connect(header, &QHeaderView::geometriesChanged, this, &THeaderBand::Relayout);
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this, &THeaderBand::Relayout);
}

QPushButton* THeaderBand::AddGroup(const QString& name, const QString& caption, int first, int last)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setFlat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid palette(mid); background: palette(button); font-weight: bold; }"));
    m_groups.append({button, first, last});
    setFixedHeight(button->sizeHint().height());
    Relayout();
    return button;
}

void THeaderBand::Relayout()
{
    QHeaderView* header = m_list->horizontalHeader();
    // The header's x inside the band: the list's frame and its row header.
    const int origin = m_list->mapTo(parentWidget(), QPoint(0, 0)).x() - x() + m_list->viewport()->x();
    for (const Group& g : std::as_const(m_groups)) {
        int left = INT_MAX;
        int right = INT_MIN;
        for (int c = g.first; c <= g.last; ++c) {
            if (header->isSectionHidden(c))
                continue;
            const int pos = header->sectionViewportPosition(c);
            left = std::min(left, pos);
            right = std::max(right, pos + header->sectionSize(c));
        }
        // Only the part over the visible columns: a scrolled list shows no
        // band beside its rows.
        left = std::max(left, 0);
        right = std::min(right, m_list->viewport()->width());
        if (right <= left) {
            g.button->hide();
            continue;
        }
        g.button->setGeometry(origin + left, 0, right - left, height());
        g.button->show();
    }
}

void THeaderBand::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}
