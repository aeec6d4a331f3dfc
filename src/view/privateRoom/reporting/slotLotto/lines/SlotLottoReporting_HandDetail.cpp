/*
 * Turns one shared hand record into the header values and line rows of a report screen. The
 * config's callback passes the record to setup(), which copies the header values;
 * creationComplete() then builds the rows from the same record, so setup() has to come first. A
 * null record is allowed and gives default values and an empty list.
 */
#include "view/privateRoom/reporting/slotLotto/lines/SlotLottoReporting_HandDetail.h"

#include "Loc.h"
#include "constants/CardConstants.h"
#include "models/SlotLotto_LineModel.h"
#include "util/Utils.h"
#include "view/helpers/screenManager/ScreenConfigGroupNames.h"
#include "view/helpers/screenManager/ScreenManager.h"
#include "view/lobby/slotLotto/misc/SlotLottoRules.h"

#include <QVariantMap>

namespace felt {

SlotLottoReporting_HandDetail::SlotLottoReporting_HandDetail(QObject* parent)
    : SlotLottoReportScreen(parent)
{
}

QString SlotLottoReporting_HandDetail::getTag(qint32 handID)
{
    return QStringLiteral("SlotLottoReporting_HandDetail: ") + QString::number(handID);
}

QString SlotLottoReporting_HandDetail::getGroupName(qint32 roomTypeID)
{
    return ScreenConfigGroupNames::getRoomTypeID(roomTypeID);
}

ScreenConfigPtr SlotLottoReporting_HandDetail::screenConfig(qint32 roomTypeID,
                                                            const std::shared_ptr<SlotLotto_HandWithLinesModel>& model)
{
    // A null model gives the tag of hand 0, which is also what tag() returns before setup(). The
    // callback captures by value, so its copy of the shared pointer keeps the record alive until
    // the screen is made.
    return std::make_shared<ScreenConfig>(QStringLiteral("SlotLottoReporting_HandDetailView"),
                                          getTag(model ? model->handID() : 0), getGroupName(roomTypeID), false,
                                          [=](QQuickItem* item) {
                                              if (auto* s = qobject_cast<SlotLottoReporting_HandDetail*>(
                                                      ScreenManager::logicOf(item)))
                                                  s->setup(roomTypeID, model);
                                          });
}

QList<int> SlotLottoReporting_HandDetail::cardsWidget(const QString& cards)
{
    // Each card takes two characters: ten characters are read at 0, 2, 4, 6 and 8, any other
    // length at 0, 2 and 4. Reading past the end yields an empty text, so even an empty string
    // gives three entries.
    const bool five = cards.size() == 10;
    QList<int> out;
    for (int k = 0; k < (five ? 5 : 3); ++k)
        out.append(CardConstants::getIndex(cards.mid(2 * k, 2)));
    return out;
}

void SlotLottoReporting_HandDetail::setup(qint32 roomType, const std::shared_ptr<SlotLotto_HandWithLinesModel>& record)
{
    roomTypeID = roomType;
    model = record;
    if (model) {
        m_handID = model->handID();
        m_net = model->net();
        m_matchCards = model->matchCards();
        m_startDate = model->startDateString();
    }
    // Set outside the null check, so a screen without a record still gets the colour that belongs
    // to its current net.
    m_netColor = QColor::fromRgb(SlotLottoRules::netColor(m_net));
    emit changed();
}

void SlotLottoReporting_HandDetail::creationComplete()
{
    ScreenLogic::creationComplete();
    QVariantList rows;
    if (model)
        for (const auto& l : model->lines) {
            // Null lines give no row, so a row's position can differ from its place in the record;
            // number and stripe colour come from lineNumber instead.
            if (!l)
                continue;
            QVariantList cards;
            for (int c : cardsWidget(l->cards))
                cards.append(c);
            rows.append(QVariantMap {
                { QStringLiteral("lineNumber"), l->lineNumber },
                { QStringLiteral("cards"), cards },
                { QStringLiteral("wagerAmount"), Utils::formatChipsFIXED(l->wagerAmount, true) },
                { QStringLiteral("handValueID_matchCardsID"), Loc(l->handValueID_matchCardsID) },
                { QStringLiteral("handValueID_handBonusID"), Loc(l->handValueID_handBonusID) },
                { QStringLiteral("wonAmount_matchCards"), Utils::formatChipsFIXED(l->wonAmount_matchCards, true) },
                { QStringLiteral("wonAmount_handBonus"), Utils::formatChipsFIXED(l->wonAmount_handBonus, true) },
                { QStringLiteral("background"), QColor::fromRgb(SlotLottoRules::lineStripeColor(l->lineNumber)) } });
        }
    // The flag is also true when the record has lines but all of them are null.
    setRows(rows, rows.isEmpty());
    setCurrentStateVesk(QStringLiteral("loaded"));
}

} // namespace felt
