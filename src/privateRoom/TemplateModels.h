#pragma once

#include "wire/WireReader.h"
#include "privateRoom/BlindLevelHelperModel.h"
#include "privateRoom/PointsPerPlacementModel.h"
#include "privateRoom/PrizeTypePerPoolModel.h"

#include <QList>
#include <QString>

#include <memory>

namespace felt {

// What every saved tournament set-up holds. Buy-in, fee and league pot are
// money (hundredths on the wire); starting chips are not.
struct TemplateModel_Tourney {
    qint32 tournamentID = 0;
    qint32 roomTypeID = 0;
    qint32 gameTypeID = 0;
    qint32 playersPerTable = 0;
    double buyIn = 0;
    double fee = 0;
    double startingChips = 0;
    qint32 playerTimeoutSeconds = 0;
    qint32 playerTimeoutSeconds2 = 0;
    bool isAllInDisconnectionProtection = false;
    QString t_name;
    QString t_desc;
    QList<std::shared_ptr<PrizeTypePerPoolModel>> payoutList;
    QList<std::shared_ptr<BlindLevelHelperModel>> blindLevels;
    bool isRanked = false;
    qint32 knockoutPoints = 0;
    QList<std::shared_ptr<PointsPerPlacementModel>> pointsPerPlacement;
    double leaguePot = 0;
    bool isShowHandsWhenEveryoneAllin = false;
    QString templateName;
    bool isGPS = false;

protected:
    // The three ids that open both kinds.
    void readIds(WireReader& r);
    // From the seats per table to the template's name, which both kinds send alike.
    void readShared(WireReader& r);
};

// A saved multi-table tournament set-up; its guarantee and bounty are money too,
// its time bank is not.
struct TemplateModel_MTT : TemplateModel_Tourney {
    qint32 minPlayers = 0;
    bool isMaxPlayers = false;
    qint32 maxPlayers = 0;
    bool isGuaranteedPrizePool = false;
    double guaranteedPrizePool = 0;
    bool isTimeBank = false;
    double timeBankTimeMS = 0;
    bool isBreaks = false;
    qint32 breakEveryXMinutes = 0;
    qint32 breakForSeconds = 0;
    bool isReentry = false;
    qint32 reentryNumAllowed = 0;
    qint32 reentryToLevel = 0;
    double knockoutAmount = 0;

    static std::shared_ptr<TemplateModel_MTT> parse(WireReader& r);
};

// A saved sit-and-go set-up: the tournament template without minimum and maximum,
// guarantee, time bank, breaks, re-entry and bounty.
struct TemplateModel_SNG : TemplateModel_Tourney {
    qint32 players = 0;

    static std::shared_ptr<TemplateModel_SNG> parse(WireReader& r);
};

} // namespace felt
