#pragma once

#include <QDate>
#include <QDateEdit>
#include <optional>

// The date field of every window. A whole date is typed wherever the cursor
// stands, in the usual Czech forms: "4.7.2026", "04.07.2026", "4. 7. 2026",
// "04072026", "4.7.26", "040726" and "4.7." (this year): the first digit opens
// a plain text over the field, taken when the field is left (Tab, Backtab,
// Enter or a click elsewhere); Escape drops it and the date before stays. A
// text that is not a date is shown in red and never stored. Tab leaves the
// field; the arrows and the calendar work as in any date field.
class TSDateEdit : public QDateEdit
{
    Q_OBJECT

public:
    explicit TSDateEdit(QWidget* parent = nullptr);

    // The date a typed text stands for; none when it is not a whole date.
    // Two-digit years are 20yy; a missing year is `thisYear`.
    static std::optional<QDate> ParseDate(const QString& text, int thisYear);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool wholeDates() const;
    void startTyping(const QString& first);
    // Takes the typed date (when it is one) or drops the text.
    void finishTyping(bool take);
    void markText();
    class QLineEdit* m_typing = nullptr; // the whole date being typed
    bool m_forwarding = false;           // a key on its way to the typed text
    bool m_keyInTyping = false;          // a key pressed in the typed text, not yet released
};
