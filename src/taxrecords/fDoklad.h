#pragma once

#include "ui/SFormDetail.h"

#include <QSet>

#include <memory>

namespace Ui { class TfrmDoklad; }
class QAction;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TSComboBox;
class TSCurrencyEdit;
class TSListViewDB;
class THeaderBand;

// "Informace o dokladu": a document of the tax records with its rows. A new
// document is founded in a series of its year; its rows are edited one at
// a time with their operation: příjem and výdaj into or out of one money
// place, převod between the cash box and the bank account.
//
// A row made by "Nová řádka" or "Založit" is pending until it is saved; a
// pending row the database still lets go is deleted when the window closes,
// so that no empty row stays behind. The window returns OK when anything was
// saved or deleted while it was open.
class TfrmDoklad : public TSFormDetail
{
    Q_OBJECT

public:
    explicit TfrmDoklad(QWidget* parent = nullptr);
    ~TfrmDoklad() override;

    // Fills the window without showing it: row 0 = a new document of `year`
    // (founded at once when the year has one series), else the document of
    // the row, on that row (the year is the document's).
    void Open(qint64 rowId, int year);
    // Open, then shows the window modally; mrOK when anything was saved or deleted.
    int OpenDetail(qint64 rowId, int year);

    qint64 DocumentID() const { return m_docId; }
    int Year() const { return m_year; }
    bool Changed() const { return m_saved; }
    QList<qint64> PendingRows() const { return m_pending.values(); }

    // The window's commands.
    void Zalozit();
    bool UlozitRadku();
    void NovaRadka();
    void SmazatRadku();
    void UlozitDoklad();
    void Tisk();

    void done(int result) override;

protected:
    void LoadData() override;
    bool SaveData() override;
    void Created() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::TfrmDoklad> ui;
    void buildUi();
    void fillPickers();
    void rowSelected(int row);
    void showRow(qint64 id);
    // The operation and direction of a row by its receiving and paying place.
    void setOperation(const QVariant& in, const QVariant& out);
    void fillDirection(int operation);
    void markChanged();
    // "Storno" while closing would drop something typed, else "Zavřít".
    void updateCloseText();
    // Says when a cash box or account ends the year below zero.
    void warnNegativeBalance();
    void setEditorsEnabled(bool on);
    void removePending();
    int rowCount() const;

    QLabel* m_lblRok;
    TSComboBox* m_cmbRada;
    QPushButton* m_cmdZalozit;
    TSListViewDB* m_list;
    THeaderBand* m_band;
    QGroupBox* m_grpRadka;
    QLabel* m_lblCD;
    QDateEdit* m_dtpDatum;
    TSComboBox* m_cmbTyp;
    TSComboBox* m_cmbAkce;
    TSComboBox* m_cmbOperace;
    TSComboBox* m_cmbSmer;
    TSCurrencyEdit* m_txtCastka;
    QLineEdit* m_txtPopis;
    QRadioButton* m_radDanAno;
    QRadioButton* m_radDanNe;
    QPushButton* m_cmdUlozit;
    QPushButton* m_cmdNova;
    QPushButton* m_cmdSmazat;
    QPushButton* m_cmdTisk;
    QPushButton* m_cmdUlozitDoklad;
    QPushButton* m_cmdZavrit;

    qint64 m_docId = 0;
    int m_year = 0;
    QSet<qint64> m_pending; // rows made here and never saved
    bool m_saved = false;   // a row was saved or deleted
    bool m_showing = false; // the program fills the editors
    bool m_loading = false; // the list is refilled
    bool m_closing = false;
};
