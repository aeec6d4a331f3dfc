#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"
#include "view/table/cards/Card.h"

#include <QList>

#include <memory>

namespace felt {

struct BadbeatJackpot;

// The information screen of one jackpot: its name, live amount, the four
// shares and the qualifying hand, on pages the player swipes. One screen per
// jackpot id; closing it shows the newest screen of the group it came from.
class BBJInfo : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY setupChanged)
    Q_PROPERTY(QString bbjName READ bbjName NOTIFY setupChanged)
    Q_PROPERTY(double currentBBJAmount READ currentBBJAmount NOTIFY amountChanged)
    Q_PROPERTY(QString loserPercentage MEMBER m_loserPercentage NOTIFY setupChanged)
    Q_PROPERTY(QString winnerPercentage MEMBER m_winnerPercentage NOTIFY setupChanged)
    Q_PROPERTY(QString tableSharePercentage MEMBER m_tableSharePercentage NOTIFY setupChanged)
    Q_PROPERTY(QString reseedPercentage MEMBER m_reseedPercentage NOTIFY setupChanged)
    Q_PROPERTY(QString cardsToWin MEMBER m_cardsToWin NOTIFY setupChanged)
    Q_PROPERTY(QString cardsToWinString MEMBER m_cardsToWinString NOTIFY setupChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY setupChanged)
    Q_PROPERTY(QString closeGroupName MEMBER m_closeGroupName NOTIFY setupChanged)
    Q_PROPERTY(QList<QObject*> cards READ cards CONSTANT)
    Q_PROPERTY(double pageViewWidth MEMBER m_pageViewWidth NOTIFY pageSizeChanged)
    Q_PROPERTY(double pageViewHeight MEMBER m_pageViewHeight NOTIFY pageSizeChanged)
public:
    explicit BBJInfo(QObject* parent = nullptr);
    ~BBJInfo() override;

    static QString getTag(qint32 bbjID);
    // The group of the jackpot's room; empty for a room type that has none.
    static QString getGroupName(qint32 roomTypeID);
    // None when the jackpot's room type has no screen group.
    static ScreenConfigPtr screenConfig(const std::shared_ptr<BadbeatJackpot>& bbjModel, const QString& closeGroupName);
    // Opens (or shows again) the screen of the jackpot; nothing for an unknown room type.
    static void open(const std::shared_ptr<BadbeatJackpot>& bbjModel, const QString& closeGroupName);

    QString tag() const override;
    QString groupName() const override;

    void setup(const std::shared_ptr<BadbeatJackpot>& bbjModel, const QString& closeGroupName);
    // The look reports its stage size when it initialises and on each resize.
    Q_INVOKABLE void setStageSize(double width, double height);
    Q_INVOKABLE void close();
    Q_INVOKABLE void backPressed();
    Q_INVOKABLE void menuPressed();

    QString title() const;
    QString bbjName() const;
    double currentBBJAmount() const { return m_currentBBJAmount; }
    QList<QObject*> cards() const;
    Card* card(int i) const { return i >= 0 && i < 5 ? m_cards[i] : nullptr; }
    // The five two-character codes cut out of cardsToWin (empty past its end).
    QStringList codes() const { return m_codes; }

signals:
    void setupChanged();
    void amountChanged();
    void pageSizeChanged();

protected:
    void initialize() override;

private:
    std::shared_ptr<BadbeatJackpot> m_bbjModel;
    QString m_closeGroupName;
    double m_currentBBJAmount = 0;
    QString m_loserPercentage, m_winnerPercentage, m_tableSharePercentage, m_reseedPercentage;
    QString m_cardsToWin, m_cardsToWinString, m_description;
    QStringList m_codes;
    Card* m_cards[5] {};
    double m_pageViewWidth = 0;
    double m_pageViewHeight = 0;
};

} // namespace felt
