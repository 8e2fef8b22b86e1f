#pragma once

#include "bookkeeping/uDokladDetail.h"

#include <memory>

namespace Ui { class TfrmIntDokladDetail; }

// "Interní doklad": lines that involve no cash, bank or partner.
class TfrmIntDokladDetail : public TfrmDokladDetail
{
    Q_OBJECT

public:
    explicit TfrmIntDokladDetail(QWidget* parent = nullptr);
    ~TfrmIntDokladDetail() override;

    bool PrepareDoklad(qint64 idDoklad, qint64 idDenik) { return TfrmDokladDetail::PrepareDoklad(idDoklad, idDenik, Agenda::INTDOKLAD); }
    int OpenDoklad(qint64 idDoklad, qint64 idDenik) { return TfrmDokladDetail::OpenDoklad(idDoklad, idDenik, Agenda::INTDOKLAD); }

protected:
    QString NoSeriesMessage() const override { return QStringLiteral("Nemáte nastavené číselné řady pro interní doklady!"); }
    QString NewTitle() const override { return QStringLiteral("Nový interní doklad"); }
    QString CaptionFor(const QString&) const override { return QStringLiteral("Interní doklad"); }
    bool LoadHeader() override;
    qint64 SaveHeader(const QVariant& idRada) override;
    void PrintData(TReportDataList& dataSets, QString& reportName) override;
    void UhradaChosen(const QString& cd, const QVariant& idKontakt, const QString& vs) override;

private:
    std::unique_ptr<Ui::TfrmIntDokladDetail> ui;
};
