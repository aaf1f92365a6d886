// The font and colour of a markup text entity, and the event records of the entities.
#pragma once

#include <string>

struct EntityColor {
    unsigned char red = 0;
    unsigned char green = 0;
    unsigned char blue = 0;

    EntityColor() = default;
    EntityColor(unsigned char r, unsigned char g, unsigned char b) : red(r), green(g), blue(b) {}
    bool operator==(const EntityColor& o) const { return red == o.red && green == o.green && blue == o.blue; }
    bool operator!=(const EntityColor& o) const { return !(*this == o); }
};

// The LOGFONTA fields in LOGFONTA order, the face name and the colour.
struct EntityFormat {
    int height = 16;
    int width = 0;
    int escapement = 0;
    int orientation = 0;
    int weight = 400;
    unsigned char italic = 0;
    unsigned char underline = 0;
    unsigned char strikeOut = 0;
    unsigned char charSet = 1;
    unsigned char outPrecision = 0;
    unsigned char clipPrecision = 0;
    unsigned char quality = 5;
    unsigned char pitchAndFamily = 0;
    std::string face = "Arial";
    EntityColor color;
};

struct EntityMouseInput {
    int x;
    int y;
    int state;
};

struct EntityMouseEvent {
    int x;
    int y;
    int state;
    int kind;
};

struct EntityActionEvent {
    int kind;
    std::string url;
};
