#pragma once

#include "privateRoom/PayoutCreatorModel.h"
#include "view/dialog/PopupLogic.h"

#include <QVariantList>

#include <functional>

namespace felt {

// The payout creator: asks for the number of places, proposes shares falling off
// at the slider's steepness, rounded to the chosen decimals, and hands the list
// to whoever opened it through `submitted`, then closes. Each opening is its own
// popup, so rows never reach another caller or a closed one.
class PayoutCreator : public PopupLogic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int numPlacements READ numPlacements NOTIFY changed)
    Q_PROPERTY(QString placementsText READ placementsText WRITE setPlacementsText NOTIFY changed)
    Q_PROPERTY(QString placementsError READ placementsError NOTIFY changed)
    Q_PROPERTY(QString submitError READ submitError NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(double sliderValue READ sliderValue WRITE setSliderValue NOTIFY changed)
    Q_PROPERTY(double sliderMaximum READ sliderMaximum NOTIFY changed)
    Q_PROPERTY(int fixed READ fixed WRITE setFixed NOTIFY changed)
    Q_PROPERTY(bool isBackButtonVisible READ isBackButtonVisible NOTIFY changed)
public:
    static constexpr double TOTAL_PERCENTAGE_WIDTH = 70;

    explicit PayoutCreator(QObject* parent = nullptr);

    // Opens a new creator over the screen; -1 places asks for the count first.
    static PayoutCreator* pop(int roomTypeID, int numPlacements);
    // A creator that asks for its places, whose rows come back to `owner` (never
    // once it is gone) as one payout text, the percentages joined by ", ".
    static void popForPayoutText(int roomTypeID, QObject* owner, std::function<void(const QString&)> take);
    void setup(int roomTypeID, int roomID, int numPlacements);

    Q_INVOKABLE void nextButton_triggeredHandler();
    Q_INVOKABLE void backButton_triggeredHandler();
    Q_INVOKABLE void submitButton_triggeredHandler();

    int numPlacements() const { return m_numPlacements; }
    QString placementsText() const { return m_placementsText; }
    void setPlacementsText(const QString& t);
    QString placementsError() const { return m_placementsError; }
    QString submitError() const { return m_submitError; }
    QVariantList rows() const;
    const QList<PayoutCreatorModel>& listCollection() const { return m_rows; }
    double sliderValue() const { return m_slider; }
    void setSliderValue(double v);
    double sliderMaximum() const { return m_sliderMax; }
    int fixed() const { return m_fixed; }
    void setFixed(int d);
    bool isBackButtonVisible() const { return m_backVisible; }

signals:
    void changed();
    void rowsChanged();
    // The shares of places 1 to n, first place first.
    void submitted(const QList<double>& percentages);

private:
    void enterPercentages(int n);
    void recalculate();

    int m_roomTypeID = 0;
    int m_roomID = -1;
    int m_numPlacements = -1;
    QString m_placementsText = QStringLiteral("2");
    QString m_placementsError;
    QString m_submitError;
    QList<PayoutCreatorModel> m_rows;
    double m_slider = 25;
    double m_sliderMax = 200;
    int m_fixed = 2;
    bool m_backVisible = true;
};

} // namespace felt
