#pragma once

#include "ui/SForm.h"

#include <QDate>
#include <memory>

namespace Ui { class TfrmInfo; }
class QLabel;

// "Info": the home page. The club at a glance (profile, members per
// category, the balances of the money modules switched on) and what comes
// next within the range of days of the settings: events, members'
// birthdays and name days, other calendar entries.
class TfrmInfo : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmInfo(QWidget* parent = nullptr);
    ~TfrmInfo() override;

    // Fills everything anew for today.
    void Refresh();

    // The labels of the membership group as shown: category, count, ..., "Celkem", total.
    QStringList MembershipTexts() const;

private:
    void fillProfile();
    void fillAccounting();
    void fillMembership();
    void fillEvents(const QDate& from, const QDate& to);
    void fillCelebrants(const QDate& from, const QDate& to);
    void fillOtherEntries(const QDate& from, const QDate& to);
    void fillLogo();
    void fillOverdueFees();
    // Opens what a row of a list stands for; refreshes after OK.
    void openEvent(qint64 id);
    void openMember(qint64 id);
    void openEntry(qint64 id);

    std::unique_ptr<Ui::TfrmInfo> ui;
    QList<QLabel*> m_membership;
    // "Začínáme": where a new club begins, shown while the register is empty.
    class QGroupBox* m_start = nullptr;
    void openStartLink(const QString& link);
    QString m_logo;
};
