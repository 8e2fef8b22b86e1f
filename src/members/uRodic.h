#pragma once

#include "ui/uVirtualCollection.h"

// A parent or guardian of a member, edited in the member window and stored
// with the member.
class TRodic : public TVirtualObject
{
public:
    QVariant ID_Clen = Null;
    qint64 ID_Rodic_Typ = 1;
    QString Rodic_Typ;
    QString DisplayName;
    QString Telefon;
    QString Mail;
    QString Poznamka;
    bool Primarni = false;
    // The person of the register the contact is ("Novák Jan"; empty: none).
    QString Clen_Rodic;

    // Recognises the person of the register the contact is (never the
    // member `memberId` itself) and notes the name in Clen_Rodic.
    void Recognise(const QVariant& memberId);

    void Load(const TSQLDB& row) override;

    // The parents' collection (kind 1) of a member window.
    static std::unique_ptr<TVirtualCollection> NewCollection();

protected:
    QVariant SaveNew() override;
    void SaveEdit() override;
    void SaveDelete() override;
};
