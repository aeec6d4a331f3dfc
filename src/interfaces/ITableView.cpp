#include "interfaces/ITableView.h"

#include "constants/GameConstants.h"
#include "models/TableModel.h"

namespace felt {

ITableView::ITableView()
    : m_handle(std::make_shared<ITableView*>(this))
{
}

ITableView::~ITableView()
{
    // Controllers that still hold the handle now read null.
    *m_handle = nullptr;
}

bool ITableView::isHerosTurnOf(const TableModel& model)
{
    return model.heroSeat != -1 && model.seatsTurn == model.heroSeat
        && model.bettingRound != GameConstants::betting_round_SHOWDOWN;
}

} // namespace felt
