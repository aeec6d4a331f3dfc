#pragma once

#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQuickItem;

namespace felt {

// The header's menu control: its hero-to-act marker follows the turn events of
// every table and the wake-up, recomputed over the open table screens.
class MenuControl : public QObject, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isTurn READ isTurn NOTIFY isTurnChanged)
public:
    static inline const QString MENU_ICON_CLICKED = QStringLiteral("MENU_ICON_CLICKED");

    explicit MenuControl(QObject* parent = nullptr);
    ~MenuControl() override;

    bool isTurn() const { return m_isTurn; }
    // True when the hero must act at any open table screen.
    static bool anyHerosTurn();
    static bool isHerosTurnAt(QQuickItem* tableScreen);

signals:
    void isTurnChanged();

private:
    void recompute();
    std::shared_ptr<GameSpecificListener> m_gameSpecificListener;
    bool m_isTurn = false;
};

} // namespace felt
