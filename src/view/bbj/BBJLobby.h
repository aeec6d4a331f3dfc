#pragma once

#include "events/EventListener.h"
#include "view/bbj/BBJSubscription.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace felt {

struct BadbeatJackpot;

// The jackpot banner of a lobby: the live jackpots of one room in order of
// arrival, one of them shown with its amount, cycled with two chevrons; a tap
// opens the jackpot's information screen. It hears every jackpot of every
// room and keeps only its own room's.
class BBJLobby : public QObject, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int roomTypeID READ roomTypeID NOTIFY setupChanged)
    Q_PROPERTY(int roomID READ roomID NOTIFY setupChanged)
    Q_PROPERTY(QString bbjName READ bbjName NOTIFY shownChanged)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY shownChanged)
    Q_PROPERTY(bool isButtonsVisible READ isButtonsVisible NOTIFY listChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibleChanged)
    Q_PROPERTY(int count READ count NOTIFY listChanged)
public:
    explicit BBJLobby(QObject* parent = nullptr);
    ~BBJLobby() override;

    // Stores the room and subscribes to its jackpots on every connection.
    Q_INVOKABLE void setup(int roomTypeID, int roomID);
    // The left and right chevrons.
    Q_INVOKABLE void lessButton();
    Q_INVOKABLE void moreButton();
    // A tap on one of the labels: the shown jackpot's information screen.
    Q_INVOKABLE void labelTriggered();

    void addUpdate(const std::shared_ptr<BadbeatJackpot>& j);
    void amountUpdate(qint32 bbjID, double amount);
    void removeReplace(const std::shared_ptr<BadbeatJackpot>& removed, const std::shared_ptr<BadbeatJackpot>& replacement);

    int roomTypeID() const { return m_sub.roomTypeID; }
    int roomID() const { return m_sub.roomID; }
    QString bbjName() const { return m_bbjName; }
    QString amountLabel() const { return m_amountLabel; }
    bool isButtonsVisible() const { return m_isButtonsVisible; }
    bool isVisible() const { return m_visible; }
    int count() const { return int(m_list.size()); }
    const QList<std::shared_ptr<BadbeatJackpot>>& list() const { return m_list; }
    std::shared_ptr<BadbeatJackpot> shown() const { return m_bbjModel; }

signals:
    void setupChanged();
    void shownChanged();
    void listChanged();
    void visibleChanged();

private:
    void show(const std::shared_ptr<BadbeatJackpot>& j);
    void setVisible(bool v);
    void listUpdated();
    bool isMyRoom(const BadbeatJackpot& j) const;
    int shownIndex() const;

    BBJSubscription m_sub;
    QList<std::shared_ptr<BadbeatJackpot>> m_list;
    std::shared_ptr<BadbeatJackpot> m_bbjModel;
    QString m_bbjName;
    QString m_amountLabel;
    bool m_isButtonsVisible = false;
    bool m_visible = false;
};

} // namespace felt
