// The interface by which a fader hears its look (only its end), and the look's list of such listeners.
#pragma once

#include "gui/core/VQ_Listener.h"

class CVQ_FaderGUIBaseListener : public CVQ_Listener {};

// No events are fired through it.
class CVQ_FaderGUIBaseListenerAccu : public CVQ_ListenerAccu {};
