#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlComponent;
class QQmlEngine;
class QJSEngine;

namespace felt {

// The pop-up layer above every screen. A modal pop-up gets a black overlay at
// 60 % opacity under it that takes every touch; a non-modal one lets touches
// reach whatever lies beneath it. The layer item itself is a PopupLayer
// placed on top of the scene.
//
// A centred pop-up never exceeds the stage: one that asks for more than the
// stage less a margin is given that, and its asked-for size again once the
// stage has room (a rotation, a resize). A pop-up that declares
// `requestedHeight` is told the height it asked for, so its body can scroll.
//
// A modal pop-up belongs to the screen in front when it was added. While a
// table is in front, the modal pop-ups of other screens are put away (hidden
// with their overlays, kept as they are): one left over the felt would take
// the hero's turn away. They show again once their own screen, or any screen
// that is not a table, is in front.
class PopupManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQuickItem* layer READ layer WRITE setLayer NOTIFY layerChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    static PopupManager* instance();
    static PopupManager* create(QQmlEngine*, QJSEngine*);

    QQuickItem* layer() const { return m_layer; }
    void setLayer(QQuickItem* layer);
    int count() const { return int(m_entries.size()); }

    Q_INVOKABLE QQuickItem* addPopUp(QQuickItem* item, bool isModal = true, bool isCentered = true);
    Q_INVOKABLE void removePopUp(QQuickItem* item, bool dispose = true);
    Q_INVOKABLE void removeAllPopUps();
    Q_INVOKABLE bool isPopUp(QQuickItem* item) const;
    Q_INVOKABLE bool isModal(QQuickItem* item) const;
    // Creates a component of the Felt module by its type name with the given
    // initial properties and adds it; none when there is no layer or the type
    // cannot be created. A pop-up's logic type name opens its view (X opens XView).
    Q_INVOKABLE QQuickItem* pop(const QString& typeName, const QVariantMap& properties = {},
        bool isModal = true, bool isCentered = true);
    // Creates an item of the Felt module without adding it.
    QQuickItem* createItem(const QString& typeName, const QVariantMap& properties = {}, QQuickItem* parentItem = nullptr);

    QList<QQuickItem*> popUps() const;
    // The topmost pop-up on show.
    Q_INVOKABLE QQuickItem* topPopUp() const;
    // The topmost modal pop-up, or none.
    QQuickItem* topModalPopUp() const;
    // Closes a pop-up as its own close control does (its close(), or removal).
    void closePopUp(QQuickItem* item);
    QList<QQuickItem*> popUpsOfType(const QString& typeName) const;
    // The screen manager tells which screen is in front.
    void setFrontScreen(QQuickItem* screen, bool isTable);
    // A pop-up put away while a table is in front.
    bool isPutAway(QQuickItem* item) const;

signals:
    void layerChanged();
    void countChanged();
    void popUpAdded(QQuickItem* item);
    void popUpRemoved(QQuickItem* item);

protected:
    // The back key (or Escape) closes the top dialog, modal or not, before
    // anything under it sees the key.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PopupManager() = default;
    static constexpr double STAGE_MARGIN = 8;
    void watchWindow(QQuickWindow* window);
    QQuickItem* topKeyTaker() const;
    struct Entry {
        QPointer<QQuickItem> item;
        QSizeF wanted; // the size the pop-up asks for
        // The item's address, to find the entry once the item is being destroyed
        // and the guarded pointer already reads null.
        const QQuickItem* key = nullptr;
        QPointer<QQuickItem> overlay;
        bool centered = true;
        QMetaObject::Connection destroyed;
        // The screen in front when it was added, and whether a table in front hides it now.
        QPointer<QQuickItem> owner;
        bool putAway = false;
    };
    void putAway(Entry& e, bool away);
    static std::unique_ptr<QQmlComponent> componentFor(QQmlEngine* engine, const QString& typeName);
    void center(const Entry& e);
    void recenterAll();
    void fit(Entry& e);
    void resizedItself(QQuickItem* item);
    bool m_fitting = false;
    void forget(QQuickItem* item, bool dispose);

    QPointer<QQuickItem> m_layer;
    QPointer<QQuickWindow> m_window;
    QPointer<QQuickItem> m_front;
    QList<Entry> m_entries;
};

} // namespace felt
