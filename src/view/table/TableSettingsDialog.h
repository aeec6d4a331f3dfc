#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QQuickItem;

namespace felt {

// The eight check-box values of the table settings, in the dialog's order.
struct TableSettingsValues {
    bool isLeaveAfterHand = false;
    bool isSitOutAfterHand = false;
    bool isWaitForBB = false;
    bool isAutoPostBlinds = false;
    bool isAutoTopOff = false;
    bool isMuckLosingHand = false;
    bool isShowWinningHand = false;
    bool isDealerChat = false;
};

// The per-table settings pop-up: it only collects the boxes and hands them
// back to the screen that opened it, once and only on OK; the screen decides
// what to store and send. Opened for a fast-fold pool it offers five boxes and
// hands back false for wait-for-big-blind, auto-post-blinds and dealer chat.
class TableSettingsDialog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLeaveAfterHand READ isLeaveAfterHand NOTIFY changed)
    Q_PROPERTY(bool isSitOutAfterHand READ isSitOutAfterHand NOTIFY changed)
    Q_PROPERTY(bool isWaitForBB READ isWaitForBB NOTIFY changed)
    Q_PROPERTY(bool isAutoPostBlinds READ isAutoPostBlinds NOTIFY changed)
    Q_PROPERTY(bool isAutoTopOff READ isAutoTopOff NOTIFY changed)
    Q_PROPERTY(bool isMuckLosingHand READ isMuckLosingHand NOTIFY changed)
    Q_PROPERTY(bool isShowWinningHand READ isShowWinningHand NOTIFY changed)
    Q_PROPERTY(bool isDealerChat READ isDealerChat NOTIFY changed)
    Q_PROPERTY(bool isFastPokerPopped READ isFastPokerPopped NOTIFY changed)
public:
    // Answers whether the values went through; false keeps the dialog open
    // with the boxes as the player left them.
    using Callback = std::function<bool(const TableSettingsValues&)>;

    explicit TableSettingsDialog(QObject* parent = nullptr);

    // The ring screen's eight flags; a modal, centred pop-up. None while there
    // is no pop-up layer.
    static QQuickItem* pop(bool isLeaveAfterHand, bool isSitOutAfterHand, bool isWaitForBB, bool isAutoPostBlinds,
                           bool isAutoTopOff, bool isMuckLosingHand, bool isShowWinningHand, bool isDealerChat,
                           Callback callback);
    // The fast-fold pool's five flags.
    static QQuickItem* popFastPoker(bool isLeaveAfterHand, bool isSitOutAfterHand, bool isAutoTopOff,
                                    bool isMuckLosingHand, bool isShowWinningHand, Callback callback);

    void setup(const TableSettingsValues& flags, bool fastPoker, Callback callback);
    const TableSettingsValues& flags() const { return m_v; }
    bool isLeaveAfterHand() const { return m_v.isLeaveAfterHand; }
    bool isSitOutAfterHand() const { return m_v.isSitOutAfterHand; }
    bool isWaitForBB() const { return m_v.isWaitForBB; }
    bool isAutoPostBlinds() const { return m_v.isAutoPostBlinds; }
    bool isAutoTopOff() const { return m_v.isAutoTopOff; }
    bool isMuckLosingHand() const { return m_v.isMuckLosingHand; }
    bool isShowWinningHand() const { return m_v.isShowWinningHand; }
    bool isDealerChat() const { return m_v.isDealerChat; }
    bool isFastPokerPopped() const { return m_fast; }

    // OK with the boxes' states in the dialog's order; calls back until the
    // values go through, and tells whether the dialog closes.
    Q_INVOKABLE bool ok(bool leaveAfterHand, bool sitOutAfterHand, bool waitForBB, bool autoPostBlinds,
                        bool autoTopOff, bool muckLosingHand, bool showWinningHand, bool dealerChat);
    // Cancel: nothing is called back.
    Q_INVOKABLE void cancel() { m_callback = nullptr; }

signals:
    void changed();

private:
    static QQuickItem* open(const TableSettingsValues& flags, bool fastPoker, Callback callback);

    TableSettingsValues m_v;
    bool m_fast = false;
    Callback m_callback;
};

} // namespace felt
