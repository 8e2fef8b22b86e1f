/*
 * IDs of picker entries are normalized to qint64 for every integer type. They are compared by
 * value across numbers and numeric texts, by text otherwise, and null equals only null.
 */
#include "ui/SPicker.h"

#include "db/uDB_FB.h"

#include <QLocale>

namespace {

// The value of an ID as a whole number, when it is one.
bool integerOf(const QVariant& v, qint64& out)
{
    // Doubles are refused, so 2.5 is never truncated to 2 and matched as an integer.
    bool ok = false;
    if (v.metaType().id() == QMetaType::QString)
        out = v.toString().trimmed().toLongLong(&ok);
    else if (v.metaType().id() != QMetaType::Double)
        out = v.toLongLong(&ok);
    return ok;
}

bool numberOf(const QVariant& v, double& out)
{
    bool ok = false;
    if (v.metaType().id() == QMetaType::QString)
        out = QLocale::c().toDouble(v.toString().trimmed(), &ok);
    else
        out = v.toDouble(&ok);
    return ok;
}

} // namespace

QVariant PickerID(const QVariant& id)
{
    // An int 5 and a qint64 5 are stored alike, so later comparisons see the same type.
    switch (id.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return QVariant(id.toLongLong());
    default:
        return id;
    }
}

bool SameID(const QVariant& a, const QVariant& b)
{
    const bool aNull = VarIsNull(a);
    const bool bNull = VarIsNull(b);
    // Null equals only null.
    if (aNull || bNull)
        return aNull && bNull;
    qint64 ia = 0;
    qint64 ib = 0;
    // "42" and 42 match as integers. "42.0" and 42 fail as integers but match as numbers. "abc"
    // and 42 fail both tests and differ, because only one of them is a number.
    if (integerOf(a, ia) && integerOf(b, ib))
        return ia == ib;
    double da = 0;
    double db = 0;
    const bool na = numberOf(a, da);
    const bool nb = numberOf(b, db);
    if (na && nb)
        return da == db;
    if (na != nb)
        return false;
    return a.toString() == b.toString();
}
