#pragma once

#include <QByteArray>
#include <QList>
#include <QVariant>

#include <vector>

namespace felt {

// A row type's view roles: a name and a reader per role, in role order.
template <class Row>
struct LobbyRole {
    QByteArray name;
    QVariant (*read)(const Row&);
};

template <class Row>
QList<QByteArray> lobbyRoleNames(const std::vector<LobbyRole<Row>>& roles)
{
    QList<QByteArray> names;
    for (const auto& r : roles)
        names.append(r.name);
    return names;
}

template <class Row>
QVariant lobbyRoleField(const std::vector<LobbyRole<Row>>& roles, const Row& row, int i)
{
    return i >= 0 && i < int(roles.size()) ? roles[i].read(row) : QVariant();
}

} // namespace felt

// One role that reads the row field of the same name.
#define FELT_LOBBY_ROLE(Row, field) \
    felt::LobbyRole<Row> { QByteArrayLiteral(#field), [](const Row& r) { return QVariant::fromValue(r.field); } }

// One role that reads the row's text of the same name (made when first asked for).
#define FELT_LOBBY_TEXT_ROLE(Row, text) \
    felt::LobbyRole<Row> { QByteArrayLiteral(#text), [](const Row& r) { return QVariant(r.text()); } }
