/*
 * Copies a template's icon animation into the icon's sequence parameters; the template's interval
 * becomes the period.
 */
#include "gui/controls/icon/VQIconTemplateOptions.h"

IconAnimationParams ToIconAnimationParams(const VQIconAnimation& from) {
    IconAnimationParams params;
    params.first = from.first;
    params.last = from.last;
    params.cycles = static_cast<UINT>(from.cycles);
    params.hold = static_cast<UINT>(from.hold);
    params.period = static_cast<UINT>(from.interval);
    return params;
}
