#pragma once

// Finding and reading the items of the real QML as a person sees them: one set
// of lookups for the road tests of tests/view and tests/app.
#include "Loc.h"
#include "view/helpers/PopupManager.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <algorithm>

namespace felt::test {

// The first shown item of that object name below root; a hidden screen may
// hold one too, so hidden branches are passed over.
inline QQuickItem* visibleIn(QQuickItem* root, const QString& name)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = visibleIn(child, name))
            return found;
    return nullptr;
}

// Scrolls the nearest list or page holding the item so that the item stands
// near its top, as a person scrolls before a tap; lists may be passed over for
// an outer page. False when nothing holds it.
inline bool scrollParentTo(QQuickItem* item, bool passOverLists = false)
{
    for (QQuickItem* p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable") || (passOverLists && p->inherits("QQuickListView")))
            continue;
        QQuickItem* content = p->property("contentItem").value<QQuickItem*>();
        const double y = item->mapToItem(content, QPointF(0, 0)).y();
        const double maxY = std::max(0.0, p->property("contentHeight").toDouble() - p->height());
        p->setProperty("contentY", std::clamp(y - 40, 0.0, maxY));
        return true;
    }
    return false;
}

// Whether the item's middle lies on its window; when not, the nearest list or
// page holding it is scrolled to bring it there (seen after the next frame).
inline bool scrollIntoView(QQuickItem* item)
{
    const QQuickWindow* window = item ? item->window() : nullptr;
    if (!window)
        return false;
    const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    if (QRectF(0, 0, window->width(), window->height()).contains(middle))
        return true;
    scrollParentTo(item);
    return false;
}

// Every shown item of that object name below root, in tree order.
inline void collectVisible(QQuickItem* root, const QString& name, QList<QQuickItem*>& out)
{
    if (!root || !root->isVisible())
        return;
    if (root->objectName() == name)
        out << root;
    for (QQuickItem* child : root->childItems())
        collectVisible(child, name, out);
}

// Any item of that object name below root, shown or not. Searches the visual
// tree: delegates of a Repeater are not QObject children.
inline QQuickItem* findIn(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = findIn(child, name))
            return found;
    return nullptr;
}

// A shown control below root that can be clicked and reads text.
inline QQuickItem* buttonIn(QQuickItem* root, const QString& text)
{
    if (!root)
        return nullptr;
    for (QQuickItem* c : root->childItems()) {
        if (c->isVisible() && c->property("text").toString() == text && c->metaObject()->indexOfSignal("clicked()") >= 0)
            return c;
        if (QQuickItem* found = buttonIn(c, text))
            return found;
    }
    return nullptr;
}

// The shown JOIN button of a seat's view below root.
inline QQuickItem* joinIn(QQuickItem* root, QObject* seat)
{
    if (!root)
        return nullptr;
    if (root->property("seat").value<QObject*>() == seat) {
        for (QQuickItem* child : root->childItems())
            if (child->isVisible() && child->property("text").toString() == Loc(QStringLiteral("JOIN")))
                return child;
    }
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = joinIn(child, seat))
            return found;
    return nullptr;
}

// The text an item shows, or `absent` where there is no item.
// The first shown chevron (a row's "next" glyph) below root.
inline QQuickItem* chevronIn(QQuickItem* root)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->property("texture").toString() == QLatin1String("ic_chevron_right_white_3x"))
        return root;
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* found = chevronIn(child))
            return found;
    return nullptr;
}

inline QString textOf(QQuickItem* item, const QString& absent = QString())
{
    return item ? item->property("text").toString() : absent;
}

// The shown delegates of a list view, top first. A list view's are asked of
// the view by index: a row it put by for reuse stays a child of its content,
// culled and not drawn, yet still says it is visible, with its old texts.
inline QList<QQuickItem*> shownRows(QQuickItem* listView)
{
    QQuickItem* content = listView ? listView->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content)
        return {};
    QList<QQuickItem*> rows;
    const QVariant count = listView->property("count");
    if (count.isValid() && listView->metaObject()->indexOfMethod("itemAtIndex(int)") >= 0) {
        for (int i = 0; i < count.toInt(); ++i) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(listView, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, i));
            if (row)
                rows.append(row);
        }
    } else {
        rows = content->childItems();
    }
    rows.erase(std::remove_if(rows.begin(), rows.end(), [](QQuickItem* r) { return !r->isVisible(); }), rows.end());
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    return rows;
}

// The view a popup's or screen's logic stands in.
// An item's box on the scene.
inline QRectF sceneRect(const QQuickItem* i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); }
// The shown look of a canvas part below root: the item whose `property` holds it.
inline QQuickItem* lookOf(QQuickItem* root, const char* property, const QObject* part)
{
    if (!root || !root->isVisible())
        return nullptr;
    if (root->property(property).value<QObject*>() == part)
        return root;
    for (QQuickItem* c : root->childItems())
        if (QQuickItem* found = lookOf(c, property, part))
            return found;
    return nullptr;
}
inline QQuickItem* viewOf(QObject* logic) { return logic ? qobject_cast<QQuickItem*>(logic->parent()) : nullptr; }

// The logic of a pop-up item, if it has one of that type.
template <class Logic>
Logic* logicOf(QQuickItem* popup)
{
    return popup ? qobject_cast<Logic*>(popup->property("logic").value<QObject*>()) : nullptr;
}

// The newest popup with that logic (a field's error bubble may stand above it).
template <class Logic>
Logic* newestPopup()
{
    const QList<QQuickItem*> all = PopupManager::instance()->popUps();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (Logic* l = logicOf<Logic>(*it))
            return l;
    return nullptr;
}

// The alert on top of the pop-up layer, if the top one is an alert.
inline QQuickItem* topAlert()
{
    QQuickItem* top = PopupManager::instance()->topPopUp();
    return top && top->property("buttonLabels").isValid() ? top : nullptr;
}
// The alerts on the pop-up layer, bottom to top, as "title: message".
inline QStringList alerts()
{
    QStringList out;
    for (QQuickItem* p : PopupManager::instance()->popUps())
        if (p->property("buttonLabels").isValid())
            out << p->property("title").toString() + QStringLiteral(": ") + p->property("message").toString();
    return out;
}
// Presses an alert's button by its index, as its view does.
inline void press(QQuickItem* alert, int button) { QMetaObject::invokeMethod(alert, "buttonTriggered", Q_ARG(int, button)); }
inline int popupsOf(const char* type) { return int(PopupManager::instance()->popUpsOfType(QString::fromLatin1(type)).size()); }

} // namespace felt::test
