#pragma once

#include <QtGlobal>

namespace felt {

class TableModel;

// The bus events the table controllers raise, each with the model's identity.
namespace TableEvents {
void heroCardsSet(const TableModel& model, qint32 card1, qint32 card2, qint32 card3, qint32 card4);
// HEROS_TURN_ON_TABLE when it is the hero's seat's turn, else NOT_HEROS_TURN_ON_TABLE.
void turnOnTable(const TableModel& model);
void notHerosTurnOnTable(const TableModel& model);
void closeTableFromPlayer(const TableModel& model);
void closeTableFromAdmin(const TableModel& model, bool isShowDialogCloseMessage);
void fastPokerCloseTableFromPlayer(const TableModel& model);
void fastPokerCloseGame(const TableModel& model);
} // namespace TableEvents

} // namespace felt
