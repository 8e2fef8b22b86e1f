#pragma once

#include "ui/uVirtualCollection.h"

#include <QDate>
#include <QString>

// A participant of an event, edited in the event window and stored with the
// event: a person of the register (ID_Clen) or anybody else (name and birth
// date of their own).
class TUcastnik : public TVirtualObject
{
public:
    QVariant ID_Akce = Null;
    QVariant ID_Clen = Null;
    QVariant DatumNarozeni = Null;
    QString DisplayName;
    QString ID_KategorieDotacni; // empty: no grant category
    QString KategorieDotacni;

    void Load(const TSQLDB& row) override;

    // The participants' collection (kind 0) of an event window.
    static std::unique_ptr<TVirtualCollection> NewCollection();

protected:
    QVariant SaveNew() override;
    void SaveEdit() override;
    void SaveDelete() override;

private:
    QVariantList personValues() const;
};

// The grant category a person of the register joins with, by the person's
// category: zactvo and dorost "dorost", juniori "juniori", vedouci
// "vedouci", ostatni or none "ostatni", any other none (empty).
QString GrantCategoryOfMember(const QVariant& memberCategory);
// Its shown name ("do 18 let", "19-26 let", "Ostatní", "Vedoucí"), empty for none.
QString GrantCategoryName(const QString& grantCategory);

// The age in whole years on `day`: the birthday reached counts, as the
// member register counts it (29 February counts from 1 March in other years).
int AgeInYears(const QDate& born, const QDate& day);
// The grant category by age: below 18 "dorost", 18 to 25 "juniori", from 26 "vedouci".
QString GrantCategoryByAge(int age);
