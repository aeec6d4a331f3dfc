/*
 * Declares the report on a single jackpot. Room name and jackpot id come from setup() and are
 * announced by setupChanged; everything about the outcome comes from the reply and is announced by
 * resultChanged. Until a reply is accepted, hasJackpot is false and the outcome getters return the
 * defaults of an empty summary.
 */
#pragma once

#include "privateRoom/LeagueRules.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/panelScreens/PanelListScreen.h"

#include <memory>

namespace felt {

// Declared only, since the header handles both types by reference or shared pointer; code that
// reads their fields needs the full headers.
struct BBJResultModel;
struct BadbeatJackpot;

// The host's report on one jackpot of a room: hit or not, the hands and cards,
// the losing player or the tie, and every award paid. It keeps to its own
// jackpot, so two jackpot reports of one room can be open together.
class PRReporting_ViewBBJResults : public PanelListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString roomName READ roomName NOTIFY setupChanged)
    Q_PROPERTY(int bbjID READ bbjID NOTIFY setupChanged)
    Q_PROPERTY(bool isWon READ isWon NOTIFY resultChanged)
    Q_PROPERTY(bool isPlayersTied READ isPlayersTied NOTIFY resultChanged)
    Q_PROPERTY(QString tieString READ tieString NOTIFY resultChanged)
    Q_PROPERTY(QString winningCards READ winningCards NOTIFY resultChanged)
    Q_PROPERTY(QString losingCards READ losingCards NOTIFY resultChanged)
    Q_PROPERTY(QString winningHandString READ winningHandString NOTIFY resultChanged)
    Q_PROPERTY(QString losingHandString READ losingHandString NOTIFY resultChanged)
    Q_PROPERTY(QString losingNickname READ losingNickname NOTIFY resultChanged)
    Q_PROPERTY(double currentBBJAmount READ currentBBJAmount NOTIFY resultChanged)
    Q_PROPERTY(bool hasJackpot READ hasJackpot NOTIFY resultChanged)
public:
    explicit PRReporting_ViewBBJResults(QObject* parent = nullptr);

    static QString getTag(int bbjID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName, int bbjID);
    // Built from m_bbjID, so it matches the tag in the screen config only once setup() has run.
    QString tag() const override { return getTag(m_bbjID); }
    QString title() const override;

    void setup(int roomTypeID, int roomID, const QString& roomName, int bbjID);
    // The results of this report's jackpot.
    void lobbyEvent_PRIVATE_ROOM_REPORTING____VIEW_BBJ_RESULTS(const BBJResultModel& r);
    Q_INVOKABLE void bbjInfo_triggeredHandler();

    QString roomName() const { return m_roomName; }
    int bbjID() const { return m_bbjID; }
    bool isWon() const { return m_summary.isWon; }
    bool isPlayersTied() const { return m_summary.isPlayersTied; }
    QString tieString() const { return m_summary.tieString; }
    QString winningCards() const { return m_summary.winningCards; }
    QString losingCards() const { return m_summary.losingCards; }
    QString winningHandString() const { return m_summary.winningHandString; }
    QString losingHandString() const { return m_summary.losingHandString; }
    QString losingNickname() const { return m_summary.losingNickname; }
    // Gives 0 while no jackpot is held. hasJackpot() tells that case from a jackpot that really
    // stands at 0.
    double currentBBJAmount() const;
    bool hasJackpot() const { return m_bbjModel != nullptr; }

signals:
    void resultChanged();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    QString m_roomName;
    // -1 until setup() names the jackpot. The reply filter compares against it, so setup() has to
    // come before the request.
    int m_bbjID = -1;
    // Shared with the reply it came from, so the jackpot stays alive after the event has been
    // handled and can be passed on to the info screen.
    std::shared_ptr<BadbeatJackpot> m_bbjModel;
    // Replaced as a whole with each accepted reply, so cards, hands and tie text belong to the
    // same result.
    LeagueRules::JackpotSummary m_summary;
};

} // namespace felt
