#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/privateRoom/dialogs/create/GameFormScreen.h"

#include <QVariantList>

namespace felt {

// The host's form that adds a bad-beat jackpot to a room: name, description,
// seed, the minimum losing hand as five cards, the four shares and the game
// types it covers. It waits in its loading look while a create is out.
class PRAddBBJ : public GameFormScreen {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList gameTypeIDsAC READ gameTypeRows NOTIFY rowsChanged)
public:
    explicit PRAddBBJ(QObject* parent = nullptr);
    ~PRAddBBJ() override;

    static QString getTag(int roomTypeID, int roomID);
    static ScreenConfigPtr screenConfig(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort);
    QString tag() const override { return getTag(m_roomTypeID, m_roomID); }

    void setup(int roomTypeID, int roomID, const QString& roomName, const QString& ipPort);

    Q_INVOKABLE void add();
    Q_INVOKABLE void setRowSelected(int row, bool selected);

    QVariantList gameTypeRows() const;
    GameCreationRules::JackpotInput input() const;

signals:
    void rowsChanged();

protected:
    void initialize() override;

private:
    struct GameTypeSelectModel {
        int gameTypeID = 0;
        QString label;
        bool isSelected = true;
    };
    QList<GameTypeSelectModel> m_rows;
};

} // namespace felt
