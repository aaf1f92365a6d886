#include "gui/core/VQPropertyChangedListener.h"

void CVQPropertyChangedListenerAccu::FirePropertyChanged(CVQ_Sender* sender, UINT propertyId) {
    Fire<CVQPropertyChangedListener>(
        &m_reentrancy, kPropertyChangedBit,
        [&](CVQPropertyChangedListener* listener) { listener->OnPropertyChanged(sender, propertyId); });
}
