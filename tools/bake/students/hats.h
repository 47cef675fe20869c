// Hats for the job costumes and the frog man.
#pragma once

#include "tools/bake/students/costumes.h"

namespace bake::students {

// The hat's shell, skinned to the head; `accent` is a second colour (the clown's pompom).
Shape HatShape(Hat hat, uint32_t colour, uint32_t accent = 0xffffff);

}  // namespace bake::students
