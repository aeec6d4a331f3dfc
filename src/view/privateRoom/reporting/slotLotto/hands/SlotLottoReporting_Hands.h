/*
 * Declares the screen logic that keeps one shared player record with the ids of its room and game,
 * and gives QML the summary figures as read-only properties. screenConfig() takes the same
 * arguments as setup(), while row taps and completion come in through overrides of the report
 * screen base.
 */
#pragma once

#include "models/SlotLotto_ReportPlayerModel.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReportScreen.h"

#include <QColor>

namespace felt {

// One player's play in one lottery game: a summary and one row per hand,
// all from the record the game-detail screen holds; a hand opens its lines.
class SlotLottoReporting_Hands : public SlotLottoReportScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(int draws READ draws NOTIFY changed)
    Q_PROPERTY(int lines READ lines NOTIFY changed)
    Q_PROPERTY(double wagered READ wagered NOTIFY changed)
public:
    explicit SlotLottoReporting_Hands(QObject* parent = nullptr);

    static QString getTag(qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID, qint32 playerID);
    static QString getGroupName(qint32 roomTypeID);
    static ScreenConfigPtr screenConfig(qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID,
                                        const std::shared_ptr<SlotLotto_ReportPlayerModel>& model);
    QString tag() const override;
    QString groupName() const override { return getGroupName(roomTypeID); }

    void setup(qint32 roomTypeID, qint32 roomID, qint32 slotLottoGameID,
               const std::shared_ptr<SlotLotto_ReportPlayerModel>& model);
    void creationComplete() override;
    void tapRow(int index) override;

    QString nickname() const { return m_nickname; }
    int draws() const { return m_draws; }
    int lines() const { return m_lines; }
    double wagered() const { return m_wagered; }

    qint32 roomTypeID = 0, roomID = -1, slotLottoGameID = -1;
    // Shared ownership keeps the record alive while this screen holds it, even after the screen it
    // came from is gone.
    std::shared_ptr<SlotLotto_ReportPlayerModel> model;

signals:
    // The one notifier for all four properties: a single emit makes QML read them again, so the
    // fields must be set before it.
    void changed();

private:
    QString m_nickname;
    int m_draws = 0, m_lines = 0;
    double m_wagered = 0;
};

} // namespace felt
