#include "view/helpers/PopupManager.h"
#include "view/helpers/services/BuildInfo.h"

#include <QDebug>
#include <QHash>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>

#include <cmath>
#include <memory>

namespace felt {

PopupManager* PopupManager::instance()
{
    static PopupManager* self = new PopupManager;
    return self;
}

PopupManager* PopupManager::create(QQmlEngine*, QJSEngine*)
{
    PopupManager* p = instance();
    QQmlEngine::setObjectOwnership(p, QQmlEngine::CppOwnership);
    return p;
}

void PopupManager::setLayer(QQuickItem* layer)
{
    if (m_layer == layer)
        return;
    if (m_layer)
        disconnect(m_layer, nullptr, this, nullptr);
    removeAllPopUps();
    m_layer = layer;
    if (m_layer) {
        connect(m_layer, &QQuickItem::widthChanged, this, &PopupManager::recenterAll);
        connect(m_layer, &QQuickItem::heightChanged, this, &PopupManager::recenterAll);
        connect(m_layer, &QQuickItem::windowChanged, this, &PopupManager::watchWindow);
    }
    watchWindow(m_layer ? m_layer->window() : nullptr);
    emit layerChanged();
}

void PopupManager::watchWindow(QQuickWindow* window)
{
    if (m_window == window)
        return;
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

bool PopupManager::eventFilter(QObject* watched, QEvent* event)
{
    // A phone's back key and a desktop's Escape are one key: either closes the
    // top modal pop-up, and the screen under it never sees that press.
    const auto isBack = [](QEvent* e) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        return key == Qt::Key_Back || key == Qt::Key_Escape;
    };
    if (watched == m_window && event->type() == QEvent::KeyPress && isBack(event)) {
        if (QQuickItem* top = topKeyTaker()) {
            closePopUp(top);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

QQuickItem* PopupManager::topModalPopUp() const
{
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (it->item && it->overlay && !it->putAway)
            return it->item;
    return nullptr;
}

QQuickItem* PopupManager::topKeyTaker() const
{
    // A pop-up that takes no input (a field's error bubble, a screen's spinner)
    // lets the key pass to what lies under it; a dialog, modal or not, takes it.
    for (auto it = m_entries.crbegin(); it != m_entries.crend(); ++it)
        if (it->item && !it->putAway && (it->overlay || it->item->isEnabled()))
            return it->item;
    return nullptr;
}

void PopupManager::closePopUp(QQuickItem* item)
{
    if (!item)
        return;
    if (item->metaObject()->indexOfMethod("close(QVariant)") >= 0)
        QMetaObject::invokeMethod(item, "close", Q_ARG(QVariant, QVariant()));
    else
        removePopUp(item, true);
}

QQuickItem* PopupManager::createItem(const QString& typeName, const QVariantMap& properties, QQuickItem* parentItem)
{
    if (!m_layer)
        return nullptr;
    QQmlEngine* engine = qmlEngine(m_layer);
    if (!engine)
        return nullptr;
    const std::unique_ptr<QQmlComponent> component = componentFor(engine, typeName);
    if (!component->isReady()) {
        qDebug() << "PopupManager: cannot create" << typeName << component->errorString();
        return nullptr;
    }
    // Placed in its parent before its bindings first run, an item is laid out
    // once, at the size it is shown at, rather than first at its fallback size.
    QObject* obj = component->beginCreate(qmlContext(m_layer));
    auto* item = qobject_cast<QQuickItem*>(obj);
    if (obj) {
        component->setInitialProperties(obj, properties);
        if (item && parentItem)
            item->setParentItem(parentItem);
        component->completeCreate();
    }
    if (!item) {
        qDebug() << "PopupManager: cannot create" << typeName << component->errorString();
        delete obj;
        return nullptr;
    }
    if (component->isError())
        qDebug() << "PopupManager:" << typeName << component->errorString();
    return item;
}

std::unique_ptr<QQmlComponent> PopupManager::componentFor(QQmlEngine* engine, const QString& typeName)
{
    // A pop-up's behaviour is a plain object named X and its look the item XView
    // that holds it: a caller naming either gets the look. The start module is
    // looked in first, so the language chooser is made without reading the list
    // of every other file. The text that compiled is kept per name; the first
    // call uses the component that compiled it.
    static QHash<QString, QString> sources;
    const auto compile = [engine](const QString& text) {
        auto component = std::make_unique<QQmlComponent>(engine);
        component->setData(text.toUtf8(), QUrl());
        return component;
    };
    if (const auto it = sources.constFind(typeName); it != sources.constEnd())
        return compile(*it);
    QStringList names;
    if (!typeName.endsWith(QLatin1String("View")))
        names << typeName + QLatin1String("View");
    names << typeName;
    const QString imports[] = {QStringLiteral("import FeltStart\n"), BuildInfo::imports()};
    for (const QString& in : imports) {
        for (const QString& name : std::as_const(names)) {
            const QString text = in + name + QLatin1String(" {}\n");
            std::unique_ptr<QQmlComponent> component = compile(text);
            if (component->isReady()) {
                sources.insert(typeName, text);
                return component;
            }
        }
    }
    // None compiled: the caller gets the error of the type as named.
    return compile(BuildInfo::imports() + typeName + QLatin1String(" {}\n"));
}

QQuickItem* PopupManager::pop(const QString& typeName, const QVariantMap& properties, bool isModal, bool isCentered)
{
    QQuickItem* item = createItem(typeName, properties);
    return item ? addPopUp(item, isModal, isCentered) : nullptr;
}

QQuickItem* PopupManager::addPopUp(QQuickItem* item, bool isModal, bool isCentered)
{
    if (!item || !m_layer || isPopUp(item))
        return item;
    Entry e;
    e.item = item;
    e.key = item;
    e.centered = isCentered;
    e.owner = m_front;
    if (isModal) {
        QQuickItem* overlay = createItem(QStringLiteral("ModalOverlay"));
        if (overlay) {
            overlay->setParent(m_layer);
            overlay->setParentItem(m_layer);
            e.overlay = overlay;
        }
    }
    item->setParent(m_layer);
    item->setParentItem(m_layer);
    item->setVisible(true);
    e.wanted = item->size();
    // Asked for while the pop-up was made, the focus would go to the screen
    // below it once the pop-up joined the scene.
    if (auto* field = item->property("initialFocus").value<QQuickItem*>())
        field->forceActiveFocus();
    if (isCentered) {
        connect(item, &QQuickItem::widthChanged, this, [this, item] { resizedItself(item); });
        connect(item, &QQuickItem::heightChanged, this, [this, item] { resizedItself(item); });
    }
    e.destroyed = connect(item, &QObject::destroyed, this, [this, item] { forget(item, false); });
    m_entries.append(e);
    fit(m_entries.last());
    center(m_entries.last());
    emit countChanged();
    emit popUpAdded(item);
    return item;
}

void PopupManager::center(const Entry& e)
{
    if (!e.centered || !e.item || !m_layer)
        return;
    e.item->setX(std::round((m_layer->width() - e.item->width()) / 2));
    e.item->setY(std::round((m_layer->height() - e.item->height()) / 2));
}

void PopupManager::recenterAll()
{
    for (Entry& e : m_entries) {
        fit(e);
        center(e);
    }
}

void PopupManager::resizedItself(QQuickItem* item)
{
    if (m_fitting)
        return;
    for (Entry& e : m_entries)
        if (e.item == item) {
            e.wanted = item->size();
            fit(e);
            center(e);
            return;
        }
}

void PopupManager::fit(Entry& e)
{
    if (!e.centered || !e.item || !m_layer)
        return;
    // One that fills the stage keeps doing so; any other keeps a margin round it.
    const auto side = [](double wanted, double stage) {
        if (std::abs(wanted - stage) < 0.5)
            return stage;
        return std::min(wanted, std::max(0.0, stage - 2 * STAGE_MARGIN));
    };
    const QSizeF size(side(e.wanted.width(), m_layer->width()), side(e.wanted.height(), m_layer->height()));
    m_fitting = true;
    if (e.item->metaObject()->indexOfProperty("requestedHeight") >= 0)
        e.item->setProperty("requestedHeight", e.wanted.height());
    // Only a size that must change is written, so a pop-up bound to the stage keeps its binding.
    if (std::abs(e.item->width() - size.width()) > 0.01)
        e.item->setWidth(size.width());
    if (std::abs(e.item->height() - size.height()) > 0.01)
        e.item->setHeight(size.height());
    m_fitting = false;
}

void PopupManager::forget(QQuickItem* item, bool dispose)
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        Entry e = m_entries[i];
        if (e.key != item)
            continue;
        m_entries.removeAt(i);
        disconnect(e.destroyed);
        if (e.overlay) {
            e.overlay->setParentItem(nullptr);
            e.overlay->deleteLater();
        }
        if (e.item) {
            disconnect(e.item, nullptr, this, nullptr);
            e.item->setParentItem(nullptr);
            e.item->setVisible(false);
            if (dispose)
                e.item->deleteLater();
        }
        emit countChanged();
        emit popUpRemoved(item);
        return;
    }
}

void PopupManager::removePopUp(QQuickItem* item, bool dispose)
{
    if (!item)
        return;
    forget(item, dispose);
}

void PopupManager::removeAllPopUps()
{
    while (!m_entries.isEmpty()) {
        QQuickItem* item = m_entries.last().item;
        if (!item) {
            Entry e = m_entries.takeLast();
            if (e.overlay) {
                e.overlay->setParentItem(nullptr);
                e.overlay->deleteLater();
            }
            emit countChanged();
            continue;
        }
        forget(item, true);
    }
}

bool PopupManager::isPopUp(QQuickItem* item) const
{
    for (const Entry& e : m_entries)
        if (e.item == item)
            return true;
    return false;
}

bool PopupManager::isModal(QQuickItem* item) const
{
    for (const Entry& e : m_entries)
        if (e.item == item)
            return !e.overlay.isNull() && !e.putAway;
    return false;
}

bool PopupManager::isPutAway(QQuickItem* item) const
{
    for (const Entry& e : m_entries)
        if (e.item == item)
            return e.putAway;
    return false;
}

void PopupManager::setFrontScreen(QQuickItem* screen, bool isTable)
{
    m_front = screen;
    for (Entry& e : m_entries)
        if (e.overlay)
            putAway(e, isTable && e.owner != screen);
}

void PopupManager::putAway(Entry& e, bool away)
{
    if (e.putAway == away || !e.item)
        return;
    e.putAway = away;
    e.item->setVisible(!away);
    if (e.overlay)
        e.overlay->setVisible(!away);
}

QList<QQuickItem*> PopupManager::popUps() const
{
    QList<QQuickItem*> out;
    for (const Entry& e : m_entries)
        if (e.item)
            out.append(e.item);
    return out;
}

QQuickItem* PopupManager::topPopUp() const
{
    for (qsizetype i = m_entries.size() - 1; i >= 0; --i)
        if (m_entries[i].item && !m_entries[i].putAway)
            return m_entries[i].item;
    return nullptr;
}

QList<QQuickItem*> PopupManager::popUpsOfType(const QString& typeName) const
{
    QList<QQuickItem*> out;
    for (QQuickItem* item : popUps()) {
        for (const QMetaObject* mo = item->metaObject(); mo; mo = mo->superClass()) {
            const QString n = QString::fromLatin1(mo->className());
            if (n == typeName || n.startsWith(typeName + QLatin1String("_QMLTYPE_"))) {
                out.append(item);
                break;
            }
        }
    }
    return out;
}

} // namespace felt
