#pragma once

#include "core/Money.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

class QCheckBox;
class QDateEdit;
class QPlainTextEdit;
class QTimeEdit;
class TSComboBox;
class TSListView;

// What the travel windows share: the means of transport by car, the trip
// time text, the place boxes and the saving guard.
namespace Cestovni {

// The means of transport paid by the kilometre; every log-book trip is made by it.
inline constexpr qint64 kAuto = 3;

// "8 h 50 min": the whole minutes between the two moments (absolute).
QString CasText(const QDateTime& from, const QDateTime& to);
// The date of the date box with the hour and minute of the time box, seconds 0.
QDateTime Moment(const QDateEdit* date, const QTimeEdit* time);
// Opens a list's period filter at both ends (each box ticked, its date off)
// so that a saved record of any date is listed; false when it was open already.
bool OpenPeriod(QCheckBox* fromOn, QDateEdit* from, QCheckBox* toOn, QDateEdit* to);
// Fills an editable combo with the active rows of a view; the text typed stays.
void FillPlaces(TSComboBox* combo, const QString& view);
// Fills a drop-down with the contracts (ID, DisplayName); false when there is none.
bool FillContracts(TSComboBox* combo);
// Fills a drop-down with the vehicles (ID, DisplayName); false when there is none.
bool FillVehicles(TSComboBox* combo);
// The participant (Jmeno) of a contract, empty without one.
QString ContractPerson(const QVariant& idSmlouva);
// Keeps a note box at the 9999 characters the database stores.
void LimitNote(QPlainTextEdit* edit);
// Runs a save: a warning of the database is shown and gives false.
bool Guarded(const std::function<void()>& save);
// The trips of an order (order = true, its ID in `prikaz`) or a log book
// (`jizda`), shared by both windows: a trip opened in its window (0 = a new
// one) gives true when it was saved; the selected trip is deleted after the
// question, true when it went; the settlement of the container.
bool EditTrip(qint64 trip, bool order, const QVariant& prikaz, const QVariant& jizda);
bool DeleteTrip(TSListView* list);
void OpenSettlement(const QVariant& prikaz, const QVariant& jizda);

// The rate per km by the law: basic compensation + consumption/100 × fuel price, to four places.
Money SazbaZakon(Money nahrada, Money spotreba, Money cenaPHM);

} // namespace Cestovni
