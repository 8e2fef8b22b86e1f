#pragma once

#include "ui/SForm.h"

#include <memory>

namespace Ui { class TfrmHistorie; }

// "Historie změn": the change log of the books, the members and the settings,
// the latest first, chosen by period, kind, user and text; the selected
// entry's changes in full below. Opened for one record (a document with its
// lines and payments, a member), it shows that record's history only. The
// log is only read here.
class TfrmHistorie : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmHistorie(QWidget* parent = nullptr);
    ~TfrmHistorie() override;

    // An entry's changes as the window shows them: dates as 15.12.2026,
    // amounts as 2 500,00.
    static QString Readable(const QString& changes);

    // The whole log (empty key), or one record's history ("PD_DOKLAD:12",
    // "PU_DOKLAD:5", "CL_CLEN:7") under the title given.
    int ShowHistorie(const QString& key = {}, const QString& title = {});
    // Fills the filters and the list without showing the window.
    void Open(const QString& key = {}, const QString& title = {});
    // Reads the log again with the filters.
    void Vyhledat();
    int Count() const;

private:
    void entrySelected();

    std::unique_ptr<Ui::TfrmHistorie> ui;
    QString m_key;
};
