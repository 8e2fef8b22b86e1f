/*
 * Helpers shared by the travel windows. They turn edit boxes into moments and durations, fill
 * combo boxes from views and procedures while keeping the previous choice, limit note length,
 * guard saves, and reckon the rate per km under the law. The trip and settlement windows are
 * reached through KeptWindow, with the main window as their parent.
 */
#include "travel/uCestovni.h"

#include "core/uDialogs.h"
#include "travel/fCestaDetail.h"
#include "travel/fVyuctovaniDetail.h"
#include "ui/SListView.h"
#include "ui/uModules.h"

#include "db/uDB_FB.h"
#include "ui/SComboBox.h"
#include "ui/uDB_GUI.h"
#include "core/uSystem.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimeEdit>

namespace Cestovni {

QString CasText(const QDateTime& from, const QDateTime& to)
{
    const qint64 minutes = MinutesBetween(from, to);
    // For example, 530 minutes gives "8 h 50 min".
    return QString::number(minutes / 60) + QStringLiteral(" h ") + QString::number(minutes % 60) + QStringLiteral(" min");
}

QDateTime Moment(const QDateEdit* date, const QTimeEdit* time)
{
    const QTime t = time->time();
    // Seconds are dropped, so two moments entered in the same minute compare equal.
    return QDateTime(date->date(), QTime(t.hour(), t.minute(), 0));
}

bool OpenPeriod(QCheckBox* fromOn, QDateEdit* from, QCheckBox* toOn, QDateEdit* to)
{
    // When both ends are already ticked, the filter is open and nothing changes.
    if (fromOn->isChecked() && toOn->isChecked())
        return false;
    fromOn->setChecked(true);
    from->setEnabled(false);
    toOn->setChecked(true);
    to->setEnabled(false);
    return true;
}

void FillPlaces(TSComboBox* combo, const QString& view)
{
    // The typed text is saved before clearing and put back afterwards, so text that is not in the
    // list survives the refill.
    const QString text = combo->currentText();
    combo->clear();
    xDB2Combo(combo, xSQLOpen(QStringLiteral("select ID, DisplayName from ") + view
                                  + QStringLiteral(" where Aktivni = 1 order by DisplayName COLLATE PXW_CSY"),
                              true));
    combo->setEditText(text);
}

bool FillContracts(TSComboBox* combo)
{
    // The previous selection is remembered by ID and selected again after the refill.
    const QVariant old = combo->SelectedID();
    combo->clear();
    xDB2Combo(combo, xProcCall(QStringLiteral("ce_smlouva_all"), {Null, Null, QString()}, QStringLiteral("order by Datum, ID"), true));
    if (!VarIsNull(old))
        combo->SelectID(old);
    // An empty result tells the caller there is nothing to choose from.
    return combo->count() > 0;
}

bool FillVehicles(TSComboBox* combo)
{
    const QVariant old = combo->SelectedID();
    combo->clear();
    xDB2Combo(combo, xProcCall(QStringLiteral("ce_auto_all"), {Null, QString(), Null}, QStringLiteral("order by DisplayName COLLATE PXW_CSY"), true));
    if (!VarIsNull(old))
        combo->SelectID(old);
    return combo->count() > 0;
}

QString ContractPerson(const QVariant& idSmlouva)
{
    if (VarIsNull(idSmlouva))
        return {};
    auto q = xProcCall(QStringLiteral("ce_smlouva_detail"), {idSmlouva}, {}, true);
    // When no row exists for the ID, the result is empty text.
    return q->Fetch() ? q->GetText(QStringLiteral("Jmeno")) : QString();
}

void LimitNote(QPlainTextEdit* edit)
{
    // The edit is the context object, so the connection ends with the box. Cutting the text fires
    // textChanged again, but that second run finds 9999 characters and stops. The cursor is moved
    // to the end so that typing continues there.
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] {
        const QString text = edit->toPlainText();
        if (text.size() > 9999) {
            edit->setPlainText(text.left(9999));
            QTextCursor cursor = edit->textCursor();
            cursor.movePosition(QTextCursor::End);
            edit->setTextCursor(cursor);
        }
    });
}

bool Guarded(const std::function<void()>& save)
{
    // Guarded only delegates to ShowingRefusal; callers get its true or false.
    return ShowingRefusal(save);
}

Money SazbaZakon(Money nahrada, Money spotreba, Money cenaPHM)
{
    // spotreba × cena / 100 in ten-thousandths, rounded to four places.
    return nahrada + spotreba.mulDiv(cenaPHM.units(), Money::Scale * 100).rounded(4);
}

bool EditTrip(qint64 trip, bool order, const QVariant& prikaz, const QVariant& jizda)
{
    auto* w = KeptWindow<TfrmCestaDetail>([] { return new TfrmCestaDetail(Modules().MainWindow()); });
    // Only mrOK counts as saved; any other result of the window gives false.
    return w->Open(trip, order, prikaz, jizda) == mrOK;
}

bool DeleteTrip(TSListView* list)
{
    const int row = list->SelectedIndex();
    // Without a selected row, nothing is asked and false is returned.
    if (row < 0)
        return false;
    // The question names the trip by the text of its first column.
    if (!Confirm(QStringLiteral("Opravdu chcete smazat cestu: ") + list->Model()->Text(row, 0) + QStringLiteral("?")))
        return false;
    return Guarded([&] { xProcCall(QStringLiteral("ce_cesta_del"), {list->SelectedID()}); });
}

void OpenSettlement(const QVariant& prikaz, const QVariant& jizda)
{
    auto* w = KeptWindow<TfrmVyuctovaniDetail>([] { return new TfrmVyuctovaniDetail(Modules().MainWindow()); });
    // The result of the window is not used.
    w->Open(prikaz, jizda);
}

} // namespace Cestovni
