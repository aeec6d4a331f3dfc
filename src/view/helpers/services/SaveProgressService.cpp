/*
 * Copies control values into a record per tag and back again, with each control's object name as
 * the key. The records are shared by all instances, so a new form with the same tag and names
 * finds what an earlier one saved. Both directions need a tag and a list of inputs first.
 */
#include "view/helpers/services/SaveProgressService.h"

#include <QLoggingCategory>

namespace felt {

namespace {

Q_LOGGING_CATEGORY(lcSave, "felt.saveProgress", QtWarningMsg)

// Which property holds a control's value, by control kind in a fixed order;
// empty for a kind that isn't saved.
const char* valueProperty(const QObject* control)
{
    if (control->inherits("QQuickTextInput") || control->inherits("QQuickTextEdit"))
        return "text";
    // A check box: the controls library's, or the theme's own.
    if (control->property("checkable").toBool())
        return "checked";
    if (control->inherits("QQuickListView"))
        return "currentIndex";
    if (control->inherits("QQuickSpinBox"))
        return "value";
    if (control->inherits("QQuickComboBox") || control->inherits("QQuickTumbler"))
        return "currentIndex";
    return nullptr;
}

// Two controls of one form with the same name share an entry, and the later one in the list wins.
QString idOf(const QObject* control) { return control->objectName(); }

} // namespace

SaveProgressService::SaveProgressService(QObject* parent)
    : QObject(parent)
{
}

QHash<QString, SaveProgressService::Record>& SaveProgressService::records()
{
    static QHash<QString, Record> all;
    return all;
}

void SaveProgressService::setUniqueTag(const QString& tag)
{
    // QString treats null and empty as equal, yet only null turns saving off, so a change between
    // them has to count.
    if (tag == m_tag && tag.isNull() == m_tag.isNull())
        return;
    m_tag = tag;
    emit uniqueTagChanged();
}

QVariantList SaveProgressService::inputs() const
{
    QVariantList out;
    for (const auto& c : m_inputs)
        out.append(QVariant::fromValue(c.data()));
    return out;
}

void SaveProgressService::setInputs(const QVariantList& inputs)
{
    m_inputs.clear();
    for (const QVariant& v : inputs)
        if (auto* o = v.value<QObject*>())
            m_inputs.append(o);
    // An empty list counts as set too.
    m_inputsSet = true;
    emit inputsChanged();
}

void SaveProgressService::load()
{
    if (m_tag.isNull() || !m_inputsSet)
        return;
    const auto it = records().constFind(m_tag);
    if (it == records().constEnd())
        return;
    for (const auto& c : std::as_const(m_inputs)) {
        if (!c)
            continue;
        const char* prop = valueProperty(c);
        const QString id = idOf(c);
        // false, 0 and the empty text are values too.
        if (!prop || id.isEmpty() || !it->contains(id))
            continue;
        c->setProperty(prop, it->value(id));
    }
}

void SaveProgressService::save()
{
    if (m_destroyed || m_tag.isNull() || !m_inputsSet)
        return;
    // Creates the record at the first save; later saves overwrite by name and keep entries of
    // controls no longer listed.
    Record& rec = records()[m_tag];
    for (const auto& c : std::as_const(m_inputs)) {
        if (!c)
            continue;
        const char* prop = valueProperty(c);
        const QString id = idOf(c);
        if (!prop)
            continue;
        if (id.isEmpty()) {
            qCDebug(lcSave) << "a control without an id is not saved";
            continue;
        }
        rec.insert(id, c->property(prop));
    }
}

void SaveProgressService::destroy()
{
    if (m_tag.isNull())
        return;
    records().remove(m_tag);
    if (!m_destroyed) {
        // From now on save() does nothing in this instance, so a form being torn down can't bring
        // its record back.
        m_destroyed = true;
        emit isDestroyedChanged();
    }
}

} // namespace felt
