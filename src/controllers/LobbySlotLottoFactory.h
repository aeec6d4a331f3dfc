#pragma once

#include "controllers/LobbyRowList.h"
#include "models/SlotLotto_GameModel.h"

namespace felt {

namespace detail {

struct SlotLottoTraits {
    static qint32 key(const SlotLotto_GameModel& r) { return r.tableID; }
    static bool less(const SlotLotto_GameModel& a, const SlotLotto_GameModel& b) { return a.maxBet < b.maxBet; }
    static QList<QByteArray> roleNames();
    static QVariant field(const SlotLotto_GameModel& r, int i);
};

} // namespace detail

// The lottery games of one lobby, unique by tableID, smaller maxBet first. Lottery rows
// carry no server address, so the list is only ever emptied as a whole.
class LobbySlotLottoFactory : public LobbyRowList<SlotLotto_GameModel, detail::SlotLottoTraits> {
public:
    using LobbyRowList::LobbyRowList;

    void add(const RowPtr& game) { addRow(game); }
    void update(const RowPtr& game) { updateRow(game); }
    void addGames(const Rows& games) { addRows(games); }
    // A lottery list push, from any server: removeAll then addGames(games), announced as one change.
    void pushGames(const Rows& games) { replaceAllRows(games); }
    RowPtr getGame(qint32 tableID) const { return find(tableID); }
    const Rows& getGames() const { return listedRows(); }
    void remove(qint32 tableID) { removeKey(tableID); }
    void removeAll() { clearRows(); }
    void updateText() { updateTextAll(); }
};

} // namespace felt
