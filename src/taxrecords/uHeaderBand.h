#pragma once

#include <QWidget>

class QPushButton;
class QTableView;

// A band of flat buttons above a list, each spanning a run of the list's
// columns ("Pokladna" over the cash columns, "Účet" over the bank ones).
// The buttons follow the columns: a resized, moved or scrolled column moves
// them at once; a button shows only over the visible part of its columns.
class THeaderBand : public QWidget
{
    Q_OBJECT

public:
    THeaderBand(QTableView* list, QWidget* parent = nullptr);

    // A button named `name` over the columns first..last (logical indexes).
    QPushButton* AddGroup(const QString& name, const QString& caption, int first, int last);
    // Places the buttons over their columns again.
    void Relayout();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Group
    {
        QPushButton* button;
        int first;
        int last;
    };
    QTableView* m_list;
    QList<Group> m_groups;
};
