// The property-changed event that every control reports, with its listener list and property ids.
#pragma once

#include "gui/core/VQ_Listener.h"

// Ids carried by OnPropertyChanged; derived controls number their own from 20 on.
enum EVQPropertyId : UINT {
    VQPROP_TEXT = 2,
    VQPROP_OPTIONS = 3,
    VQPROP_EXTENDED_FLAGS = 4,
    VQPROP_STYLE = 5,
    VQPROP_STATE = 6,
    VQPROP_POSITION = 7,
    VQPROP_SIZE = 8,
    VQPROP_RECT = 9,
    VQPROP_VISIBILITY = 10,
    VQPROP_CONTROL_TEXT = 13,
    VQPROP_WINDOW_ENABLED = 19,
    VQPROP_FIRST_DERIVED = 20,
};

class CVQPropertyChangedListener : public CVQ_Listener {
public:
    virtual void OnPropertyChanged(CVQ_Sender* /*sender*/, UINT /*propertyId*/) {}
};

class CVQPropertyChangedListenerAccu : public CVQ_ListenerAccu {
public:
    static const UINT kPropertyChangedBit = 0x1;

    // A change reported from inside a listener of this list is dropped. False when a listener destroyed
    // the list's owner.
    virtual CStillAlive FirePropertyChanged(CVQ_Sender* sender, UINT propertyId);

private:
    UINT m_reentrancy = 0;
};
