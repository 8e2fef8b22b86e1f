#pragma once

#include <QWidget>
#include <memory>

class QComboBox;
namespace Ui { class TfrmNastaveniPrispevky; }

// The settings window's page "Příspěvky": where a received membership fee
// is booked. The tax records' series for cash and bank payments and the
// kind of their row; the bookkeeping's cash book and bank book with the
// pre-assignment of each. Every choice may stay "automaticky": the
// database then takes the default of the payment's year (PR_ZAUCTOVANI).
// The settings are the club's (OD_Nastaveni keys PR_JU_*, PR_PU_*).
class TfrmNastaveniPrispevky : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmNastaveniPrispevky(QWidget* parent = nullptr);
    ~TfrmNastaveniPrispevky() override;

    // Fills the choices of the current years and selects the stored ones.
    void Load();
    // Stores the choices; runs inside the settings window's transaction.
    void Store();

private:
    void fillPreassignments(QComboBox* combo, const QString& agenda, const QString& key);

    std::unique_ptr<Ui::TfrmNastaveniPrispevky> ui;
};

// What is wrong with a variable-symbol format of the fees ({RRRR} {RR} and
// digits, then the counter {C}…{CCCCCC}, ten digits at most); empty when
// nothing is (an empty format is the default one).
QString VariableSymbolFormatProblem(const QString& format);
