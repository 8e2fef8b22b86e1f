#pragma once

#include "ui/SFormDetail.h"

#include <QVariant>
#include <memory>

namespace Ui { class TfrmCestaDetail; }

// "Cesta": one trip of a travel order or of a car log book. An order's trip
// has its means of transport, fare, local transport and meal allowance; a
// log book's trip has its purpose and "Zpět" and is always made by car.
class TfrmCestaDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmCestaDetail(QWidget* parent = nullptr);
    ~TfrmCestaDetail() override;

    // Opens a trip (0 = new) of the order or of the log book (the other ID null).
    int Open(qint64 id, bool prikaz, const QVariant& idPrikaz, const QVariant& idJizda);
    // Fills the window as Open does, without showing it.
    void PrepareTrip(qint64 id, bool prikaz, const QVariant& idPrikaz, const QVariant& idJizda);

protected:
    void FillPickers() override;
    void LoadData() override;
    void ClearData() override;
    bool SaveData() override;
    void showEvent(QShowEvent* event) override;

private:
    void applyMode();
    void updateTime();
    void Tisk();

    std::unique_ptr<Ui::TfrmCestaDetail> ui;
    bool m_prikaz = true;
    QVariant m_idPrikaz;
    QVariant m_idJizda;
};
