// The rounded rectangle that the UI's Cairo drawing shares (panel art, the CPU capture). Cairo's own
// header stays in the .cpp files; its context type is only named here.
#pragma once

typedef struct _cairo cairo_t;

namespace engine::ui {

// Adds a closed rounded rectangle to the current path; the radius is capped at half the shorter side.
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);

}  // namespace engine::ui
