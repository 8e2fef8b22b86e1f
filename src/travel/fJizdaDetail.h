#pragma once

#include "core/Money.h"
#include "ui/SFormDetail.h"

#include <memory>

namespace Ui { class TfrmJizdaDetail; }

// "Kniha jízd": the journeys made with one vehicle under one contract, with
// their trips (always by car) and their settlement.
class TfrmJizdaDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmJizdaDetail(QWidget* parent = nullptr);
    ~TfrmJizdaDetail() override;

    // Opens a log book (0 = new); refuses without a contract or a vehicle.
    // OK also when "Storno" closes it after trips or the book were stored.
    int Open(qint64 id);
    bool PrepareBook(qint64 id);

    void NovaCesta();
    void DetailCesty();
    void SmazatCestu();
    void Vyuctovani();

    Money TotalVzdalenost() const { return m_vzdalenost; }

    // Closes with OK when trips or the record were stored meanwhile.
    void reject() override;

protected:
    void LoadData() override;
    void ClearData() override;
    bool SaveData() override;
    void showEvent(QShowEvent* event) override;

private:
    void contractRule();
    void loadTrips();
    void tabChanged(int index);
    void Tisk();

    std::unique_ptr<Ui::TfrmJizdaDetail> ui;
    Money m_vzdalenost;
    bool m_changed = false;
    bool m_loading = false;
};
