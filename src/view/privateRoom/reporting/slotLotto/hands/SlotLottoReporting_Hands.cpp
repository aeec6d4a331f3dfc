/*
 * Shows the hands of one player in a lottery game, taken from the model the opener passes in. No
 * request is sent: setup() copies the player's totals, and creationComplete() builds the rows and
 * goes straight to the loaded state. A tapped hand opens its own detail screen.
 */
#include "view/privateRoom/reporting/slotLotto/hands/SlotLottoReporting_Hands.h"

#include "models/SlotLotto_HandWithLinesModel.h"
#include "util/Utils.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/slotLotto/misc/SlotLottoRules.h"
#include "view/privateRoom/reporting/slotLotto/lines/SlotLottoReporting_HandDetail.h"

#include <QVariantMap>

namespace felt {

SlotLottoReporting_Hands::SlotLottoReporting_Hands(QObject* parent)
    : SlotLottoReportScreen(parent)
{
}

// Room type, room, game and player all take part, so each player of a game has a separate tag.
QString SlotLottoReporting_Hands::getTag(qint32 roomTypeID, qint32 roomID, qint32 gameID, qint32 playerID)
{
    return QStringLiteral("SlotLottoReporting_Hands: ") + QString::number(roomTypeID) + QLatin1Char('|')
        + QString::number(roomID) + QLatin1Char('|') + QString::number(gameID) + QLatin1Char('|')
        + QString::number(playerID);
}

QString SlotLottoReporting_Hands::getGroupName(qint32 roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }

QString SlotLottoReporting_Hands::tag() const
{
    // Without a model the player part is 0. screenConfig uses the same fallback, and the two must
    // agree for the tag to match the registered one.
    return getTag(roomTypeID, roomID, slotLottoGameID, model ? model->playerID() : 0);
}

ScreenConfigPtr SlotLottoReporting_Hands::screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameID,
                                                       const std::shared_ptr<SlotLotto_ReportPlayerModel>& model)
{
    return std::make_shared<ScreenConfig>(QStringLiteral("SlotLottoReporting_HandsView"),
                                          getTag(roomTypeID, roomID, gameID, model ? model->playerID() : 0),
                                          getGroupName(roomTypeID), true, [=](QQuickItem* item) {
                                              // The lambda copies the shared pointer, which keeps
                                              // the player model alive until the view item is
                                              // created and afterwards for as long as the config
                                              // holds the function.
                                              if (auto* s = qobject_cast<SlotLottoReporting_Hands*>(
                                                      ScreenManager::logicOf(item)))
                                                  s->setup(roomTypeID, roomID, gameID, model);
                                          });
}

void SlotLottoReporting_Hands::setup(qint32 roomType, qint32 room, qint32 gameID,
                                     const std::shared_ptr<SlotLotto_ReportPlayerModel>& record)
{
    roomTypeID = roomType;
    roomID = room;
    slotLottoGameID = gameID;
    model = record;
    // A null model leaves the nickname and totals at their earlier values; changed() is still sent
    // for the ids.
    if (model) {
        m_nickname = model->nickname();
        m_draws = model->draws;
        m_lines = model->lines;
        m_wagered = model->wagered;
    }
    emit changed();
}

void SlotLottoReporting_Hands::creationComplete()
{
    ScreenLogic::creationComplete();
    QVariantList rows;
    // A missing model yields no rows, so the screen ends up loaded and marked as having no
    // records.
    if (model)
        for (const auto& h : model->hands) {
            if (!h)
                continue;
            // The amount and its colour both come from h->net(), so the two always describe the
            // same figure.
            rows.append(QVariantMap { { QStringLiteral("handID"), QString::number(h->handID()) },
                                      { QStringLiteral("startDateString"), h->startDateString() },
                                      { QStringLiteral("amountWon"), Utils::formatChipsFIXED(h->net(), true) },
                                      { QStringLiteral("color"), QColor::fromRgb(SlotLottoRules::netColor(h->net())) } });
        }
    setRows(rows, rows.isEmpty());
    // Set here directly, since there is no reply to wait for.
    setCurrentStateVesk(QStringLiteral("loaded"));
}

void SlotLottoReporting_Hands::tapRow(int index)
{
    if (!model || index < 0 || index >= model->hands.size() || !model->hands.at(index))
        return;
    if (ScreenManager* sm = ScreenManager::instance())
        sm->open(SlotLottoReporting_HandDetail::screenConfig(roomTypeID, model->hands.at(index)));
}

} // namespace felt
