// The first-start initialiser: counts the starts of the app and, on the very first one, writes the
// default settings, the starting coins and a user identifier. It does its work once per process.
#pragma once

namespace FirstBoot {

inline int _accessCount = 0;

void Init();
// The render quality (1 low .. 3 high) a first start picks for a device with this much memory.
int QualityFor(bool isIOS, int memoryMB);

}  // namespace FirstBoot
