/*
 * Presents one jackpot hit as a pop-up with a table of awards. open() creates the item, fills its
 * logic through setup() and only then hands it to the PopupManager, so the content is in place
 * when the dialog is added. setup() copies the hit's texts, scans the award rows to tell a single
 * loser from a tie, and resets the list model that supplies the rows by role name.
 */
#include "view/bbj/BBJWonDialog.h"

#include "Loc.h"
#include "bbj/BadbeatJackPotWon.h"
#include "bbj/BadbeatJackpot.h"
#include "bbj/SeatWon.h"
#include "view/helpers/PopupManager.h"

#include <QQmlEngine>

namespace felt {

QVariant BBJSeatsWonList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const SeatWon& r = *m_rows[index.row()];
    switch (role) {
    case NicknameRole:
        return r.nickname;
    case TypeRole:
        return r.type;
    case TypeStringRole:
        return r.typeString;
    case AmountStringRole:
        return r.amountString;
    case HandLabelStringRole:
        return r.handLabelString;
    default:
        return {};
    }
}

QHash<int, QByteArray> BBJSeatsWonList::roleNames() const
{
    return { { NicknameRole, "nickname" }, { TypeRole, "type" }, { TypeStringRole, "typeString" },
        { AmountStringRole, "amountString" }, { HandLabelStringRole, "handLabelString" } };
}

BBJWonDialog::BBJWonDialog(QObject* parent)
    : PopupLogic(parent)
{
}

QQuickItem* BBJWonDialog::open(const std::shared_ptr<BadbeatJackPotWon>& won)
{
    PopupManager* pm = PopupManager::instance();
    // Null is returned when there is no hit, no manager or no item; then no pop-up is added.
    if (!won || !pm)
        return nullptr;
    QQuickItem* item = pm->createItem(QStringLiteral("BBJWonDialogView"));
    if (!item)
        return nullptr;
    if (auto* logic = qobject_cast<BBJWonDialog*>(item->property("logic").value<QObject*>()))
        logic->setup(won);
    return pm->addPopUp(item, true, true);
}

void BBJWonDialog::setup(const std::shared_ptr<BadbeatJackPotWon>& won)
{
    if (!won)
        return;
    m_bbjWonModel = won;
    m_currentBBJAmount = won->bbjModel ? won->bbjModel->currentBBJAmount : 0;
    m_losingHandString = won->losingHandString;
    m_winningCards = won->winningCards;
    m_losingCards = won->losingCards;

    int losers = 0;
    std::shared_ptr<SeatWon> loser, winner;
    QStringList loserNames;
    for (const auto& row : won->seatsWon) {
        if (!row)
            continue;
        // loser keeps the last losing row, but it is read only when there is at most one.
        if (row->type == BadbeatJackpot::TYPE_LOSER) {
            ++losers;
            loser = row;
            loserNames.append(row->nickname);
        } else if (row->type == BadbeatJackpot::TYPE_WINNER) {
            winner = row;
        }
    }
    // Two loser rows, Ann and Bob, give losers = 2 and a tie text ending in "Ann, Bob"; one row or
    // none counts as no tie.
    m_isPlayersTied = losers >= 2;
    if (!m_isPlayersTied) {
        // A hit without a loser or winner row keeps the hit's own hand texts.
        if (loser) {
            m_losingNickname = loser->nickname;
            m_losingHandString = loser->handString;
        }
        m_winningHandString = winner ? winner->handString : won->winningHandString;
    } else {
        m_tieString = LocArg(QStringLiteral("bbjTie"), { QString::number(losers) }) + QLatin1Char(' ')
            + loserNames.join(QStringLiteral(", "));
        m_winningHandString = winner ? winner->handString : won->winningHandString;
    }
    m_list.reset(won->seatsWon);
    m_title = LocArg(QStringLiteral("bbjName"), { won->bbjModel ? won->bbjModel->bbjName : QString() });
    // One signal serves all these properties, so it comes after the last of them is set.
    emit setupChanged();
}

} // namespace felt
