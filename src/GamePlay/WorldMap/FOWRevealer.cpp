/*
 * Guards each revealer's values with its own lock, so that the fog's worker gets a whole copy
 * while the main thread edits. OnInit blanks the values, and InitInfo or UpdateData then sets the
 * shape's numbers and makes the revealer valid.
 */
#include "GamePlay/WorldMap/FOWRevealer.h"

FOWRevealerValues FOWRevealer::Read() const {
    const std::scoped_lock lock(mutex);
    return values;
}

void FOWRevealer::SetValid(bool valid) {
    Change([valid](FOWRevealerValues& values) { values.valid = valid; });
}

void FOWRevealer::OnInit() {
    Change([](FOWRevealerValues& values) { values = {}; });
}

void FOWTempRevealer::InitInfo(Vector3 position, float radius, FOWCityState state, int areaId) {
    Begin(state, areaId, [&](FOWRevealerValues& values) {
        values.position = position;
        values.radius = radius;
    });
}

void FOWForEverRevealer::OnInit() {
    // The base resets every value, the shape included, so the rectangle has to be set after it.
    FOWRevealer::OnInit();
    Change([](FOWRevealerValues& values) { values.shape = Shape::Rectangle; });
}

void FOWForEverRevealer::InitInfo(Vector3 posLeftBt, Vector3 posRightTop, FOWCityState state,
                                  int areaId) {
    Begin(state, areaId, [&](FOWRevealerValues& values) {
        values.leftBottom = posLeftBt;
        values.rightTop = posRightTop;
    });
}

void FOWTroopRevealer::UpdateData(Vector3 position, float radius) {
    Change([&](FOWRevealerValues& values) {
        values.position = position;
        values.radius = radius;
        values.valid = true;
    });
}
