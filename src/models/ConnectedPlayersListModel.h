/*
 * Plain record of one connected player, with session details and separate counts per kind of game;
 * it computes nothing and holds its own copies of the texts.
 */
#pragma once

#include <QString>

namespace felt {

// One connected player in the administrator's list; built by the decoder.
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
    double sessionLength = 0; // ms

    ConnectedPlayersListModel() = default;
    // The four counts are neighbouring arguments of one type, so swapping two of them still
    // compiles. Keep callers in this order: ring, fastPok, sitnGoes, tournaments.
    ConnectedPlayersListModel(qint32 playerID, const QString& username, const QString& nickname, qint32 role,
        bool isSocketChannelGood, qint32 ringGameTables, qint32 fastPokRingGameTables, qint32 sitnGoes,
        qint32 tournaments, double sessionLength)
        : playerID(playerID)
        , username(username)
        , nickname(nickname)
        , role(role)
        , isSocketChannelGood(isSocketChannelGood)
        , ringGameTables(ringGameTables)
        , fastPokRingGameTables(fastPokRingGameTables)
        , sitnGoes(sitnGoes)
        , tournaments(tournaments)
        , sessionLength(sessionLength)
    {
    }
};

} // namespace felt
