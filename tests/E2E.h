#pragma once

#include "TestEnv.h"

#include "core/Money.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QMap>
#include <QTimer>
#include <QWidget>

#include <functional>

class TfrmFormDB;

// A control of a window by its object name; a missing one ends the test
// program (the window changed under the test).
template <class T = QWidget> T* find(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("%s has no %s", qPrintable(w->objectName()), name);
    return c;
}

// A button clicked as the user clicks it; a disabled one is said (and does nothing).
void press(QWidget* w, const char* name);

// The program as a user starts it: the data folder laid out as the build lays
// it out beside the program (templates, pictures, the shipped empty
// database), the start through ZunoMain exactly as main() calls it, every
// module registered, the settings loaded, the version check run and the main
// window initialised and shown. Dialogs are answered through the seam, the
// clock is pinned, and a watch closes every modal window that opens (after
// letting the test act on it), so nothing blocks.
class E2ECase : public DbTestCase
{
    Q_OBJECT

public:
    E2ECase();

    struct Switches
    {
        bool ju = false;
        bool pu = false;
        bool ce = false;
    };

protected:
    void tearDown() override;

    // Lays the data folder out from the program's (templates, pictures,
    // import sample) with `database` as oddil.FDB; by default the shipped
    // empty database.
    void layOut(const QString& database = {});
    // A database holding the demo club with a year of tax records and of
    // bookkeeping, made once per test program by starting the program with
    // --demo on the shipped empty database. Call it from initTestCase().
    QString demoDatabase();
    // Writes settings into the laid-out database before the start.
    void presetSettings(const QList<std::pair<QString, QString>>& values) const;
    void setSwitches(Switches s) const;
    // Starts the program; true when its main window is shown.
    bool start(const QStringList& arguments = {});

    // Every modal window that opens is handed to this first (its object
    // name and the widget), then closed as "Storno" — unless onModal sets
    // keepModalOpen: then the test works in it (by queued steps, so that the
    // windows it opens are watched too) and closes it itself.
    std::function<void(QWidget*)> onModal;
    bool keepModalOpen = false;
    QStringList modalsSeen;
    // Every box shown since the start, of any kind.
    QStringList shown;

    // What went wrong so far: boxes of the error kind, ERROR lines of the log.
    QStringList errorsShown();
    QStringList logErrors() const;
    // Both, as one text for a failure message; empty when nothing.
    QString faults();

    // Closes every window of the work area but the home page.
    static void closeWorkWindows();
    // The main menu's commands (not submenus, separators or the ones that
    // leave the program's world: the end, the forum, the version check).
    static QList<class QAction*> menuCommands();
    // The end of the current bookkeeping year as a treasurer goes through it:
    // the official balance sheet and profit and loss printed from the
    // accounting forms and checked (assets = liabilities in the figures and
    // in the PDF, result = revenue − expense), the closing through its
    // window, the next year founded in the settings, its books' opening
    // balances those the year closed with. Fails the running test on any
    // difference; `ok` is false then.
    struct YearEnd
    {
        bool ok = false;
        Money revenue, expense, result;
        QString assets;
    };
    void endTheYear(YearEnd& end);

    // The text of a PDF file as pdftotext extracts it.
    static QString pdfText(const QString& pdf);
    // The texts of the QR codes on the first page of a PDF (zbarimg).
    static QStringList pdfQrCodes(const QString& pdf);

    // A window shown again is a new opening, even within one look of the watch.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watchModals();
    QTimer m_watch;
    struct Opened
    {
        QPointer<QWidget> window;
        int ticks = 0;
        bool keep = false;
    };
    QList<Opened> m_open;
    QStringList m_errors;
};

// A journey through the windows: work done inside each modal window as it
// opens, pages opened from the navigation bar, prints read back as PDF text,
// the boxes shown, and (with ZUNO_SCREENSHOTS set to a folder) the windows
// and prints kept there to look at.
class E2EJourney : public E2ECase
{
    Q_OBJECT

protected:
    // Does `work` inside the window `name` when it opens (within its own
    // loop, so the windows it opens are handed on as well). The work closes
    // the window; one it leaves open is a fault of the journey.
    void inWindow(const QString& name, std::function<void(QWidget*)> work);
    // The page's window in the work area, opened as the navigation bar opens it.
    QWidget* page(const QString& name);
    TfrmFormDB* reportWindow();
    // The print the report window holds, as a PDF's text; the window finished.
    // The PDF is "<printPrefix>N.pdf" in the program folder.
    QString printed(QString* pdfFile = nullptr);
    // The newest box shown (the watch's record brought up to date first).
    QString lastShown();
    // The window holding `w` as a picture "<printPrefix>-<name>.png".
    void shot(QWidget* w, const QString& name) const;

    QString printPrefix = QStringLiteral("print");

private:
    QMap<QString, std::function<void(QWidget*)>> m_work;
    int m_pdfs = 0;
};
