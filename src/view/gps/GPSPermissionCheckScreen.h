#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

namespace felt {

// The location gate: starts the location manager, shows its texts and moves
// on to the connecting screen at the first report that carries a position.
class GPSPermissionCheckScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)
    // False while the gate waits on the person (the device has no location
    // source): nothing is on its way, so nothing shows as loading.
    Q_PROPERTY(bool waiting READ isWaiting NOTIFY messageChanged)
public:
    explicit GPSPermissionCheckScreen(QObject* parent = nullptr);
    static QString getTag() { return QStringLiteral("GPSPermissionCheckScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::CONNECTING; }
    static ScreenConfigPtr screenConfig();
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    QString message() const { return m_message; }
    bool isWaiting() const { return m_waiting; }
    void creationComplete() override;

signals:
    void messageChanged();

protected:
    void initialize() override;

private:
    void continueToGame();
    QString m_message;
    bool m_waiting = true;
    bool m_continued = false;
};

} // namespace felt
