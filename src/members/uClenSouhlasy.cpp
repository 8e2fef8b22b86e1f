#include "members/uClenSouhlasy.h"

#include "core/uClock.h"
#include "ui/SDateEdit.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

TClenSouhlasy::TClenSouhlasy(QWidget* panel)
    : QObject(nullptr)
    , m_panel(panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(4, 1);
}

void TClenSouhlasy::clear()
{
    auto* grid = static_cast<QGridLayout*>(m_panel->layout());
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_rows.clear();
}

void TClenSouhlasy::Load(qint64 memberId)
{
    clear();
    auto* grid = static_cast<QGridLayout*>(m_panel->layout());
    const QDate today = Clock::today();
    int line = 0;
    QWidget* previous = nullptr;
    for (const TSouhlas& consent : LoadSouhlasy(memberId, today)) {
        Row row;
        row.consent = consent;
        const QString key = QString::number(consent.kind);
        auto* name = new QLabel(consent.name + QLatin1Char(':'), m_panel);
        name->setObjectName(QStringLiteral("lblSouhlas") + key);
        const auto field = [&](const QString& box, const QString& text, const QDate& date, QCheckBox*& check, TSDateEdit*& edit) {
            check = new QCheckBox(text, m_panel);
            check->setObjectName(box + QStringLiteral("Chk") + key);
            edit = new TSDateEdit(m_panel);
            edit->setObjectName(box + key);
            edit->setCalendarPopup(true);
            edit->setDisplayFormat(QStringLiteral("d. M. yyyy"));
            check->setChecked(date.isValid());
            edit->setDate(date.isValid() ? date : today);
            edit->setEnabled(date.isValid());
            connect(check, &QCheckBox::toggled, edit, [edit](bool on) {
                edit->setEnabled(on);
                if (on)
                    edit->setFocus();
            });
        };
        field(QStringLiteral("dtmUdelen"), QStringLiteral("udělen"), consent.given, row.given, row.givenDate);
        field(QStringLiteral("dtmOdvolan"), QStringLiteral("odvolán"), consent.withdrawn, row.withdrawn, row.withdrawnDate);
        name->setBuddy(row.given);
        // The kind on a line of its own, its two days below: the page stays
        // as narrow as the window without the photograph.
        grid->addWidget(name, line, 0, 1, 5);
        grid->addWidget(row.given, line + 1, 0);
        grid->addWidget(row.givenDate, line + 1, 1);
        grid->addWidget(row.withdrawn, line + 1, 2);
        grid->addWidget(row.withdrawnDate, line + 1, 3);
        // The keyboard walks the rows in order.
        for (QWidget* w : {static_cast<QWidget*>(row.given), static_cast<QWidget*>(row.givenDate),
                           static_cast<QWidget*>(row.withdrawn), static_cast<QWidget*>(row.withdrawnDate)}) {
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
        m_rows << row;
        line += 2;
    }
}

QList<TSouhlas> TClenSouhlasy::Values() const
{
    QList<TSouhlas> values;
    for (const Row& row : m_rows) {
        TSouhlas s = row.consent;
        s.given = row.given->isChecked() ? row.givenDate->date() : QDate();
        s.withdrawn = row.withdrawn->isChecked() ? row.withdrawnDate->date() : QDate();
        values << s;
    }
    return values;
}

QWidget* TClenSouhlasy::ProblemField() const
{
    const QList<TSouhlas> values = Values();
    for (int i = 0; i < m_rows.size(); ++i)
        if (!SouhlasyProblem({values[i]}).isEmpty())
            return m_rows[i].given->isChecked() ? static_cast<QWidget*>(m_rows[i].withdrawnDate) : static_cast<QWidget*>(m_rows[i].given);
    return nullptr;
}
