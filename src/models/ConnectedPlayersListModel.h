#pragma once

#include <QString>

namespace felt {

// One player of the administration's connected-players list.
struct ConnectedPlayersListModel {
    qint32 playerID = 0;
    QString username;
    QString nickname;
    qint32 role = 0;
    bool isSocketChannelGood = false;
    qint32 ringGameTables = 0;
    qint32 fastPokRingGameTables = 0;
    qint32 sitnGoes = 0;
    qint32 tournaments = 0;
    double sessionLength = 0;
};

} // namespace felt
