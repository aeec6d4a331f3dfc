/*
 * Decodes the rows of ring tables and fast-fold pools through one shared field reader, and builds
 * their display texts on demand. Both row parsers read a row to its end before they judge its seat
 * count, so the reader stands at the next row even when this one is refused. The texts are made
 * together at the first request; after that a statistics change mends a single text through the
 * same helper that first made it.
 */
#include "models/LobbyRingGameTableModel.h"

#include "Loc.h"
#include "constants/GameConstants.h"
#include "models/RowBlocks.h"
#include "wire/WireReader.h"
#include "util/Utils.h"

namespace felt {

int LobbyRingGameTableModel::numberOfCardsDealtIn() const
{
    return GameConstants::isOmaha(gameTypeID) ? 4 : 2;
}

QString LobbyRingGameTableModel::plrsTableTextNow() const
{
    return QString::number(numSeatedPlayers) + QLatin1Char('/') + QString::number(maxTablePlayers);
}

QString LobbyRingGameTableModel::playersPerFlopTextNow() const
{
    // The value is already a percentage: 35 gives "35%".
    return QString::number(plrsFlop) + QLatin1Char('%');
}

QString LobbyRingGameTableModel::avgPotTextNow() const
{
    return Utils::parseChipsLabel(averagePot);
}

// When no texts are made yet there is nothing to mend, since the first request will read the
// current count.
void LobbyRingGameTableModel::doPlrsTableText()
{
    if (Texts* t = m_texts.made())
        t->plrsTableText = plrsTableTextNow();
}

void LobbyRingGameTableModel::doPlayersPerFlopText()
{
    if (Texts* t = m_texts.made())
        t->playersPerFlopText = playersPerFlopTextNow();
}

void LobbyRingGameTableModel::doAvgPotText()
{
    if (Texts* t = m_texts.made())
        t->avgPotText = avgPotTextNow();
}

// The reference points into this row's cached texts, so it must not be kept across updateText or
// an assignment to the row.
const LobbyRingGameTableModel::Texts& LobbyRingGameTableModel::texts() const
{
    return m_texts.get([this] {
        Texts t;
        const QString none = Loc(QStringLiteral("None"));
        t.stakesText = Utils::parseChipsLabel(blind1) + QLatin1Char('/') + Utils::parseChipsLabel(blind2);
        t.maxBuyInText = maxBuyin == 0 ? none : Utils::shownNumber(maxBuyin);
        t.plrsTableText = plrsTableTextNow();
        t.playersPerFlopText = playersPerFlopTextNow();
        // With a maximum of 0 the range ends in the localized "None" instead of a number.
        t.buyInText = Utils::parseChipsLabel(minBuyin) + QLatin1Char('-')
            + (maxBuyin == 0 ? none : Utils::parseChipsLabel(maxBuyin));
        t.avgPotText = avgPotTextNow();
        t.gameTypeString = GameConstants::getGameTypeString(gameTypeID);
        t.currnecyString = GameConstants::getCurrencyIDString(currencyID);
        // The two amounts are shown as one: 2 and 1 appear as 3. A sum of zero or less leaves the
        // text empty.
        const double gold = goldPerHand + hostTaxAmount;
        t.goldPerHandString = gold > 0 ? Utils::formatChipsFIXED(gold, true) : QString();
        t.gameStructureString = GameConstants::getGameStructureString_usingGameTypeID(gameTypeID);
        t.gameStructureSmallerString = GameConstants::getGameStructureSmallerString(gameTypeID);
        return t;
    });
}

// The fourth field has the same place in both kinds of row but another meaning, so the caller says
// where it goes: tableID for a table, gameID for a pool.
void LobbyRingGameTableModel::readCommon(WireReader& r, qint32& fourth)
{
    roomTypeID = r.readInt();
    roomID = r.readInt();
    gameTypeID = r.readInt();
    fourth = r.readInt();
    currencyID = r.readInt();
    tableNameText = r.readCompactString(TextKind::Title);
    maxTablePlayers = r.readInt();
    blind1 = r.readUnsignedMoney();
    blind2 = r.readUnsignedMoney();
    rakePercentage = r.readDouble();
    rakeCap = r.readUnsignedMoney();
    minBuyin = r.readUnsignedMoney();
    maxBuyin = r.readUnsignedMoney();
    playerTimeoutSeconds = r.readInt();
    playerTimeoutSeconds2 = r.readInt();
    isAllInDisconnectionProtection = r.readBool();
    // One server's rows share their address text.
    thread_local WireReader::SharedText lastServer;
    // The remembered address outlives this call, and each thread has its own, so threads that
    // decode at the same time do not disturb each other.
    IP_Port = r.readSharedString(lastServer, TextKind::Server);
    handsPerHour = r.readInt();
    plrsFlop = r.readInt();
    averagePot = r.readUnsignedMoney();
    numSeatedPlayers = r.readInt();
    goldPerHand = r.readUnsignedMoney();
    hostTaxAmount = r.readUnsignedMoney();
    goldForBBJ = r.readUnsignedMoney();
}

bool LobbyRingGameTableModel::hasValidSeatCount() const
{
    return maxTablePlayers >= MIN_TABLE_PLAYERS && maxTablePlayers <= MAX_TABLE_PLAYERS;
}

std::shared_ptr<LobbyRingGameTableModel> LobbyRingGameTableModel::parseRow(WireReader& r, RowBlocks* blocks)
{
    auto m = blocks ? blocks->make<LobbyRingGameTableModel>() : std::make_shared<LobbyRingGameTableModel>();
    m->readCommon(r, m->tableID);
    // This flag ends the row and must be read before the seat check; otherwise a skipped row would
    // leave it to be taken for the start of the next.
    m->isRanked = r.readBool();
    if (!m->hasValidSeatCount())
        return nullptr;
    return m;
}

std::shared_ptr<LobbyRingGameTableModel> LobbyRingGameTableModel::parse(WireReader& r)
{
    // A single row has no next one to go on with, so a refused row becomes an exception here.
    if (auto m = parseRow(r))
        return m;
    throw DecodeError("lobby row: seat count out of range");
}

std::shared_ptr<LobbyFastPokerRingGameModel> LobbyFastPokerRingGameModel::parseRow(WireReader& r, RowBlocks* blocks)
{
    auto m = blocks ? blocks->make<LobbyFastPokerRingGameModel>() : std::make_shared<LobbyFastPokerRingGameModel>();
    m->readCommon(r, m->gameID);
    // A pool row carries neither a table id nor a ranked flag, so both are set by hand. The
    // missing flag is the 4 bytes by which the pool's MIN_BYTES is smaller.
    m->tableID = -1;
    m->isRanked = false;
    if (!m->hasValidSeatCount())
        return nullptr;
    return m;
}

std::shared_ptr<LobbyFastPokerRingGameModel> LobbyFastPokerRingGameModel::parse(WireReader& r)
{
    if (auto m = parseRow(r))
        return m;
    throw DecodeError("lobby row: seat count out of range");
}

} // namespace felt
