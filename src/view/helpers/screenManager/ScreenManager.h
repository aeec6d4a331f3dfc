#pragma once

#include "view/helpers/screenManager/ScreenConfig.h"

#include <QList>

#include <functional>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace felt {

class ScreenLogic;

// Shows one screen at a time in the root's screen group and keeps every screen
// it opened alive, hidden, until it is closed by its tag. Screens that need a
// login are refused while logged out (LOGIN_REQUIRED). A spinner tagged with
// the screen stays up from construction until the screen's creation completes.
// The shown screen holds the keys (back, Escape, menu): it takes the focus as it
// shows and whenever the focus falls back to the window (a pop-up or a field
// that held it has gone); a pop-up's own field keeps it meanwhile.
class ScreenManager : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int tableCount READ tableCount NOTIFY tablesListCollectionChanged)
public:
    static ScreenManager* create(QQuickItem* screenLayoutGroup, ScreenConfigPtr defaultScreenConfig);
    static ScreenManager* instance();
    static ScreenManager* create(QQmlEngine*, QJSEngine*);
    // Drops the single instance (tests).
    static void destroyInstance();

    void open(const ScreenConfigPtr& config, bool reuse = true);
    void close(const QString& tag, const QStringList& groups, bool showPrevious);
    void close(const QString& tag, const QString& group, bool showPrevious) { close(tag, QStringList{ group }, showPrevious); }
    void openGroup(const QStringList& groups, const ScreenConfigPtr& fallback);
    // Closes the screen of the tag and runs openNext, whose screen takes the old
    // one's place: shown when the old one was shown, else kept behind the screen
    // in front (which stays as it is) until the player comes back to it.
    void handOver(const QString& tag, const QStringList& groups, const std::function<void()>& openNext);
    void clearEverything();
    void resetDefaultScreenConfig(const ScreenConfigPtr& config);
    Q_INVOKABLE void removeScreenLoadingAnimation(const QString& tag);
    Q_INVOKABLE bool isScreenFocused(QQuickItem* screen) const;
    bool isTableTopView() const;
    bool isTableExists(qint32 gameTypeID, qint32 gameTourneyID, qint32 tableID) const;
    void updateTablesListCollection(QQuickItem* tableScreen, bool isAdd);
    void unfocusMeIfOtherTablesNeedCreation(QQuickItem*) {}

    const QList<ScreenConfigPtr>& screens() const { return m_screens; }
    ScreenConfigPtr defaultScreenConfig() const { return m_default; }
    QList<QPointer<QQuickItem>> tablesListCollection() const { return m_tables; }
    int tableCount() const { return int(m_tables.size()); }
    int spinnerCount() const { return int(m_spinners.size()); }
    QQuickItem* screenLayoutGroup() const { return m_group; }
    // The screen on display, or none.
    Q_INVOKABLE QQuickItem* currentScreen() const;
    Q_INVOKABLE QString currentTag() const;
    static ScreenLogic* logicOf(QQuickItem* screen);

    // A screen header's menu control was tapped; the root shows the drawer.
    Q_INVOKABLE void menuIconClicked() { emit menuIconClickedRequested(); }

signals:
    void tablesListCollectionChanged();
    void menuIconClickedRequested();
    void screenShown(const QString& tag);

private:
    ScreenManager() = default;
    void hideAll(const QQuickItem* keep = nullptr);
    bool createScreen(const ScreenConfigPtr& config, bool placed = true);
    void show(QQuickItem* screen, const QString& tag);
    void dispose(QQuickItem* screen);
    ScreenConfigPtr newestOf(const QStringList& groups) const;
    static bool isTableScreen(QQuickItem* screen);
    // Puts up the spinners of the screens that haven't completed by now.
    void putUpPendingSpinners();
    bool event(QEvent* e) override;
    void followFocusOf(QQuickWindow* window);
    void focusShownScreen();

    QPointer<QQuickItem> m_group;
    QPointer<QQuickWindow> m_focusWindow;
    QList<ScreenConfigPtr> m_screens;
    ScreenConfigPtr m_default;
    struct Spinner {
        QPointer<QQuickItem> item;
        QString tag;
        bool pending = true; // not put up yet
    };
    QList<Spinner> m_spinners;
    QList<QPointer<QQuickItem>> m_tables;
    // Where a screen opened during a hand-over behind the front one goes; -1 otherwise.
    int m_placeForNext = -1;
};

} // namespace felt
