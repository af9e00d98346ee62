#pragma once
// VeskDirection: the four grid and screen directions shared by grids, drags and
// motions; none for no direction.

#include <cstdint>

enum class VeskDirection : int32_t { none = 0, left = 1, right = 2, up = 3, down = 4 };
