#pragma once
// LevelName: a designer-set level name ("B2"), a plain record of the level data.

#include <string>

struct LevelName {
    std::string defaultLevel;
    const std::string& Level() const { return defaultLevel; }
};
