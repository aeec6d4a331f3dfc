#pragma once

#include "events/responses/SLOT_LOTTO_REPORTING_GAME_DETAIL_Response.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReportScreen.h"

namespace felt {

// The players of one lottery game of a room, the highest amount first, each
// with the number of hands; a player opens the hands.
class SlotLottoReporting_GameDetail : public SlotLottoReportScreen {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SlotLottoReporting_GameDetail(QObject* parent = nullptr);

    static QString getTag(qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID);
    static QString getGroupName(qint32 roomTypeID);
    static ScreenConfigPtr screenConfig(qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID);
    QString tag() const override { return getTag(roomTypeID, roomID, slotLottoGameID); }
    QString groupName() const override { return getGroupName(roomTypeID); }

    void setup(qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID);
    void creationComplete() override;
    void refresh() override;
    void tapRow(int index) override;
    void lobbyEvent_SLOT_LOTTO_REPORTING_GAME_DETAIL(const SLOT_LOTTO_REPORTING_GAME_DETAIL_Response& r);

    qint32 roomTypeID = 0, roomID = -1, slotLottoGameID = -1;
    QList<std::shared_ptr<SlotLotto_ReportPlayerModel>> listCollection;

private:
    int m_requests = 0;
};

} // namespace felt
