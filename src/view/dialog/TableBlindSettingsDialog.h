#pragma once

#include "view/dialog/PopupLogic.h"

#include <QtQml/qqmlregistration.h>

namespace felt {

// The account-wide table defaults: read from the first logged-in server, the
// five boxes filled by every reply, written back to every logged-in server.
class TableBlindSettingsDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoaded MEMBER m_loaded NOTIFY changed)
    Q_PROPERTY(bool isAutoPostBlinds MEMBER isAutoPostBlinds NOTIFY changed)
    Q_PROPERTY(bool isWaitForBB MEMBER isWaitForBB NOTIFY changed)
    Q_PROPERTY(bool isMuckLosingHand MEMBER isMuckLosingHand NOTIFY changed)
    Q_PROPERTY(bool isShowWinningHand MEMBER isShowWinningHand NOTIFY changed)
    Q_PROPERTY(bool isAutoTopOff MEMBER isAutoTopOff NOTIFY changed)
public:
    explicit TableBlindSettingsDialog(QObject* parent = nullptr);
    ~TableBlindSettingsDialog() override;

    bool isAutoPostBlinds = false;
    bool isWaitForBB = false;
    bool isMuckLosingHand = false;
    bool isShowWinningHand = false;
    bool isAutoTopOff = false;

    // The query on the first connected, logged-in connection; none, none sent.
    Q_INVOKABLE void creationComplete() override;
    // The update on every logged-in connection, with the boxes as given.
    Q_INVOKABLE void ok(bool autoPostBlinds, bool waitForBB, bool muckLosingHand, bool showWinningHand,
                        bool autoTopOff);

signals:
    void changed();

protected:
    bool isWaiting() const override { return !m_loaded; }

private:
    bool m_loaded = false;
};

} // namespace felt
