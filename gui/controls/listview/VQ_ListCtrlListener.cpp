#include "gui/controls/listview/VQ_ListCtrlListener.h"

CStillAlive CVQ_ListCtrlListenerAccu::FireListCtrlPainted(CVQ_Sender* sender, CVQDCLayer* layer) {
    return Fire<CVQ_ListCtrlListener>(nullptr, CVQ_ListCtrlListener::kPainted,
                                      [&](CVQ_ListCtrlListener* l) { l->OnListCtrlPainted(sender, layer); });
}
