/*
 * Holds the two version strings of the update notice. They are empty until setup runs, which the
 * configuration's callback does on the created screen; from then on QML reads them through two
 * properties with one shared signal.
 */
#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

namespace felt {

// The end of the road when a game server speaks another protocol version.
class UpdateGameRequiredScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString yourVersion READ yourVersion NOTIFY changed)
    Q_PROPERTY(QString newVersion READ newVersion NOTIFY changed)
public:
    explicit UpdateGameRequiredScreen(QObject* parent = nullptr)
        : ScreenLogic(parent)
    {
    }
    static QString getTag() { return QStringLiteral("UpdateGameRequiredScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::CONNECTING; }
    static ScreenConfigPtr screenConfig(const QString& yourVersion, const QString& newVersion);
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    // Stores both strings before the signal, so a handler that reads either property sees the new
    // pair, not one new and one old value.
    void setup(const QString& yours, const QString& theirs)
    {
        m_yours = yours;
        m_theirs = theirs;
        emit changed();
    }
    QString yourVersion() const { return m_yours; }
    QString newVersion() const { return m_theirs; }

signals:
    void changed();

private:
    QString m_yours;
    QString m_theirs;
};

} // namespace felt
