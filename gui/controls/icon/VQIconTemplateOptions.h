// The icon options of a skin template record, applied to a control's animated icon in their fixed order:
// strip, frame, offset, sequence, start.
#pragma once

#include "gui/controls/icon/VQAnimatedIconControl.h"
#include "gui/skins/VQTemplateReaders.h"

// The record's option bits that ask for each step (each class has its own values).
struct VQIconOptionBits {
    UINT strip;
    UINT frame;
    UINT offset;
    UINT sequence;
    UINT start;
};

IconAnimationParams ToIconAnimationParams(const VQIconAnimation& from);

// Record: a template record with options, iconDib, iconPlacement, iconCount, iconFlags, iconIndex,
// iconOffset and iconAnimation.
template <class Record>
void ApplyIconOptions(CVQAnimatedIconControl& control, const Record& o, const VQIconOptionBits& bits) {
    if (o.options & bits.strip)
        control.SetIconDIB(o.iconDib, &o.iconPlacement, static_cast<UINT>(o.iconCount), o.iconFlags);
    if (o.options & bits.frame) control.SetIconIndex(static_cast<UINT>(o.iconIndex));
    if (o.options & bits.offset) control.SetIconOffset(o.iconOffset);
    if (o.options & bits.sequence) {
        const IconAnimationParams params = ToIconAnimationParams(o.iconAnimation);
        control.SetIconAnimation(&params);
    }
    if (o.options & bits.start) control.StartIconAnimation();
}
