#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "events/responses/InsufficientGoldResponse.h"
#include "events/responses/InsufficientGoldTourneyResponse.h"
#include "events/responses/PrivateRoomResponses.h"

namespace felt {

// Opens the gold store of the device's platform; where there is none, the
// alert says so.
void openGoldStore(bool fromNotice = false);

// The notice of a refusal for lack of gold: what the player has, what was
// needed, and a way to the gold store. One notice per refusal.
class InsufficientGoldDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* dialog MEMBER m_dialog NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
public:
    explicit InsufficientGoldDialog(QObject* parent = nullptr);

    // A new notice on the pop-up layer, modal and centred; none without a layer.
    static InsufficientGoldDialog* pop();

    QString message() const { return m_message; }
    void setup(const InsufficientGoldResponse& r);
    void setupTourney(const InsufficientGoldTourneyResponse& r);
    void setupCreatePrivateRoom(const GoldInsufficient_CreatePrivateRoom_Response& r);
    void setupJoinPrivateRoom(const GoldInsufficient_JoinPrivateRoom_Response& r);
    void setupExtendPrivateRoom(const GoldInsufficient_ExtendPrivateRoom_Response& r);

    // The get-more-gold button: the notice goes first, then the store opens.
    Q_INVOKABLE void getMoreGold();
    Q_INVOKABLE void close();

signals:
    void changed();

private:
    void setMessage(const QString& key, double available, double needed);

    QPointer<QQuickItem> m_dialog;
    QString m_message;
    std::optional<InsufficientGoldResponse> m_response;
    std::optional<InsufficientGoldTourneyResponse> m_responseTourney;
    std::optional<GoldInsufficient_CreatePrivateRoom_Response> m_responseToCreatePrivateRoom;
    std::optional<GoldInsufficient_JoinPrivateRoom_Response> m_responseToJoinPrivateRoom;
    std::optional<GoldInsufficient_ExtendPrivateRoom_Response> m_responseToExtendPrivateRoom;
};

} // namespace felt
