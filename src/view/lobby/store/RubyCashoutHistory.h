/*
 * Declares the ruby cash-out history screen and the list model it owns. The screen fills the model
 * from the server's reply, and QML reads the rows through the listCollection property under the
 * model's role names.
 */
#pragma once

#include "view/helpers/panelScreens/ListScreen.h"
#include "view/helpers/screenManager/ScreenConfig.h"

#include "view/helpers/RecordList.h"

#include <memory>

namespace felt {

struct RubyCashoutHistoryModel;

// The rows of one history reply, in the server's order.
class RubyCashoutHistoryList : public RecordList<RubyCashoutHistoryModel> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    // Starting above Qt::UserRole keeps these clear of Qt's built-in roles.
    enum Role { StateRole = Qt::UserRole + 1, StateColorRole, AmountRole, DateRole };
    using RecordList::RecordList;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};

class RubyCashoutHistory : public ListScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RubyCashoutHistoryList* listCollection READ listCollection CONSTANT)
public:
    explicit RubyCashoutHistory(QObject* parent = nullptr);
    ~RubyCashoutHistory() override;

    static QString getTag() { return QStringLiteral("RubyCashoutHistory"); }
    static QString getGroupName() { return ScreenConfigGroupNames::PUBLIC_LOBBY; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    RubyCashoutHistoryList* listCollection() { return &m_list; }

protected:
    void bindReplies() override;
    void sendRequest(ServerConnection* c) override;

private:
    // Held by value, so the pointer behind listCollection stays the same for the screen's life, as
    // its CONSTANT property requires; only the rows change.
    RubyCashoutHistoryList m_list;
};

} // namespace felt
