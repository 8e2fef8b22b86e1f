#pragma once

#include "ui/SFormDetail.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <memory>

namespace Ui { class TfrmAkceDetail; }
class TUcastnik;

// The event window: name, place, dates, leader, photo folder, note, the
// participants with their grant category, the participant counts per grant
// category (counted from the participants or typed and stored) and, with the
// tax records on, the tax-record lines booked to the event. Participants'
// changes stay in memory until the event is saved.
class TfrmAkceDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmAkceDetail(QWidget* parent = nullptr);
    ~TfrmAkceDetail() override;

    // Opens a new event starting on `from` (what the calendar asks for).
    int OpenNew(const QDate& from);

    // "&Přidat" after the chooser: people of the register join as
    // participants; a person already among them (also one removed since the
    // window opened) is refused with a warning and the others still join.
    // With one person the participant dialog opens first.
    void AddMembers(const QList<qint64>& ids);
    void Tisk();
    void Fotografie();
    // The four counts in the order dorost, juniori, ostatni, vedouci.
    static const QStringList& Categories();

protected:
    void FillPickers() override;
    void LoadData() override;
    bool SaveData() override;
    void ClearData() override;

private:
    void applySettings();
    void applyCountMode();
    void showParticipants();
    void loadBudget();
    void selectLeader(const QVariant& id, const QString& name);
    void saveCounts();
    void pridat();
    void novy();
    void upravit();
    void odebrat();
    void participantSelected();
    void firstDayChanged();
    void endToggled(bool on);
    void chooseFolder();
    void rozpocet();

    std::unique_ptr<Ui::TfrmAkceDetail> ui;
    QAction* actUcastnikUpravit = nullptr;
    QAction* actUcastnikSmazat = nullptr;
    // The stored count rows by grant category (0 = none stored).
    QMap<QString, qint64> m_rowIds;
    QDate m_newFrom;
};

// How a tax-record line booked to an event counts in its budget: a line with
// only an income account is income, a line with neither is an expense, and
// a transfer between two money places (both accounts set) is neither.
enum class TBudgetLineKind { Income, Expense, Transfer };
TBudgetLineKind BudgetLineKind(const QVariant& incomeAccount, const QVariant& expenseAccount);
