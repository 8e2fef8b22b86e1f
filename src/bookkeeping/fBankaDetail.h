#pragma once

#include "bookkeeping/uDokladDetail.h"

#include <memory>

namespace Ui { class TfrmBankaDetail; }

// "Bankovní doklad": a bank receipt or expense of a bank account, in a
// statement of that account, with its variable symbol, partner and lines.
class TfrmBankaDetail : public TfrmDokladDetail
{
    Q_OBJECT

public:
    explicit TfrmBankaDetail(QWidget* parent = nullptr);
    ~TfrmBankaDetail() override;

    // The statement manager ("..."): the chosen statement becomes the account's current one.
    void BankVypis();

protected:
    QString BookType() const override { return QStringLiteral("B"); }
    QString NoBookMessage() const override { return QStringLiteral("Nejsou nastavené bankovní účty !"); }
    QString NoSeriesMessage() const override { return QStringLiteral("Nemáte nastavené číselné řady pro bankovní doklady!"); }
    QString NewTitle() const override { return QStringLiteral("Nový bankovní doklad"); }
    QString CaptionFor(const QString& agenda) const override;
    bool LoadHeader() override;
    qint64 SaveHeader(const QVariant& idRada) override;
    void ClearHeader() override;
    void SetHeaderEditable(bool on) override;
    void BookChanged() override;
    void PrintData(TReportDataList& dataSets, QString& reportName) override;
    void UhradaChosen(const QString& cd, const QVariant& idKontakt, const QString& vs) override;
    QString UhradaVS() const override;

private:
    void fillVypis();

    std::unique_ptr<Ui::TfrmBankaDetail> ui;
    QVariant m_vypis;
};
