// The point field's flags, messages, value and point records.
#pragma once

#include "platform/WinCommon.h"

// Style flags.
#define VQPF_POINT_DRAWNUMBER 0x1u
#define VQPF_INFO_NOINFO 0x2u
#define VQPF_INFO_LINES1 0x4u
#define VQPF_INFO_LINES2 0x8u
#define VQPF_INFO_LINES3 0x10u
#define VQPF_ENABLE_RIGHTCLICK 0x20u
#define VQPF_ENABLE_LEFTDBCLICK 0x40u
#define VQPF_ENABLE_LOCK_MOVE_X 0x80u
#define VQPF_ENABLE_LOCK_MOVE_Y 0x100u
#define VQPF_NO_BACKGROUND 0x200u
#define VQPF_ENABLE_JOYSTICK 0x400u
#define VQPF_DISABLE_MESSAGES 0x800u
#define VQPF_USE_MULTI_LAYER_MODEL 0x1000u
#define VQPF_FIRST_MOVE_SET_CURSOR 0x2000u
#define VQPF_PREVENT_RESET_TO_DEF_X 0x4000u
#define VQPF_PREVENT_RESET_TO_DEF_Y 0x8000u
// A drag keeps the press offset instead of snapping the cursor.
#define VQPF_GRAB_MODE 0x10000u

// Template option names of the vocabulary (no creation from a template reads them).
#define VQPF_OPT_SUBCLASS 0x1u
#define VQPF_OPT_CREATE 0x2u
#define VQPF_OPT_MOVEWINDOW 0x4u
#define VQPF_OPT_INIT 0x8u
#define VQPF_OPT_BKGDIB 0x10u
#define VQPF_OPT_CLIPPING 0x20u
#define VQPF_OPT_INITPICTURES 0x40u
#define VQPF_OPT_DRAGGABLERGN 0x80u

// Point flags.
#define VQPF_POINT_NOT_PICKABLE 0x2u
#define VQPF_POINT_DRAGGABLE 0x4u
#define VQPF_POINT_JOYSTICK 0x8u

// To the parent owner: wParam the current point (16 bits) or -1, lParam 0.
#define VQ_WM_POINTFIELD_CHANGED 0x476u
// To the notify window on a right press on a point: wParam MAKELONG(x, y), lParam the index.
#define VQ_WM_POINTFIELD_RBUTTON 0x5400u

// Stage and overlay bits of the multi-layer model.
#define VQPF_LAYER_BACKGROUND 0x1u
#define VQPF_STAGE_PREPAINT 0x2u
#define VQPF_STAGE_BACKGROUND 0x4u
#define VQPF_STAGE_POINTS 0x8u
#define VQPF_STAGE_POST 0x10u

struct PointValue {
    double x = 0.0;
    double y = 0.0;
};

struct PointFieldPoint {
    double x = 0.0;
    double y = 0.0;
    double defaultX = 0.0;
    double defaultY = 0.0;
    int pictureIndex = 0; // 1-based; 0: none
    int reserved = 0;
    int hidden = 0;
    int wheelValue = 0;
    char title[64] = {};
    char label1[64] = {};
    char label2[64] = {};
    char text1[64] = {};
    char text2[64] = {};
    bool active = false;
    BYTE flags = 0;
    unsigned weight = 1; // 0 counts as 1
    int drawingKey = 0;
    int userValue = 0;
    int moveCounter = 0;
};
