#pragma once

#include "ui/SFormDetail.h"

#include <QVariant>
#include <memory>

namespace Ui { class TfrmOficiality; }

// "Oficiality": the one record that describes the club — name and number,
// field and place of activity, seat, identification numbers, bank account,
// date of foundation, tourist-club branch, officers, contact address, web,
// e-mail and logo. Some captions are the words the club chose in its settings.
class TfrmOficiality : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmOficiality(QWidget* parent = nullptr);
    ~TfrmOficiality() override;

    // Loads the profile and shows the window modally; mrOK after "Uložit".
    int Open();

    // The logo's file name in the data folder ("empty.bmp" for none).
    QString LogoName() const { return m_logo; }
    // Takes a picture file as the logo: one outside the data folder is
    // copied there first. Raises TTalbreckException ("Chyba při načítání loga: ").
    void SetLogo(const QString& file);
    void ClearLogo();

protected:
    void FillPickers() override;
    void LoadData() override;
    bool SaveData() override;

private:
    void prepareCaptions();
    void fillDistricts();
    void contactAddressRule();
    void fillFromLeader();
    void copySeat();
    void showLogo();
    // Adds a stored officer who is no longer offered, so that he stays chosen.
    void keepOfficer(class TSComboBox* combo, const QVariant& id, const QString& name);

    std::unique_ptr<Ui::TfrmOficiality> ui;
    QVariant m_okres;
    QVariant m_okresKraj; // the region m_okres was chosen in
    QString m_logo = QStringLiteral("empty.bmp");
    QString m_storedIco; // the number as loaded: only a changed one is checked
};

// Opens the organisation's profile.
int ShowProfile(QWidget* parent);
