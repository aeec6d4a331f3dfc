/*
 * Reads one line of cashier history, then derives its date text, its transfer text and the sign of
 * the amount from the raw fields.
 */
#include "privateRoom/PlayerFundsTransferModel.h"

#include "constants/GameConstants.h"
#include "util/Utils.h"

namespace felt {

std::shared_ptr<PlayerFundsTransferModel> PlayerFundsTransferModel::parse(WireReader& r)
{
    auto m = std::make_shared<PlayerFundsTransferModel>();
    m->id = r.readInt();
    m->playerID = r.readInt();
    m->roomID = r.readInt();
    m->amount = r.readMoney();
    m->dateAdded = r.readDouble();
    m->type = r.readInt();
    m->subHostPlayerID = r.readInt();
    m->subHostNickname = r.readString(TextKind::Name);
    m->subHostTranferPlayerID = r.readInt();
    m->subHostTransferNickname = r.readString(TextKind::Name);

    m->dateAddeddString = Utils::getLocaleDateString(m->dateAdded);
    // One id other than -1 is enough to choose the wording that takes both sub-host nicknames.
    if (m->subHostPlayerID == -1 && m->subHostTranferPlayerID == -1)
        m->transferTypeString = GameConstants::getHostToPlayerTransferTypeString(m->type);
    else
        m->transferTypeString = GameConstants::getHostToPlayerTransferTypeStringSubHostTransfer(
            m->type, m->subHostNickname, m->subHostTransferNickname);
    // The sign is turned once, here: an approved cash-out of 500 on the wire is kept as -500.
    // Other types keep the sign they came with.
    if (m->type == GameConstants::HostToPlayerTransferType_CASHOUT_APPROVED
        || m->type == GameConstants::HostToPlayerTransferType_DELETE)
        m->amount = -m->amount;
    return m;
}

} // namespace felt
