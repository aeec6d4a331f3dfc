#pragma once

#include "interfaces/ITableView.h"

namespace felt {

// The fast-fold table screen: the table changes under the hero between hands.
class IFastPokerTableView : public virtual ITableView {
public:
    virtual void init_transitionIn() = 0;
    virtual void init_transitionOut() = 0;
    virtual void controls_fastFoldEnabled(bool enabled) = 0;
    virtual void controls_settings(bool autoTopOff, bool secondSetting, bool sittingOut, bool sitOutAfterHand) = 0;
};

} // namespace felt
