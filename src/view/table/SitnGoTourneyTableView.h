#pragma once

#include "interfaces/ITourneynSitnGoTableView.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/table/TableScreenLogic.h"

namespace felt {

// The screen of one tournament or sit-and-go table: the ring screen's drawing
// and attach rule, the tournament's notices as one line under the header, and
// the I'm-back button after a timed-out fold.
class SitnGoTourneyTableView : public TableScreenLogic, public ITourneynSitnGoTableView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString noticeKey MEMBER m_notice NOTIFY noticeChanged)
public:
    explicit SitnGoTourneyTableView(QObject* parent = nullptr);
    static QString getTag(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID);
    static ScreenConfigPtr screenConfig(qint32 roomTypeID, qint32 roomID, qint32 gameTypeID, qint32 gameTourneyID,
                                        qint32 tableID, const QString& tableName);
    QString tag() const override;
    QString groupName() const override { return ScreenConfigGroupNames::TABLE; }

    void ad_Show() override {}
    void ad_Hide() override {}
    void showWaitingForStartTourneyMessage(double) override { setNotice(QStringLiteral("waitingForStart")); }
    void hideWaitingForStartTourneyMessage() override { clearNotice(QStringLiteral("waitingForStart")); }
    void showWaitingForRebalanceMessage() override { setNotice(QStringLiteral("waitingForRebalance")); }
    void hideWaitingForRebalanceMessage() override { clearNotice(QStringLiteral("waitingForRebalance")); }
    void showHandForHandMessage() override { setNotice(QStringLiteral("handForHand")); }
    void hideHandForHandMessage() override { clearNotice(QStringLiteral("handForHand")); }
    void showWaitingForHandForHandMessage() override { setNotice(QStringLiteral("waitingForHandForHand")); }
    void hideWaitingForHandForHandMessage() override { clearNotice(QStringLiteral("waitingForHandForHand")); }
    void showBreakingMessage(double) override { setNotice(QStringLiteral("breaking")); }
    void hideBreakingMessage() override { clearNotice(QStringLiteral("breaking")); }
    void multiEntry_mergeSeatsTable(qint32) override {}
    void blindsToIncreaseIn60Seconds() override;
    void controls_timeoutSoFolding_showImBack() override { offerImBackCallback(); }
    void render_heroSeatedUI(bool isSeated) override;

    void imBack() override;
    Q_INVOKABLE void closeButton();

signals:
    void noticeChanged();

private:
    void setNotice(const QString& key);
    void clearNotice(const QString& key);
    QString m_notice;
};

} // namespace felt
