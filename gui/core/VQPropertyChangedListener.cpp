#include "gui/core/VQPropertyChangedListener.h"

CStillAlive CVQPropertyChangedListenerAccu::FirePropertyChanged(CVQ_Sender* sender, UINT propertyId) {
    return Fire<CVQPropertyChangedListener>(
        &m_reentrancy, kPropertyChangedBit,
        [&](CVQPropertyChangedListener* listener) { listener->OnPropertyChanged(sender, propertyId); });
}
