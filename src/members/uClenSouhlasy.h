#pragma once

#include "members/uSouhlasy.h"

#include <QList>
#include <QObject>

class QCheckBox;
class QWidget;
class TSDateEdit;

// The consents' page of the member window: per kind "udělen" and "odvolán",
// each a box with its date. Kept in the window until the
// person is saved.
class TClenSouhlasy : public QObject
{
    Q_OBJECT

public:
    // `panel` is the page's empty container; the window owns it.
    explicit TClenSouhlasy(QWidget* panel);

    // Builds the rows of the kinds there are now and shows the person's dates (none for 0).
    void Load(qint64 memberId);
    // The dates as the page shows them.
    QList<TSouhlas> Values() const;
    // The first field of a consent whose dates cannot be stored, or null.
    QWidget* ProblemField() const;

private:
    struct Row
    {
        TSouhlas consent;
        QCheckBox* given = nullptr;
        TSDateEdit* givenDate = nullptr;
        QCheckBox* withdrawn = nullptr;
        TSDateEdit* withdrawnDate = nullptr;
    };
    void clear();

    QWidget* m_panel;
    QList<Row> m_rows;
};
