#pragma once

#include "bookkeeping/uPU.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QToolButton;

// One account field: a caption, six digits (three of the synthetic account,
// three of the analytic) and "..." that opens the chart of the current year.
// Only digits can be typed; the text turns red while it names no account of
// the chart (UcetCheckColor).
class TSUcet : public QWidget
{
    Q_OBJECT

public:
    explicit TSUcet(QWidget* parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString& caption);
    bool UcetCheckColor = true;
    // Run after an account was chosen in the chart.
    QPointer<QAction> Act_Find;

    // Looks the text up: found keeps its ID and is true. Not found (or empty)
    // unless quiet shows why, turns to the field's tab page and focuses it.
    bool Validate(bool quiet);

    void Clear();
    TUcet GetUcet() const;
    void SetUcet(const TUcet& ucet);
    QString Text() const;
    QLineEdit* Edit() const { return m_edit; }
    QToolButton* Button() const { return m_button; }

    // Opens the chart chooser (the "..." button).
    void Choose();

Q_SIGNALS:
    void Changed();

private:
    void typed();
    void colour(bool ok);

    QLabel* m_caption;
    QLineEdit* m_edit;
    QToolButton* m_button;
    TUcet m_ucet;
};
