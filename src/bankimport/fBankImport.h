#pragma once

#include "bankimport/uBankImport.h"
#include "ui/SForm.h"

#include <functional>
#include <memory>

namespace Ui { class TfrmBankImport; }

// "Import bankovního výpisu": a statement file read, its movements shown
// with the proposed pairing for the treasurer to confirm, pair by hand or
// book without pairing, then stored by "Importovat" in one transaction.
class TfrmBankImport : public TSForm
{
    Q_OBJECT

public:
    explicit TfrmBankImport(QWidget* parent = nullptr, TImportTarget target = TImportTarget::Bookkeeping);
    ~TfrmBankImport() override;

    // Fills the bank books and shows the window modally. Without a bank book
    // says "Nejsou nastavené bankovní účty !" and gives mrCancel; for the tax
    // records the club's account of the profile, refused when it has none.
    int ShowImport();

    // The steps of the window, for the buttons and for tests.
    bool Prepare();
    // Reads the file for the chosen book; a refusal is shown and nothing is kept.
    bool OpenFile(const QString& path);
    // Downloads the movements of the period from Fio banka with the book's
    // token from the keyring (asked for and kept there when missing) and
    // reads them like a file; a refusal is shown and nothing is kept.
    bool DownloadFio(const QDate& from, const QDate& to);
    // How a download waits when the bank wants a pause: by default a timer
    // with the wait shown and "Zavřít" cancelling it; tests put their own.
    void SetFioWait(std::function<bool(int seconds)> wait) { m_fioWait = std::move(wait); }
    // Adds a part of the chosen movement for the chosen item with the amount
    // typed (the split of one movement); a refusal is shown.
    bool AddPart();
    // Stores the movements; the result is shown and returned.
    bool Importovat();
    TBankImport* Import() const { return m_import.get(); }

protected:
    // Esc and the window's close button cancel a wait for the bank first.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void chooseFile();
    void chooseFio();
    bool waitForBank(int seconds);
    bool load(const QString& label, const std::function<QList<TBankStatement>(const TBankBook&)>& read);
    void bookChanged();
    void fillPredkontace();
    void fillRows();
    void fillRow(int row);
    // The texts of a row's columns as the list shows them.
    QStringList rowTexts(int row) const;
    void rowSelected();
    void search();
    void pairSelected();
    void itemSelected();
    QString rememberedName(bool credit) const;
    void unpairSelected();
    void refuseSelected();
    void skipChanged(bool skip);
    void predkontaceChanged();
    int currentRow() const;

    std::unique_ptr<Ui::TfrmBankImport> ui;
    TImportTarget m_target;
    QList<TBankBook> m_books;
    std::unique_ptr<TBankImport> m_import;
    class TMovementModel* m_model = nullptr;
    QString m_path;
    std::function<bool(int seconds)> m_fioWait;
    bool m_waiting = false;
    bool m_cancelWait = false;
};
