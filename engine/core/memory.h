// Handing memory back. `v = {}` and `v.clear()` empty a vector but keep its capacity (the first is
// an assignment from an empty list), so a copy that is dropped to save memory must be swapped out.
#pragma once

#include <vector>

namespace engine {

template <class T, class A>
void FreeMemory(std::vector<T, A>& v) {
  std::vector<T, A>().swap(v);
}

}  // namespace engine
