#pragma once
// Shows the game's version (project(VERSION) in CMakeLists.txt, the same text
// as VeskManager::Version and --version) in the canvas text on its object, so
// the menu's label never needs editing by hand.

#include "engine/scene/Behaviour.h"

class VersionLabel : public eng::Behaviour {
public:
    void Awake() override;
};
