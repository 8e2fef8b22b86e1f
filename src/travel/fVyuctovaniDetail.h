#pragma once

#include "core/Money.h"
#include "ui/SFormDetail.h"

#include <QVariant>
#include <memory>

namespace Ui { class TfrmVyuctovaniDetail; }

// "Vyúčtování": the settlement of a travel order or of a car log book. The
// kind of compensation is the container's contract's: by the law (basic
// compensation per km, consumption and fuel price) or by an internal rule (a
// rate). The database reckons every trip's amounts; the window adds them up.
class TfrmVyuctovaniDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmVyuctovaniDetail(QWidget* parent = nullptr);
    ~TfrmVyuctovaniDetail() override;

    // Opens the settlement of the order or of the log book (the other ID null).
    int Open(const QVariant& idPrikaz, const QVariant& idJizda);
    // Fills the window as Open does, without showing it.
    void PrepareSettlement(const QVariant& idPrikaz, const QVariant& idJizda);

    // Saves the parameters and reloads the trips the database reckoned anew.
    void Prepocitat();
    // The totals shown: distance, travel cost, fare, local transport, side expenses, meal allowance.
    Money TotalVzdalenost() const { return m_vzdalenost; }
    Money TotalCelkem() const;
    QString Uhrada() const { return m_uhrada; }

protected:
    void LoadData() override;
    bool SaveData() override;
    void showEvent(QShowEvent* event) override;

private:
    void loadTrips();
    void updateRate();
    void Tisk();

    std::unique_ptr<Ui::TfrmVyuctovaniDetail> ui;
    QVariant m_idPrikaz;
    QVariant m_idJizda;
    QString m_uhrada;
    Money m_cestovne, m_jizdne, m_mistniDoprava, m_vedlejsiVydaje, m_stravne, m_vzdalenost;
};
