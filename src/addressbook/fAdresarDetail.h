#pragma once

#include "ui/SFormDetail.h"

#include <QVariant>
#include <memory>

namespace Ui { class TfrmAdresarDetail; }

// "Kontakt": one contact of the address book with its kind, type, address,
// district, identification numbers, bank account and note. A new contact
// may be filled from a person of the member register.
class TfrmAdresarDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmAdresarDetail(QWidget* parent = nullptr);
    ~TfrmAdresarDetail() override;

    // Opens the contact (0 = a new one; then a member ID other than 0 fills
    // it from that person) modally: mrOK when it was stored, else mrCancel.
    int ShowDetail(qint64 contactID, qint64 memberID);
    // Fills the window as ShowDetail does, without showing it.
    void PrepareDetail(qint64 contactID, qint64 memberID);
    void Tisk();

protected:
    void FillPickers() override;
    void LoadData() override;
    bool SaveData() override;
    void ClearData() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillDistricts();
    void bankCodeLeft();
    void nameLeft();
    void fillFromMember(qint64 memberID);
    QString kind() const;

    std::unique_ptr<Ui::TfrmAdresarDetail> ui;
    qint64 m_memberID = 0;
    // The district to show again when the region comes back to it, and the
    // stored one (with its region), offered even when deleted since.
    QVariant m_okres;
    QString m_storedIco; // the number as loaded: only a changed one is checked
    QVariant m_storedOkres;
    QVariant m_storedKraj;
    bool m_filling = false;
};
