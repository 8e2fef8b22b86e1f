#include "ui/SDateEdit.h"

#include "core/uClock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

int fullYear(const QString& digits)
{
    const int y = digits.toInt();
    return digits.size() == 2 ? 2000 + y : y;
}

} // namespace

bool TSDateEdit::wholeDates() const
{
    // A field showing only a year or a month keeps the sections' typing.
    const QString f = displayFormat();
    return f.contains(QLatin1Char('d')) && f.contains(QLatin1Char('M')) && f.contains(QLatin1Char('y'));
}

TSDateEdit::TSDateEdit(QWidget* parent)
    : QDateEdit(parent)
{
}

std::optional<QDate> TSDateEdit::ParseDate(const QString& text, int thisYear)
{
    const QString t = text.simplified().remove(QLatin1Char(' '));
    static const QRegularExpression dotted(QStringLiteral(R"(^(\d{1,2})\.(\d{1,2})\.(\d{2}|\d{4})?$)"));
    static const QRegularExpression digits(QStringLiteral(R"(^(\d{2})(\d{2})(\d{2}|\d{4})$)"));
    QDate date;
    if (const auto m = dotted.match(t); m.hasMatch())
        date = QDate(m.captured(3).isEmpty() ? thisYear : fullYear(m.captured(3)), m.captured(2).toInt(), m.captured(1).toInt());
    else if (const auto d = digits.match(t); d.hasMatch())
        date = QDate(fullYear(d.captured(3)), d.captured(2).toInt(), d.captured(1).toInt());
    if (!date.isValid())
        return std::nullopt;
    return date;
}

void TSDateEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (!wholeDates()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (m_typing) {
        // A key the typed text left (Shift, a shortcut, a capital letter) comes
        // back up here from it: it is the window's, never sent back down.
        if (m_forwarding || m_keyInTyping) {
            m_keyInTyping = false;
            event->ignore();
            return;
        }
        // A key sent to the field itself while its typed text is open goes
        // there, once; the text's own handling passes it on to the window.
        m_forwarding = true;
        QCoreApplication::sendEvent(m_typing, event);
        m_forwarding = false;
        m_keyInTyping = false;
        event->accept();
        return;
    }
    if (!text.isEmpty() && (text[0].isDigit() || text[0] == QLatin1Char('.') || text[0] == QLatin1Char(','))
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // The first digit starts a whole date typed as into a plain text
        // field, over the field's own text; it is taken when the field is left.
        startTyping(text);
        return;
    }
    QDateEdit::keyPressEvent(event);
}

bool TSDateEdit::focusNextPrevChild(bool next)
{
    // Tab leaves a field of whole dates (the arrows walk its sections); a
    // text being typed is taken first.
    if (!wholeDates())
        return QDateEdit::focusNextPrevChild(next);
    finishTyping(true);
    return QWidget::focusNextPrevChild(next);
}

void TSDateEdit::startTyping(const QString& first)
{
    m_typing = new QLineEdit(this);
    m_typing->setObjectName(QStringLiteral("txtPsanoDatum"));
    m_typing->setFrame(false);
    m_typing->setFont(lineEdit()->font());
    m_typing->setGeometry(lineEdit()->geometry());
    m_typing->setMaxLength(12);
    connect(m_typing, &QLineEdit::textChanged, this, &TSDateEdit::markText);
    connect(m_typing, &QLineEdit::editingFinished, this, [this] { finishTyping(true); });
    m_typing->installEventFilter(this);
    m_typing->show();
    m_typing->setFocus();
    m_typing->setText(first == QLatin1String(",") ? QStringLiteral(".") : first);
}

void TSDateEdit::finishTyping(bool take)
{
    if (!m_typing)
        return;
    QLineEdit* typing = m_typing;
    m_typing = nullptr;
    const auto date = ParseDate(typing->text(), Clock::today().year());
    if (take && date && *date >= minimumDate() && *date <= maximumDate())
        setDate(*date);
    // The focus comes back to the field before the text is hidden: hiding a
    // focused widget hands the focus on along the chain, where the text
    // (made last) stands at the window's end.
    if (typing->hasFocus())
        setFocus(Qt::OtherFocusReason);
    typing->hide();
    typing->deleteLater();
}

bool TSDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_typing) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            m_keyInTyping = true; // until its release: a key it leaves comes up to the field
            const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            switch (key->key()) {
            case Qt::Key_Escape:
                // The value from before the typing stays.
                finishTyping(false);
                return true;
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                if (!plain)
                    break;
                // The date is taken and the focus goes on along the window's
                // chain from this field (the typed text is no stop of it).
                focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // Taken; the key goes on to the window as from any date field.
                finishTyping(true);
                QCoreApplication::sendEvent(this, event);
                return true;
            default:
                break;
            }
            if (key->text() == QLatin1String(",")) {
                m_typing->insert(QStringLiteral("."));
                return true;
            }
        } else if (event->type() == QEvent::KeyRelease) {
            m_keyInTyping = false;
        } else if (event->type() == QEvent::FocusOut) {
            finishTyping(true);
        }
    }
    return QDateEdit::eventFilter(watched, event);
}

void TSDateEdit::markText()
{
    // A text that is no date, or a date the field does not take, shows red.
    if (!m_typing)
        return;
    const auto date = ParseDate(m_typing->text(), Clock::today().year());
    const bool bad = !date || *date < minimumDate() || *date > maximumDate();
    QPalette p = m_typing->palette();
    const QColor colour = bad ? QColor(Qt::red) : palette().color(QPalette::Text);
    if (p.color(QPalette::Text) != colour) {
        p.setColor(QPalette::Text, colour);
        m_typing->setPalette(p);
    }
}
