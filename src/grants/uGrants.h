#pragma once

#include "core/Money.h"

#include <QString>
#include <QVariant>

class QWidget;
class TSListView;

// What the grant windows take from the bookkeeping through its services:
// the icon of an agenda's lines and opening the document of a line.
int GrantAgendaIcon(const QString& agenda);
// The document of the journal line in its window; the modal result (0 when
// the bookkeeping is not there).
int GrantOpenDoklad(QWidget* parent, qint64 idDenik);
// The icons of the list rows, all of them (the agendas' included).
void SetAllListIcons(TSListView* list);
// part × 100 ÷ whole to a whole number, halves to the even one, on the exact
// amounts; written "25,00 %", or "0 %" when the whole is 0.
QString SharePercentText(Money part, Money whole);
// The current bookkeeping year (Null when none) and its working date.
QVariant GrantYear();
class QDate;
QDate GrantWorkingDate();
