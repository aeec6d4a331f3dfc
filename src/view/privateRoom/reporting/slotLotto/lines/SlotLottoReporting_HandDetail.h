#pragma once

#include "models/SlotLotto_HandWithLinesModel.h"
#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/reporting/slotLotto/SlotLottoReportScreen.h"

#include <QColor>

namespace felt {

// One lottery hand of a report: its id, net, start and match cards, and one
// row per wager line with its cards, wager, hand values and wins.
class SlotLottoReporting_HandDetail : public SlotLottoReportScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int handID READ handID NOTIFY changed)
    Q_PROPERTY(double net READ net NOTIFY changed)
    Q_PROPERTY(QColor netColor READ netColor NOTIFY changed)
    Q_PROPERTY(QList<int> matchCards READ matchCards NOTIFY changed)
    Q_PROPERTY(QString startDateString READ startDateString NOTIFY changed)
public:
    explicit SlotLottoReporting_HandDetail(QObject* parent = nullptr);

    static QString getTag(qint32 handID);
    static QString getGroupName(qint32 roomTypeID);
    static ScreenConfigPtr screenConfig(qint32 roomTypeID, const std::shared_ptr<SlotLotto_HandWithLinesModel>& model);
    // The card indices of a cards widget: three, or five for a ten-character text (-1 for no card).
    static QList<int> cardsWidget(const QString& cards);
    QString tag() const override { return getTag(m_handID); }
    QString groupName() const override { return getGroupName(roomTypeID); }

    void setup(qint32 roomTypeID, const std::shared_ptr<SlotLotto_HandWithLinesModel>& model);
    void creationComplete() override;

    int handID() const { return m_handID; }
    double net() const { return m_net; }
    QColor netColor() const { return m_netColor; }
    QList<int> matchCards() const { return cardsWidget(m_matchCards); }
    QString startDateString() const { return m_startDate; }

    qint32 roomTypeID = 0;
    std::shared_ptr<SlotLotto_HandWithLinesModel> model;

signals:
    void changed();

private:
    int m_handID = 0;
    double m_net = 0;
    QColor m_netColor;
    QString m_matchCards, m_startDate;
};

} // namespace felt
