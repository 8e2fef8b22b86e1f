#pragma once

#include "db/uDB_FB.h"
#include "ui/SForm.h"

#include <QList>
#include <QSet>
#include <functional>
#include <memory>

namespace Ui { class TfrmPolozkaVyber; }
class TSListItem;
class TSListViewDB;

// The small chooser of one or several rows of any query: a header with the
// caller's title and icon, the list "lstClenove" (one column, the row's ID
// from "ID" and its caption from "DisplayName"), "OK" and "Storno". "OK" is
// enabled while a row is selected or a row is ticked; a double click on a
// row confirms it.
class TfrmPolozkaVyber : public TSForm
{
    Q_OBJECT

public:
    // Sets a row's further looks (its image) from the result row.
    using RowHandler = std::function<void(TSListItem& item, const TSQLDB& result)>;

    explicit TfrmPolozkaVyber(QWidget* parent = nullptr);
    ~TfrmPolozkaVyber() override;

    // One row: no check boxes; after OK `id` is the selected row's ID.
    // `titleIcon` is a navigation icon's number (OutlookIcon), -1 for none.
    int ChooseOne(const QString& title, TSQLDBPtr result, int titleIcon, const RowHandler& handler, qint64& id);
    // Several rows: check boxes; after OK `ids` are the ticked rows' IDs in
    // the list's order, or the selected row's ID alone when none is ticked.
    int ChooseMany(const QString& title, TSQLDBPtr result, int titleIcon, QList<qint64>& ids, const RowHandler& handler);

    // Fills the window without showing it (what both operations do first).
    void Prepare(const QString& title, TSQLDBPtr result, int titleIcon, const RowHandler& handler, bool checkBoxes);
    // What OK gives now: the ticked rows' IDs in order, else the selected row's ID, else nothing.
    QList<qint64> ChosenIDs() const;

    TSListViewDB* List() const;
    bool CheckBoxes() const { return m_checkBoxes; }
    bool Checked(int row) const { return m_checked.contains(row); }
    void SetChecked(int row, bool checked);

private:
    void updateOK();
    void confirm();

    std::unique_ptr<Ui::TfrmPolozkaVyber> ui;
    bool m_checkBoxes = false;
    QSet<int> m_checked;
};
