#include "models/LobbyRingGameTableModel.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "network/WireReader.h"
#include "util/Utils.h"

namespace felt {

int LobbyRingGameTableModel::numberOfCardsDealtIn() const
{
    return GameConstants::isOmaha(gameTypeID) ? 4 : 2;
}

void LobbyRingGameTableModel::doStakesText()
{
    stakesText = Utils::parseChipsLabel(blind1) + QLatin1Char('/') + Utils::parseChipsLabel(blind2);
}

void LobbyRingGameTableModel::doMaxBuyInText()
{
    maxBuyInText = maxBuyin == 0 ? Loc(QStringLiteral("None")) : Utils::numberText(maxBuyin);
}

void LobbyRingGameTableModel::doPlrsTableText()
{
    plrsTableText = QString::number(numSeatedPlayers) + QLatin1Char('/') + QString::number(maxTablePlayers);
}

void LobbyRingGameTableModel::doPlayersPerFlopText()
{
    playersPerFlopText = QString::number(plrsFlop) + QLatin1Char('%');
}

void LobbyRingGameTableModel::doBuyInText()
{
    buyInText = Utils::parseChipsLabel(minBuyin) + QLatin1Char('-')
        + (maxBuyin == 0 ? Loc(QStringLiteral("None")) : Utils::parseChipsLabel(maxBuyin));
}

void LobbyRingGameTableModel::doAvgPotText()
{
    avgPotText = Utils::parseChipsLabel(averagePot);
}

void LobbyRingGameTableModel::doGameTypeText()
{
    gameTypeString = GameConstants::getGameTypeString(gameTypeID);
}

void LobbyRingGameTableModel::doCurrnecyText()
{
    currnecyString = GameConstants::getCurrencyIDString(currencyID);
}

void LobbyRingGameTableModel::doGoldHandText()
{
    const double gold = goldPerHand + hostTaxAmount;
    goldPerHandString = gold > 0 ? Utils::formatChipsFIXED(gold, true) : QString();
}

void LobbyRingGameTableModel::doGameStructureString()
{
    gameStructureString = GameConstants::getGameStructureString_usingGameTypeID(gameTypeID);
    gameStructureSmallerString = GameConstants::getGameStructureSmallerString(gameTypeID);
}

void LobbyRingGameTableModel::updateText()
{
    doStakesText();
    doMaxBuyInText();
    doPlrsTableText();
    doPlayersPerFlopText();
    doBuyInText();
    doAvgPotText();
    doGameTypeText();
    doCurrnecyText();
    doGoldHandText();
    doGameStructureString();
}

void LobbyRingGameTableModel::readCommon(WireReader& r, qint32& fourth)
{
    roomTypeID = r.readInt();
    roomID = r.readInt();
    gameTypeID = r.readInt();
    fourth = r.readInt();
    currencyID = r.readInt();
    tableName = r.readString();
    maxTablePlayers = r.readInt();
    blind1 = r.readMoney();
    blind2 = r.readMoney();
    rakePercentage = r.readDouble();
    rakeCap = r.readMoney();
    minBuyin = r.readMoney();
    maxBuyin = r.readMoney();
    playerTimeoutSeconds = r.readInt();
    playerTimeoutSeconds2 = r.readInt();
    isAllInDisconnectionProtection = r.readBool();
    IP_Port = r.readString();
    handsPerHour = r.readInt();
    plrsFlop = r.readInt();
    averagePot = r.readMoney();
    numSeatedPlayers = r.readInt();
    goldPerHand = r.readMoney();
    hostTaxAmount = r.readMoney();
    goldForBBJ = r.readMoney();
}

bool LobbyRingGameTableModel::hasValidSeatCount() const
{
    return maxTablePlayers >= MIN_TABLE_PLAYERS && maxTablePlayers <= MAX_TABLE_PLAYERS;
}

std::shared_ptr<LobbyRingGameTableModel> LobbyRingGameTableModel::parseRow(WireReader& r)
{
    auto m = std::make_shared<LobbyRingGameTableModel>();
    m->readCommon(r, m->tableID);
    m->isRanked = r.readBool();
    if (!m->hasValidSeatCount())
        return nullptr;
    m->updateText();
    return m;
}

std::shared_ptr<LobbyRingGameTableModel> LobbyRingGameTableModel::parse(WireReader& r)
{
    if (auto m = parseRow(r))
        return m;
    throw DecodeError("lobby row: seat count out of range");
}

std::shared_ptr<LobbyFastPokerRingGameModel> LobbyFastPokerRingGameModel::parseRow(WireReader& r)
{
    auto m = std::make_shared<LobbyFastPokerRingGameModel>();
    m->readCommon(r, m->gameID);
    m->tableID = -1;
    m->isRanked = false;
    if (!m->hasValidSeatCount())
        return nullptr;
    m->updateText();
    return m;
}

std::shared_ptr<LobbyFastPokerRingGameModel> LobbyFastPokerRingGameModel::parse(WireReader& r)
{
    if (auto m = parseRow(r))
        return m;
    throw DecodeError("lobby row: seat count out of range");
}

} // namespace felt
