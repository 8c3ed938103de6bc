#include "engine/Creatures.h"
