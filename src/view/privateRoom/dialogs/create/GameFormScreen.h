#pragma once

#include "privateRoom/GameCreationRules.h"
#include "view/privateRoom/dialogs/create/RoomFormScreen.h"

#include <QHash>

#include <functional>
#include <memory>
#include <variant>

namespace felt {

// The ring-game, lottery and jackpot forms: the texts and prompts of their
// inputs as typed, and one create at a time, whose answer alone ends the wait.
class GameFormScreen : public RoomFormScreen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base")
public:
    using RoomFormScreen::RoomFormScreen;

    bool isOutstanding() const { return m_outstanding; }

    // The view writes each input's text (and its prompt) here as it changes.
    Q_INVOKABLE void setText(const QString& field, const QString& text);
    Q_INVOKABLE void setPrompt(const QString& field, const QString& prompt);
    QString text(const QString& field) const { return m_texts.value(field); }

protected:
    // The query's answer for this form (as `accepts` says): `apply` runs, and
    // the inputs show unless a create is out.
    template <class R>
    void bindQueryReply(const QString& event, std::function<bool(const R&)> accepts, std::function<void(const R&)> apply)
    {
        bindTyped<std::shared_ptr<R>>(event, [this, accepts = std::move(accepts), apply = std::move(apply)](
                                                 const std::shared_ptr<R>& r) {
            if (!r || !accepts(*r))
                return;
            apply(*r);
            if (!m_outstanding)
                setCurrentStateVesk(contentState());
        });
    }
    // The success of this form's create, by its room: its text shows and the form closes.
    template <class R>
    void bindCreated(const QString& event, const QString& key)
    {
        bindTyped<std::shared_ptr<R>>(event, [this, key](const std::shared_ptr<R>& r) {
            if (r && takeAnswer(r->roomID))
                created(key);
        });
    }

    // One create at a time: while one is out nothing is checked or sent. The
    // validator's first failure shows; else the request goes out on a connection
    // and the form waits in its loading look.
    template <class Request, class Validate, class Send>
    void submit(Validate validate, Send send)
    {
        if (m_outstanding)
            return;
        const auto result = validate();
        if (const auto* f = std::get_if<FormFailure>(&result)) {
            showFailure(*f);
            return;
        }
        if (ServerConnection* c = beginCreate())
            send(c, std::get<Request>(result));
    }
    // True for an answer about this room while this form's create is out; it ends the wait.
    bool takeAnswer(int roomID);
    // The create went through: its text is shown and the form closes.
    void created(const QString& key);
    // The create was refused: the inputs show again, with the server's text when it has one.
    void refused(const QString& message = QString());
    GameCreationRules::Prompts prompts() const { return m_prompts; }

private:
    // The connection a create goes out on, the form then waiting in its loading
    // look; none without one (the network-error dialog shows).
    ServerConnection* beginCreate();

    // A create is out and no answer has come: the form waits in its loading look.
    bool m_outstanding = false;
    QHash<QString, QString> m_texts;
    GameCreationRules::Prompts m_prompts;
};

} // namespace felt
