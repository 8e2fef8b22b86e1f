#pragma once

#include "ui/SFormDetail.h"

#include <QVariant>

#include <memory>

namespace Ui { class TfrmUctovaOsnovaDetail; }

// "Účet": one account of a year's chart — its name, analytic part, type
// (only a balance-sheet account chooses it), row number, kind of expense and
// tracking — or a new analytic account under a synthetic one.
class TfrmUctovaOsnovaDetail : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmUctovaOsnovaDetail(QWidget* parent = nullptr);
    ~TfrmUctovaOsnovaDetail() override;

    // Opens the account row `id`; with `newAnal` a new analytic account
    // under it is made instead. The modal result.
    int EditUcet(qint64 id, bool newAnal);
    // Fills the window as EditUcet does, without showing it.
    void PrepareUcet(qint64 id, bool newAnal);

protected:
    void FillPickers() override;
    void LoadData() override;
    bool SaveData() override;

private:
    void showTitle();

    std::unique_ptr<Ui::TfrmUctovaOsnovaDetail> ui;
    bool m_new = false;
    QString m_synt;
    QVariant m_rok;
    QVariant m_aktivni;
    QString m_anal;
};
