#pragma once

#include "events/responses/T_ReentryPlayerBustedOutResponse.h"
#include "view/dialog/PopupLogic.h"

namespace felt {

// The bust-out notice of a re-entry tournament: how many re-entries are left and,
// while any are, the way to ask the server for the re-entry options.
class ReentryPlayerBustedOutDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString entriesMessage READ entriesMessage NOTIFY setupChanged)
    Q_PROPERTY(QString buttonLabel READ buttonLabel NOTIFY setupChanged)
    Q_PROPERTY(bool cancelVisible READ cancelVisible NOTIFY setupChanged)
public:
    explicit ReentryPlayerBustedOutDialog(QObject* parent = nullptr);

    // The root's reaction to the bust-out report: a new notice over any open one.
    static QQuickItem* pop(const T_ReentryPlayerBustedOutResponse& r);

    void setup(const T_ReentryPlayerBustedOutResponse& r);
    Q_INVOKABLE void okOrQueryButton_triggeredHandler();
    Q_INVOKABLE void cancel() { close(); }

    QString entriesMessage() const { return m_entriesMessage; }
    QString buttonLabel() const { return m_buttonLabel; }
    bool cancelVisible() const { return left() > 0; }
    int left() const { return response.numRentriesAllowed - response.hisUsedReentries; }

    T_ReentryPlayerBustedOutResponse response;

signals:
    void setupChanged();

private:
    QString m_entriesMessage, m_buttonLabel;
};

} // namespace felt
