/*
 * Applies a locale XML document to a window. The form element named after the window is found
 * under forms and its attributes are set on the window; each of its child elements names a
 * descendant, whose attributes become text properties. Elements below a control element carry
 * value attributes: for a combo box they replace its items, and for tree, table and other item
 * views they become column headers. setTextProperty maps the attribute names, writes only writable
 * QString properties and reports anything else as not set.
 */
#include "ui/uLocalize.h"

#include "core/uProject.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDomDocument>
#include <QGroupBox>
#include <QHeaderView>
#include <QMetaProperty>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>

namespace {

// Sets a text property by its name; false when the object has no such writable property.
bool setTextProperty(QObject* target, const QString& name, const QString& value, bool isWindow)
{
    QByteArray prop;
    // Caption maps by target: the window title for the window, title for a group box, and text for
    // anything else.
    if (name.compare(QLatin1String("Caption"), Qt::CaseInsensitive) == 0) {
        if (isWindow)
            prop = "windowTitle";
        else if (qobject_cast<QGroupBox*>(target))
            prop = "title";
        else
            prop = "text";
    } else if (name.compare(QLatin1String("Hint"), Qt::CaseInsensitive) == 0) {
        prop = "toolTip";
    } else {
        // Any other name has its first letter lower-cased, so Text becomes text and
        // PlaceholderText becomes placeholderText.
        prop = name.toLatin1();
        prop[0] = static_cast<char>(QChar::toLower(static_cast<char32_t>(prop[0])));
    }
    const QMetaObject* mo = target->metaObject();
    const int index = mo->indexOfProperty(prop.constData());
    if (index < 0)
        return false;
    const QMetaProperty p = mo->property(index);
    // Only string properties are written, so an attribute naming an int or bool property is
    // skipped rather than converted.
    if (!p.isWritable() || p.metaType().id() != QMetaType::QString)
        return false;
    return p.write(target, value);
}

void applyAttributes(const QDomElement& e, QObject* target, bool isWindow)
{
    const QDomNamedNodeMap attrs = e.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr a = attrs.item(i).toAttr();
        // The result is ignored: attributes that match no settable property are skipped silently.
        setTextProperty(target, a.name(), a.value(), isWindow);
    }
}

QStringList childValues(const QDomElement& e)
{
    QStringList values;
    // Every child element counts whatever its tag; one without a value attribute yields an empty
    // string, which keeps the later captions at their positions.
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        values << c.attribute(QStringLiteral("value"));
    return values;
}

void applyColumns(QObject* control, const QStringList& captions)
{
    // QTreeWidget and QTableWidget are tried before the generic view because their headers belong
    // to items rather than to the model.
    if (auto* tree = qobject_cast<QTreeWidget*>(control)) {
        QTreeWidgetItem* header = tree->headerItem();
        // Captions beyond the existing column count are dropped; no columns are added.
        for (int i = 0; i < captions.size() && i < header->columnCount(); ++i)
            header->setText(i, captions[i]);
        return;
    }
    if (auto* table = qobject_cast<QTableWidget*>(control)) {
        for (int i = 0; i < captions.size() && i < table->columnCount(); ++i) {
            // A missing header item is created, so the caption also shows for columns that had
            // none.
            if (QTableWidgetItem* item = table->horizontalHeaderItem(i))
                item->setText(captions[i]);
            else
                table->setHorizontalHeaderItem(i, new QTableWidgetItem(captions[i]));
        }
        return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(control)) {
        QAbstractItemModel* model = view->model();
        if (!model)
            return;
        // Generic views go through setHeaderData, and whether that takes effect depends on the
        // model.
        for (int i = 0; i < captions.size() && i < model->columnCount(); ++i)
            model->setHeaderData(i, Qt::Horizontal, captions[i]);
    }
}

} // namespace

void ApplyLocaleDocument(const QDomDocument& locale, QWidget* window)
{
    // A window without an object name cannot be matched to a form element, so nothing happens.
    if (!window || window->objectName().isEmpty())
        return;
    const QDomElement forms = locale.documentElement().firstChildElement(QStringLiteral("forms"));
    const QDomElement form = forms.firstChildElement(window->objectName());
    if (form.isNull())
        return;
    applyAttributes(form, window, true);
    for (QDomElement c = form.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        // findChild searches all descendants, so a control nested in group boxes or pages is still
        // found; if names repeat, the first match in search order wins.
        QObject* control = window->findChild<QObject*>(c.tagName());
        if (!control)
            continue;
        applyAttributes(c, control, false);
        // Elements with attributes only stop here; only elements with children replace items or
        // headers.
        if (!c.hasChildNodes())
            continue;
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            // The combo's items are replaced wholesale, so items added in code before this call
            // are lost.
            combo->clear();
            combo->addItems(childValues(c));
        } else {
            applyColumns(control, childValues(c));
        }
    }
}

void ApplyProjectLocale(QWidget* window)
{
    // Project() is checked first, so a run without a program object does nothing.
    if (Project() && Project()->Locale)
        ApplyLocaleDocument(*Project()->Locale, window);
}
