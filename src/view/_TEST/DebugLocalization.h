#pragma once

#include "view/_TEST/DevScreenLogic.h"

#include <QStringList>

namespace felt {

// Checks the fifteen languages' texts and fonts: a font survey over three
// scripts, each language's word for "Cancel", and a picker that switches the
// application's language.
class DebugLocalization : public DevScreenLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initVariable READ initVariable NOTIFY initVariableChanged)
    Q_PROPERTY(QStringList languages READ languages CONSTANT)
    Q_PROPERTY(QStringList cancelLabels READ cancelLabels NOTIFY cancelLabelsChanged)
    Q_PROPERTY(int fontsSurveyed READ fontsSurveyed NOTIFY cancelLabelsChanged)
    Q_PROPERTY(QString language READ language NOTIFY initVariableChanged)
public:
    explicit DebugLocalization(QObject* parent = nullptr);

    static ScreenConfigPtr screenConfig();
    QString initVariable() const { return m_initVariable; }
    // The language ids in table order: the picker lists them by these names.
    QStringList languages() const;
    // "<language>: <its Cancel>", one per language, added at creation.
    QStringList cancelLabels() const { return m_labels; }
    int fontsSurveyed() const { return m_fontsSurveyed; }
    static QString language();

    void creationComplete() override;
    void languageChanged() override;
    Q_INVOKABLE void picker_changeHandler(int index);
    Q_INVOKABLE void debugScreenButton_triggeredHandler();
    // Back opens the public lobby and keeps this screen.
    Q_INVOKABLE void onBackButton();
    static void log(const QString&) {}

signals:
    void initVariableChanged();
    void cancelLabelsChanged();

protected:
    void initialize() override;

private:
    QString m_initVariable;
    QStringList m_labels;
    int m_fontsSurveyed = 0;
};

} // namespace felt
