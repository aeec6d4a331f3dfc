#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace felt {

// Declared beside a field: after each change of the field's text it puts the
// required-field error on the field, or clears it. It does nothing before the
// first change.
class Validate_TextInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* textInput READ textInput WRITE setTextInput NOTIFY textInputChanged)
public:
    explicit Validate_TextInput(QObject* parent = nullptr);
    ~Validate_TextInput() override;

    QObject* textInput() const { return m_input; }
    void setTextInput(QObject* input);

    Q_INVOKABLE virtual bool isValidated() const;
    Q_INVOKABLE virtual void show();
    Q_INVOKABLE void hide();

signals:
    void textInputChanged();

protected:
    QPointer<QObject> m_input;

private slots:
    void onTextChanged();

private:
    bool m_registered = false;
    QMetaObject::Connection m_connection;
};

// The range form: valid when min <= number <= max (in whole hundredths).
// Without both limits it never passes.
class Validate_NumberMinMax : public Validate_TextInput {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double min READ min WRITE setMin NOTIFY limitsChanged)
    Q_PROPERTY(double max READ max WRITE setMax NOTIFY limitsChanged)
public:
    explicit Validate_NumberMinMax(QObject* parent = nullptr);

    double min() const { return m_min; }
    double max() const { return m_max; }
    void setMin(double v);
    void setMax(double v);

    bool isValidated() const override;
    void show() override;

signals:
    void limitsChanged();

private:
    double m_min;
    double m_max;
};

} // namespace felt
