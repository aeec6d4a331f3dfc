#pragma once

#include "view/privateRoom/cashout/PRCashoutHistory.h"

namespace felt {

// All cash-out requests of one room for its host, with a page per request on which
// an open request is approved or denied.
class PRCashoutHistoryHost : public CashoutListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap selectedModel READ selectedModel NOTIFY selectedChanged)
public:
    explicit PRCashoutHistoryHost(QObject* parent = nullptr);
    ~PRCashoutHistoryHost() override;

    static QString getTag(int roomTypeID, int roomID);
    static QString getGroupName(int roomTypeID) { return ScreenConfigGroupNames::getRoomTypeID(roomTypeID); }
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

    Q_INVOKABLE void rowTapped(int row);
    Q_INVOKABLE void backToList();
    // Only an open request is decided; a decided one keeps its state.
    Q_INVOKABLE void approveButton_triggeredHandler() { decide(true); }
    Q_INVOKABLE void denyButton_triggeredHandler() { decide(false); }

    QVariantMap selectedModel() const;

signals:
    void selectedChanged();

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;
    // Without a connection a load leaves the list as it was.
    bool keepsLookWithoutConnection() const override { return true; }

private:
    void decide(bool approve);

    std::shared_ptr<PRCashoutHistoryModel> m_selected;
};

} // namespace felt
