#include "gui/controls/listview/VQ_ListCtrlListener.h"

void CVQ_ListCtrlListenerAccu::FireListCtrlPainted(CVQ_Sender* sender, CVQDCLayer* layer) {
    Fire<CVQ_ListCtrlListener>(nullptr, CVQ_ListCtrlListener::kPainted,
                               [&](CVQ_ListCtrlListener* l) { l->OnListCtrlPainted(sender, layer); });
}
