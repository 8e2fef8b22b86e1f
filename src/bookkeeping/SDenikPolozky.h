#pragma once

#include "bookkeeping/uDenik.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QDateEdit;
class QLabel;
class QPushButton;
class TSListItem;
class TSListView;
class TSQLDB;
class TSZauctovani;

// The lines of one document: held in memory, shown in a list with their
// total, edited one at a time in the editor, and written with the document.
// A line is new, stored or deleted; a new line typed in the editor is
// pending until it is committed ("Uložit položku", switching tabs, saving
// the document).
class TSDenikPolozky : public QObject
{
    Q_OBJECT

public:
    explicit TSDenikPolozky(QObject* parent = nullptr);
    ~TSDenikPolozky() override;

    // The parts the lines are shown and edited with; all but the label are required.
    void Attach(TSListView* list, QPushButton* cmdNovy, QPushButton* cmdSmazat, QPushButton* cmdUlozit, QLabel* lblCastka,
                TSZauctovani* editor, QDateEdit* datum);

    QString ID_Agenda() const { return m_agenda; }
    void SetID_Agenda(const QString& agenda);

    std::function<void(TSDenikPolozky*, TDenikPolozka*, const TSQLDB&)> OnRowResult;
    std::function<void(TSDenikPolozky*, TDenikPolozka*, TSListItem&)> OnView;
    // Opens the grant split of the line; true when the shares were changed.
    std::function<bool(TDenikPolozka*)> OnEditDotace;

    bool NewLinePending = false;
    bool ReadOnly = false;
    qint64 ID_Doklad = 0;

    const std::vector<std::unique_ptr<TDenikPolozka>>& Polozky() const { return m_lines; }
    // The lines not marked deleted.
    int VisibleCount() const;

    void LoadLines(qint64 idDoklad);
    // Writes every line (deleted ones included) for ID_Doklad, each dated by the date picker.
    void SaveLines();
    virtual TDenikPolozka* AddLine();
    virtual void StartNewLine();
    virtual bool CommitLine();
    void ShowSelectedLine();
    bool ConfirmPendingLine();
    void SelectLine(qint64 idDenik);
    void SetReadOnly(bool flag);
    void ClearLines();
    virtual void ClearView();
    virtual void ClearEditor();
    void RefreshList();
    void DeleteSelectedLine();
    void EditDotace();
    // The line of the selected list row, or null.
    TDenikPolozka* SelectedLine() const;
    // The line bound in the editor, or null.
    TDenikPolozka* BoundLine() const;

    // What a failed save must undo: the lines as they were before it.
    struct TSnapshot
    {
        std::vector<TDenikPolozka> lines;
        qint64 idDoklad = 0;
    };
    TSnapshot Snapshot() const;
    void Restore(const TSnapshot& snapshot);

    QAction* DotaceAction() const { return m_actDotace; }

Q_SIGNALS:
    // The selection moved to another line (the windows check the lock then).
    void LineSelected(TDenikPolozka* line);

private:
    void requireParts() const;
    void rowSelected(int row);

    QPointer<TSListView> m_list;
    QPointer<QPushButton> m_cmdNovy;
    QPointer<QPushButton> m_cmdSmazat;
    QPointer<QPushButton> m_cmdUlozit;
    QPointer<QLabel> m_lblCastka;
    QPointer<TSZauctovani> m_editor;
    QPointer<QDateEdit> m_datum;
    QAction* m_actDotace = nullptr;
    QString m_agenda;
    std::vector<std::unique_ptr<TDenikPolozka>> m_lines;
    bool m_refreshing = false;
};
