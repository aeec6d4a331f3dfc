#pragma once

#include "view/privateRoom/RoomScreen.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace felt {

class ServerConnection;

// A screen that shows what its request brings back: the loading look and the
// request on a guarded connection when it opens and on refresh; each reply taken
// only when it is this screen's (a null or foreign one does nothing), then the
// content shown; the no-records flag of the latest reply; the close icon and the
// back key that close it to its groups. A reply the decoder refused (over a
// bound, unreadable) ends the wait: the screen leaves its loading look for its
// content and the error alert shows, so the way out and refresh work again.
// What it listens to is unbound when it is disposed.
class ListScreen : public RoomScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
    Q_PROPERTY(bool isNoRecords READ isNoRecords NOTIFY listChanged)
public:
    using RoomScreen::RoomScreen;
    ~ListScreen() override;

    // The loading look, then the request on the screen's connection. Without one
    // the guard's dialog shows and the screen stays loading until the next load
    // (or, for a screen that keeps its look, stays as it was).
    Q_INVOKABLE virtual void load();

    bool isNoRecords() const { return m_noRecords; }
    void creationComplete() override;
    void dispose() override;
    bool isCreationComplete() const { return m_creationComplete; }

signals:
    void listChanged();

protected:
    void initialize() override;
    // Binds the screen's replies (called once, when the screen first shows).
    virtual void bindReplies() {}
    // Sends the screen's request; the connection is connected (and logged in, as asked).
    virtual void sendRequest(ServerConnection* c) = 0;
    // The logged-in connection, unless the screen asks for less.
    virtual ServerConnection* requestConnection() const;
    // Whether a load without a connection leaves the screen's look as it was.
    virtual bool keepsLookWithoutConnection() const { return false; }
    // The state a reply shows.
    virtual QString contentState() const { return QStringLiteral("state1"); }
    virtual void showContent() { setCurrentStateVesk(contentState()); }
    // Whether the screen sends at creation complete (false: its data came with setup).
    virtual bool loadsOnCreation() const { return true; }

    // A list of `count` rows was shown: the no-records flag follows it.
    void listShown(qsizetype count)
    {
        m_noRecords = count == 0;
        emit listChanged();
    }
    // The marker of the last list is not shown over a list on its way.
    void clearNoRecords()
    {
        if (!m_noRecords)
            return;
        m_noRecords = false;
        emit listChanged();
    }

    // Listens to a record event while the screen lives; a null record does nothing.
    template <class R>
    void listen(const QString& event, std::function<void(const R&)> fn)
    {
        m_boundEvents.append(event);
        bindTyped<std::shared_ptr<R>>(event, [this, fn = std::move(fn)](const std::shared_ptr<R>& r) {
            if (r && !isDisposed())
                fn(*r);
        });
    }
    // Listens to a value event while the screen lives.
    template <class V>
    void listenValue(const QString& event, std::function<void(const V&)> fn)
    {
        m_boundEvents.append(event);
        bindTyped<V>(event, [this, fn = std::move(fn)](const V& v) {
            if (!isDisposed())
                fn(v);
        });
    }
    // A reply of this screen: a foreign one (as `accepts` says) does nothing;
    // otherwise `apply` runs and the content shows.
    template <class R>
    void bindReply(const QString& event, std::function<bool(const R&)> accepts, std::function<void(const R&)> apply)
    {
        listen<R>(event, [this, accepts = std::move(accepts), apply = std::move(apply)](const R& r) {
            if (!accepts(r))
                return;
            apply(r);
            showContent();
        });
    }
    // A reply that is always this screen's (the server sends it to this player only).
    template <class R>
    void bindReply(const QString& event, std::function<void(const R&)> apply)
    {
        bindReply<R>(event, [](const R&) { return true; }, std::move(apply));
    }

    // A reply of the server this screen asked was refused: the content state and the alert.
    void replyRefused(const RefusedReplyResponse& r) override;
    void endWait() override { showContent(); }

private:
    QStringList m_boundEvents;
    QString m_requestServer; // where the last request went
    bool m_noRecords = false;
    bool m_creationComplete = false;
};

} // namespace felt
