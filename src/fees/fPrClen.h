#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmPrClen; }

// A member's fees, opened from the member card: the exemption with its
// reason, an individual amount, the family the member pays with (proposed
// from the children sharing the member's parent, confirmed here), and the
// member's fee account — what was charged and paid, with the balance.
class TfrmPrClen : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmPrClen(QWidget* parent = nullptr);
    ~TfrmPrClen() override;

    // mrOK after a save.
    int Open(qint64 memberId);
    bool Ulozit();
    // Makes a family of the proposed children (the member included) and chooses it.
    void NovaRodina();

private:
    void fillFamilies();
    // Who can pay for the family chosen: its members (this one too) and
    // their parents, the family's name first.
    void fillPayers();
    void fillAccount();

    std::unique_ptr<Ui::TfrmPrClen> ui;
    qint64 m_member = 0;
    QList<qint64> m_proposed; // the children sharing the parent, the member included
    QString m_proposedParent, m_proposedMail;
};

// The module's service "OpenMemberFees".
int OpenMemberFees(QWidget* parent, qint64 memberId);
