#pragma once

#include "events/EventListener.h"
#include "events/LobbyEventDispatcher.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace felt {

// One row of the drawer's open-tables list: follows one table screen at a
// time, its badge, its name, the hero's cards and whether the hero must act.
class ItemRenderer_Table : public QObject, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* table READ table WRITE setTable NOTIFY tableChanged)
    Q_PROPERTY(QString gameCode READ gameCode NOTIFY tableChanged)
    Q_PROPERTY(QColor badgeColor READ badgeColor NOTIFY tableChanged)
    Q_PROPERTY(int badgeTextSize READ badgeTextSize NOTIFY tableChanged)
    Q_PROPERTY(QString tableName READ tableName NOTIFY tableChanged)
    Q_PROPERTY(bool isTurn READ isTurn NOTIFY isTurnChanged)
    // Four card indexes; a negative one is a hidden mini card.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
public:
    explicit ItemRenderer_Table(QObject* parent = nullptr);
    ~ItemRenderer_Table() override;

    QQuickItem* table() const { return m_table; }
    void setTable(QQuickItem* table);
    QString gameCode() const { return m_gameCode; }
    QColor badgeColor() const { return m_badgeColor; }
    int badgeTextSize() const { return m_badgeTextSize; }
    QString tableName() const { return m_tableName; }
    bool isTurn() const { return m_isTurn; }
    QVariantList cards() const;
    void setCard(int slot, qint32 index);

    static QColor familyColor(qint32 gameTypeID);
    // 0 keeps the badge's own size.
    static int badgeSizeFor(qint32 gameTypeID);

signals:
    void tableChanged();
    void isTurnChanged();
    void cardsChanged();

private:
    void drop();
    void setTurn(bool turn);

    QPointer<QQuickItem> m_table;
    std::shared_ptr<GameSpecificListener> m_listener;
    qint32 m_gameTypeID = -1, m_gameTourneyID = -1, m_tableID = -1;
    bool m_following = false;
    QString m_gameCode;
    QColor m_badgeColor;
    int m_badgeTextSize = 0;
    QString m_tableName;
    bool m_isTurn = false;
    qint32 m_cards[4] = { -1, -1, -1, -1 };
};

} // namespace felt
