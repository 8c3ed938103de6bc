#include "display/WorldImage.h"
