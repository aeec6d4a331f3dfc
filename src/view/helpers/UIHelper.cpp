/*
 * Turns a message, a title and a list of labelled actions into an alert box, and makes styled
 * labels. The alert variants all end in showBox, which creates the AlertBox item, ties its two
 * signals to an AlertRelay and hands the box to the PopupManager. The relay acts on the first
 * signal that arrives, removes the box and runs the action at the pressed button's position.
 * Callbacks from QML are wrapped into C++ functions and take the same path.
 */
#include "view/helpers/UIHelper.h"

#include "platform/Fonts.h"
#include "view/helpers/PopupManager.h"
#include "view/helpers/Texts.h"

#include <QColor>
#include <QMetaMethod>
#include <QPointer>

namespace felt {

// The box becomes the relay's parent: it deletes the relay with itself, and both slots find the
// box again through parent().
AlertRelay::AlertRelay(QQuickItem* box, QList<std::function<void()>> actions)
    : QObject(box)
    , m_actions(std::move(actions))
{
}

void AlertRelay::onTriggered(int index)
{
    if (m_done)
        return;
    // Set before the removal, so a signal raised while the box closes finds the relay already
    // spent.
    m_done = true;
    QPointer<QQuickItem> box(qobject_cast<QQuickItem*>(parent()));
    // Copied out first, because disposing the box can take this relay and m_actions with it. An
    // index outside the list gives an empty function: with two buttons, -1 or 2 closes the box and
    // calls nothing.
    const auto action = index >= 0 && index < m_actions.size() ? m_actions[index] : std::function<void()>();
    if (box)
        PopupManager::instance()->removePopUp(box, true);
    // Runs after the removal, so an action may open the next alert; from here on only locals are
    // used.
    if (action)
        action();
}

void AlertRelay::onDismissed()
{
    if (m_done)
        return;
    m_done = true;
    if (auto* box = qobject_cast<QQuickItem*>(parent()))
        PopupManager::instance()->removePopUp(box, true);
}

QQuickItem* UIHelper::showBox(const QString& message, const QString& title, const QList<Button>& buttons,
    bool isModal, bool isCentered)
{
    QStringList labels;
    QList<std::function<void()>> actions;
    // Both lists keep the order of the buttons, so the index the box reports picks the matching
    // action.
    for (const Button& b : buttons) {
        labels.append(b.label);
        actions.append(b.action);
    }
    PopupManager* pm = PopupManager::instance();
    QQuickItem* box = pm->createItem(QStringLiteral("AlertBox"),
        {{QStringLiteral("message"), message}, {QStringLiteral("title"), title},
            {QStringLiteral("buttonLabels"), labels}});
    if (!box)
        return nullptr;
    auto* relay = new AlertRelay(box, actions);
    const QMetaObject* mo = box->metaObject();
    // The signals are looked up by name at run time. A renamed signal or a changed parameter type
    // still compiles, but the lookup gives -1 and the button does nothing.
    QObject::connect(box, mo->method(mo->indexOfSignal("buttonTriggered(int)")), relay,
        relay->metaObject()->method(relay->metaObject()->indexOfSlot("onTriggered(int)")));
    QObject::connect(box, mo->method(mo->indexOfSignal("dismissed()")), relay,
        relay->metaObject()->method(relay->metaObject()->indexOfSlot("onDismissed()")));
    return pm->addPopUp(box, isModal, isCentered);
}

QQuickItem* UIHelper::alert(const QString& message, const QString& title, bool isModal, bool isCentered)
{
    // The empty action makes OK a button that only closes the box.
    return showBox(message, title, {{Texts::loc(QStringLiteral("OK")), {}}}, isModal, isCentered);
}

QQuickItem* UIHelper::alert_YesNo(const QString& message, const QString& title, std::function<void(bool)> callback,
    bool isModal, bool isCentered)
{
    return alert_YesNoCustomButtons(message, title, std::move(callback), Texts::loc(QStringLiteral("Yes")),
        Texts::loc(QStringLiteral("No")), isModal, isCentered);
}

QQuickItem* UIHelper::alert_YesNoCustomButtons(const QString& message, const QString& title,
    std::function<void(bool)> callback, const QString& yesLabel, const QString& noLabel, bool isModal,
    bool isCentered)
{
    return showBox(message, title,
        {{yesLabel,
             [callback] {
                 if (callback)
                     callback(true);
             }},
            {noLabel,
                [callback] {
                    if (callback)
                        callback(false);
                }}},
        isModal, isCentered);
}

QQuickItem* UIHelper::showYesNo(const QString& message, const QString& title, const QJSValue& callback,
    bool isModal, bool isCentered) const
{
    return showYesNoCustomButtons(message, title, callback, Texts::loc(QStringLiteral("Yes")),
        Texts::loc(QStringLiteral("No")), isModal, isCentered);
}

QQuickItem* UIHelper::showYesNoCustomButtons(const QString& message, const QString& title, const QJSValue& callback,
    const QString& yesLabel, const QString& noLabel, bool isModal, bool isCentered) const
{
    return alert_YesNoCustomButtons(
        message, title,
        [callback](bool yes) mutable {
            // Anything but a function, such as undefined, leaves the buttons with nothing to do
            // but close the box.
            if (callback.isCallable())
                callback.call({QJSValue(yes)});
        },
        yesLabel, noLabel, isModal, isCentered);
}

QQuickItem* UIHelper::labelHelper(const QString& text, const QString& font, double size, quint32 color, bool bold,
    const QString& verticalAlign, const QString& horizontalAlign)
{
    // The size loses its fraction, so 12.9 becomes 12, and the mask drops the top byte of the
    // colour: 0xFF336699 becomes 0x336699.
    QVariantMap props{{QStringLiteral("text"), text}, {QStringLiteral("size"), int(size)},
        {QStringLiteral("color"), QColor::fromRgb(color & 0xFFFFFF)}, {QStringLiteral("bold"), bold},
        {QStringLiteral("verticalAlign"), verticalAlign}, {QStringLiteral("horizontalAlign"), horizontalAlign}};
    // Without a font the property is left unset instead of being overwritten with an empty name.
    if (!font.isEmpty())
        props.insert(QStringLiteral("fontFamily"), font);
    return PopupManager::instance()->createItem(QStringLiteral("LabelHelper"), props);
}

} // namespace felt
