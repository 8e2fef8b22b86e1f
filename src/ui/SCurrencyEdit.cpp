#include "ui/SCurrencyEdit.h"

#include "core/uDialogs.h"
#include "core/uSystem.h"

namespace {

// The largest amount the program keeps, 999 999 999,99 Kč either way: the
// database refuses a larger amount (OD_CASTKA_KONTROLA), the box refuses it
// as it is typed.
constexpr std::int64_t CeilingUnits = 99999999999LL * (Money::Scale / 100);

bool AboveCeiling(Money value) { return value.units() > CeilingUnits || value.units() < -CeilingUnits; }

} // namespace

TSCurrencyEdit::TSCurrencyEdit(QWidget* parent)
    : TSNumericEdit(parent)
{
    ShowValue();
}

Money TSCurrencyEdit::Value()
{
    if (Editing())
        ReadText();
    return m_value;
}

void TSCurrencyEdit::SetValue(Money value)
{
    m_value = value;
    ShowValue();
}

void TSCurrencyEdit::ReadText()
{
    const std::optional<Money> m = Money::parse(text());
    // A number too long for Money is above the ceiling as well.
    const bool tooLarge = m ? AboveCeiling(RoundToHundredthsEven(*m)) : ParseCzechNumber(text()).has_value();
    if (tooLarge) {
        // Refused as it is typed: the box keeps the amount it had.
        setText(Editing() ? m_value.toText(2, false) : MoneyToText(m_value));
        ShowWarning(QStringLiteral("Částka přesahuje %1 Kč; tak vysokou částku program nevede.").arg(Money::fromUnits(CeilingUnits).toText()));
        return;
    }
    if (m)
        m_value = RoundToHundredthsEven(*m);
}

void TSCurrencyEdit::ShowValue()
{
    setText(Editing() ? m_value.toText(2, false) : MoneyToText(m_value));
}

Money RoundToHundredthsEven(Money value)
{
    constexpr std::int64_t step = Money::Scale / 100;
    const std::int64_t u = value.units();
    std::int64_t q = u / step; // toward zero
    const std::int64_t r = u % step;
    const std::int64_t half = step / 2;
    if (r > half || (r == half && q % 2 != 0))
        ++q;
    else if (r < -half || (r == -half && q % 2 != 0))
        --q;
    return Money::fromUnits(q * step);
}
