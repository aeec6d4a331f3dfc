#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"
#include "view/helpers/screenManager/ScreenLogic.h"

#include <QVariantList>

namespace felt {

// The language chooser: the first screen of every start.
class LanguageScreen : public ScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList languages READ languages CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    static inline bool IS_SET = false;

    explicit LanguageScreen(QObject* parent = nullptr);
    static QString getTag() { return QStringLiteral("LanguageScreen"); }
    static QString getGroupName() { return ScreenConfigGroupNames::CONNECTING; }
    // `backToSettings`: opened from the settings dialog, which the back key opens again.
    static ScreenConfigPtr screenConfig(bool isReInitAppOnChange, bool backToSettings = false);
    // The picture that shows a language's name, by its image name, for a
    // screen of that density.
    static QString pictureOf(const QString& image, double devicePixelRatio);
    QString tag() const override { return getTag(); }
    QString groupName() const override { return getGroupName(); }

    void setup(bool reInit, bool backToSettings = false);
    QVariantList languages() const;
    int selectedIndex() const { return m_selected; }

    Q_INVOKABLE QString picture(const QString& image, double devicePixelRatio) const;
    Q_INVOKABLE void pick(int index);
    Q_INVOKABLE void ok();
    // The back key of a chooser opened from within the client leaves it without
    // a choice: the language in force when it opened, the screen it was opened
    // over, and the settings dialog when it came from there. False (the key not
    // taken) for the chooser of a start, which has nothing to go back to.
    Q_INVOKABLE bool backPressed();

    bool isReInitAppOnChange = false;
    bool isLangUpdated = false;

signals:
    void selectedIndexChanged();

protected:
    void initialize() override;

private:
    int m_selected = 0;
    bool m_backToSettings = false;
    QString m_languageAtOpening;
    QString m_openedOver; // the tag of the screen shown when it opened
};

} // namespace felt
