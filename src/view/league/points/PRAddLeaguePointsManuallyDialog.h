#pragma once

#include "view/dialog/PopupLogic.h"

#include <functional>

namespace felt {

// Adds points with a note to one member of one league: OK reads the points,
// sends them on the logged-in connection, runs the opener's reload and closes.
// One OK sends once; a refused field or a missing connection leaves it open.
class PRAddLeaguePointsManuallyDialog : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(QString pointsError READ pointsError NOTIFY pointsErrorChanged)
    Q_PROPERTY(QString prompt READ prompt CONSTANT)
public:
    explicit PRAddLeaguePointsManuallyDialog(QObject* parent = nullptr);

    // Creates the dialog, sets it up and adds it as a modal, centred pop-up.
    static QQuickItem* pop(int roomID, const QString& nickname, int addPlayerID, std::function<void()> callback);
    void setup(int roomID, const QString& nickname, int addPlayerID, std::function<void()> callback);

    Q_INVOKABLE void ok(const QString& pointsText, const QString& note);
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void pointsTyped(const QString& pointsText);
    void close() override;

    QString nickname() const { return m_nickname; }
    QString pointsError() const { return m_pointsError; }
    QString prompt() const;
    int roomID() const { return m_roomID; }
    int addPlayerID() const { return m_addPlayerID; }

signals:
    void changed();
    void pointsErrorChanged();
    // The field that refused takes the focus.
    void focusPoints();

private:
    void setPointsError(const QString& e);
    int m_roomID = -1;
    QString m_nickname;
    int m_addPlayerID = -1;
    std::function<void()> m_callback;
    QString m_pointsError;
    bool m_closing = false;
};

} // namespace felt
