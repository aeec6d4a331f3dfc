#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace felt {

// One drawn element of the placeholder table canvas: position and size in
// design pixels, visibility, opacity, and what it shows (a card face or back,
// an amount, a seat's text). The look binds to it.
class SceneSprite : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the canvas")
    Q_PROPERTY(double x MEMBER m_x NOTIFY changed)
    Q_PROPERTY(double y MEMBER m_y NOTIFY changed)
    Q_PROPERTY(double width MEMBER m_w NOTIFY changed)
    Q_PROPERTY(double height MEMBER m_h NOTIFY changed)
    Q_PROPERTY(bool visible MEMBER m_visible NOTIFY changed)
    Q_PROPERTY(double alpha MEMBER m_alpha NOTIFY changed)
    Q_PROPERTY(bool faceDown MEMBER m_faceDown NOTIFY changed)
    Q_PROPERTY(int card MEMBER m_card NOTIFY changed)
    Q_PROPERTY(bool highlighted MEMBER m_highlighted NOTIFY changed)
    Q_PROPERTY(double amount MEMBER m_amount NOTIFY changed)
    Q_PROPERTY(QString text MEMBER m_text NOTIFY changed)
    Q_PROPERTY(QString subText MEMBER m_subText NOTIFY changed)
    Q_PROPERTY(QString state MEMBER m_state NOTIFY changed)
    Q_PROPERTY(double timerSeconds MEMBER m_timer NOTIFY changed)
    Q_PROPERTY(bool hurry MEMBER m_hurry NOTIFY changed)
public:
    explicit SceneSprite(double w = 0, double h = 0, QObject* parent = nullptr)
        : QObject(parent)
        , m_w(w)
        , m_h(h)
    {
    }
    double m_x = 0, m_y = 0, m_w = 0, m_h = 0;
    bool m_visible = false;
    double m_alpha = 1;
    bool m_faceDown = true;
    int m_card = -1;
    bool m_highlighted = false;
    double m_amount = 0;
    QString m_text, m_subText, m_state;
    double m_timer = 0;
    bool m_hurry = false;
    // After changing fields directly.
    void touch() { emit changed(); }

signals:
    void changed();
};

} // namespace felt
