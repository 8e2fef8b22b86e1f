#pragma once

#include "ui/SFormDetail.h"

#include <QVariant>
#include <memory>

namespace Ui { class TfrmSmlouvyDetail; }

// "Smlouva o cest. náhradách": the contract between the organisation and a
// participant, its kind of compensation and its term. Unless written by hand,
// its text is the settings' standard text of that kind and term.
class TfrmSmlouvyDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmSmlouvyDetail(QWidget* parent = nullptr);
    ~TfrmSmlouvyDetail() override;

    // The settings' key of the standard text: CE_SMLOUVA_<ZAKON|PREDPIS>_<NEURCITA|URCITA|AKCE>.
    QString TextKey() const;
    // The participant and the signing person taken from a member.
    void TakeParticipant(qint64 clen);
    void TakeSigner(qint64 clen);
    void TakeEvent(qint64 akce);

protected:
    void FillPickers() override;
    void LoadData() override;
    void ClearData() override;
    bool SaveData() override;
    void showEvent(QShowEvent* event) override;

private:
    QString uzavreni() const;
    void termRule();
    void endRule();
    void textRule();
    void chooseMember(bool participant);
    void chooseEvent();
    void Tisk();

    std::unique_ptr<Ui::TfrmSmlouvyDetail> ui;
    QVariant m_akce;
    bool m_loading = false;
};
