#pragma once

#include "events/EventListener.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace felt {

struct GameSpecificListener;
struct ScreenConfig;

// What one badge shows: the family's short text, the tint (the family colour on
// the host's badge, grey elsewhere) and the text size (0: the look's default).
struct MultiTableBadge {
    QString text;
    quint32 tint = 0;
    int textSize = 0;
    bool isHost = false;
    bool operator==(const MultiTableBadge&) const = default;
};

// The badge's blink flag; the look runs the fades.
class Item_MultiTableWidget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the switcher")
    Q_PROPERTY(bool isTurn READ isTurn NOTIFY isTurnChanged)
public:
    using QObject::QObject;
    bool isTurn() const { return m_isTurn; }
    void isHerosTurn(bool v);
signals:
    void isTurnChanged();
private:
    bool m_isTurn = false;
};

// One entry of the switcher: draws the badge of the table screen it is given
// and, for any table but the host's, follows the hero's-turn notifications of
// that table only.
class ItemRenderer_MultiTableWidget : public QObject, public EventListener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the switcher")
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(quint32 tint READ tint NOTIFY changed)
    Q_PROPERTY(int textSize READ textSize NOTIFY changed)
    Q_PROPERTY(bool isHost READ isHost NOTIFY changed)
    // The shown table's name, for the badge's accessible name.
    Q_PROPERTY(QString tableName READ tableName NOTIFY changed)
    Q_PROPERTY(felt::Item_MultiTableWidget* item READ item CONSTANT)
    Q_PROPERTY(double margin READ margin WRITE setMargin NOTIFY changed)
public:
    static constexpr quint32 GREY = 0x555555;

    ItemRenderer_MultiTableWidget(int hostGameTypeID, int hostGameTourneyID, int hostTableID, QObject* parent = nullptr);
    ~ItemRenderer_MultiTableWidget() override;

    // The family colour and text of a game type; empty text and black for an
    // unknown id.
    static MultiTableBadge familyBadge(int gameTypeID);
    static bool isSameTable(int g1, int t1, int b1, int g2, int t2, int b2);

    // Shows a table screen (null: the badge loses its text, nothing else changes).
    void setData(QObject* tableScreen);
    QObject* data() const { return m_data; }

    QString text() const { return m_badge.text; }
    quint32 tint() const { return m_badge.tint; }
    int textSize() const { return m_badge.textSize; }
    bool isHost() const { return m_badge.isHost; }
    QString tableName() const { return m_data ? m_data->property("tableName").toString() : QString(); }
    MultiTableBadge badge() const { return m_badge; }
    Item_MultiTableWidget* item() const { return m_item; }
    double margin() const { return m_margin; }
    void setMargin(double m);
    bool isListening() const { return bool(m_registration); }

signals:
    void changed();

private:
    void unregister();

    int m_hostG, m_hostT, m_hostB;
    QPointer<QObject> m_data;
    MultiTableBadge m_badge;
    Item_MultiTableWidget* m_item;
    double m_margin = 5;
    std::shared_ptr<GameSpecificListener> m_registration;
};

// The open-tables switcher: one badge per open table screen, in opening order.
class MultiTableWidget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int orientation READ orientation WRITE setOrientation NOTIFY layoutChanged)
    Q_PROPERTY(int gap READ gap WRITE setGap NOTIFY layoutChanged)
    Q_PROPERTY(int gameTypeID MEMBER m_gameTypeID NOTIFY layoutChanged)
    Q_PROPERTY(int gameTourneyID MEMBER m_gameTourneyID NOTIFY layoutChanged)
    Q_PROPERTY(int tableID MEMBER m_tableID NOTIFY layoutChanged)
    Q_PROPERTY(QList<QObject*> entries READ entryObjects NOTIFY entriesChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY visibilityChanged)
    Q_PROPERTY(bool includeInLayout READ includeInLayout NOTIFY visibilityChanged)
public:
    static constexpr int VERTICAL = 0;
    static constexpr int HORIZONTAL = 1;

    // Makes the screen configuration that opens a table screen of the given
    // ids; the table screens register theirs by structure.
    enum Structure { Ring, Tournament, FastFold, SlotLotto };
    using ConfigFactory = std::function<std::shared_ptr<ScreenConfig>(
        int roomTypeID, int roomID, int gameTypeID, int gameTourneyID, int tableID, const QString& tableName)>;
    static void setScreenConfigFactory(Structure s, ConfigFactory f);

    explicit MultiTableWidget(QObject* parent = nullptr);
    ~MultiTableWidget() override;

    int orientation() const { return m_orientation; }
    void setOrientation(int o);
    int gap() const { return m_gap; }
    void setGap(int g);
    void setHost(int gameTypeID, int gameTourneyID, int tableID);

    // The open table screens (the screen manager's collection unless a test
    // gives its own); every change counts as a change of the collection.
    void setTables(const QList<QObject*>& tables);
    const QList<ItemRenderer_MultiTableWidget*>& entries() const { return m_entries; }
    QList<QObject*> entryObjects() const;

    bool shown() const { return m_shown; }
    bool includeInLayout() const { return m_includeInLayout; }
    // The list was put on the stage again.
    Q_INVOKABLE void onStage();
    // A tap on an entry: brings its table's screen to the front.
    Q_INVOKABLE void tap(int index);
    ItemRenderer_MultiTableWidget* itemRendererFactoryFunction_tablesList();

signals:
    void layoutChanged();
    void entriesChanged();
    void visibilityChanged();

private:
    void readCollection();

    int m_orientation = VERTICAL;
    int m_gap = 8;
    int m_gameTypeID = -1;
    int m_gameTourneyID = -1;
    int m_tableID = -1;
    QList<QPointer<QObject>> m_tables;
    QList<ItemRenderer_MultiTableWidget*> m_entries;
    bool m_shown = false;
    bool m_includeInLayout = false;
    QMetaObject::Connection m_collection;
};

} // namespace felt
