#pragma once

#include "events/EventListener.h"
#include "view/bbj/BBJSubscription.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace felt {

struct BadbeatJackpot;

// The jackpot label of a table screen: the first jackpot of the table's room
// that covers the table's game type, with its live amount; a tap opens the
// jackpot's information screen. Hidden until such a jackpot arrives.
class BBJTable : public QObject, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isSetup READ isSetup NOTIFY setupChanged)
    Q_PROPERTY(bool visible READ isVisible NOTIFY shownChanged)
    Q_PROPERTY(QString bbjName READ bbjName NOTIFY shownChanged)
    Q_PROPERTY(QString amountLabel READ amountLabel NOTIFY shownChanged)
    Q_PROPERTY(int bbjID READ bbjID NOTIFY shownChanged)
public:
    explicit BBJTable(QObject* parent = nullptr);
    ~BBJTable() override;

    // Hides the label, stores the table's identity and subscribes with it.
    Q_INVOKABLE void setup(int roomTypeID, int roomID, int gameTypeID, int gameTourneyID, int tableID);
    Q_INVOKABLE void labelTriggered();

    void addUpdate(const std::shared_ptr<BadbeatJackpot>& j);
    void amountUpdate(qint32 bbjID, double amount);
    void removeReplace(const std::shared_ptr<BadbeatJackpot>& removed, const std::shared_ptr<BadbeatJackpot>& replacement);

    bool isSetup() const { return m_isSetup; }
    bool isVisible() const { return m_visible; }
    QString bbjName() const;
    QString amountLabel() const { return m_amountLabel; }
    int bbjID() const;
    std::shared_ptr<BadbeatJackpot> bbjModel() const { return m_bbjModel; }
    const BBJSubscription& subscription() const { return m_sub; }

signals:
    void setupChanged();
    void shownChanged();

private:
    void show(const std::shared_ptr<BadbeatJackpot>& j);

    BBJSubscription m_sub;
    bool m_isSetup = false;
    bool m_visible = false;
    std::shared_ptr<BadbeatJackpot> m_bbjModel;
    QString m_amountLabel;
};

} // namespace felt
