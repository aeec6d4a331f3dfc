#include "controllers/LobbyListModel.h"

#include <algorithm>

namespace felt {

QHash<int, QByteArray> LobbyListModel::makeRoles(const QList<QByteArray>& names)
{
    QHash<int, QByteArray> roles;
    for (qsizetype i = 0; i < names.size(); ++i)
        roles.insert(Qt::UserRole + 1 + int(i), names[i]);
    return roles;
}

std::vector<bool> LobbyListModel::longestIncreasing(const std::vector<int>& order)
{
    const int n = int(order.size());
    std::vector<int> tailValue; // smallest tail value of a run of each length
    std::vector<int> tailAt;    // position of that tail
    std::vector<int> prev(n, -1);
    for (int i = 0; i < n; ++i) {
        const auto it = std::lower_bound(tailValue.begin(), tailValue.end(), order[i]);
        const int len = int(it - tailValue.begin());
        if (len > 0)
            prev[i] = tailAt[len - 1];
        if (it == tailValue.end()) {
            tailValue.push_back(order[i]);
            tailAt.push_back(i);
        } else {
            *it = order[i];
            tailAt[len] = i;
        }
    }
    std::vector<bool> keep(n, false);
    for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = prev[i])
        keep[i] = true;
    return keep;
}

void LobbyListModel::announceDataChanged(const std::vector<int>& rowsIn)
{
    if (rowsIn.empty())
        return;
    std::vector<int> rows = rowsIn;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Runs of neighbours; too many runs become one span.
    int runs = 1;
    for (size_t i = 1; i < rows.size(); ++i)
        if (rows[i] != rows[i - 1] + 1)
            ++runs;
    if (runs > MAX_PRECISE_STEPS) {
        emit dataChanged(index(rows.front()), index(rows.back()));
        return;
    }
    size_t start = 0;
    for (size_t i = 1; i <= rows.size(); ++i) {
        if (i == rows.size() || rows[i] != rows[i - 1] + 1) {
            emit dataChanged(index(rows[start]), index(rows[i - 1]));
            start = i;
        }
    }
}

} // namespace felt
