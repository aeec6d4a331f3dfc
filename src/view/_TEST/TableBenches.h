#pragma once

#include "view/_TEST/DevScreenLogic.h"

#include <QPointer>

#include <memory>

namespace felt {

class BetPanel;
class Chips;
class PokerTableContainer;
class ChatExtra;
class Seat;

// A number typed into a bench: blanks ignored, empty is 0, anything else that
// isn't a plain decimal is not-a-number.
double benchNumber(const QString& text);
// The same cut toward zero to a 32-bit whole number; not-a-number is 0.
int benchWholeNumber(const QString& text);

// The betting panel on its own, put into canned states.
class TEST_BetPanel : public DevScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* betPanel READ betPanelObject WRITE setBetPanel NOTIFY benchChanged)
    Q_PROPERTY(QStringList sampleTexts READ sampleTexts CONSTANT)
public:
    // Four scripts the panel's fonts must draw.
    static inline const QString ARABIC = QStringLiteral(" لقد تمت دعوتك للانضمام إلى");
    static inline const QString CHINESE = QStringLiteral("您的参赛资格已经被合并了。");
    static inline const QString HINDI = QStringLiteral("अगला हाथ हैण्ड-फॉर-हैण्ड खेला जाएगा.");
    static inline const QString VIET = QStringLiteral("khỏi bàn chơi vì đã không chơi trong thời gian dài. Bạn có thể tham gia lại.");
    static QStringList sampleTexts() { return { ARABIC, CHINESE, HINDI, VIET }; }

    explicit TEST_BetPanel(QObject* parent = nullptr);
    QObject* betPanelObject() const;
    void setBetPanel(QObject* panel);

    // The canned setups, by name, in the order of their buttons.
    static const QStringList& setupNames();
    Q_INVOKABLE void setup(const QString& name);
    Q_INVOKABLE void setup_PotSizeBug();
    Q_INVOKABLE void hideButton();
    Q_INVOKABLE void imBackButton();
    Q_INVOKABLE void blindsButton();
    Q_INVOKABLE void showLosingHandButton();

    qint32 gameTypeID = 0;
    qint32 gameTourneyID = 0;
    qint32 tableID = 0;
    qint32 heroSeat = 0;

signals:
    void benchChanged();

private:
    QPointer<BetPanel> m_panel;
};

// One seat on its own with its setups, timer and action badges.
class TEST_SeatTest : public DevScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* seatPanel READ seatObject WRITE setSeat NOTIFY benchChanged)
    Q_PROPERTY(int actionCounter READ actionCounter NOTIFY benchChanged)
public:
    static inline const QString SAMPLE_NAME = QStringLiteral("Maximilian1234");

    explicit TEST_SeatTest(QObject* parent = nullptr);
    QObject* seatObject() const;
    void setSeat(QObject* seat);
    int actionCounter() const { return m_counter; }

    void creationComplete() override;
    Q_INVOKABLE void leftOrientation();
    Q_INVOKABLE void rightOrientation();
    Q_INVOKABLE void sittingIn();
    Q_INVOKABLE void emptySeat();
    Q_INVOKABLE void emptySeatWithJoinButton();
    Q_INVOKABLE void sittingOut();
    Q_INVOKABLE void sittingInWithTimer(const QString& secondsText, bool isHurryUp);
    Q_INVOKABLE void setAction();

signals:
    void benchChanged();

private:
    void setupSeat(bool seated, bool join, bool sittingIn, bool named, bool left);
    QPointer<Seat> m_seat;
    int m_counter = 0;
    bool m_left = false;
};

// The table chat box on its own, given one line of each kind.
class TEST_TableChat : public DevScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* chatBox READ chatObject WRITE setChat NOTIFY benchChanged)
public:
    explicit TEST_TableChat(QObject* parent = nullptr);
    QObject* chatObject() const;
    void setChat(QObject* chat);

    Q_INVOKABLE void admin();
    Q_INVOKABLE void dealerTwoCards();
    Q_INVOKABLE void dealerFourCards();
    Q_INVOKABLE void dealerStrong();
    Q_INVOKABLE void observer();
    Q_INVOKABLE void player(const QString& seatIndexText);

signals:
    void benchChanged();

private:
    QPointer<ChatExtra> m_chat;
};

// One chip display built on demand, drawn around the bench's centre.
class TEST_ChipTest : public DevScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* chips READ chipsObject NOTIFY benchChanged)
    Q_PROPERTY(double centreX MEMBER m_centreX NOTIFY benchChanged)
    Q_PROPERTY(double centreY MEMBER m_centreY NOTIFY benchChanged)
public:
    explicit TEST_ChipTest(QObject* parent = nullptr);
    ~TEST_ChipTest() override;
    QObject* chipsObject() const;

    // placement: 0 bottom, 1 top, 2 right, 3 left, -1 none chosen.
    Q_INVOKABLE void submitButton(const QString& amountText, int placement, bool backgroundSkin,
                                  const QString& horizontalAlign, const QString& verticalAlign);
    Q_INVOKABLE void updatePotAmount(const QString& amountText);

signals:
    void benchChanged();

private:
    std::unique_ptr<Chips> m_chips;
    double m_centreX = 0;
    double m_centreY = 0;
};

// The whole table canvas with ten seats and four hole cards each, resized and
// given bets and pots on demand.
class TEST_PokerTableContainer : public DevScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* tableContainer READ tableObject WRITE setTable NOTIFY benchChanged)
public:
    explicit TEST_PokerTableContainer(QObject* parent = nullptr);
    QObject* tableObject() const;
    void setTable(QObject* table);

    Q_INVOKABLE void setSizeButton(const QString& widthText, const QString& heightText);
    Q_INVOKABLE void chipsButton(const QString& amountText);
    Q_INVOKABLE void potsButton(const QString& amountText);

signals:
    void benchChanged();

private:
    QPointer<PokerTableContainer> m_table;
};

// The account avatar widget on its own. Its saves and deletes reach the real
// web service, so a developer build only allows them against a loopback one.
class TEST_Avatar : public DevScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool changesAllowed READ changesAllowed CONSTANT)
public:
    explicit TEST_Avatar(QObject* parent = nullptr);
    static bool changesAllowed();

    // A picture picked, cut round and laid on the bench; no control calls it.
    Q_INVOKABLE void fileDirectButton_triggeredHandler();
    // The portions laid on the bench so far, as image sources.
    Q_PROPERTY(QStringList portions READ portions NOTIFY portionsChanged)
    QStringList portions() const { return m_portions; }

signals:
    void portionsChanged();

private:
    void addPortion(const QImage& portion);
    QStringList m_portions;
};

} // namespace felt
