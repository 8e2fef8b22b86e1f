#pragma once

#include <QColor>
#include <QDate>
#include <QWidget>

#include <array>

// A year at a glance: twelve rows of months, the days in columns by the day
// of the week, each day with a colour and a hint. Marks of one day join
// their texts line by line, and the colour of the last mark wins. Today is
// circled; a range of days is chosen with the mouse (or Shift and the arrow
// keys); a double click (or Enter) on a day reports it. The arrows beside
// the year, or Page Up and Page Down, change the year.
class TYearPlanner : public QWidget
{
    Q_OBJECT

public:
    explicit TYearPlanner(QWidget* parent = nullptr);

    int year() const { return m_year; }
    // Shows another year: its marks are cleared and the selection moves to it.
    void setYear(int year);
    void setToday(const QDate& today);

    void clearMarks();
    // Marks a day of the shown year; a day of another year is ignored.
    void mark(const QDate& day, const QColor& colour, const QString& text);
    // Marks every day from..to that lies in the shown year (an invalid `to`: only `from`).
    void markRange(const QDate& from, const QDate& to, const QColor& colour, const QString& text);
    QColor dayColour(const QDate& day) const;
    QString dayText(const QDate& day) const;

    QDate selectionStart() const { return std::min(m_anchor, m_current); }
    QDate selectionEnd() const { return std::max(m_anchor, m_current); }
    void setSelection(const QDate& from, const QDate& to);

    // The day under a point of the widget; invalid outside the days.
    QDate dayAt(const QPoint& point) const;
    // Where a day is painted (empty for a day of another year).
    QRect dayRect(const QDate& day) const;

    QSize sizeHint() const override { return {900, 330}; }
    QSize minimumSizeHint() const override { return {600, 260}; }

Q_SIGNALS:
    void yearChanged(int year);
    void selectionChanged(const QDate& from, const QDate& to);
    void dayDoubleClicked(const QDate& day);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Geometry
    {
        QRect title, previous, next;
        int left = 0, top = 0;
        double cellWidth = 0, cellHeight = 0;
    };
    Geometry geometry() const;
    int index(const QDate& day) const; // day of the year - 1, or -1
    int column(const QDate& day) const;
    void moveCurrent(int days, bool extend);
    void changeYear(int year);

    int m_year;
    QDate m_today;
    QDate m_anchor;
    QDate m_current;
    bool m_dragging = false;
    std::array<QColor, 366> m_colours;
    std::array<QString, 366> m_texts;
};
