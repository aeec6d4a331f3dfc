#include "controllers/TableRequests.h"

namespace felt {

namespace {
class NoTableRequests final : public TableRequests {
public:
    void sync(const QString&, qint32, qint32, qint32) override { }
    void ringGame_leaveTable(const QString&, qint32, qint32, qint32) override { }
    void t_leaveTable(const QString&, qint32, qint32, qint32) override { }
    void fastPoker_leaveGame(const QString&, qint32, qint32) override { }
};

NoTableRequests g_none;
TableRequests* g_current = nullptr;
} // namespace

TableRequests& TableRequests::instance()
{
    return g_current ? *g_current : g_none;
}

void TableRequests::setInstance(TableRequests* requests)
{
    g_current = requests;
}

} // namespace felt
