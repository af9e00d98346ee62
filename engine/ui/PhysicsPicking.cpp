// The event system's world picks come from the physics library in every
// executable that has the canvas.
#include "engine/ui/PhysicsPicking.h"
