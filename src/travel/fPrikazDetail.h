#pragma once

#include "core/Money.h"
#include "ui/SFormDetail.h"

#include <memory>

namespace Ui { class TfrmPrikazDetail; }

// "Cestovní příkaz": a travel order under a contract with its means of
// transport, vehicle, trips and settlement. Trips and the settlement are
// entered once the order is stored.
class TfrmPrikazDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmPrikazDetail(QWidget* parent = nullptr);
    ~TfrmPrikazDetail() override;

    // Opens an order (0 = new); without any contract it refuses with an error.
    // OK also when "Storno" closes it after trips or the order were stored.
    int Open(qint64 id);
    // Fills the window as Open does without showing it; false without a contract.
    bool PrepareOrder(qint64 id);

    void NovaCesta();
    void DetailCesty();
    void SmazatCestu();
    void Vyuctovani();

    Money TotalVzdalenost() const { return m_vzdalenost; }

    // Closes with OK when trips or the record were stored meanwhile.
    void reject() override;

protected:
    void FillPickers() override;
    void LoadData() override;
    void ClearData() override;
    bool SaveData() override;
    void showEvent(QShowEvent* event) override;

private:
    void vehicleRule();
    void contractRule();
    void loadTrips();
    void tabChanged(int index);
    void Tisk();

    std::unique_ptr<Ui::TfrmPrikazDetail> ui;
    Money m_vzdalenost;
    bool m_changed = false;
    bool m_loading = false;
};
