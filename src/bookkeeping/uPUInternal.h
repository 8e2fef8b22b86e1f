#pragma once

#include <QString>

#include <functional>

class QObject;
class QWidget;

// Opens the document window of an agenda on a journal line (the module sets it).
using TDokladOpener = std::function<int(QWidget* parent, const QString& agenda, qint64 idDenik)>;
void SetDokladOpener(TDokladOpener open);
// Opens a new document of the agenda in its window; the modal result.
int OpenNewDoklad(QWidget* parent, const QString& agenda);

// A window whose filters depend on the current year asks to follow a change
// of it; the entry goes away with the window.
void OnRefreshPUViews(QObject* owner, std::function<void()> refresh);

// Shows the journal of one account (set by the module).
void SetDenikUcetOpener(std::function<void(const QString& ucet)> open);
void ShowDenikUcet(const QString& ucet);
