#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/panelScreens/PanelScreen.h"

namespace felt {

struct PrivateRoom_leaguePayout_query_Response;
struct PrivateRoom_leaguePayout_update_Response;

// The league staff's editor of the league pot's payout: the stored text in one
// field, checked on the client and sent as placement and percentage rows. One
// editor per league (its tag names it), and it takes only its league's replies.
class LeaguePotScreen : public PanelScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString payoutText READ payoutText NOTIFY payoutTextChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
public:
    static constexpr int roomTypeID = 3;

    explicit LeaguePotScreen(QObject* parent = nullptr);

    static QString getTag(int roomID);
    static ScreenConfigPtr screenConfig(int roomID);
    QString tag() const override { return getTag(roomID()); }
    QString title() const override;

    void setup(int roomID);
    // The replies of this league.
    void lobbyEvent_PRIVATE_ROOM_LEAGUE_PAYOUT_QUERY(const PrivateRoom_leaguePayout_query_Response& r);
    void lobbyEvent_PRIVATE_ROOM_LEAGUE_UPDATE(const PrivateRoom_leaguePayout_update_Response& r);
    // Checks the field's text and sends it; a refusal shows on the field.
    Q_INVOKABLE void updateLeaguePayoutButton_triggeredHandler(const QString& text);
    Q_INVOKABLE void refreshButton_triggeredHandler() { load(); }
    // The payout creator fills the field; nothing is checked or sent until update.
    Q_INVOKABLE void payoutCreatorTool();

    QString payoutText() const { return m_payoutText; }
    QString errorString() const { return m_errorString; }

signals:
    void payoutTextChanged();
    void errorStringChanged();
    // A refusal scrolls to the field and focuses it.
    void showFieldError();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    QString contentState() const override { return QStringLiteral("loaded"); }

private:
    void setError(const QString& e);
    QString m_payoutText;
    QString m_errorString;
};

} // namespace felt
